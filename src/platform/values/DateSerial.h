#pragma once
// Calendar arithmetic on the program's dates: day numbers counted from the
// zero date (30 December 1899 is day 0, as in the original's date values),
// and seconds counted from its midnight. Years 100 to 9999 are valid.

#include <cstdint>

#include "platform/DateTime.h"

namespace vxe {

int daysInMonth(int year, int month);  // 0 for a month outside 1..12
bool isValidDate(int year, int month, int day);
bool isValidDate(const Date& date);

// Day number of a valid date: 0 for the zero date, negative before it.
std::int64_t dateSerial(const Date& date);
Date dateFromSerial(std::int64_t days);

// Seconds from the zero date's midnight; the inverse keeps the time of day
// within 0:00:00..23:59:59 for negative values too.
std::int64_t secondsSinceZero(const DateTime& value);
DateTime dateTimeFromSeconds(std::int64_t seconds);

}  // namespace vxe
