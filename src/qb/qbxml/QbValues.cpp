/*
 * Reads and writes the text forms qbXML uses for dates, date-times, numbers, integers, durations
 * and booleans, turns dates into day counts and date-times into instants, and escapes text for
 * XML. Each parser answers the whole value or nullopt, never a partial one. The date-time parser
 * builds on the date parser, the duration parser on the number and integer parsers.
 */
#include "qb/qbxml/QbValues.h"

#include <cctype>
#include <charconv>
#include <cstdio>

#include "platform/values/LocalTime.h"
#include "platform/values/Locale.h"

namespace vxe::qb {

namespace {

// Exactly count ASCII digits at pos, or false. On failure value may be left partly built, and
// every caller then gives up.
bool readDigits(std::string_view text, std::size_t pos, std::size_t count, int& value) {
  if (pos + count > text.size()) return false;
  value = 0;
  for (std::size_t i = pos; i < pos + count; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

int daysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2) {
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return leap ? 29 : 28;
  }
  return days[month - 1];
}

}  // namespace

bool isValidDate(const Date& date) {
  return date.year >= 1 && date.year <= 9999 && date.month >= 1 && date.month <= 12 && date.day >= 1 &&
         date.day <= daysInMonth(date.year, date.month);
}

std::optional<Date> parseQbDate(std::string_view text) {
  Date date;
  // Only the ten-character YYYY-MM-DD shape passes: no sign, no time part, no padding.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  if (!readDigits(text, 0, 4, date.year) || !readDigits(text, 5, 2, date.month) || !readDigits(text, 8, 2, date.day))
    return std::nullopt;
  if (!isValidDate(date)) return std::nullopt;
  return date;
}

std::optional<Date> parseReportDate(std::string_view text) {
  if (const auto date = parseQbDate(text)) return date;
  if (const auto value = Locale::enUS().readCalendarDateTime(text)) return value->date;
  return std::nullopt;
}

std::optional<QbDateTime> parseQbDateTime(std::string_view text) {
  QbDateTime result;
  auto date = parseQbDate(text.substr(0, 10));
  if (!date) return std::nullopt;
  result.local.date = *date;
  std::size_t pos = 10;
  if (pos == text.size()) return result;
  if (text[pos] != 'T') return std::nullopt;
  ++pos;
  int* parts[] = {&result.local.hour, &result.local.minute, &result.local.second};
  for (int i = 0; i < 3; ++i) {
    if (i > 0) {
      // Minutes and seconds may be left off: "THH" or "THH:MM" ends the loop early, the missing
      // parts keeping the values they had.
      if (pos == text.size() || text[pos] != ':') break;
      ++pos;
    }
    if (!readDigits(text, pos, 2, *parts[i])) return std::nullopt;
    pos += 2;
  }
  if (result.local.hour > 23 || result.local.minute > 59 || result.local.second > 59) return std::nullopt;
  if (pos == text.size()) return result;
  // Z must be the last character and means offset 0.
  if (text[pos] == 'Z' && pos + 1 == text.size()) {
    result.offsetMinutes = 0;
    return result;
  }
  if (text[pos] != '+' && text[pos] != '-') return std::nullopt;
  const int sign = text[pos] == '-' ? -1 : 1;
  int hours = 0;
  int minutes = 0;
  // The offset must be exactly ±HH:MM ending the text, at most 14 hours: "-05:30" gives -330
  // minutes.
  if (pos + 6 != text.size() || !readDigits(text, pos + 1, 2, hours) || text[pos + 3] != ':' ||
      !readDigits(text, pos + 4, 2, minutes) || hours > 14 || minutes > 59)
    return std::nullopt;
  result.offsetMinutes = sign * (hours * 60 + minutes);
  return result;
}

std::optional<double> parseQbNumber(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  // Only plain decimal notation: no exponent, no "inf"/"nan".
  bool digit = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (!(c == '.' || (c == '-' && i == 0))) {
      return std::nullopt;
    }
  }
  if (!digit) return std::nullopt;
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars must consume the whole text: "1.2.3" passes the character check but stops at the
  // second dot and is refused.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<long long> parseQbInteger(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  long long value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<QbDuration> parseQbDuration(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Only durations beginning PT, after the sign, are read, so a date part is refused.
  if (!text.starts_with("PT")) return std::nullopt;
  text.remove_prefix(2);
  QbDuration duration;
  // Each part is digits and its letter, in the order H, M, S, each at most once.
  const std::string_view letters = "HMS";
  std::size_t next = 0;
  bool anyPart = false;
  while (!text.empty()) {
    std::size_t digits = 0;
    while (digits < text.size() && (std::isdigit(static_cast<unsigned char>(text[digits])) || text[digits] == '.'))
      ++digits;
    // A run of digits with no letter after it, or a letter with no digits before it, is refused.
    if (digits == 0 || digits == text.size()) return std::nullopt;
    // Searching from next keeps the order and forbids repeats: after M, next is 2, so a later H or
    // M is not found and "PT30M1H" is refused.
    const std::size_t letter = letters.find(text[digits], next);
    if (letter == std::string_view::npos) return std::nullopt;
    const std::string_view number = text.substr(0, digits);
    if (letter == 2) {
      if (!parseQbNumber(number)) return std::nullopt;
    } else {
      const auto whole = parseQbInteger(number);
      // Hours and minutes must be unsigned whole numbers; a dot makes the integer read fail.
      if (!whole || number.front() == '+' || number.front() == '-') return std::nullopt;
      (letter == 0 ? duration.hours : duration.minutes) = *whole;
    }
    next = letter + 1;
    anyPart = true;
    text.remove_prefix(digits + 1);
  }
  if (!anyPart) return std::nullopt;
  // The leading sign applies to both parts: "-PT1H30M" gives -1 hours and -30 minutes.
  if (negative) {
    duration.hours = -duration.hours;
    duration.minutes = -duration.minutes;
  }
  return duration;
}

