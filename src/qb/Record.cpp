/*
 * Gives typed reads by name over one element of a parsed query response, and each Record holds its
 * ResponsePage so the nodes it points into stay alive. A path is split on dots. Its first step is
 * looked up in a small thread-local table of the record's children, and later steps by a plain
 * walk. All typed reads follow one rule: a missing or empty value is Null, and a text the parser
 * rejects raises a type mismatch that names the element, the path and the record it belongs to.
 * Line lists, references and re-reads with lines go back through the page's kind and its session.
 */
#include "qb/Record.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/RuntimeError.h"
#include "platform/values/ClippedText.h"
#include "qb/QuerySession.h"
#include "qb/ResponsePage.h"
#include "qb/qbxml/QbErrors.h"
#include "qb/qbxml/QbValues.h"
#include "qb/qbxml/QueryKinds.h"
#include "qb/qbxml/RecordWriter.h"

namespace vxe::qb {

namespace {

// Only an element has a name: text and the like never match, so the walks
// below need not ask a child's type.
bool nameIs(const char* name, std::string_view wanted) {
  // Most children differ from the wanted name in their first letter.
  return !wanted.empty() && name[0] == wanted[0] && std::strncmp(name, wanted.data(), wanted.size()) == 0 &&
         name[wanted.size()] == '\0';
}

// Returns the first child whose name matches, or a null node when none does; find() uses it for
// every dotted step after the first, and for the first step too when the record has no page.
pugi::xml_node childNamed(pugi::xml_node parent, std::string_view name) {
  for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
    if (nameIs(c.name(), name)) return c;
  return {};
}

// Null only when the child is absent; a child that is present but empty gives an empty string.
std::optional<std::string> optionalText(pugi::xml_node parent, const char* name) {
  const pugi::xml_node c = parent.child(name);
  if (!c) return std::nullopt;
  return std::string(c.child_value());
}

// Collects, in document order, each child that matches any of the names; a child is added once
// even when several names match, and empty names are skipped, so a kind with no group line element
// adds nothing for it.
std::vector<pugi::xml_node> childrenNamed(pugi::xml_node parent, std::initializer_list<std::string_view> names) {
  std::vector<pugi::xml_node> nodes;
  for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling()) {
    for (std::string_view n : names) {
      if (!n.empty() && nameIs(c.name(), n)) {
        nodes.push_back(c);
        break;
      }
    }
  }
  return nodes;
}

}  // namespace

Record::Record(std::shared_ptr<const ResponsePage> page, pugi::xml_node node) : page_(std::move(page)), node_(node) {}

// A record built without a page has no kind, so reads that depend on the kind, such as
// itemLines(), give empty lists.
const QueryKind* Record::kind() const { return page_ ? page_->kind() : nullptr; }

namespace {

// The children of the records read last. A retrieval reads value after
// value of one record (and of its lines), each by name: a table of the
// record's children, made once, spares a walk through them for every value.
// A page's serial and the element name the record, as pages come and go.
struct FieldTable {
  // The page serial and the element together say which record the table was built for.
  std::uint64_t page = 0;
  pugi::xml_node element;
  // The clock value at the last hit; the table with the smallest value is the one refilled next.
  std::uint64_t used = 0;
  std::vector<std::pair<const char*, pugi::xml_node>> fields;  // names are measured only when compared
  // Where the last lookup stopped: values are read in much the same order
  // from record to record, so the next one is most often the next field.
  std::size_t next = 0;
};

constexpr std::size_t kTables = 4;  // a document, its line, a group line, one more

// Finds the table for this page and element, or refills the one used longest ago. Example: with
// tables last used at clocks 5, 9, 2 and 7 and no match, the one used at 2 is cleared and refilled
// from the element's children. The tables are thread_local, so each thread refills only its own.
FieldTable& fieldTable(std::uint64_t page, pugi::xml_node element) {
  thread_local std::array<FieldTable, kTables> tables;
  thread_local std::uint64_t clock = 0;
  ++clock;
  FieldTable* oldest = &tables[0];
  for (FieldTable& t : tables) {
    if (t.page == page && t.element == element) {
      t.used = clock;
      return t;
    }
    // Slots never used have used 0, so they are taken before any filled slot.
    if (t.used < oldest->used) oldest = &t;
  }
  // The document stays while its lines come and go.
  FieldTable& t = *oldest;
  t.used = clock;
  t.page = page;
  t.element = element;
  t.fields.clear();
  // Every child is listed, text nodes included; a text node's empty name never passes nameIs.
  for (pugi::xml_node c = element.first_child(); c; c = c.next_sibling()) t.fields.emplace_back(c.name(), c);
  return t;
}

// Scans the table in a circle, starting where the last hit ended. Example: with fields TxnID,
// TxnDate and RefNumber and next at 1 after reading TxnID, RefNumber is found after one miss and
// next becomes 3; a following TxnID lookup wraps from 3 to 0.
pugi::xml_node fieldNamed(FieldTable& table, std::string_view name) {
  const std::size_t n = table.fields.size();
  for (std::size_t k = 0, i = table.next; k < n; ++k, ++i) {
    // next can equal the size, or exceed it after the table was refilled with fewer children, so
    // the index wraps.
    if (i >= n) i = 0;
    if (nameIs(table.fields[i].first, name)) {
      table.next = i + 1;
      return table.fields[i].second;
    }
  }
  // A null node means there is no child of that name; value() then gives nullptr.
  return {};
}

}  // namespace

