#pragma once
// The retrieval of the export type "Deposit".

#include "toolkit/RetrievalContext.h"

namespace vxe {

// Appends one row per deposit line, the deposit's cells repeated on each, to
// the grid laid out for "Deposit", sorted on "TxnID" (the lines of one
// deposit stay together). Deposits are chosen by the date pickers' period
// or, under "Since Last Export", by change since the last export. Errors end
// the routine through its error box; the rows added before stay unsorted.
void GetDeposits(RetrievalContext& context);

}  // namespace vxe
