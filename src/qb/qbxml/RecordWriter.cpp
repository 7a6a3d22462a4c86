/*
 * Filters and writes qbXML record elements held in a pugixml tree. isAnswered decides whether one
 * child element belongs in the output under RecordWriteRules. keepAnswered prunes a record in
 * place by that test, writeRecord leaves the tree untouched and skips rejected elements as it
 * serializes, and writeElement writes everything. The record element itself is always written. The
 * line, linked-transaction and record-element rules apply only to its direct children, while
 * custom fields are judged at any depth the walk reaches.
 */
#include "qb/qbxml/RecordWriter.h"

#include <cstring>
#include <vector>

#include "platform/values/TextCase.h"
#include "qb/qbxml/QbValues.h"
#include "qb/qbxml/QueryKinds.h"

namespace vxe::qb {

namespace {

bool endsWith(const char* text, std::string_view tail) {
  const std::size_t n = std::strlen(text);
  return n >= tail.size() && std::string_view(text + n - tail.size(), tail.size()) == tail;
}

bool isLine(const char* name, const QueryKind* kind) {
  if (kind) return kind->isLineElement(name);
  // Without a kind, any name ending in LineRet or LineGroupRet counts as a line, e.g.
  // InvoiceLineRet or ItemGroupLineRet.
  return endsWith(name, "LineRet") || endsWith(name, "LineGroupRet");
}

bool isCustomField(const char* name) {
  // The first-letter test skips both string compares for most names.
  return name[0] == 'D' && (std::strcmp(name, "DataExtRet") == 0 || std::strcmp(name, "DataExt") == 0);
}

bool ownerWanted(pugi::xml_node dataExt, const RecordWriteRules& rules) {
  if (!rules.ownerIDs) return false;
  const pugi::xml_node owner = dataExt.child("OwnerID");
  // A custom field without an OwnerID counts as owner "0". Owners compare without regard to case,
  // and with no owner list every custom field is dropped.
  const std::string_view id = owner ? owner.child_value() : "0";
  for (const std::string& wanted : *rules.ownerIDs)
    if (compareNoCase(wanted, id) == 0) return true;
  return false;
}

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

}  // namespace

bool isAnswered(pugi::xml_node child, const RecordWriteRules& rules, bool ofRecord) {
  const char* name = child.name();
  if (isCustomField(name) && !ownerWanted(child, rules)) return false;
  if (!ofRecord) return true;
  if (!rules.includeLines && isLine(name, rules.kind)) return false;
  // When the kind is known but its query takes no IncludeLinkedTxns, LinkedTxn elements are kept.
  if (!rules.includeLinkedTxns && std::strcmp(name, "LinkedTxn") == 0 &&
      (!rules.kind || rules.kind->has(feature::IncludeLinkedTxns)))
    return false;
  // A non-empty list keeps only the direct children it names, while an empty list keeps them all.
  if (rules.includeRetElements && !rules.includeRetElements->empty()) {
    for (const std::string& n : *rules.includeRetElements)
      if (n == name) return true;
    return false;
  }
  return true;
}

void keepAnswered(pugi::xml_node record, const RecordWriteRules& rules, bool deep) {
  std::vector<pugi::xml_node> inside;  // elements whose children are still to be looked at
  for (pugi::xml_node c = record.first_child(); c;) {
    // The next sibling is taken before any removal, since a removed node no longer leads to it.
    const pugi::xml_node next = c.next_sibling();
    if (c.type() == pugi::node_element) {
      if (!isAnswered(c, rules, true))
        record.remove_child(c);
      else if (deep && c.first_child())
        inside.push_back(c);
    }
    c = next;
  }
  // Nested elements come off an explicit stack and are judged only by the custom-field rule.
  while (!inside.empty()) {
    pugi::xml_node e = inside.back();
    inside.pop_back();
    for (pugi::xml_node c = e.first_child(); c;) {
      const pugi::xml_node next = c.next_sibling();
      if (c.type() == pugi::node_element) {
        if (!isAnswered(c, rules, false))
          e.remove_child(c);
        else if (c.first_child())
          inside.push_back(c);
      }
      c = next;
    }
  }
}

namespace {

// Whether a child element of an element at `depth` is written. Depth 0 is
// the record itself.
bool isWritten(pugi::xml_node child, const RecordWriteRules* rules, std::size_t depth) {
  return !rules || isAnswered(child, *rules, depth == 0);
}

// A company file may nest elements as deep as it likes, so the walk keeps
// its own stack of open elements rather than recursing: any depth fits.
void write(std::string& out, pugi::xml_node record, const RecordWriteRules* rules) {
  struct Open {
    pugi::xml_node element;
    pugi::xml_node next;  // the next child to write
  };
  std::vector<Open> open;
  auto start = [&](pugi::xml_node e) {
    openTag(out, e);
    const char* value = e.value();
    const pugi::xml_node child = e.first_child();
    // An element with no text and no children is written self-closed, as <Memo/>.
    if (!*value && !child) {
      out += "/>";
      return;
    }
    out += '>';
    if (*value) appendXmlEscaped(out, value);
    open.push_back({e, child});
  };

  start(record);
  while (!open.empty()) {
    const pugi::xml_node child = open.back().next;
    if (!child) {
      closeTag(out, open.back().element);
      open.pop_back();
      continue;
    }
    open.back().next = child.next_sibling();
    switch (child.type()) {
      case pugi::node_element:
        // open.size() - 1 is the parent's depth, so children of the record get depth 0 and the
        // record-level rules.
        if (isWritten(child, rules, open.size() - 1)) start(child);
        break;
      case pugi::node_pcdata:
      case pugi::node_cdata: appendXmlEscaped(out, child.value()); break;
      // Comments, processing instructions and other node types are not written.
      default: break;
    }
  }
}

}  // namespace

void writeRecord(std::string& out, pugi::xml_node record, const RecordWriteRules& rules) { write(out, record, &rules); }

void writeElement(std::string& out, pugi::xml_node element) { write(out, element, nullptr); }

}  // namespace vxe::qb
