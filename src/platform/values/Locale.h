#pragma once
// The regional settings the program formats and reads values by.
//
// The program writes the same texts on every machine: dates, times and
// numbers in the United States English forms, whatever the desktop's own
// regional settings are. That keeps export files, the stored settings and the
// "last export" stamps readable by every later run.
//
// Written forms:
//   short date     M/d/yyyy                  1/5/2018
//   long time      h:mm:ss AM/PM             3:04:05 PM
//   general date   date and time; the date alone at midnight, the time alone
//                  on the zero date, so the zero date-time reads "12:00:00 AM"
//   number         no grouping, only the decimals needed, leading "-", at most
//                  15 significant digits; scientific ("1E+15", "5E-05") below
//                  0.0001 and from 10^15 up, as the C "%G" form does
//   fixed          two decimals, no grouping: 1234.50
//   Boolean        "True" / "False"
//
// Readings are lenient in the manner of the original's IsDate and IsNumeric,
// see readDateTime and readNumber.

#include <optional>
#include <string>
#include <string_view>

#include "platform/DateTime.h"

namespace vxe {

struct Locale {
  char dateSeparator = '/';
  char timeSeparator = ':';
  char decimalSeparator = '.';
  char thousandsSeparator = ',';
  std::string currencySymbol = "$";
  std::string amDesignator = "AM";
  std::string pmDesignator = "PM";

  // United States English: the program's settings on every machine.
  static const Locale& enUS();

  // ---- values to text ----------------------------------------------------
  std::string dateText(const Date& date) const;              // short date
  std::string timeText(const DateTime& value) const;         // its time of day, long time
  std::string dateTimeText(const DateTime& value) const;     // general date
  std::string paddedDateText(const Date& date) const;        // MM/dd/yyyy: 01/05/2018
  std::string numberText(double value) const;
  std::string fixedText(double value) const;                 // two decimals
  std::string booleanText(bool value) const;

  // ---- text to values ----------------------------------------------------
  // A date, a date and a time, or a time alone (which lands on the zero
  // date), with blanks around it. Dates: month/day/year with "/" or "-"
  // (year of 3-4 digits, or 1-2 digits read as 1930..2029), year-month-day
  // with a 4-digit year, or an English month name or its abbreviation with
  // the day and year in either order ("Jan 5, 2018", "5-Jan-2018"). Times:
  // h:mm, h:mm:ss, 24-hour or with AM/PM, or an hour with AM/PM ("3 PM").
  // A date is followed by its time after at least one blank. Texts without
  // a year, "." separated figures and impossible days do not read as dates.
  std::optional<DateTime> readDateTime(std::string_view text) const;
  // As readDateTime, but a time alone does not read: only texts that name
  // a calendar day.
  std::optional<DateTime> readCalendarDateTime(std::string_view text) const;
  bool readsAsDate(std::string_view text) const { return readDateTime(text).has_value(); }

  // A number with blanks around it: a sign in front or behind, or
  // parentheses for a negative; a currency symbol before or after the sign;
  // digits with correctly placed thousands separators; a decimal separator
  // with digits on at least one side; an exponent ("1.5E-3").
  std::optional<double> readNumber(std::string_view text) const;
  bool readsAsNumber(std::string_view text) const { return readNumber(text).has_value(); }
};

}  // namespace vxe
