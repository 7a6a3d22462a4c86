#pragma once
// The retrieval of the export type "Invoice".

#include "toolkit/RetrievalContext.h"

namespace vxe {

// Appends the invoices the search panel and the paid status select to the
// grid laid out for "Invoice": one row per invoice ("Suppress Transaction
// Lines" ticked), or one per item line with the invoice's cells repeated --
// a group line, when group lines are shown, giving one row per component.
// In the tax editions the sales tax columns carry the GST and PST and are
// captioned so. Errors are reported as "Error in frmMain: Function
// GetInvoices"; the rows added before stay.
void GetInvoices(RetrievalContext& context);

}  // namespace vxe
