#pragma once
// The retrieval of the export type "Estimate".

#include "toolkit/RetrievalContext.h"

namespace vxe {

// Appends the estimates the search panel selects (whatever the paid status)
// to the grid laid out for "Estimate": one row per estimate ("Suppress
// Transaction Lines" ticked), or one per item line with the estimate's
// cells repeated and the line's markup -- a group line, when group lines
// are shown, giving one row per component. In the tax editions the sales
// tax columns carry the GST and PST and are captioned so. Errors are
// reported as "Error in frmMain: Function GetEstimates"; the rows added
// before stay.
void GetEstimates(RetrievalContext& context);

}  // namespace vxe
