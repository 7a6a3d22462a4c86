#pragma once
// Times as instants: seconds since 1970-01-01 00:00 UTC, so that two times
// written in different UTC offsets compare by when they happened, not by
// what their clocks read.
//
// A time that carries no offset (the machine's clock, a stored last-export
// time, a date picker's day, a company's time written without one) is the
// machine's local time: the offset its zone had on that date, daylight
// saving included, as the C library reads the zone (TZ when it is set).

#include <cstdint>

#include "platform/DateTime.h"

namespace vxe {

// The wall-clock time read at that offset east of UTC, in minutes.
std::int64_t instantAtOffset(const DateTime& wallClock, int offsetMinutes);

// The machine's local time as an instant. In the hour the clocks go back,
// which reads twice, it is the earlier of the two; in the hour skipped when
// they go forward, it is read at the offset before the change.
std::int64_t instantOfLocal(const DateTime& local);

// The machine's clock reading at an instant. In the hour the clocks go
// back both passes read alike: instantOfLocal gives the earlier one back.
DateTime localReadingAt(std::int64_t instant);

// The local zone's offset east of UTC at an instant, in minutes.
int localOffsetMinutes(std::int64_t instant);

// The first instant of a day on the machine's clock: its midnight, the
// first time it is read where the clocks go back over it, the moment they
// jump where they skip it.
std::int64_t startOfLocalDay(const Date& day);

// The last second of a day: the second before the next day begins. Where
// the clocks go back at midnight, the day's last hour is read twice and the
// day ends in its second pass, not at 23:59:59 read the first time, so a
// range ending that day and one starting the next leave no second out.
std::int64_t endOfLocalDay(const Date& day);

}  // namespace vxe
