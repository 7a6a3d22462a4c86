/*
 * Reads the system clock as local calendar time or as whole seconds since the epoch, and pauses
 * the calling thread.
 */
#include "platform/SystemClock.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

namespace vxe {

DateTime SystemClock::now() const {
  const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
#ifdef _WIN32
  // Both variants fill the caller's tm rather than a shared static one.
  localtime_s(&local, &t);
#else
  localtime_r(&t, &local);
#endif
  // tm_year counts from 1900 and tm_mon from 0, hence the offsets.
  return DateTime{Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday}, local.tm_hour, local.tm_min,
                  std::min(local.tm_sec, 59)};  // a leap second reads as :59
}

std::int64_t SystemClock::instantNow() const {
  // The cast truncates to whole seconds.
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void SystemClock::sleep(int milliseconds) {
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace vxe
