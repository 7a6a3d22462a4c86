#pragma once
// The component rows of a purchase order's group line.

#include "qb/Record.h"
#include "retrieve/purchases/PurchaseOrderLineCells.h"
#include "toolkit/OptionalCells.h"
#include "toolkit/RetrievalContext.h"
#include "toolkit/RowBuilder.h"

namespace vxe {

// One row per component line of the group line: the order's cells as its
// ordinary line rows carry them, the component's line cells, and the
// order's currency. Errors are reported as "Error in frmMain: Function
// PurchaseOrderItemGroup"; the component rows before stay and the order's
// next line follows.
void PurchaseOrderItemGroup(RetrievalContext& context, RowBuilder& row, const qb::Record& order,
                            const qb::Record& groupLine, const PurchaseOrderLineCells& lineCells,
                            const CurrencyCells& currency);

}  // namespace vxe
