#pragma once
// The lower bound of a "Since Last Export" search.

#include "platform/DateTime.h"
#include "toolkit/RetrievalContext.h"

namespace vxe {

// The stored time of the last export (lblLastDate); a text that reads as no
// date is a type mismatch (error 13). A time later than `now` (the clock was
// put back since, or ran ahead then) would make every such search fail until
// the clock passed it: the search starts at `now` instead, and a box says so.
DateTime lastExportFrom(const RetrievalContext& context, const DateTime& now);

}  // namespace vxe
