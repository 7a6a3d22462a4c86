#include <gtest/gtest.h>

#include "platform/SystemClock.h"
#include "platform/values/DateSerial.h"

namespace vxe {
namespace {

// The C library counts months from 0 and years from 1900; a slip there
// gives an impossible date in January or a year near 124.
TEST(SystemClock, NowIsAPlausibleLocalTime) {
  SystemClock clock;
  const DateTime now = clock.now();
  EXPECT_TRUE(isValidDate(now.date)) << now.date.year << "-" << now.date.month << "-" << now.date.day;
  EXPECT_GE(now.date.year, 2024);
  EXPECT_TRUE(now.hour >= 0 && now.hour <= 23 && now.minute >= 0 && now.minute <= 59 && now.second >= 0 &&
              now.second <= 59);
}

}  // namespace
}  // namespace vxe
