#pragma once
// The retrieval of the export type "Sales Order".

#include "toolkit/RetrievalContext.h"

namespace vxe {

// Appends the sales orders the search panel selects (whatever the paid
// status) to the grid laid out for "Sales Order": one row per order
// ("Suppress Transaction Lines" ticked), or one per item line with the
// order's cells repeated -- a group line, when group lines are shown, giving
// one row per component. An ordinary line's "TxnLine TaxCode" is empty on
// the US edition and the line's tax code on every other. Errors are
// reported as "Error in frmMain: Function GetSalesOrders"; the rows added
// before stay.
void GetSalesOrders(RetrievalContext& context);

}  // namespace vxe
