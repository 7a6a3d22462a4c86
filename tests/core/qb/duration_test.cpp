// Time entries carry their durations in qbXML's interval form.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "qb/qbxml/QbValues.h"

namespace vxe::qb {
namespace {

// Each case pairs a text with the hours and minutes expected. Seconds, whole or fractional, reach
// neither field, minutes past 59 stay as written, and a leading minus makes both fields negative.
TEST(QbDuration, HoursAndMinutesAsWritten) {
  const struct {
    const char* text;
    long long hours, minutes;
  } cases[] = {
      {"PT1H30M", 1, 30}, {"PT0H0M", 0, 0},  {"PT100H5M", 100, 5},  {"PT2H30M0S", 2, 30},
      {"PT45M", 0, 45},   {"PT3H", 3, 0},    {"PT0H0M30S", 0, 0},   {"PT1H0M12.5S", 1, 0},
      {"PT0H90M", 0, 90}, {"+PT1H1M", 1, 1}, {"-PT1H15M", -1, -15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<QbDuration> d = parseQbDuration(c.text);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->hours, c.hours);
    EXPECT_EQ(d->minutes, c.minutes);
  }
}

TEST(QbDuration, AnythingElseIsNoDuration) {
  // Each text must be refused. The cases include a missing P or T, a number without a unit, units
  // out of order or repeated, fractional hours, a sign after PT, lower case, a space, a day part
  // and an hour count beyond long long.
  for (const char* text : {"", "PT", "P1H", "1H30M", "PT1H30", "PTH", "PT1M1H", "PT1H1H", "PT1.5H", "PT1X", "PT-1H",
                           "pt1h", "PT1H 30M", "P1DT1H", "PT99999999999999999999H"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(parseQbDuration(text));
  }
}

}  // namespace
}  // namespace vxe::qb
