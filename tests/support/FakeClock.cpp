/*
 * Keeps the local reading as milliseconds since the zero date and, once setInstant is called, an
 * instant in milliseconds beside it; advancing or sleeping moves both, until setNow drops the
 * instant.
 */
#include "support/FakeClock.h"

#include "platform/values/DateSerial.h"
#include "platform/values/LocalTime.h"

namespace vxe::test {

FakeClock::FakeClock() : FakeClock(DateTime{Date{2024, 1, 15}, 9, 30, 0}) {}

DateTime FakeClock::now() const {
  // Floor to whole seconds, also before the zero date.
  std::int64_t seconds = millisecondsSinceZero_ / 1000;
  // Division truncates toward zero, so -1500 ms gives -1 with remainder -500, and one is taken off
  // to reach -2.
  if (millisecondsSinceZero_ % 1000 < 0) --seconds;
  return dateTimeFromSeconds(seconds);
}

void FakeClock::sleep(int milliseconds) {
  pauses_.push_back(milliseconds);
  // A zero or negative pause is recorded but leaves the clock where it is.
  if (milliseconds > 0) advanceMilliseconds(milliseconds);
}

std::int64_t FakeClock::instantNow() const {
  if (!instantMilliseconds_) return instantOfLocal(now());
  std::int64_t seconds = *instantMilliseconds_ / 1000;
  if (*instantMilliseconds_ % 1000 < 0) --seconds;
  return seconds;
}

void FakeClock::setNow(const DateTime& value) {
  millisecondsSinceZero_ = secondsSinceZero(value) * 1000;
  instantMilliseconds_.reset();
}

void FakeClock::setInstant(std::int64_t instant) {
  millisecondsSinceZero_ = secondsSinceZero(localReadingAt(instant)) * 1000;
  instantMilliseconds_ = instant * 1000;
}

void FakeClock::advanceMilliseconds(std::int64_t milliseconds) {
  millisecondsSinceZero_ += milliseconds;
  if (instantMilliseconds_) *instantMilliseconds_ += milliseconds;
}

}  // namespace vxe::test
