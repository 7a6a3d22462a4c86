#pragma once
// The retrieval of the export type "Transfer".

#include "toolkit/RetrievalContext.h"

namespace vxe {

// Appends one row per funds transfer dated (or modified) in the period of
// the date pickers -- or, under "Since Last Export", modified since the last
// export -- to the grid laid out for "Transfer", sorted on "TxnID". Errors
// end the routine through its error box; the rows added before stay.
void GetTransfer(RetrievalContext& context);

}  // namespace vxe
