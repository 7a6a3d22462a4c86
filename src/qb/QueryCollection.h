#pragma once
// The query collection of one record kind (InvoiceQuery, CustomerQuery, ...),
// handed out by QBGlobals: the same object for the program's life, so its
// options and its last result persist between calls. A run replaces the
// last result; Count and Item(i) read it.
//
// Runs go to the connection opened last (QBGlobals' active session).

#include <memory>
#include <optional>
#include <string>

#include "platform/DateTime.h"
#include "qb/Record.h"
#include "qb/qbxml/QueryRequest.h"

namespace vxe::qb {

class QBGlobals;
class QueryResult;

class QueryCollection {
 public:
  QueryCollection(QBGlobals& globals, const QueryKind& kind);
  ~QueryCollection();

  const QueryKind& kind() const { return kind_; }

  // Forgets the last result and sets the options back (no custom fields, no
  // linked transactions).
  void Clear();
  // Records carry their custom-field values (OwnerID 0).
  void SetIncludeCustomFields(bool include) { includeCustomFields_ = include; }
  bool IncludeCustomFields() const { return includeCustomFields_; }
  // Transactions carry their linked transactions.
  void SetIncludeLinkedTxns(bool include) { includeLinkedTxns_ = include; }
  bool IncludeLinkedTxns() const { return includeLinkedTxns_; }
  // Records per page for the kinds that are read with an iterator; 0 asks
  // for everything at once.
  void SetPageSize(int records) { pageSize_ = records; }

  // Every entry, active and inactive; limit 0 means no limit.
  void RunWholeList(int limit = 0);
  // Transactions whose RefNumber lies in from..to (an empty end is open).
  void RunRefRange(const std::string& from, const std::string& to, bool includeLines = false,
                   PaidStatus paid = PaidStatus::All);
  // Transactions dated from..to (the dates of the two), or modified from..to
  // when useDateModified, both ends included.
  void RunDateRange(const QbDateTime& from, const QbDateTime& to, bool useDateModified, bool includeLines = false,
                    PaidStatus paid = PaidStatus::All);
  // Active list entries whose name lies in from..to (an empty end is open).
  // For the item list an item type code other than 0 runs the query of that
  // item kind only (6 group items, 11 assemblies).
  void RunNameRange(const std::string& from, const std::string& to, int itemType = 0);
  // Active list entries (or transactions) modified from..to; with
  // includeInactive, inactive list entries too.
  void RunModifiedDateRange(const QbDateTime& from, const QbDateTime& to, int itemType = 0,
                            bool includeInactive = false);

  int Count() const;
  // Record i of the last run, 1 to Count; raises error 9 outside.
  Record Item(int i);

  // One list entry by its full name (the name for kinds without one); Null
  // when the company has no such entry. Leaves the last result alone.
  std::optional<Record> FindByName(const std::string& name);
  // One transaction by its TxnID; Null when there is none.
  std::optional<Record> FindByTxnID(const std::string& txnID, bool includeLines = true);

 private:
  QueryRequest baseRequest() const;
  const QueryKind& kindFor(int itemType) const;
  void run(const QueryKind& kind, QueryRequest request, int limit);
  std::optional<Record> findOne(QueryRequest request);
  void requireFamily(int family, const char* run) const;

  QBGlobals& globals_;
  const QueryKind& kind_;
  bool includeCustomFields_ = false;
  bool includeLinkedTxns_ = false;
  int pageSize_;
  std::unique_ptr<QueryResult> result_;
};

}  // namespace vxe::qb
