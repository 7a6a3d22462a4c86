#pragma once
// The transactions deleted from the company, made new for every use:
// Run, then Count and Item(i) from 1.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/DateTime.h"

namespace vxe::qb {

class QBGlobals;

struct DeletedTxnRecord {
  int TxnType = 0;  // transaction type code (EnumKind::TxnType; a bill is 23)
  std::string TxnID;
  std::string RefNumber;
  DateTime TimeCreated;
  DateTime TimeDeleted;  // the wall-clock time as written
  // TimeDeleted as an instant (qb::instantOf): what a window of times is
  // compared with, whatever offset the company wrote it in.
  std::int64_t deletedAt = 0;
};

class DeletedTxnQuery {
 public:
  explicit DeletedTxnQuery(QBGlobals& globals);
  DeletedTxnQuery();

  // txnType 0: deleted transactions of every type; else of that type code.
  void Run(int txnType = 0);
  int Count() const { return static_cast<int>(records_.size()); }
  // Raises error 9 outside 1..Count.
  const DeletedTxnRecord& Item(int i) const;

 private:
  QBGlobals& globals_;
  std::vector<DeletedTxnRecord> records_;
};

}  // namespace vxe::qb
