#pragma once
// The record walk shared by bills, item receipts and vendor credits: one row
// per transaction in header mode; otherwise its expense and item lines side
// by side. Every row carries the transaction's own cells, the address of
// its vendor (from the vendor list, not the transaction) and, last, the
// currency cells. The types differ in their header cells and in where the
// currency name comes from.

#include <functional>
#include <string>

#include "qb/QueryCollection.h"
#include "qb/Record.h"
#include "retrieve/purchases/PurchaseLineCells.h"
#include "toolkit/RecordCells.h"
#include "toolkit/RetrievalContext.h"
#include "toolkit/RowBuilder.h"

namespace vxe {

struct VendorTxnWalk {
  const RecordCells& headerCells;
  bool header = false;
  // The name under "Currency" (the rate is always the transaction's own);
  // asked only when the layout has the currency columns.
  std::function<std::string(const qb::Record& txn, const std::string& vendor)> currencyName;
};

void walkVendorTransactions(RetrievalContext& context, qb::QueryCollection& transactions, RowBuilder& row,
                            const VendorTxnWalk& walk);

// The transaction's own currency name.
std::string ownCurrency(const qb::Record& txn);

}  // namespace vxe
