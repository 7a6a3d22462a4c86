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

TEST(LocalTime, AnOffsetReadingIsCountedFromTheStartOf1970InUtc) {
  EXPECT_EQ(instantAtOffset({{1970, 1, 1}, 0, 0, 0}, 0), 0);
  EXPECT_EQ(instantAtOffset({{1969, 12, 31}, 16, 0, 0}, -480), 0);
  EXPECT_EQ(instantAtOffset({{1970, 1, 1}, 5, 30, 1}, 330), 1);
  // The same instant written eight hours west and in UTC.
  EXPECT_EQ(instantAtOffset({{2026, 12, 14}, 23, 35, 53}, -480), instantAtOffset({{2026, 12, 15}, 7, 35, 53}, 0));
}

}  // namespace
}  // namespace vxe