std::optional<bool> parseQbBoolean(std::string_view text) {
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return std::nullopt;
}

std::string formatQbDate(const Date& date) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", date.year % 10000, date.month % 100, date.day % 100);
  return buffer;
}

std::string formatQbDateTime(const DateTime& dateTime) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "T%02d:%02d:%02d", dateTime.hour % 100, dateTime.minute % 100,
                dateTime.second % 100);
  return formatQbDate(dateTime.date) + buffer;
}

std::string formatQbDateTime(const QbDateTime& dateTime) {
  std::string text = formatQbDateTime(dateTime.local);
  // Without an offset nothing is appended; an offset of 0 is written "+00:00", never "Z".
  if (!dateTime.offsetMinutes) return text;
  const int offset = *dateTime.offsetMinutes;
  const int minutes = offset < 0 ? -offset : offset;
  char buffer[16];
  // -330 is written "-05:30": the sign is taken first, then the hours and minutes of its
  // magnitude.
  std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", offset < 0 ? '-' : '+', minutes / 60 % 100, minutes % 60);
  return text + buffer;
}

std::int64_t dayNumber(const Date& date) {
  // Days from civil (proleptic Gregorian), 1970-01-01 = 0.
  const std::int64_t y = date.year - (date.month <= 2 ? 1 : 0);
  // January and February count with the year before, so each year runs March to February and its
  // leap day comes last. era counts whole 400-year cycles of 146097 days, rounded down for
  // negative years.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t mp = (date.month + 9) % 12;
  const std::int64_t doy = (153 * mp + 2) / 5 + date.day - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01: y 1969, era 4, yoe 369, mp 10, doy 306, doe 135080, and 4 * 146097 + 135080 -
  // 719468 = 0.
  return era * 146097 + doe - 719468;
}

std::int64_t instantOf(const QbDateTime& value) {
  return value.offsetMinutes ? instantAtOffset(value.local, *value.offsetMinutes) : instantOfLocal(value.local);
}

QbDateTime localQbDateTime(std::int64_t instant) {
  const DateTime reading = localReadingAt(instant);
  if (instantOfLocal(reading) == instant) return reading;
  // When the reading does not map back to the same instant as local time, the offset is taken from
  // the reading read as UTC. A reading 3600 seconds ahead of the instant gives +60 minutes, so
  // reading and offset name the instant exactly.
  return QbDateTime(reading, static_cast<int>((instantAtOffset(reading, 0) - instant) / 60));
}

void appendXmlEscaped(std::string& out, std::string_view text, bool attribute) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char* replacement = nullptr;
    switch (text[i]) {
      case '&': replacement = "&amp;"; break;
      case '<': replacement = "&lt;"; break;
      case '>': replacement = "&gt;"; break;
      // Quotes are escaped only in attributes and apostrophes never, so attributes written with
      // this text must be in double quotes.
      case '"': replacement = attribute ? "&quot;" : nullptr; break;
      // A CR written as itself would be folded into LF by any reader's
      // end-of-line handling, and an attribute's LF and TAB into blanks.
      case '\r': replacement = "&#13;"; break;
      case '\n': replacement = attribute ? "&#10;" : nullptr; break;
      case '\t': replacement = attribute ? "&#9;" : nullptr; break;
      default: break;
    }
    // The unchanged run since the last replacement is copied in one piece before the replacement.
    if (replacement) {
      out.append(text.data() + start, i - start);
      out.append(replacement);
      start = i + 1;
    }
  }
  out.append(text.data() + start, text.size() - start);
}

std::string xmlEscaped(std::string_view text, bool attribute) {
  std::string out;
  out.reserve(text.size());
  appendXmlEscaped(out, text, attribute);
  return out;
}

}  // namespace vxe::qb