// An empty path or a null record gives the record's own node. Example: for "BillAddress.Addr1",
// BillAddress comes from the field table and Addr1 from a walk over BillAddress's children; a
// missing step anywhere yields a null node.
pugi::xml_node Record::find(std::string_view path) const {
  if (!node_ || path.empty()) return node_;
  const std::size_t firstDot = path.find('.');
  // Only the record's own children go through the cached table.
  pugi::xml_node n = page_ ? fieldNamed(fieldTable(page_->serial(), node_), path.substr(0, firstDot))
                           : childNamed(node_, path.substr(0, firstDot));
  // With no dot the rest of the path is empty, and the loop below does not run.
  path = firstDot == std::string_view::npos ? std::string_view() : path.substr(firstDot + 1);
  while (n && !path.empty()) {
    const std::size_t dot = path.find('.');
    n = childNamed(n, path.substr(0, dot));
    path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
  }
  return n;
}

const char* Record::value(std::string_view path) const {
  const pugi::xml_node n = find(path);
  // child_value gives the first text child, so an element holding only child elements reads as
  // empty text, not Null.
  return n ? n.child_value() : nullptr;
}

namespace {

// The record a value belongs to, so that a line's value names its
// transaction: the element itself or its ancestor that is one of the
// page's records, else the one that stands directly in a query's answer
// ("InvoiceRet" in "InvoiceQueryRs"). Records handed over parsed stand in no
// answer, only in the page's list. An element of neither is its own record.
pugi::xml_node recordOf(pugi::xml_node node, const ResponsePage* page) {
  // Stops below the document node, whose parent is null, so a node that stands in no answer falls
  // through to itself.
  for (pugi::xml_node n = node; n && n.parent(); n = n.parent()) {
    // The page's own record list is checked first; it covers records that stand in no "Rs"
    // element.
    if (page && std::find(page->records().begin(), page->records().end(), n) != page->records().end()) return n;
    const std::string_view parent = n.parent().name();
    // Requiring more than two characters keeps a parent named just "Rs" from matching.
    if (parent.size() > 2 && parent.ends_with("Rs")) return n;
  }
  return node;
}

// The record as the company names it: its element and the identifiers it
// has, the transaction's or list entry's ID and its reference number.
std::string recordName(pugi::xml_node record) {
  std::string name = record.name();
  // Example: an invoice with only a RefNumber of 1001 reads as InvoiceRet RefNumber "1001", each
  // value passed through clippedText.
  for (const char* id : {"TxnID", "ListID", "RefNumber"}) {
    const pugi::xml_node value = record.child(id);
    if (value) name += std::string(" ") + id + " \"" + clippedText(value.child_value()) + "\"";
  }
  return name;
}

}  // namespace

// Always throws. For a bad line amount the message reads like: Type mismatch:
// InvoiceLineRet/Amount holds "x", which is not an amount (record InvoiceRet ...). Through
// recordOf it names the transaction, not the line.
void Record::typeMismatch(std::string_view path, const char* text, const char* what) const {
  throw RuntimeError(err::TypeMismatch, "Type mismatch: " + std::string(element()) + "/" + std::string(path) +
                                            " holds \"" + clippedText(text) + "\", which is not " + what + " (record " +
                                            recordName(recordOf(node_, page_.get())) + ")");
}

// Presence only: an empty element counts as present.
bool Record::has(std::string_view path) const { return static_cast<bool>(find(path)); }

std::optional<std::string_view> Record::view(std::string_view path) const {
  const char* v = value(path);
  if (!v) return std::nullopt;
  return std::string_view(v);
}

std::optional<std::string> Record::text(std::string_view path) const {
  const char* v = value(path);
  if (!v) return std::nullopt;
  return std::string(v);
}

std::optional<double> Record::number(std::string_view path, const char* what) const {
  return numberOf(value(path), path, what);
}

