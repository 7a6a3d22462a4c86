#pragma once
// The retrievals of the export type "Bill".

#include "toolkit/RetrievalContext.h"

namespace vxe {

// Appends the bills the search panel and the paid-status choice select to
// the grid laid out for "Bill": one row per bill ("Suppress Transaction
// Lines" ticked), or rows with its expense line j and item line j side by
// side, as many as its longer list. The address cells are the vendor's own
// address; the currency is the bill's. Errors are reported as "Error in
// frmMain: Function GetBills"; the rows added before stay.
void GetBills(RetrievalContext& context);

// The same rows for the layout of the tax-code editions, whose lines carry
// their sales tax code; the currency name comes from the vendor table.
// Errors are reported under the same title as GetBills.
void GetBills_NON_US(RetrievalContext& context);

}  // namespace vxe
