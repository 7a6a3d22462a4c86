#include "platform/forms/DatePicker.h"

#include "platform/RuntimeError.h"
#include "platform/forms/HandlerCall.h"
#include "platform/values/Locale.h"

namespace vxe {

namespace {
bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

bool acceptable(const Date& d) {
  if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > daysInMonth(d.year, d.month)) return false;
  return d >= DatePicker::MinDate && d <= DatePicker::MaxDate;
}
}  // namespace

DatePicker::DatePicker(Date value) {
  if (!acceptable(value)) raise(err::InvalidPropertyValue);
  value_ = value;
}

void DatePicker::setValue(Date value) {
  if (!acceptable(value)) raise(err::InvalidPropertyValue);
  if (value_ == value) return;
  value_ = value;
  notify(Aspect::Value);
  runHandler(onChange_);
}

std::string DatePicker::text(const Locale& locale) const { return locale.dateText(value_); }

bool DatePicker::setText(std::string_view typed, const Locale& locale) {
  const std::optional<DateTime> read = locale.readCalendarDateTime(typed);
  if (!read || !acceptable(read->date)) return false;
  setValue(read->date);
  return true;
}

}  // namespace vxe
