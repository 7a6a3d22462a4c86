#include "platform/values/LocalTime.h"

#include <array>
#include <ctime>

#include "platform/values/DateSerial.h"

namespace vxe {
namespace {

// 1970-01-01 counted from the zero date.
constexpr std::int64_t kEpochSeconds = std::int64_t{25569} * 86400;

std::int64_t asIfUtc(const DateTime& wallClock) { return secondsSinceZero(wallClock) - kEpochSeconds; }

// The local zone's offset east of UTC, in seconds, at an instant. Worked out
// from the broken-down local time rather than tm_gmtoff, which not every C
// library has.
std::int64_t zoneOffsetAt(std::int64_t instant) { return asIfUtc(localReadingAt(instant)) - instant; }

}  // namespace

DateTime localReadingAt(std::int64_t instant) {
  const auto t = static_cast<std::time_t>(instant);
  std::tm local{};
#ifdef _WIN32
  if (localtime_s(&local, &t) != 0) return dateTimeFromSeconds(instant + kEpochSeconds);
#else
  if (!localtime_r(&t, &local)) return dateTimeFromSeconds(instant + kEpochSeconds);
#endif
  return DateTime{Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday}, local.tm_hour, local.tm_min,
                  local.tm_sec > 59 ? 59 : local.tm_sec};
}

int localOffsetMinutes(std::int64_t instant) { return static_cast<int>(zoneOffsetAt(instant) / 60); }

std::int64_t instantAtOffset(const DateTime& wallClock, int offsetMinutes) {
  return asIfUtc(wallClock) - std::int64_t{offsetMinutes} * 60;
}

std::int64_t instantOfLocal(const DateTime& local) {
  // The instant is the reading less the zone's offset at that instant. The
  // offsets the zone has a day either side and at the reading itself hold
  // every candidate (zones change at most once in a day); those that give
  // back the reading are the answers.
  const std::int64_t reading = asIfUtc(local);
  const std::int64_t before = zoneOffsetAt(reading - 86400);
  const std::int64_t after = zoneOffsetAt(reading + 86400);
  if (before == after) return reading - before;  // no change near it: the common case
  const std::array<std::int64_t, 3> offsets{before, zoneOffsetAt(reading), after};
  bool found = false;
  std::int64_t earliest = 0;
  for (const std::int64_t offset : offsets) {
    const std::int64_t candidate = reading - offset;
    if (zoneOffsetAt(candidate) != offset) continue;
    if (!found || candidate < earliest) earliest = candidate;
    found = true;
  }
  return found ? earliest : reading - before;
}

std::int64_t startOfLocalDay(const Date& day) {
  // Midnight read the first time, or, where the clocks skip it, read at the
  // offset before the jump: the jump itself, as zones skip from midnight on.
  return instantOfLocal(DateTime{day});
}

std::int64_t endOfLocalDay(const Date& day) {
  const Date next = dateTimeFromSeconds(secondsSinceZero(DateTime{day}) + 86400).date;
  return startOfLocalDay(next) - 1;
}

}  // namespace vxe
