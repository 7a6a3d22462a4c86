/*
 * Turns each Run and Find call into a QueryRequest that starts from the collection's include
 * options, and sends it to the active session. A run keeps its outcome as a QueryResult, which
 * Count and Item read until the next run or Clear. A find reads only the first record of one page
 * and leaves that result alone. Family checks reject selections that the kind's family, list or
 * transaction, cannot take. Run and Find calls raise not open when no connection is active.
 */
#include "qb/QueryCollection.h"

#include "platform/RuntimeError.h"
#include "qb/QBGlobals.h"
#include "qb/QueryResult.h"
#include "qb/QuerySession.h"
#include "qb/ResponsePage.h"
#include "qb/qbxml/QueryKinds.h"

namespace vxe::qb {

QueryCollection::QueryCollection(QBGlobals& globals, const QueryKind& kind)
    : globals_(globals), kind_(kind), pageSize_(globals.PageSize()) {}

QueryCollection::~QueryCollection() = default;

void QueryCollection::Clear() {
  // Dropping the result also stops any iterator it still holds open, through QueryResult's
  // destructor.
  result_.reset();
  includeCustomFields_ = false;
  includeLinkedTxns_ = false;
}

void QueryCollection::requireFamily(int family, const char* run) const {
  if (static_cast<int>(kind_.family) != family)
    throw RuntimeError(err::InvalidProcedureCall, "Invalid procedure call or argument: " + std::string(kind_.name) +
                                                      " records cannot be selected by " + run);
}

QueryRequest QueryCollection::baseRequest() const {
  QueryRequest r;
  r.customFields = includeCustomFields_;
  r.includeLinkedTxns = includeLinkedTxns_;
  return r;
}

const QueryKind& QueryCollection::kindFor(int itemType) const {
  // Item type 0 keeps the collection's own kind. Any other code is accepted only on the Item
  // collection, and only when itemTypeByCode knows it; the query then goes to that item's own
  // kind.
  if (itemType == 0) return kind_;
  const ItemTypeEntry* entry = itemTypeByCode(itemType);
  if (kind_.name != "Item" || !entry)
    throw RuntimeError(err::InvalidProcedureCall,
                       "Invalid procedure call or argument: no item type " + std::to_string(itemType));
  return queryKind(entry->kind);
}

void QueryCollection::run(const QueryKind& kind, QueryRequest request, int limit) {
  result_.reset();  // ends the previous result's iterator before the next query starts
  // If activeSession raises or the QueryResult constructor fails, result_ stays empty because it
  // was reset above, so Count reads 0 rather than showing the previous run.
  result_ = std::make_unique<QueryResult>(globals_.activeSession(), kind, std::move(request), limit, pageSize_);
}

void QueryCollection::RunWholeList(int limit) {
  QueryRequest r = baseRequest();
  // Only list kinds get activeStatus All; a transaction request stays as baseRequest made it.
  if (kind_.family == Family::List) r.activeStatus = ActiveStatus::All;
  run(kind_, std::move(r), limit);
}

void QueryCollection::RunRefRange(const std::string& from, const std::string& to, bool includeLines, PaidStatus paid) {
  requireFamily(static_cast<int>(Family::Txn), "reference number");
  QueryRequest r = baseRequest();
  r.fromRef = from;
  r.toRef = to;
  r.includeLineItems = includeLines;
  r.paid = paid;
  // A limit of 0 puts no cap on the records of a reference range.
  run(kind_, std::move(r), 0);
}

void QueryCollection::RunDateRange(const QbDateTime& from, const QbDateTime& to, bool useDateModified,
                                   bool includeLines, PaidStatus paid) {
  // A modified-date range is open to both families, so the transaction-only check guards
  // transaction dates alone.
  if (!useDateModified) requireFamily(static_cast<int>(Family::Txn), "transaction date");
  QueryRequest r = baseRequest();
  if (useDateModified) {
    r.fromModified = from;
    r.toModified = to;
  } else {
    // Transaction-date ends keep only the local calendar date, dropping the time of day, while
    // modified ranges pass the full date-time.
    r.fromTxnDate = from.local.date;
    r.toTxnDate = to.local.date;
  }
  r.includeLineItems = includeLines;
  r.paid = paid;
  run(kind_, std::move(r), 0);
}

void QueryCollection::RunNameRange(const std::string& from, const std::string& to, int itemType) {
  requireFamily(static_cast<int>(Family::List), "name");
  QueryRequest r = baseRequest();
  r.fromName = from;
  r.toName = to;
  // The family check runs before kindFor, so a list collection other than Item still gets the
  // name-range error path first.
  run(kindFor(itemType), std::move(r), 0);
}

void QueryCollection::RunModifiedDateRange(const QbDateTime& from, const QbDateTime& to, int itemType,
                                           bool includeInactive) {
  QueryRequest r = baseRequest();
  // For transaction kinds includeInactive has no effect.
  if (includeInactive && kind_.family == Family::List) r.activeStatus = ActiveStatus::All;
  r.fromModified = from;
  r.toModified = to;
  run(kindFor(itemType), std::move(r), 0);
}

// Count is 0 before any run, after Clear and after a failed run.
int QueryCollection::Count() const { return result_ ? result_->Count() : 0; }

Record QueryCollection::Item(int i) {
  // Without a result every index is out of range, which is consistent with Count being 0.
  if (!result_) raise(err::SubscriptOutOfRange);
  return result_->Item(i);
}

std::optional<Record> QueryCollection::findOne(QueryRequest request) {
  // Queries the collection's own kind directly, with no limit or paging and without touching
  // result_. When several records match, the first one on the page is returned.
  const auto page = globals_.activeSession()->query(kind_, request);
  if (page->records().empty()) return std::nullopt;
  return Record(page, page->records().front());
}

std::optional<Record> QueryCollection::FindByName(const std::string& name) {
  requireFamily(static_cast<int>(Family::List), "name");
  QueryRequest r = baseRequest();
  r.fullNames.push_back(name);
  return findOne(std::move(r));
}

std::optional<Record> QueryCollection::FindByTxnID(const std::string& txnID, bool includeLines) {
  requireFamily(static_cast<int>(Family::Txn), "transaction ID");
  QueryRequest r = baseRequest();
  r.txnIDs.push_back(txnID);
  r.includeLineItems = includeLines;
  return findOne(std::move(r));
}

}  // namespace vxe::qb
