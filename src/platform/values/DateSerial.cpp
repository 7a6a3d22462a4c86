/*
 * Converts calendar dates to day counts from 30 December 1899 and back through std::chrono's civil
 * calendar, and date-times to seconds from that day's midnight and back. dateTimeFromSeconds
 * splits seconds with floor division, so a negative count still yields a time of day within one
 * day.
 */
#include "platform/values/DateSerial.h"

#include <chrono>

namespace vxe {
namespace {

using namespace std::chrono;

constexpr sys_days kZero = sys_days{year{1899} / December / day{30}};
constexpr std::int64_t kSecondsPerDay = 86400;

// Floor division, so that negative day counts land on the earlier day.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  // C++ division truncates toward zero, so q is lowered when there is a remainder and the signs
  // differ: floorDiv(-1, 86400) gives 0, then -1.
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

}  // namespace

int daysInMonth(int y, int m) {
  if (m < 1 || m > 12) return 0;
  // The month's last day, so February gives 29 in 2024 and 28 in 2023.
  const year_month_day_last last{year{y} / month{static_cast<unsigned>(m)} / std::chrono::last};
  return static_cast<int>(static_cast<unsigned>(last.day()));
}

// An out-of-range month makes daysInMonth return 0, so d <= 0 fails and this one test also checks
// the month.
bool isValidDate(int y, int m, int d) { return y >= 100 && y <= 9999 && d >= 1 && d <= daysInMonth(y, m); }

bool isValidDate(const Date& date) { return isValidDate(date.year, date.month, date.day); }

std::int64_t dateSerial(const Date& date) {
  const year_month_day ymd{year{date.year}, month{static_cast<unsigned>(date.month)},
                           day{static_cast<unsigned>(date.day)}};
  // The zero date gives 0, 31 December 1899 gives 1, and 1 January 1900 gives 2.
  return (sys_days{ymd} - kZero).count();
}

Date dateFromSerial(std::int64_t days) {
  const year_month_day ymd{kZero + std::chrono::days{days}};
  return Date{static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
              static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

std::int64_t secondsSinceZero(const DateTime& value) {
  return dateSerial(value.date) * kSecondsPerDay + value.hour * 3600 + value.minute * 60 + value.second;
}

DateTime dateTimeFromSeconds(std::int64_t seconds) {
  const std::int64_t days = floorDiv(seconds, kSecondsPerDay);
  // Floor division keeps rest in 0..86399: -1 gives day -1 and rest 86399, which is 23:59:59.
  const auto rest = static_cast<int>(seconds - days * kSecondsPerDay);
  return DateTime{dateFromSerial(days), rest / 3600, rest / 60 % 60, rest % 60};
}

}  // namespace vxe
