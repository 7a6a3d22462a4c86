#pragma once
// The retrieval of the export type "Statement Charge".

#include "toolkit/RetrievalContext.h"

namespace vxe {

// Appends one row per statement charge dated (or modified) in the period
// of the date pickers -- or, under "Since Last Export", modified since the
// last export -- to the grid laid out for "Statement Charge", sorted on
// "TxnID". Charges have no reference-number search: "Ref No" left selected
// from another type searches the pickers' period. Errors are not reported
// here; they travel to the retrieval run with the rows added so far.
void GetStatementCharge(RetrievalContext& context);

}  // namespace vxe
