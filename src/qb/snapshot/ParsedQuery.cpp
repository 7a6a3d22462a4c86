/*
 * Reads one qbXML query request element into a ParsedQuery, checking its element names, order and
 * allowed values and converting dates, booleans and enumerations. readQuery walks the request's
 * element children once, finds each in the list or transaction slot table, checks its rank against
 * the previous element when the kind is known, and stores its value in the matching ParsedQuery
 * field. A schema break goes through schemaError, which throws a RuntimeError that fails the whole
 * document. A well-placed but bad value throws a StatusError carrying a status code. Loose list
 * modified-date bounds are held until the walk ends and then checked as a pair.
 */
#include "qb/snapshot/ParsedQuery.h"

#include <cstring>
#include <string_view>

#include "platform/RuntimeError.h"
#include "platform/values/LocalTime.h"
#include "qb/qbxml/QbErrors.h"

namespace vxe::qb {

// Always throws, so callers such as enumOf may end without a return after calling it.
void schemaError(const std::string& detail) {
  throw RuntimeError(qberr::ParseError,
                     "QuickBooks found an error when parsing the provided XML text stream: " + detail);
}

namespace {

// The place of each element in the schema sequence of its family. Elements
// of one rank are alternatives (or repeats, where repeatable).
struct Slot {
  std::string_view name;
  // Elements must come in non-decreasing rank. Two elements of equal rank are allowed only when
  // the same repeatable element repeats, so two different names of one rank are alternatives.
  int rank;
  bool repeatable;
  unsigned feature;  // 0: every kind of the family takes it
};

// Ranks 0 and 1 select by identity. Ranks 2 up to kListFirstTrailing count as filters, so even
// MaxReturned cannot go with a ListID or FullName in a strict read.
constexpr Slot kListSlots[] = {
    {"ListID", 0, true, 0},
    {"FullName", 1, true, 0},
    {"MaxReturned", 2, false, 0},
    {"ActiveStatus", 3, false, 0},
    {"FromModifiedDate", 4, false, 0},
    {"ToModifiedDate", 5, false, 0},
    {"NameFilter", 6, false, feature::NameFilters},
    {"NameRangeFilter", 6, false, feature::NameFilters},
    {"AccountType", 7, true, 0},
    {"TotalBalanceFilter", 8, false, 0},
    {"ItemRef", 8, false, 0},
    {"CurrencyFilter", 9, false, 0},
    {"ClassFilter", 10, false, 0},
    {"IncludeRetElement", 11, true, 0},
    {"OwnerID", 12, true, feature::OwnerID},
};
// IncludeRetElement and OwnerID (ranks 11 and 12) may follow an identity lookup without making it
// a filtered query.
constexpr int kListFirstTrailing = 11;  // from here on, parts that go with a lookup by identity

constexpr Slot kTxnSlots[] = {
    {"TxnID", 0, true, 0},
    {"RefNumber", 1, true, feature::RefNumberFilters},
    {"RefNumberCaseSensitive", 1, true, feature::RefNumberFilters},
    {"MaxReturned", 2, false, 0},
    {"ModifiedDateRangeFilter", 3, false, 0},
    {"TxnDateRangeFilter", 3, false, 0},
    {"EntityFilter", 4, false, feature::EntityFilter},
    {"TimeTrackingEntityFilter", 4, false, feature::EntityFilter},
    {"AccountFilter", 5, false, feature::AccountFilter},
    {"RefNumberFilter", 6, false, feature::RefNumberFilters},
    {"RefNumberRangeFilter", 6, false, feature::RefNumberFilters},
    {"CurrencyFilter", 7, false, 0},
    {"PaidStatus", 8, false, feature::PaidStatus},
    {"IncludeLineItems", 9, false, feature::IncludeLineItems},
    {"IncludeLinkedTxns", 10, false, feature::IncludeLinkedTxns},
    {"IncludeRetElement", 11, true, 0},
    {"OwnerID", 12, true, feature::OwnerID},
};
// For transactions PaidStatus (rank 8) is still a filter, while IncludeLineItems,
// IncludeLinkedTxns, IncludeRetElement and OwnerID may go with a TxnID or RefNumber lookup.
constexpr int kTxnFirstTrailing = 9;

bool is(const char* name, std::string_view wanted) { return std::string_view(name) == wanted; }

std::string quoted(std::string_view text) {
  std::string q;
  q.reserve(text.size() + 2);
  q += '"';
  q += text;
  q += '"';
  return q;
}

// Keeps only element children, so whitespace text, comments and processing instructions between
// request parts never reach the slot checks.
std::vector<pugi::xml_node> elements(pugi::xml_node parent) {
  std::vector<pugi::xml_node> result;
  for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element) result.push_back(c);
  return result;
}

// child_value gives the first text child's value, or an empty string for an empty element, so an
// empty element yields "".
std::string textOf(pugi::xml_node n) { return n.child_value(); }

// A malformed date fails only this request, with status 3020, and not the whole document.
Date dateOf(pugi::xml_node n) {
  const auto d = parseQbDate(n.child_value());
  if (!d)
    throw StatusError{3020, "The date " + quoted(n.child_value()) + " in the field " + quoted(n.name()) +
                                " could not be converted to a date."};
  return *d;
}

QbDateTime dateTimeOf(pugi::xml_node n) {
  const auto d = parseQbDateTime(n.child_value());
  if (!d)
    throw StatusError{3020, "The date and time " + quoted(n.child_value()) + " in the field " + quoted(n.name()) +
                                " could not be converted."};
  return *d;
}

// Same pattern as dateOf, but with status 3010 for a value that is no boolean.
bool booleanOf(pugi::xml_node n) {
  const auto b = parseQbBoolean(n.child_value());
  if (!b)
    throw StatusError{3010, "The value " + quoted(n.child_value()) + " in the field " + quoted(n.name()) +
                                " could not be converted to true or false."};
  return *b;
}

// Linear search of a small name table; an unmatched value is a schema error, not a status error.
template <typename Enum, std::size_t N>
Enum enumOf(std::string_view value, std::string_view field, const std::pair<std::string_view, Enum> (&values)[N]) {
  for (const auto& [name, e] : values)
    if (name == value) return e;
  schemaError("the value " + quoted(value) + " is not allowed in " + quoted(field));
}

// Children of an aggregate, each allowed at most once and in this order.
void checkSequence(pugi::xml_node aggregate, std::initializer_list<std::string_view> order) {
  // next only moves forward, so each name may appear at most once and in table order. For example,
  // with order {From, To}, the input "To, From" finds To at 1, sets next to 2, then finds no From
  // past 2 and fails. Absent children are allowed.
  std::size_t next = 0;
  for (pugi::xml_node c : elements(aggregate)) {
    std::size_t at = next;
    const std::size_t count = order.size();
    while (at < count && order.begin()[at] != c.name()) ++at;
    if (at == count) schemaError("the element " + quoted(c.name()) + " is not expected in " + quoted(aggregate.name()));
    next = at + 1;
  }
}

// Both MatchCriterion and the text element are required, and in that order. Any other value of
// MatchCriterion is a schema error.
TextMatch textMatchOf(pugi::xml_node filter, const char* textElement) {
  checkSequence(filter, {"MatchCriterion", textElement});
  const pugi::xml_node criterion = filter.child("MatchCriterion");
  const pugi::xml_node text = filter.child(textElement);
  if (!criterion || !text) schemaError(quoted(filter.name()) + " needs MatchCriterion and " + textElement);
  static const std::pair<std::string_view, MatchCriterion> kCriteria[] = {{"StartsWith", MatchCriterion::StartsWith},
                                                                          {"Contains", MatchCriterion::Contains},
                                                                          {"EndsWith", MatchCriterion::EndsWith}};
  return TextMatch{enumOf(criterion.child_value(), "MatchCriterion", kCriteria), textOf(text)};
}

// Either end may be missing, and unlike the date ranges, From is not compared with To here.
void readRange(pugi::xml_node filter, const char* from, const char* to, std::optional<std::string>& low,
               std::optional<std::string>& high) {
  checkSequence(filter, {from, to});
  if (pugi::xml_node f = filter.child(from)) low = textOf(f);
  if (pugi::xml_node t = filter.child(to)) high = textOf(t);
}

// Either node may be null. The ordering test runs only when both bounds are set, so the error
// message reads both values only when both nodes exist.
void readModifiedRange(ParsedQuery& q, pugi::xml_node from, pugi::xml_node to) {
  if (from) q.fromModified = fromBoundOf(from);
  if (to) q.toModified = toBoundOf(to);
  if (q.fromModified && q.toModified && *q.fromModified > *q.toModified)
    throw StatusError{3030, "The modified-date range is invalid: " + quoted(from.child_value()) + " is later than " +
                                quoted(to.child_value()) + "."};
}

// Without a kind (lenient read) an iterator is accepted for any request. Continue and Stop need an
// iteratorID; Start may have none.
void readAttributes(ParsedQuery& q, pugi::xml_node request, const QueryKind* kind) {
  if (pugi::xml_attribute it = request.attribute("iterator")) {
    if (kind && !kind->has(feature::Iterator)) schemaError(quoted(request.name()) + " does not take an iterator");
    static const std::pair<std::string_view, Iterate> kIterate[] = {
        {"Start", Iterate::Start}, {"Continue", Iterate::Continue}, {"Stop", Iterate::Stop}};
    q.iterate = enumOf(it.value(), "iterator", kIterate);
    q.iteratorID = request.attribute("iteratorID").value();
    if (q.iterate != Iterate::Start && q.iteratorID.empty())
      schemaError(quoted(request.name()) + " continues an iterator without its iteratorID");
  }
  if (pugi::xml_attribute meta = request.attribute("metaData")) {
    static const std::pair<std::string_view, MetaData> kMeta[] = {
        {"NoMetaData", MetaData::NoMetaData},
        {"MetaDataOnly", MetaData::MetaDataOnly},
        {"MetaDataAndResponseData", MetaData::MetaDataAndResponseData}};
    q.metaData = enumOf(meta.value(), "metaData", kMeta);
  }
}

}  // namespace

