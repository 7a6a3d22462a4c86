#pragma once
// Calendar values as the program handles them. The zero date-time
// (30 December 1899, midnight) stands for "no date", as in the original.

#include <compare>

namespace vxe {

struct Date {
  int year = 1899;
  int month = 12;
  int day = 30;
  auto operator<=>(const Date&) const = default;
  bool isZero() const { return year == 1899 && month == 12 && day == 30; }
};

struct DateTime {
  Date date;
  int hour = 0;
  int minute = 0;
  int second = 0;
  auto operator<=>(const DateTime&) const = default;
  bool isZero() const { return date.isZero() && hour == 0 && minute == 0 && second == 0; }
};

}  // namespace vxe
