#pragma once
// The retrieval of the export type "Invoice".

#include "run/RetrievalContext.h"

namespace vxe {

// Appends the invoices the search panel selects to the grid laid out for
// "Invoice": one row per invoice, or one per item line.
void GetInvoices(RetrievalContext& context);

}  // namespace vxe
