// "Since Last Export" asks for what changed from the stored last-export time
// to the present, both read on the machine's clock, and a company writes
// each time with the offset it was made in (or none). A change made after
// the last export is exported, and one made before it is not, whatever
// offset it is written in and whatever zone the machine is in, across the
// changes of daylight saving too.

#include <cstdio>
#include <ctime>
#include <string>

#include <gtest/gtest.h>

#include "SalesTypes.h"
#include "platform/values/DateSerial.h"
#include "support/ScopedTimeZone.h"

namespace vxe::test {
namespace {

// 1970-01-01 counted from the program's zero date.
constexpr std::int64_t kEpoch = std::int64_t{25569} * 86400;

// The clock reading of an instant on the machine, as the C library gives it.
DateTime localReading(std::int64_t instant) {
  const auto t = static_cast<std::time_t>(instant);
  std::tm local{};
  localtime_r(&t, &local);
  return DateTime{Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday}, local.tm_hour, local.tm_min,
                  local.tm_sec};
}

std::int64_t instantOfUtc(const DateTime& utc) { return secondsSinceZero(utc) - kEpoch; }

std::string two(int n) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%02d", n);
  return digits;
}

std::string qbText(const DateTime& t) {
  return std::to_string(t.date.year) + "-" + two(t.date.month) + "-" + two(t.date.day) + "T" + two(t.hour) + ":" +
         two(t.minute) + ":" + two(t.second);
}

// How the window shows a stored time: "1/10/2024 8:30:00 AM".
std::string captionText(const DateTime& t) {
  const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
  return std::to_string(t.date.month) + "/" + std::to_string(t.date.day) + "/" + std::to_string(t.date.year) + " " +
         std::to_string(hour12) + ":" + two(t.minute) + ":" + two(t.second) + (t.hour < 12 ? " AM" : " PM");
}

struct Offset {
  const char* name;
  bool written;  // false: the time carries no offset (the machine's zone)
  int minutes;
};
constexpr Offset kOffsets[] = {{"m0800", true, -480}, {"p0000", true, 0}, {"p0530", true, 330}, {"none", false, 0}};

// A time modified written at the offset.
std::string timeModified(std::int64_t instant, const Offset& offset) {
  if (!offset.written) return qbText(localReading(instant));
  const int m = offset.minutes < 0 ? -offset.minutes : offset.minutes;
  return qbText(dateTimeFromSeconds(instant + kEpoch + std::int64_t{offset.minutes} * 60)) +
         (offset.minutes < 0 ? "-" : "+") + two(m / 60) + ":" + two(m % 60);
}

std::string invoice(const std::string& id, const std::string& modified) {
  return "<InvoiceRet>" + el("TxnID", id) + el("TimeCreated", "2024-01-05T10:00:00-05:00") +
         el("TimeModified", modified) + el("EditSequence", "1") + ref("CustomerRef", "Acme") +
         el("TxnDate", "2024-01-05") + el("RefNumber", id) + kInvoice.line("1", "Labor", "") + "</InvoiceRet>\n";
}

struct Stamp {
  const char* what;
  DateTime utc;  // when the last export ran
};

TEST(SinceLastExportOffsets, AChangeAfterTheStampIsExportedAndOneBeforeItIsNotWhateverItsOffset) {
  const Stamp stamps[] = {
      {"winter", {{2026, 1, 15}, 17, 0, 0}},
      {"summer", {{2026, 7, 15}, 17, 0, 0}},
      // 1:59 in Los Angeles, the clocks go forward at 2:00 in between.
      {"spring change", {{2026, 3, 8}, 9, 59, 0}},
      // 1:30, the first time that hour is read in Los Angeles.
      {"autumn, in the hour read twice", {{2026, 11, 1}, 8, 30, 0}},
      // 2:00, just after the clocks went back.
      {"autumn change", {{2026, 11, 1}, 10, 0, 0}},
  };
  for (const std::string& zone : {std::string(kUtcZone), losAngelesZone()}) {
    for (const Stamp& stamp : stamps) {
      SCOPED_TRACE(zone + ", " + stamp.what);
      const ScopedTimeZone machine(zone);
      const std::int64_t stamped = instantOfUtc(stamp.utc);
      std::string records;
      Cells after;
      for (const Offset& offset : kOffsets) {
        records += invoice(std::string("before-") + offset.name, timeModified(stamped - 60, offset));
        records += invoice(std::string("after-") + offset.name, timeModified(stamped + 60, offset));
        after.push_back(std::string("after-") + offset.name);
      }
      SalesRun x(kInvoice, records);
      x.optFilter.select(2);
      x.lblLastDate.setCaption(captionText(localReading(stamped)));
      x.clock.setNow(localReading(stamped + 120));

      const RetrievalOutcome outcome = x.run();

      EXPECT_FALSE(outcome.errorReported);
      EXPECT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.boxes().front().text;
      EXPECT_EQ(x.column("TxnId"), after) << records;
    }
  }
}

}  // namespace
}  // namespace vxe::test
