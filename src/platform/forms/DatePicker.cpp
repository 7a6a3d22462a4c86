/*
 * Keeps a date picker's value together with text the user types over it. type stores the text
 * without touching the value. commitTyped, enter and leave turn the text into a value through
 * setText, or mark it when it is no date. setValue and cancelTyped end the typing. The mark is
 * announced as BackColor only while the box is enabled, and enabledChanged announces it again when
 * that changes.
 */
#include "platform/forms/DatePicker.h"

#include "platform/RuntimeError.h"
#include "platform/forms/HandlerCall.h"
#include "platform/values/Locale.h"

namespace vxe {

namespace {
// Gregorian rule: 2000 is a leap year, 1900 is not.
bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12; acceptable checks it before calling, so the table index stays in
// range.
int daysInMonth(int year, int month) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

bool acceptable(const Date& d) {
  // Field checks come before the range check, so {2023, 2, 29} is refused because 2023 has no 29
  // February.
  if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > daysInMonth(d.year, d.month)) return false;
  return d >= DatePicker::MinDate && d <= DatePicker::MaxDate;
}

std::optional<Date> typedDate(std::string_view typed, const Locale& locale) {
  // Only the calendar day is kept; any time of day the locale reads is dropped.
  const std::optional<DateTime> read = locale.readCalendarDateTime(typed);
  if (!read || !acceptable(read->date)) return std::nullopt;
  return read->date;
}
}  // namespace

DatePicker::DatePicker(Date value) {
  if (!acceptable(value)) raise(err::InvalidPropertyValue);
  value_ = value;
}

void DatePicker::setValue(Date value) {
  // Validation comes before endTyping, so a refused date leaves the typed text and its mark as
  // they were.
  if (!acceptable(value)) raise(err::InvalidPropertyValue);
  const bool wasTyping = typed_.has_value();
  // Typing ends even when the date is the same, so setting the current date still clears the typed
  // text and its mark.
  endTyping();
  if (value_ == value) {
    // The box showed the typed text: it shows the date again.
    if (wasTyping) notify(Aspect::Value);
    return;
  }
  value_ = value;
  notify(Aspect::Value);
  runHandler(onChange_);
}

std::string DatePicker::text(const Locale& locale) const { return locale.dateText(value_); }

bool DatePicker::setText(std::string_view typed, const Locale& locale) {
  const std::optional<Date> date = typedDate(typed, locale);
  if (!date) return false;
  setValue(*date);
  return true;
}

void DatePicker::type(std::string text, const Locale& locale) {
  if (typed_ == text) return;
  typed_ = std::move(text);
  // A keystroke clears the mark only once the text reads as a date; a text still wrong stays
  // marked.
  if (marked_ && typedDate(*typed_, locale)) setMarked(false);
  notify(Aspect::Value);
}

std::string DatePicker::shownText(const Locale& locale) const { return typed_ ? *typed_ : text(locale); }

bool DatePicker::commitTyped(const Locale& locale) {
  if (!typed_) return true;
  if (setText(*typed_, locale)) return true;
  // The typed text stays in place, now marked, so the user can correct it.
  setMarked(true);
  return false;
}

bool DatePicker::commitOrReport(const Locale& locale, Refusal how) {
  if (commitTyped(locale)) return true;
  // A disabled box shows no mark, so nobody is told to correct it (the
  // focus leaves a box as it is disabled).
  if (!enabled()) return false;
  // A copy, because the handler gets a reference and may end the typing (setValue, cancelTyped),
  // which would free typed_.
  const std::string refused = *typed_;
  runHandler(onRefused_, refused, how);
  return false;
}

void DatePicker::cancelTyped() {
  if (!typed_) return;
  endTyping();
  notify(Aspect::Value);
}

void DatePicker::endTyping() {
  typed_.reset();
  setMarked(false);
}

void DatePicker::setMarked(bool marked) {
  if (marked_ == marked) return;
  marked_ = marked;
  // marked_ is kept even while disabled, so it can be shown again later.
  if (enabled()) notify(Aspect::BackColor);
}

void DatePicker::enabledChanged() {
  // marked() depends on enabled(), so a marked box must repaint its colour whenever enabled flips.
  if (marked_) notify(Aspect::BackColor);
}

}  // namespace vxe
