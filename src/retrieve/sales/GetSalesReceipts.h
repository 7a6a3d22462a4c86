#pragma once
// The retrieval of the export type "Sales Receipt".

#include "toolkit/RetrievalContext.h"

namespace vxe {

// Appends the sales receipts the search panel selects (whatever the paid
// status) to the grid laid out for "Sales Receipt": one row per receipt
// ("Suppress Transaction Lines" ticked), or one per item line with the
// receipt's cells repeated -- a group line, when group lines are shown,
// giving one row per component. In the tax editions the sales tax columns
// carry the GST and PST and are captioned so. Errors are reported as
// "Error in frmMain: Function GetSalesReceipts"; the rows added before stay.
void GetSalesReceipts(RetrievalContext& context);

}  // namespace vxe
