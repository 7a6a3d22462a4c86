#pragma once
// The rows of a group line's components, which a line-mode retrieval writes
// in place of the group line's own row when group lines are shown
// ("SHOW_GROUP") and the line's item is a group item.
//
// Each component gives one row: the transaction's cells as the caller's
// ordinary line rows carry them (the caller writes them after
// RowBuilder::beginRecord, before the first line), the component's cells as
// the caller writes them, and the transaction's own currency and exchange
// rate. Components that are groups themselves are written as they are.
//
// An error while expanding is reported in the expansion's own error box
// (titled after `routineName`: "InvoiceItemGroup", "PurchaseOrderItemGroup",
// ...); the rows of the components before it stay, and the caller goes on
// with its next line.

#include <functional>
#include <string>

#include "qb/Record.h"
#include "toolkit/OptionalCells.h"
#include "toolkit/RetrievalContext.h"
#include "toolkit/RowBuilder.h"

namespace vxe {

struct GroupLineExpansion {
  // Names the error box.
  std::string routineName;
  // The error box names the failing step (1 the component list, 2 a
  // component, 3 its cells, 4 the currency, 5 the row) where the routine
  // numbers its statements; otherwise 0.
  bool numberedStatements = false;
  // Writes one component's cells into its row.
  std::function<void(RowBuilder& row, const qb::Record& component)> componentCells;
};

void expandGroupLine(RetrievalContext& context, RowBuilder& row, const qb::Record& txn, const qb::Record& groupLine,
                     const CurrencyCells& currency, const GroupLineExpansion& expansion);

}  // namespace vxe
