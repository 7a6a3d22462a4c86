#pragma once
// The regional settings the program formats and reads values by.
//
// Dates, times and numbers follow the user's regional settings, as the
// user expects of every program on the desktop (a UK user reads 05/01/2018
// as 5 January); switch values, stored settings, "last export" stamps and
// cells all use them. Where the platform names none, and in tests, the
// United States English forms hold.
//
// Written forms (United States English):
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
// Other regional settings write their own patterns (dd/MM/yyyy, HH:mm:ss)
// and separators (1234,5).
//
// Readings are lenient in the manner of the original's IsDate and IsNumeric,
// see readDateTime and readNumber.

#include <optional>
#include <string>
#include <string_view>

#include "platform/DateTime.h"

namespace vxe {

struct Locale {
  // Patterns as the platform writes them: d dd M MM yyyy for the date;
  // h hh (12-hour) H HH (24-hour) m mm s ss and AP (the designator) for the
  // time; text in single quotes stands as it is.
  std::string shortDatePattern = "M/d/yyyy";
  std::string longTimePattern = "h:mm:ss AP";
  char dateSeparator = '/';
  char timeSeparator = ':';
  char decimalSeparator = '.';
  char thousandsSeparator = ',';
  std::string currencySymbol = "$";
  std::string amDesignator = "AM";
  std::string pmDesignator = "PM";

  // United States English: where the platform names no regional settings,
  // and in tests.
  static const Locale& enUS();
  // The user's regional settings as the platform gives them. A two-digit
  // year in the short date becomes the whole year; a time zone in the long
  // time is left out; the separators come from the patterns.
  static Locale fromRegionalSettings(std::string shortDate, std::string longTime, char decimal, char thousands,
                                     std::string am, std::string pm, std::string currency);
  // The short date puts the day before the month (5/1/2018 is 5 January).
  bool dayFirst() const;

  // ---- values to text ----------------------------------------------------
  std::string dateText(const Date& date) const;           // short date
  std::string timeText(const DateTime& value) const;      // its time of day, long time
  std::string dateTimeText(const DateTime& value) const;  // general date
  // MM/dd/yyyy joined by "/" whatever the date separator: 01/05/2018. The
  // form "Format Date mm/dd/yyyy" promises; joined by a day-first locale's
  // "." or "-" it would read there as another day (12.04.2023 for 4 December).
  static std::string paddedDateText(const Date& date);
  std::string numberText(double value) const;
  // numberText of the number a plain decimal text stands for ([+|-]digits
  // with at most one ".", as the company writes amounts and quantities),
  // written without converting it to a double and back; nullopt for any
  // other text, and for a number numberText would round or write with an
  // exponent, which the caller converts instead.
  std::optional<std::string> plainDecimalText(std::string_view decimal) const;
  std::string fixedText(double value) const;  // two decimals
  std::string booleanText(bool value) const;

  // ---- text to values ----------------------------------------------------
  // A date, a date and a time, or a time alone (which lands on the zero
  // date), with blanks around it. Dates: month/day/year with "/", "-" or the
  // date separator (day/month/year where the short date puts the day first)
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