std::optional<double> Record::numberOf(const char* v, std::string_view path, const char* what) const {
  // A nullptr or empty value is Null before any parsing, so an empty amount never raises.
  if (!v || !*v) return std::nullopt;
  const auto n = parseQbNumber(v);
  // typeMismatch never returns, so n holds a value whenever this function returns.
  if (!n) typeMismatch(path, v, what);
  return n;
}

std::optional<long long> Record::integer(std::string_view path) const { return integerOf(value(path), path); }

std::optional<long long> Record::integerOf(const char* v, std::string_view path) const {
  if (!v || !*v) return std::nullopt;
  const auto n = parseQbInteger(v);
  if (!n) typeMismatch(path, v, "a whole number");
  return n;
}

std::optional<QbDuration> Record::duration(std::string_view path) const {
  const char* v = value(path);
  if (!v || !*v) return std::nullopt;
  const auto d = parseQbDuration(v);
  if (!d) typeMismatch(path, v, "a duration");
  return d;
}

std::optional<Date> Record::date(std::string_view path) const { return dateOf(value(path), path); }

std::optional<Date> Record::dateOf(const char* v, std::string_view path) const {
  if (!v || !*v) return std::nullopt;
  const auto d = parseQbDate(v);
  if (!d) typeMismatch(path, v, "a date");
  return d;
}

std::optional<DateTime> Record::dateTime(std::string_view path) const { return dateTimeOf(value(path), path); }

std::optional<DateTime> Record::dateTimeOf(const char* v, std::string_view path) const {
  if (!v || !*v) return std::nullopt;
  const auto d = parseQbDateTime(v);
  if (!d) typeMismatch(path, v, "a date and time");
  // Only the local part is kept; utcOffsetMinutes parses the same text again for the offset.
  return d->local;
}

std::optional<int> Record::utcOffsetMinutes(std::string_view path) const {
  const char* v = value(path);
  if (!v || !*v) return std::nullopt;
  const auto d = parseQbDateTime(v);
  if (!d) typeMismatch(path, v, "a date and time");
  return d->offsetMinutes;
}

std::optional<bool> Record::boolean(std::string_view path) const { return booleanOf(value(path), path); }

std::optional<bool> Record::booleanOf(const char* v, std::string_view path) const {
  if (!v || !*v) return std::nullopt;
  const auto b = parseQbBoolean(v);
  if (!b) typeMismatch(path, v, "true or false");
  return b;
}

std::optional<int> Record::enumeration(std::string_view path, EnumKind kind) const {
  const char* v = value(path);
  if (!v || !*v) return std::nullopt;
  // enumCode gives Null for a text the kind does not know, and that becomes a type mismatch here.
  const auto code = enumCode(v, kind);
  if (!code) typeMismatch(path, v, "a known enumeration value");
  return code;
}

Ref Record::ref(std::string_view path) const {
  Ref r;
  const pugi::xml_node n = find(path);
  // An absent reference gives present false; a reference that is present but has neither child
  // still counts as present, with both fields Null.
  if (!n) return r;
  r.present = true;
  r.ListID = optionalText(n, "ListID");
  r.FullName = optionalText(n, "FullName");
  return r;
}

Address Record::address(std::string_view path) const {
  Address a;
  const pugi::xml_node n = find(path);
  if (!n) return a;
  a.present = true;
  // One walk over the aggregate; each part the first child of its name.
  std::pair<std::string_view, std::optional<std::string>*> parts[] = {
      {"Addr1", &a.Addr1},     {"Addr2", &a.Addr2}, {"Addr3", &a.Addr3}, {"Addr4", &a.Addr4},
      {"Addr5", &a.Addr5},     {"City", &a.City},   {"State", &a.State}, {"PostalCode", &a.PostalCode},
      {"Country", &a.Country}, {"Note", &a.Note}};
  for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
    const char* name = c.name();
    for (auto& [part, value] : parts) {
      // Once a part is filled, later children of the same name are skipped, so the first one wins;
      // the break stops after the one part a child can match.
      if (value->has_value() || !nameIs(name, part)) continue;
      *value = std::string(c.child_value());
      break;
    }
  }
  return a;
}

std::optional<Record> Record::child(std::string_view path) const {
  const pugi::xml_node n = find(path);
  if (!n) return std::nullopt;
  // The child shares this record's page, so its lookups use field tables keyed by that page's
  // serial.
  return Record(page_, n);
}

std::vector<Record> Record::children(std::string_view name) const {
  std::vector<Record> result;
  // childrenNamed skips an empty name, so children("") is empty.
  for (pugi::xml_node n : childrenNamed(node_, {name})) result.emplace_back(page_, n);
  return result;
}

