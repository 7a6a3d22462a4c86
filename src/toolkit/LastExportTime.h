#pragma once
// The lower bound of a "Since Last Export" search.

#include <cstdint>

#include "platform/Clock.h"
#include "platform/DateTime.h"
#include "qb/qbxml/QbValues.h"
#include "toolkit/RetrievalContext.h"

namespace vxe {

// The settings sections of the export times, keyed by export type: the text
// lblLastDate shows, and its invariant form (see StoredMoment.h).
inline constexpr const char* kLastExportSection = "FilterLastDate";
inline constexpr const char* kLastExportInstantSection = "FilterLastInstant";

// The stored time of the last export (lblLastDate), read from its invariant
// form while that was stored with the same text, else from the text in the
// machine's zone and regional settings. A text that names no calendar day
// (a time alone, which would reach back to 1899 and export everything, or
// no date at all) is a type mismatch (error 13) naming the setting and the
// settings file. A time later than `now` (the clock ran ahead at that
// export, or was put back since) stops the search too (error 5): the
// changes made between the export and that time would be exported by no
// run, and none can tell which they are; the message names both times, the
// setting and the way on (a date search, whose export stores a new time).
// Every retrieval that searches since the last export takes its bound from
// here, so each stops the same way, through its own error report. The
// bound carries its offset where the clock's reading alone would name
// another instant (the second pass of the hour the clocks go back over).
qb::QbDateTime lastExportFrom(const RetrievalContext& context, std::int64_t now);

// The present as a query's bound and the time its data reaches up to: the
// clock's reading, with its offset where the clock reads it twice (so the
// stored time and the next run's bound name this pass of that hour).
qb::QbDateTime queryMoment(const Clock& clock);

}  // namespace vxe
