/*
 * Checks the day and second counts behind dates: day zero is 1899-12-30, earlier days count
 * negative, years run from 100 to 9999, and each conversion must round-trip.
 */
#include <gtest/gtest.h>

#include "platform/values/DateSerial.h"

namespace vxe {
namespace {

TEST(DateSerial, DayNumbersCountFromTheZeroDate) {
  struct Case {
    Date date;
    std::int64_t serial;
  };
  // Trace for 1900-03-01: Dec 30 is 0, Dec 31 is 1, Jan 1 is 2, Feb 1 is 33, and with a 28-day
  // February, Mar 1 is 61.
  const Case cases[] = {
      {Date{1899, 12, 30}, 0},    {Date{1899, 12, 31}, 1},
      {Date{1900, 1, 1}, 2},      {Date{1900, 3, 1}, 61},  // 1900 was no leap year
      {Date{2018, 1, 5}, 43105},  {Date{1899, 12, 29}, -1},
      {Date{100, 1, 1}, -657434}, {Date{9999, 12, 31}, 2958465},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dateSerial(c.date), c.serial) << c.date.year << "-" << c.date.month << "-" << c.date.day;
    EXPECT_EQ(dateFromSerial(c.serial), c.date) << c.serial;
  }
}

TEST(DateSerial, ValidDatesKnowLeapYearsAndTheYearRange) {
  struct Case {
    int y, m, d;
    bool valid;
  };
  const Case cases[] = {
      {2000, 2, 29, true},  {1900, 2, 29, false}, {2024, 2, 29, true},  {2023, 2, 29, false}, {2018, 4, 31, false},
      {2018, 12, 31, true}, {2018, 0, 1, false},  {2018, 13, 1, false}, {2018, 1, 0, false},  {99, 1, 1, false},
      {100, 1, 1, true},    {9999, 12, 31, true}, {10000, 1, 1, false},
  };
  for (const auto& c : cases) EXPECT_EQ(isValidDate(c.y, c.m, c.d), c.valid) << c.y << "-" << c.m << "-" << c.d;
  EXPECT_EQ(daysInMonth(2024, 2), 29);
  EXPECT_EQ(daysInMonth(2024, 13), 0);
}

TEST(DateSerial, SecondsCarryIntoDaysBothWays) {
  const DateTime lastSecondBefore{Date{1899, 12, 29}, 23, 59, 59};
  // One second before the zero point is -1 and lands on the previous day's last second, so
  // negative counts must borrow a whole day.
  EXPECT_EQ(secondsSinceZero(lastSecondBefore), -1);
  EXPECT_EQ(dateTimeFromSeconds(-1), lastSecondBefore);
  const DateTime v{Date{2018, 1, 5}, 15, 4, 5};
  EXPECT_EQ(dateTimeFromSeconds(secondsSinceZero(v)), v);
  // Nine hours after 15:04:05 is 24:04:05, which carries into the next day as 00:04:05.
  EXPECT_EQ(dateTimeFromSeconds(secondsSinceZero(v) + 9 * 3600), (DateTime{Date{2018, 1, 6}, 0, 4, 5}));
}

}  // namespace
}  // namespace vxe
