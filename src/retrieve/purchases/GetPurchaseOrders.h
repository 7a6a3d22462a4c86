#pragma once
// The retrieval of the export type "Purchase Order".

#include "toolkit/RetrievalContext.h"

namespace vxe {

// Appends the purchase orders the search panel selects (whatever the paid
// status) to the grid laid out for "Purchase Order": one row per order
// ("Suppress Transaction Lines" ticked), or one per item line with the
// order's cells repeated -- a group line, when group lines are shown,
// giving one row per component (PurchaseOrderItemGroup). Then key and value
// pairs that arrived inside cells from column 51 on are spread into the
// columns their keys name. Errors are reported as "Error in frmMain:
// Function GetPurchaseOrders"; the rows added before stay.
void GetPurchaseOrders(RetrievalContext& context);

// Moves the pairs found in the cells from column 51 on into their columns:
// a cell holding key, U+20AC, value, then U+0081 and the next pair, is
// emptied and each value set in the column captioned by its key. An element
// without a key separator, or a key no column has, raises a run-time error;
// the cells changed before it keep their new texts.
void spreadPairs(Grid& fg);

}  // namespace vxe
