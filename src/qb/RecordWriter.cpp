/*
 * Writes a record element back out as XML text, appending to the caller's string. writeRecord
 * applies RecordWriteRules: it drops lines, linked transactions, custom fields of owners not
 * wanted, and top-level elements not named. writeElement copies everything. Comments and other
 * node kinds are left out.
 */
#include "qb/RecordWriter.h"

#include <cstring>

#include "platform/values/TextCase.h"
#include "qb/QbValues.h"
#include "qb/QueryKinds.h"

namespace vxe::qb {

namespace {

bool endsWith(const char* text, std::string_view tail) {
  const std::size_t n = std::strlen(text);
  return n >= tail.size() && std::string_view(text + n - tail.size(), tail.size()) == tail;
}

bool isLine(const char* name, const QueryKind* kind) {
  if (kind) return kind->isLineElement(name);
  // Without a kind, a line element is told by its name suffix, as with InvoiceLineRet or
  // InvoiceLineGroupRet.
  return endsWith(name, "LineRet") || endsWith(name, "LineGroupRet");
}

bool isCustomField(const char* name) {
  return name[0] == 'D' && (std::strcmp(name, "DataExtRet") == 0 || std::strcmp(name, "DataExt") == 0);
}

bool ownerWanted(pugi::xml_node dataExt, const RecordWriteRules& rules) {
  // With no owner list, every custom field is dropped.
  if (!rules.ownerIDs) return false;
  const pugi::xml_node owner = dataExt.child("OwnerID");
  // A missing OwnerID counts as "0"; owners are compared without regard to case.
  const std::string_view id = owner ? owner.child_value() : "0";
  for (const std::string& wanted : *rules.ownerIDs)
    if (compareNoCase(wanted, id) == 0) return true;
  return false;
}

// Leaves the tag open, so that write can end it with "/>" or ">".
void openTag(std::string& out, pugi::xml_node e) {
  out += '<';
  out += e.name();
  for (pugi::xml_attribute a = e.first_attribute(); a; a = a.next_attribute()) {
    out += ' ';
    out += a.name();
    out += "=\"";
    appendXmlEscaped(out, a.value(), true);
    out += '"';
  }
}

void closeTag(std::string& out, pugi::xml_node e) {
  out += "</";
  out += e.name();
  out += '>';
}

// depth 0 is the record itself; the rules on lines, links and the named
// elements apply to its direct children, custom fields at every depth.
void write(std::string& out, pugi::xml_node e, const RecordWriteRules* rules, int depth) {
  openTag(out, e);
  const char* value = e.value();
  pugi::xml_node child = e.first_child();
  // An element with neither text nor children is written as an empty-element tag.
  if (!*value && !child) {
    out += "/>";
    return;
  }
  out += '>';
  if (*value) appendXmlEscaped(out, value);
  for (; child; child = child.next_sibling()) {
    switch (child.type()) {
      case pugi::node_element: {
        if (rules) {
          const char* name = child.name();
          // Custom fields are filtered at every depth; the other rules apply only to the record's
          // direct children.
          if (isCustomField(name) && !ownerWanted(child, *rules)) continue;
          if (depth == 0) {
            if (!rules->includeLines && isLine(name, rules->kind)) continue;
            // LinkedTxn is dropped only when the kind is unknown or supports IncludeLinkedTxns.
            if (!rules->includeLinkedTxns && std::strcmp(name, "LinkedTxn") == 0 &&
                (!rules->kind || rules->kind->has(feature::IncludeLinkedTxns)))
              continue;
            // A non-empty list keeps only the children it names.
            if (rules->includeRetElements && !rules->includeRetElements->empty()) {
              bool named = false;
              for (const std::string& n : *rules->includeRetElements) named = named || n == name;
              if (!named) continue;
            }
          }
        }
        write(out, child, rules, depth + 1);
        break;
      }
      case pugi::node_pcdata:
      case pugi::node_cdata: appendXmlEscaped(out, child.value()); break;
      default: break;
    }
  }
  closeTag(out, e);
}

}  // namespace

void writeRecord(std::string& out, pugi::xml_node record, const RecordWriteRules& rules) {
  write(out, record, &rules, 0);
}

void writeElement(std::string& out, pugi::xml_node element) { write(out, element, nullptr, 0); }

}  // namespace vxe::qb
