#pragma once
// The machine's time zone set for a while: TZ is set and read again, and
// put back as it was when the object goes. The zone is read when a time is
// converted, so a company's times without an offset take the zone that is
// set when the company is loaded.

#include <string>

namespace vxe::test {

// Zones as POSIX TZ rules, which the C library reads without a zone
// database: the eastern and the Pacific United States (their daylight saving
// from the second Sunday in March to the first Sunday in November, as since
// 2007), UTC, and India (+05:30, no daylight saving).
inline constexpr const char* kEasternZone = "EST5EDT,M3.2.0,M11.1.0";
inline constexpr const char* kPacificZone = "PST8PDT,M3.2.0,M11.1.0";
inline constexpr const char* kUtcZone = "UTC0";
inline constexpr const char* kIndiaZone = "IST-5:30";

// A zone of the zone database by name when the machine has it, else its
// rules written out as a POSIX TZ (which hold for the years the tests use).
std::string zoneNamed(const char* name, const char* rules);

// "America/Los_Angeles" from the zone database when the machine has it,
// else the same rules written out.
std::string losAngelesZone();

// Zones whose clocks change at midnight, as of 2026:
//  - Beirut goes forward from midnight to 1:00 on the last Sunday of March
//    and back from midnight to 23:00 of the Saturday on the last Sunday of
//    October (24 October 2026: 23:00-24:00 is read twice);
//  - Santiago goes back from midnight to 23:00 on the first Sunday of April
//    (4 April 2026 read twice) and forward from midnight to 1:00 on the
//    first Sunday of September (6 September 2026 starts at 1:00);
//  - Havana goes back from 1:00 to midnight on the first Sunday of November
//    (1 November 2026: its midnight is read twice).
std::string beirutZone();
std::string santiagoZone();
std::string havanaZone();

class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const std::string& zone);
  ~ScopedTimeZone();
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  bool hadZone_ = false;
  std::string saved_;
};

}  // namespace vxe::test
