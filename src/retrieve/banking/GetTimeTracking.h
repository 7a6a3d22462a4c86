#pragma once
// The retrieval of the export type "Time Tracking".

#include "toolkit/RetrievalContext.h"

namespace vxe {

// Appends one row per time entry dated (or modified) in the period of the
// date pickers -- or, under "Since Last Export", modified since the last
// export -- to the grid laid out for "Time Tracking", in the query's order.
// The duration is written as "h:mm" and again as its hours and minutes.
// Errors end the routine through its error box; the rows added before stay.
void GetTimeTracking(RetrievalContext& context);

}  // namespace vxe
