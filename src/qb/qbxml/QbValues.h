#pragma once
// The lexical forms of qbXML values (dates, date-times, numbers, Booleans)
// and the escaping of XML text. Requests are written and responses read
// through these, so the library has one idea of what "2024-01-31" means.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/DateTime.h"

namespace vxe::qb {

// A date-time as qbXML carries it: the local wall-clock time and, when the
// text has one, its offset from UTC ("2022-03-04T00:24:19-08:00"). A plain
// DateTime is one without an offset: the machine's local time.
struct QbDateTime {
  QbDateTime() = default;
  QbDateTime(const DateTime& wallClock, std::optional<int> offset = std::nullopt)
      : local(wallClock), offsetMinutes(offset) {}
  DateTime local;
  std::optional<int> offsetMinutes;
  // Written alike: the same reading and offset (not merely the same instant).
  bool operator==(const QbDateTime&) const = default;
};

// "YYYY-MM-DD"; nullopt for anything else (including an impossible date).
std::optional<Date> parseQbDate(std::string_view text);
// "YYYY-MM-DD[THH[:MM[:SS[(+|-)HH:MM|Z]]]]"; nullopt for anything else.
std::optional<QbDateTime> parseQbDateTime(std::string_view text);
// A report's date cell: qbXML's form or the month/day/year a report shows
// ("11/30/2021", "1/5/2024"), blanks around it and a time after it allowed
// (the time is left out); nullopt for any other text, a time alone included.
std::optional<Date> parseReportDate(std::string_view text);
// AMTTYPE, PRICETYPE, QUANTYPE, PERCENTTYPE, FLOATTYPE: optional sign,
// digits, optional decimals. nullopt for empty or malformed text.
std::optional<double> parseQbNumber(std::string_view text);
// INTTYPE.
std::optional<long long> parseQbInteger(std::string_view text);
// "true"/"false" (also "1"/"0", as xsd:boolean allows).
std::optional<bool> parseQbBoolean(std::string_view text);

// TIMEINTERVALTYPE as a time entry carries it: "PT1H30M", "PT2H30M0S",
// "-PT0H15M". Hours and minutes stay as written (QuickBooks does not carry
// 90 minutes over into an hour); a sign applies to both. Seconds, which
// time entries never show, are read and dropped.
struct QbDuration {
  long long hours = 0;
  long long minutes = 0;
};
// nullopt for empty or malformed text.
std::optional<QbDuration> parseQbDuration(std::string_view text);

std::string formatQbDate(const Date& date);              // 2024-01-31
std::string formatQbDateTime(const DateTime& dateTime);  // 2024-01-31T23:59:59
// With the offset when it has one: 2026-10-24T23:59:59+02:00.
std::string formatQbDateTime(const QbDateTime& dateTime);

// The moment a date-time names, in seconds since 1970-01-01 00:00 UTC: at
// its offset, or in the machine's zone when it carries none.
std::int64_t instantOf(const QbDateTime& value);

// An instant as the machine's clock reads it, carrying its offset only where
// the reading alone would name another instant: in the second pass of an
// hour the clocks go back over, which a reading without an offset names the
// first time. Read back with instantOf, it gives the same instant.
QbDateTime localQbDateTime(std::int64_t instant);

// Days since 1 January 1970 (negative before), for comparing dates.
std::int64_t dayNumber(const Date& date);
bool isValidDate(const Date& date);

// Appends text with &, <, > and CR escaped (and ", LF and TAB when for an
// attribute), so that reading it back gives every character again.
void appendXmlEscaped(std::string& out, std::string_view text, bool attribute = false);
std::string xmlEscaped(std::string_view text, bool attribute = false);

}  // namespace vxe::qb