std::int64_t fromBoundOf(pugi::xml_node from) { return instantOf(dateTimeOf(from)); }

// A value exactly ten characters long, a date with no time part, is widened by endOfLocalDay so
// the range takes in that whole local day; any other value is used as the exact instant.
std::int64_t toBoundOf(pugi::xml_node to) {
  const QbDateTime bound = dateTimeOf(to);
  if (std::strlen(to.child_value()) == 10) return endOfLocalDay(bound.local.date);
  return instantOf(bound);
}

// A non-null kind makes the read strict: schema faults throw. Without one, unknown or unsupported
// parts are collected in notApplied instead.
ParsedQuery readQuery(pugi::xml_node request, const QueryKind* kind, Family family) {
  ParsedQuery q;
  readAttributes(q, request, kind);
  const bool strict = kind != nullptr;
  const std::span<const Slot> slots =
      family == Family::List ? std::span<const Slot>(kListSlots) : std::span<const Slot>(kTxnSlots);
  const int firstTrailing = family == Family::List ? kListFirstTrailing : kTxnFirstTrailing;
  int lastRank = -1;
  bool lastRepeatable = false;
  std::string_view lastName;
  bool filters = false;
  pugi::xml_node fromModified, toModified;  // list queries take the two bounds on their own

  for (pugi::xml_node e : elements(request)) {
    const char* name = e.name();
    const Slot* slot = nullptr;
    for (const Slot& s : slots)
      if (s.name == name) slot = &s;
    // In a lenient read the feature bits are not consulted, so an element any kind of the family
    // takes is applied even if this kind might not take it.
    if (!slot || (strict && slot->feature && !kind->has(slot->feature))) {
      if (strict) schemaError("the element " + quoted(name) + " is not expected in " + quoted(request.name()));
      q.notApplied.push_back(name);
      continue;
    }
    if (strict) {
      // For example, TxnID then TxnID passes (same repeatable name), but TxnDateRangeFilter then
      // ModifiedDateRangeFilter fails because both share rank 3. RefNumber then
      // RefNumberCaseSensitive also fails, since the names differ.
      if (slot->rank < lastRank || (slot->rank == lastRank && !(lastRepeatable && lastName == slot->name)))
        schemaError("the element " + quoted(name) + " is out of place in " + quoted(request.name()));
      if (slot->rank > 1 && slot->rank < firstTrailing) filters = true;
      // An identity element placed after a filter is already caught by the rank check, so this
      // test catches the case where the filter follows the identity.
      if (filters && q.identity()) schemaError(quoted(request.name()) + " selects by identity and by filters at once");
    }
    // Tracked in lenient reads too, though only strict reads use it.
    lastRank = slot->rank;
    lastRepeatable = slot->repeatable;
    lastName = slot->name;

    if (is(name, "ListID") || is(name, "TxnID")) {
      q.ids.push_back(textOf(e));
    } else if (is(name, "FullName") || is(name, "RefNumber")) {
      q.names.push_back(textOf(e));
    } else if (is(name, "RefNumberCaseSensitive")) {
      q.names.push_back(textOf(e));
      q.namesCaseSensitive = true;
    } else if (is(name, "MaxReturned")) {
      const auto n = parseQbInteger(e.child_value());
      // Zero, negative and non-numeric values are all refused as schema errors.
      if (!n || *n < 1) schemaError("MaxReturned must be a whole number of at least 1, not " + quoted(e.child_value()));
      q.maxReturned = *n;
    } else if (is(name, "ActiveStatus")) {
      static const std::pair<std::string_view, ActiveStatus> kActive[] = {{"ActiveOnly", ActiveStatus::ActiveOnly},
                                                                          {"InactiveOnly", ActiveStatus::InactiveOnly},
                                                                          {"All", ActiveStatus::All}};
      q.activeStatus = enumOf(e.child_value(), "ActiveStatus", kActive);
    } else if (is(name, "FromModifiedDate")) {
      fromModified = e;
    } else if (is(name, "ToModifiedDate")) {
      toModified = e;
    } else if (is(name, "ModifiedDateRangeFilter")) {
      checkSequence(e, {"FromModifiedDate", "ToModifiedDate"});
      readModifiedRange(q, e.child("FromModifiedDate"), e.child("ToModifiedDate"));
    } else if (is(name, "TxnDateRangeFilter")) {
      // Only the macro "All" is accepted, and it sets no date bound at all. Any other macro fails
      // the request with 3020.
      if (pugi::xml_node macro = e.child("DateMacro")) {
        checkSequence(e, {"DateMacro"});
        if (std::string_view(macro.child_value()) != "All")
          throw StatusError{3020, "The date macro " + quoted(macro.child_value()) +
                                      " cannot be evaluated against a company snapshot; give the dates."};
      } else {
        checkSequence(e, {"FromTxnDate", "ToTxnDate"});
        if (pugi::xml_node f = e.child("FromTxnDate")) q.fromTxnDate = dateOf(f);
        if (pugi::xml_node t = e.child("ToTxnDate")) q.toTxnDate = dateOf(t);
        if (q.fromTxnDate && q.toTxnDate && *q.fromTxnDate > *q.toTxnDate)
          throw StatusError{3030, "The transaction date range is invalid: " + quoted(e.child_value("FromTxnDate")) +
                                      " is later than " + quoted(e.child_value("ToTxnDate")) + "."};
      }
    } else if (is(name, "NameFilter")) {
      q.nameMatch = textMatchOf(e, "Name");
    } else if (is(name, "NameRangeFilter")) {
      readRange(e, "FromName", "ToName", q.fromName, q.toName);
    } else if (is(name, "RefNumberFilter")) {
      q.refMatch = textMatchOf(e, "RefNumber");
    } else if (is(name, "RefNumberRangeFilter")) {
      readRange(e, "FromRefNumber", "ToRefNumber", q.fromRef, q.toRef);
    } else if (is(name, "PaidStatus")) {
      static const std::pair<std::string_view, PaidStatus> kPaid[] = {
          {"All", PaidStatus::All}, {"PaidOnly", PaidStatus::PaidOnly}, {"NotPaidOnly", PaidStatus::NotPaidOnly}};
      q.paid = enumOf(e.child_value(), "PaidStatus", kPaid);
    } else if (is(name, "IncludeLineItems")) {
      q.includeLineItems = booleanOf(e);
    } else if (is(name, "IncludeLinkedTxns")) {
      q.includeLinkedTxns = booleanOf(e);
    } else if (is(name, "IncludeRetElement")) {
      q.includeRetElements.push_back(textOf(e));
    } else if (is(name, "OwnerID")) {
      q.ownerIDs.push_back(textOf(e));
    } else {
      q.notApplied.push_back(name);
    }
  }
  // Read after the walk so both list bounds are known before their order is compared, whichever
  // element came first.
  if (fromModified || toModified) readModifiedRange(q, fromModified, toModified);
  // In a lenient read a request may carry both ids and names; only a strict read refuses it.
  if (strict && !q.ids.empty() && !q.names.empty())
    schemaError(quoted(request.name()) + " selects by two kinds of identity at once");
  return q;
}

}  // namespace vxe::qb
