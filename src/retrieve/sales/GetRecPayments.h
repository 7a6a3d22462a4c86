#pragma once
// The retrieval of the export type "Receive Payment".

#include "toolkit/RetrievalContext.h"

namespace vxe {

// Appends the received payments the search panel selects (every payment,
// whatever the paid status) to the grid laid out for "Receive Payment":
// one row per payment ("Suppress Transaction Lines" ticked), or one per
// invoice, statement charge or journal entry the payment is applied to, with
// the payment's cells repeated; a payment applied to nothing still gives
// one row. The rows are then sorted on "TxnID". Errors are reported as
// "Error in frmMain: Function GetRecPayments"; the rows added before stay,
// unsorted.
void GetRecPayments(RetrievalContext& context);

}  // namespace vxe