LineList Record::itemLines() const {
  const QueryKind* k = kind();
  if (!k) return {};
  // On a group line only the kind's item line elements are taken, as its components; elsewhere
  // item lines and group lines are taken together in document order.
  if (isGroupLine()) return LineList(page_, childrenNamed(node_, {k->itemLine}));
  return LineList(page_, childrenNamed(node_, {k->itemLine, k->itemGroupLine}));
}

LineList Record::expenseLines() const {
  const QueryKind* k = kind();
  if (!k) return {};
  return LineList(page_, childrenNamed(node_, {k->expenseLine}));
}

LineList Record::lines(std::initializer_list<std::string_view> elements) const {
  return LineList(page_, childrenNamed(node_, elements));
}

LineList Record::linkedTxns() const { return LineList(page_, childrenNamed(node_, {"LinkedTxn"})); }

bool Record::isGroupLine() const {
  const QueryKind* k = kind();
  // A kind without a group line element has an empty name here and so never has group lines.
  return k && node_ && !k->itemGroupLine.empty() && nameIs(node_.name(), k->itemGroupLine);
}

CustomFieldSet Record::customFields() const {
  std::vector<CustomFieldValue> values;
  for (pugi::xml_node n : childrenNamed(node_, {"DataExtRet", "DataExt"})) {
    CustomFieldValue v;
    // An absent OwnerID is read as "0", the same default RecordWriter uses when it filters by
    // owner.
    v.OwnerID = n.child("OwnerID") ? n.child_value("OwnerID") : "0";
    // A missing child reads as empty text.
    v.DataExtName = n.child_value("DataExtName");
    v.DataExtType = n.child_value("DataExtType");
    v.DataExtValue = n.child_value("DataExtValue");
    values.push_back(std::move(v));
  }
  return CustomFieldSet(std::move(values));
}

void Record::customFieldValues(std::span<const std::string> names,
                               std::span<std::optional<std::string_view>> values) const {
  // Every slot starts Null, so a name the record lacks stays Null.
  std::fill(values.begin(), values.end(), std::nullopt);
  // Counts the names still unmatched; the walk stops once all of them are found.
  std::size_t left = names.size();
  for (pugi::xml_node n = node_.first_child(); n && left > 0; n = n.next_sibling()) {
    if (!nameIs(n.name(), "DataExtRet") && !nameIs(n.name(), "DataExt")) continue;
    const std::string_view name = n.child_value("DataExtName");
    for (std::size_t i = 0; i < names.size(); ++i) {
      // Only the first field of a name is taken; a name repeated in names fills each of its slots
      // from that same field.
      if (values[i] || names[i] != name) continue;
      values[i] = std::string_view(n.child_value("DataExtValue"));
      --left;
    }
  }
}

// A null record gives 0 without calling itemTypeOfRet.
int Record::ItemType() const { return node_ ? itemTypeOfRet(node_.name()) : 0; }

std::optional<Record> Record::ItemRecord() const {
  return referenced(isGroupLine() ? "ItemGroupRef" : "ItemRef", "Item");
}

std::optional<Record> Record::referenced(std::string_view refPath, std::string_view kindName) const {
  const Ref r = ref(refPath);
  // A reference with neither ListID nor FullName cannot be looked up, so it is Null and the
  // session is not touched.
  if (!r.present || (!r.ListID && !r.FullName)) return std::nullopt;
  const std::shared_ptr<QuerySession> session = page_ ? page_->session() : nullptr;
  // Raises when there is no page, or when the page gives no session.
  if (!session) qberr::raiseNotOpen();
  return session->referencedRecord(kindName, r);
}

std::optional<Record> Record::withLines() const {
  const QueryKind* k = kind();
  const std::optional<std::string> id = text("TxnID");
  // Needs the kind to choose the query and a TxnID to name the transaction; a record without a
  // TxnID gives Null.
  if (!k || !id) return std::nullopt;
  // page_ is not null here, because kind() returns null without a page.
  const std::shared_ptr<QuerySession> session = page_->session();
  if (!session) qberr::raiseNotOpen();
  QueryRequest request;
  request.txnIDs.push_back(*id);
  request.includeLineItems = true;
  const auto page = session->query(*k, request);
  // An empty answer means the company no longer has the transaction; otherwise the new record
  // holds the new page.
  if (page->records().empty()) return std::nullopt;
  return Record(page, page->records().front());
}

Record LineList::Item(int j) const {
  if (j < 1 || j > Count()) raise(err::SubscriptOutOfRange);
  // Item(1) is nodes_[0].
  return Record(page_, nodes_[static_cast<std::size_t>(j - 1)]);
}

RecordList::RecordList(std::shared_ptr<const ResponsePage> page) {
  // The records are copied out before page is moved into the list.
  std::vector<pugi::xml_node> nodes = page->records();
  lines_ = LineList(std::move(page), std::move(nodes));
}

}  // namespace vxe::qb
