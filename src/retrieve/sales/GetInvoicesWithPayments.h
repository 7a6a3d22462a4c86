#pragma once
// The retrieval of the export type "Invoice with Payments".

#include "toolkit/RetrievalContext.h"

namespace vxe {

// Appends the invoices the search panel selects (all of them, paid or not,
// without lines) to the grid laid out for "Invoice with Payments": one row
// per deposit, credit memo or received payment linked to the invoice, the
// invoice's cells followed by that transaction's date, type, reference
// number and amount, in the order the invoice lists them; an invoice with
// none of these gives one row of its own cells. In the tax editions the
// sales tax columns carry the GST and PST and are captioned so. Errors are
// reported as "Error in frmMain: Function GetInvoicesWithPayments"; the
// rows added before stay.
void GetInvoicesWithPayments(RetrievalContext& context);

}  // namespace vxe
