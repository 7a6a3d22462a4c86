// A clock reading without an offset is the machine's local time: the offset
// its zone has on that date, daylight saving included. Where the clocks go
// back, the hour read twice is its first time; where they go forward, the
// hour skipped is read at the offset before the change.

#include <gtest/gtest.h>

#include "platform/values/LocalTime.h"
#include "support/ScopedTimeZone.h"

namespace vxe {
namespace {

TEST(LocalTime, ALocalReadingIsTheInstantAtItsZonesOffsetOnThatDate) {
  const std::string losAngeles = test::losAngelesZone();
  const struct {
    std::string zone;
    const char* what;
    DateTime local;
    int offsetMinutes;  // the offset the reading is taken at
  } cases[] = {
      {test::kUtcZone, "UTC", {{2026, 7, 1}, 12, 0, 0}, 0},
      {test::kIndiaZone, "India", {{2026, 7, 1}, 5, 30, 0}, 330},
      {losAngeles, "winter", {{2026, 1, 15}, 9, 0, 0}, -480},
      {losAngeles, "summer", {{2026, 7, 15}, 9, 0, 0}, -420},
      {losAngeles, "the last second before the spring change", {{2026, 3, 8}, 1, 59, 59}, -480},
      {losAngeles, "the first second after it", {{2026, 3, 8}, 3, 0, 0}, -420},
      {losAngeles, "the hour skipped", {{2026, 3, 8}, 2, 30, 0}, -480},
      {losAngeles, "the hour read twice", {{2026, 11, 1}, 1, 30, 0}, -420},
      {losAngeles, "the end of that hour", {{2026, 11, 1}, 1, 59, 59}, -420},
      {losAngeles, "after the autumn change", {{2026, 11, 1}, 2, 0, 0}, -480},
      {losAngeles, "the end of a day", {{2026, 11, 1}, 23, 59, 59}, -480},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zone + ", " + c.what);
    const test::ScopedTimeZone machine(c.zone);
    EXPECT_EQ(instantOfLocal(c.local), instantAtOffset(c.local, c.offsetMinutes));
  }
}

// A day runs from its first instant to the second before the next day
// begins, so that ranges of adjacent days meet with no second between them
// and none in both, however long the day is on the machine's clock.
TEST(LocalTime, ADayRunsFromItsFirstInstantToTheSecondBeforeTheNextDayBegins) {
  const struct {
    std::string zone;
    const char* what;
    Date day;
    DateTime startUtc, endUtc;
  } cases[] = {
      {test::kIndiaZone, "an ordinary day", {2026, 7, 15}, {{2026, 7, 14}, 18, 30, 0}, {{2026, 7, 15}, 18, 29, 59}},
      {test::losAngelesZone(),
       "25 hours, the clocks going back at 2:00",
       {2026, 11, 1},
       {{2026, 11, 1}, 7, 0, 0},
       {{2026, 11, 2}, 7, 59, 59}},
      {test::beirutZone(),
       "25 hours, the last read twice: ends in its second pass",
       {2026, 10, 24},
       {{2026, 10, 23}, 21, 0, 0},
       {{2026, 10, 24}, 21, 59, 59}},
      {test::beirutZone(), "the day after", {2026, 10, 25}, {{2026, 10, 24}, 22, 0, 0}, {{2026, 10, 25}, 21, 59, 59}},
      {test::beirutZone(),
       "23 hours, starting at 1:00",
       {2026, 3, 29},
       {{2026, 3, 28}, 22, 0, 0},
       {{2026, 3, 29}, 20, 59, 59}},
      {test::santiagoZone(),
       "25 hours, the last read twice",
       {2026, 4, 4},
       {{2026, 4, 4}, 3, 0, 0},
       {{2026, 4, 5}, 3, 59, 59}},
      {test::santiagoZone(),
       "23 hours, starting at 1:00",
       {2026, 9, 6},
       {{2026, 9, 6}, 4, 0, 0},
       {{2026, 9, 7}, 2, 59, 59}},
      {test::havanaZone(),
       "25 hours, midnight read twice: starts in its first pass",
       {2026, 11, 1},
       {{2026, 11, 1}, 4, 0, 0},
       {{2026, 11, 2}, 4, 59, 59}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zone + ", " + c.what);
    const test::ScopedTimeZone machine(c.zone);
    EXPECT_EQ(startOfLocalDay(c.day), instantAtOffset(c.startUtc, 0));
    EXPECT_EQ(endOfLocalDay(c.day), instantAtOffset(c.endUtc, 0));
  }
}

TEST(LocalTime, AnOffsetReadingIsCountedFromTheStartOf1970InUtc) {
  EXPECT_EQ(instantAtOffset({{1970, 1, 1}, 0, 0, 0}, 0), 0);
  EXPECT_EQ(instantAtOffset({{1969, 12, 31}, 16, 0, 0}, -480), 0);
  EXPECT_EQ(instantAtOffset({{1970, 1, 1}, 5, 30, 1}, 330), 1);
  // The same instant written eight hours west and in UTC.
  EXPECT_EQ(instantAtOffset({{2026, 12, 14}, 23, 35, 53}, -480), instantAtOffset({{2026, 12, 15}, 7, 35, 53}, 0));
}

}  // namespace
}  // namespace vxe
