#pragma once
// The retrieval of the export type "Bill Payment".

#include "toolkit/RetrievalContext.h"

namespace vxe {

// Appends the bill payments the search panel selects -- those made by check
// and those made by credit card, merged in date order -- to the grid laid
// out for "Bill Payment": one row per payment ("Suppress Transaction Lines"
// ticked), or one per bill it pays, the payment's cells repeated. Under
// BILLPAY_USE_BILLMEMO a bill's row shows the bill's own memo (each bill
// found once). Errors are reported as "Error in frmMain: Function
// GetBillPayments"; the rows added before stay.
void GetBillPayments(RetrievalContext& context);

}  // namespace vxe
