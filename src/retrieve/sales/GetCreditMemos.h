#pragma once
// The retrieval of the export type "Credit Memo".

#include "toolkit/RetrievalContext.h"

namespace vxe {

// Appends the credit memos the search panel selects (every credit memo,
// whatever the paid status) to the grid laid out for "Credit Memo": one row
// per credit memo ("Suppress Transaction Lines" ticked), or one per item
// line with the credit memo's cells repeated. A group line is written as an
// ordinary line with its own values. Errors are reported as "Error in
// frmMain: Function GetCreditMemos"; the rows added before stay.
void GetCreditMemos(RetrievalContext& context);

}  // namespace vxe
