/*
 * Writes numbers, dates and times in a locale's style and reads them back from user text. Numbers
 * are first rounded to 15 significant digits through std::to_chars, then laid out plainly, in E
 * notation or with two fixed decimals. Dates and times are written by expanding the letter runs of
 * the short-date and long-time patterns. Reading uses a Scanner that callers copy and advance. A
 * date is tried in three forms in turn, each on a fresh Scanner, and a time may follow it. Numbers
 * are rebuilt into a canonical text with '.' before std::from_chars parses them.
 */
#include "platform/values/Locale.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "platform/values/DateSerial.h"
#include "platform/values/TextCase.h"

namespace vxe {
namespace {

// ---- number texts ----------------------------------------------------------

// A double rounded to 15 significant digits, as decimal digits: the value is
// d1.d2d3...dn x 10^exponent. Trailing zeros are dropped; zero is "0".
struct Decimal15 {
  bool negative = false;
  std::string digits;
  int exponent = 0;
  // toDecimal15 drops trailing zeros, so zero's digits shrink to "0" and this test holds only for
  // zero.
  bool isZero() const { return digits == "0"; }
};

// Finite values only. std::to_chars does not depend on the C locale, which
// Qt sets from the environment.
Decimal15 toDecimal15(double value) {
  // Sixty-four characters leave room for the sign, 15 digits, the point, 'e' and a three-digit
  // exponent.
  std::array<char, 64> buffer{};
  // Fourteen digits after the point give 15 significant digits, already rounded: 0.1 gives
  // "1.00000000000000e-01".
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific, 14);
  const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
  Decimal15 d;
  std::size_t i = 0;
  if (text[i] == '-') {
    d.negative = true;
    ++i;
  }
  // "1.00000000000000e-01" gives the digits "100000000000000"; the loop below trims them to "1",
  // and the exponent becomes -1.
  for (; i < text.size() && text[i] != 'e'; ++i)
    if (text[i] != '.') d.digits += text[i];
  // std::from_chars rejects a leading '+', so that sign is skipped, while a '-' is read as part of
  // the exponent.
  std::from_chars(text.data() + i + 1 + (text[i + 1] == '+' ? 1 : 0), text.data() + text.size(), d.exponent);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  // Clears the sign of a negative zero so that it never writes as "-0".
  if (d.isZero()) d.negative = false;
  return d;
}

std::string nonFiniteText(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

// ---- reading ---------------------------------------------------------------

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr std::string_view kBlanks = " \t";

// A cursor over a text that reads runs of digits, letters and blanks.
class Scanner {
 public:
  explicit Scanner(std::string_view text, std::size_t pos = 0) : text_(text), pos_(pos) {}

  bool atEnd() const { return pos_ >= text_.size(); }
  // Returns '\0' at the end, so callers can compare the next character without checking atEnd
  // first.
  char peek() const { return atEnd() ? '\0' : text_[pos_]; }
  std::size_t pos() const { return pos_; }

  bool take(char c) {
    if (atEnd() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }
  bool take(std::string_view s) {
    // An empty text is never taken, so an empty currency symbol matches nothing.
    if (s.empty() || text_.substr(pos_, s.size()) != s) return false;
    pos_ += s.size();
    return true;
  }

  std::size_t skipBlanks() {
    const std::size_t start = pos_;
    while (!atEnd() && isBlank(text_[pos_])) ++pos_;
    return pos_ - start;
  }

  // Any of the characters in `set`; how many were skipped.
  std::size_t skipAnyOf(std::string_view set) {
    const std::size_t start = pos_;
    while (!atEnd() && set.find(text_[pos_]) != std::string_view::npos) ++pos_;
    return pos_ - start;
  }

  std::string_view digits() { return run(isDigit); }
  std::string_view rest() {
    // The min keeps substr from throwing when the Scanner was built with a position past the end.
    const std::string_view tail = text_.substr(std::min(pos_, text_.size()));
    pos_ = text_.size();
    return tail;
  }
  std::string_view letters() { return run(isLetter); }

 private:
  template <class Pred>
  std::string_view run(Pred pred) {
    const std::size_t start = pos_;
    while (!atEnd() && pred(text_[pos_])) ++pos_;
    return text_.substr(start, pos_ - start);
  }

  std::string_view text_;
  std::size_t pos_;
};

int toInt(std::string_view digits) {
  int value = 0;
  // Empty digits leave 0. The callers pass at most four digits, so the value cannot overflow.
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

// Years of one or two digits fall in 1930..2029; longer ones are as written.
std::optional<int> yearFrom(std::string_view digits) {
  if (digits.size() == 3 || digits.size() == 4) return toInt(digits);
  if (digits.size() == 1 || digits.size() == 2) {
    const int y = toInt(digits);
    // "29" becomes 2029, "30" becomes 1930 and "5" becomes 2005.
    return y < 30 ? 2000 + y : 1900 + y;
  }
  // No digits, or five or more, give no year.
  return std::nullopt;
}

int monthFromName(std::string_view word) {
  static constexpr std::array<std::string_view, 12> names = {"january",   "february", "march",    "april",
                                                             "may",       "june",     "july",     "august",
                                                             "september", "october",  "november", "december"};
  for (std::size_t m = 0; m < names.size(); ++m) {
    // Matches the full name or its first three letters, through equalsNoCase. Returns 0 when
    // nothing matches.
    if (equalsNoCase(word, names[m]) || equalsNoCase(word, names[m].substr(0, 3))) return static_cast<int>(m) + 1;
  }
  return equalsNoCase(word, "sept") ? 9 : 0;
}

// A date ends at the end of the text or at a blank.
bool dateEndsHere(const Scanner& s) { return s.atEnd() || isBlank(s.peek()); }

std::optional<Date> checkedDate(int y, int m, int d) {
  if (!isValidDate(y, m, d)) return std::nullopt;
  return Date{y, m, d};
}

// 1/5/2018, 1-5-18, 2018-01-05, 2018/1/5; the day first where the short
// date puts it first (5/1/2018, 05.01.2018 with "." as the date separator).
std::optional<Date> readFigureDate(Scanner& s, const Locale& locale) {
  const auto a = s.digits();
  // '/' and '-' are always accepted, besides the locale's own separator. The second separator must
  // equal the first, so "1/5-2018" fails.
  const char sep = s.peek();
  if (a.empty() || (sep != '/' && sep != '-' && sep != locale.dateSeparator)) return std::nullopt;
  s.take(sep);
  const auto b = s.digits();
  if (b.empty() || b.size() > 2 || !s.take(sep)) return std::nullopt;
  const auto c = s.digits();
  if (c.empty() || !dateEndsHere(s)) return std::nullopt;
  // A four-digit first part always means year-month-day, whatever the locale: "2018/1/5" is 5
  // January 2018.
  if (a.size() == 4) {
    if (c.size() > 2) return std::nullopt;
    return checkedDate(toInt(a), toInt(b), toInt(c));
  }
  if (a.size() > 2) return std::nullopt;
  const auto year = yearFrom(c);
  if (!year) return std::nullopt;
  // "05.01.2018" under a day-first pattern such as "dd.MM.yyyy" reads as 5 January.
  if (locale.dayFirst()) return checkedDate(*year, toInt(b), toInt(a));
  return checkedDate(*year, toInt(a), toInt(b));
}

// The month's name, with an optional "." after an abbreviation.
int readMonthName(Scanner& s) {
  const int month = monthFromName(s.letters());
  // The '.' is taken after any recognised name, even a full one.
  if (month != 0) s.take('.');
  return month;
}

// Jan 5, 2018 / January 5 2018 / Jan-05-2018
std::optional<Date> readMonthFirstDate(Scanner& s, const Locale&) {
  const int month = readMonthName(s);
  // At least one blank, comma or hyphen must follow: "Jan 5, 2018" skips " ", reads "5", then
  // skips ", ".
  if (month == 0 || s.skipAnyOf(" \t,-") == 0) return std::nullopt;
  const auto day = s.digits();
  if (day.empty() || day.size() > 2 || s.skipAnyOf(" \t,-") == 0) return std::nullopt;
  const auto year = yearFrom(s.digits());
  if (!year || !dateEndsHere(s)) return std::nullopt;
  return checkedDate(*year, month, toInt(day));
}

// 5 Jan 2018 / 5-Jan-2018 / 05 January, 2018
std::optional<Date> readDayFirstDate(Scanner& s, const Locale&) {
  const auto day = s.digits();
  // Unlike the month-first form, a comma may not stand between the day and the month.
  if (day.empty() || day.size() > 2 || s.skipAnyOf(" \t-") == 0) return std::nullopt;
  const int month = readMonthName(s);
  if (month == 0 || s.skipAnyOf(" \t,-") == 0) return std::nullopt;
  const auto year = yearFrom(s.digits());
  if (!year || !dateEndsHere(s)) return std::nullopt;
  return checkedDate(*year, month, toInt(day));
}

struct TimeOfDay {
  int hour = 0, minute = 0, second = 0;
};

// h:mm, h:mm:ss (24-hour or with AM/PM) or "3 PM"; must run to the end.
std::optional<TimeOfDay> readTime(Scanner& s, const Locale& locale) {
  const auto h = s.digits();
  if (h.empty() || h.size() > 2) return std::nullopt;
  std::string_view m, sec;
  // Minutes and seconds are optional, and each is introduced by the locale's time separator.
  if (s.take(locale.timeSeparator)) {
    m = s.digits();
    if (m.empty() || m.size() > 2) return std::nullopt;
    if (s.take(locale.timeSeparator)) {
      sec = s.digits();
      if (sec.empty() || sec.size() > 2) return std::nullopt;
    }
  }
  s.skipBlanks();
  // The rest is the designator, which may hold more than letters ("p.m.").
  const auto designator = s.rest();
  // The whole rest of the text is compared, so trailing text that is not a designator rejects the
  // time.
  const bool am = equalsNoCase(designator, locale.amDesignator);
  const bool pm = equalsNoCase(designator, locale.pmDesignator);
  if (!designator.empty() && !am && !pm) return std::nullopt;
  // "3" alone is not a time, while "3 PM" and "3:00" are.
  if (m.empty() && designator.empty()) return std::nullopt;  // a bare figure is no time

  TimeOfDay t{toInt(h), m.empty() ? 0 : toInt(m), sec.empty() ? 0 : toInt(sec)};
  if (t.minute > 59 || t.second > 59) return std::nullopt;
  if (designator.empty()) {
    if (t.hour > 23) return std::nullopt;
  } else {
    if (t.hour > 12) return std::nullopt;
    // "12:30 AM" gives 0:30, "12 PM" gives 12:00 and "3 PM" gives 15:00.
    if (t.hour == 12) t.hour = 0;
    if (pm) t.hour += 12;
  }
  return t;
}

// Each date reader starts from the beginning of the text. A date followed by something that is not
// a time falls through to the next reader. A time alone is read only when timeAloneReads is set,
// and it gets a default Date.
std::optional<DateTime> readDateTimeText(std::string_view text, const Locale& locale, bool timeAloneReads) {
  text = trimBlanks(text, kBlanks);
  if (text.empty()) return std::nullopt;

  using DateReader = std::optional<Date> (*)(Scanner&, const Locale&);
  for (DateReader reader : {readFigureDate, readMonthFirstDate, readDayFirstDate}) {
    Scanner s(text);
    const auto date = reader(s, locale);
    if (!date) continue;
    // A date with nothing after it gives midnight.
    if (s.atEnd()) return DateTime{*date};
    s.skipBlanks();
    if (const auto t = readTime(s, locale)) return DateTime{*date, t->hour, t->minute, t->second};
  }
  if (!timeAloneReads) return std::nullopt;
  Scanner s(text);
  if (const auto t = readTime(s, locale)) return DateTime{Date{}, t->hour, t->minute, t->second};
  return std::nullopt;
}

std::string twoDigits(int n) {
  std::string s = std::to_string(n);
  if (n < 10) s.insert(s.begin(), '0');
  return s;
}

// Writes a pattern: a run of one letter is a field that `field` writes
// (nullopt: the run stays as it is), text in single quotes stands as it is
// ("''" is a quote), anything else is copied.
template <class Field>
std::string formatPattern(std::string_view pattern, Field field) {
  std::string out;
  for (std::size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    if (c == '\'') {
      const std::size_t close = pattern.find('\'', i + 1);
      // An empty quoted run "''" writes one quote. An unclosed quote copies everything to the end
      // of the pattern.
      if (close == i + 1) {
        out += '\'';
      } else {
        out += pattern.substr(i + 1, (close == std::string_view::npos ? pattern.size() : close) - i - 1);
      }
      i = close == std::string_view::npos ? pattern.size() : close + 1;
      continue;
    }
    // Only letters form runs; any other character is copied one at a time.
    std::size_t run = 1;
    while (isLetter(c) && i + run < pattern.size() && pattern[i + run] == c) ++run;
    // "AP" and "ap" are one field: the AM/PM designator.
    if ((c == 'A' || c == 'a') && run == 1 && i + 1 < pattern.size() &&
        (pattern[i + 1] == 'P' || pattern[i + 1] == 'p'))
      run = 2;
    // A letter the field does not handle, such as 't', is copied unchanged with its whole run.
    const std::optional<std::string> text = isLetter(c) ? field(c, run) : std::nullopt;
    out += text ? *text : std::string(pattern.substr(i, run));
    i += run;
  }
  return out;
}

constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};

// The first character that is no pattern letter, or `fallback`.
char separatorOf(std::string_view pattern, char fallback) {
  // "dd.MM.yyyy" gives '.' and "MM/dd/yyyy" gives '/'. Spaces and quotes are passed over.
  for (const char c : pattern)
    if (!isLetter(c) && c != ' ' && c != '\'') return c;
  return fallback;
}

}  // namespace

const Locale& Locale::enUS() {
  // Built once on first use and shared, with the default field values.
  static const Locale locale;
  return locale;
}

Locale Locale::fromRegionalSettings(std::string shortDate, std::string longTime, char decimal, char thousands,
                                    std::string am, std::string pm, std::string currency) {
  Locale locale;
  // A two-digit year would not survive the trip through a stored setting or
  // an export file: the short date always writes the whole year.
  std::string date;
  // Every run of 'y', of any length, becomes "yyyy": "d/M/yy" becomes "d/M/yyyy".
  for (std::size_t i = 0; i < shortDate.size();) {
    if (shortDate[i] != 'y') {
      date += shortDate[i++];
      continue;
    }
    while (i < shortDate.size() && shortDate[i] == 'y') ++i;
    date += "yyyy";
  }
  // The long time is the time of day alone, without a time zone.
  std::string time;
  // Every 't' is removed and blanks are then trimmed: "h:mm:ss tt" becomes "h:mm:ss".
  for (const char c : longTime)
    if (c != 't') time += c;
  time = std::string(trimBlanks(time));

  // An empty result keeps the default pattern, and the separators are taken from whichever pattern
  // is kept.
  locale.shortDatePattern = date.empty() ? locale.shortDatePattern : date;
  locale.longTimePattern = time.empty() ? locale.longTimePattern : time;
  locale.dateSeparator = separatorOf(locale.shortDatePattern, '/');
  locale.timeSeparator = separatorOf(locale.longTimePattern, ':');
  locale.decimalSeparator = decimal;
  // A thousands separator equal to the decimal one could not be told apart.
  locale.thousandsSeparator = thousands == decimal ? '\0' : thousands;
  if (!am.empty()) locale.amDesignator = std::move(am);
  if (!pm.empty()) locale.pmDesignator = std::move(pm);
  locale.currencySymbol = std::move(currency);
  return locale;
}

bool Locale::dayFirst() const {
  const auto day = shortDatePattern.find('d');
  const auto month = shortDatePattern.find('M');
  // True only when 'd' comes before 'M'. A pattern lacking either letter counts as month first.
  return day != std::string::npos && month != std::string::npos && day < month;
}

std::string Locale::dateText(const Date& date) const {
  return formatPattern(shortDatePattern, [&](char letter, std::size_t run) -> std::optional<std::string> {
    switch (letter) {
      // One letter writes the day unpadded; any longer run pads it to two digits.
      case 'd': return run == 1 ? std::to_string(date.day) : twoDigits(date.day);
      case 'M':
        if (run <= 2) return run == 1 ? std::to_string(date.month) : twoDigits(date.month);
        if (date.month < 1 || date.month > 12) return std::to_string(date.month);
        // "MMM" writes the three-letter abbreviation and "MMMM" or longer the full name. A month
        // outside 1..12 is written as a number so that the table is never indexed outside its
        // bounds.
        return std::string(run == 3 ? kMonthNames[date.month - 1].substr(0, 3) : kMonthNames[date.month - 1]);
      case 'y': {
        std::string year = std::to_string(date.year);
        // Any run of 'y' writes at least four digits: year 987 becomes "0987".
        if (year.size() < 4) year.insert(0, 4 - year.size(), '0');
        return year;
      }
      default: return std::nullopt;
    }
  });
}

std::string Locale::timeText(const DateTime& value) const {
  return formatPattern(longTimePattern, [&](char letter, std::size_t run) -> std::optional<std::string> {
    // Hour 0 becomes 12 and hour 13 becomes 1.
    const int hour12 = value.hour % 12 == 0 ? 12 : value.hour % 12;
    switch (letter) {
      case 'h': return run == 1 ? std::to_string(hour12) : twoDigits(hour12);
      case 'H': return run == 1 ? std::to_string(value.hour) : twoDigits(value.hour);
      case 'm': return run == 1 ? std::to_string(value.minute) : twoDigits(value.minute);
      case 's': return run == 1 ? std::to_string(value.second) : twoDigits(value.second);
      case 'A':
      // Any run of 'a' or 'A' writes the designator, including the two-letter field "AP".
      case 'a': return value.hour < 12 ? amDesignator : pmDesignator;
      default: return std::nullopt;
    }
  });
}

std::string Locale::dateTimeText(const DateTime& value) const {
  const bool midnight = value.hour == 0 && value.minute == 0 && value.second == 0;
  // Tested before midnight, so a zero date-time writes a time rather than a date.
  if (value.date.isZero()) return timeText(value);  // "12:00:00 AM" for the zero date-time
  if (midnight) return dateText(value.date);
  return dateText(value.date) + " " + timeText(value);
}

// Always month/day/year with padding, whatever the locale: 5 January 2018 gives "01/05/2018".
std::string Locale::paddedDateText(const Date& date) {
  std::string year = std::to_string(date.year);
  if (year.size() < 4) year.insert(0, 4 - year.size(), '0');
  return twoDigits(date.month) + "/" + twoDigits(date.day) + "/" + year;
}

// Rewrites a plain decimal text the way numberText writes a value in its plain range, without
// passing through a double. Returns nullopt when it cannot. For "+0012.500", pointAt is 4, first
// is 2 and last is 4, so sig is "125" and the exponent is 1; the result is "12", the separator,
// then "5".
std::optional<std::string> Locale::plainDecimalText(std::string_view text) const {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  // The digits without the point, and how many stand before it.
  std::size_t pointAt = std::string_view::npos;
  std::size_t first = std::string_view::npos, last = 0, digits = 0;
  char significant[16];
  std::size_t kept = 0;
  for (const char c : text) {
    if (c == '.') {
      if (pointAt != std::string_view::npos) return std::nullopt;
      pointAt = digits;
      continue;
    }
    if (c < '0' || c > '9') return std::nullopt;
    if (c != '0') {
      if (first == std::string_view::npos) first = digits;
      last = digits;
    }
    if (first != std::string_view::npos) {
      if (kept == sizeof significant)
        return std::nullopt;  // more than numberText's 15 digits, or trailing zeros to strip
      significant[kept++] = c;
    }
    ++digits;
  }
  if (digits == 0) return std::nullopt;
  // Only zeros, such as "0.000" or "-0", give "0" without a sign.
  if (first == std::string_view::npos) return std::string("0");
  if (pointAt == std::string_view::npos) pointAt = digits;
  const std::size_t count = last - first + 1;  // the significant digits, trailing zeros left out
  if (count > 15) return std::nullopt;
  const std::string_view sig(significant, count);
  // The power of ten of the first significant digit.
  const long exponent = static_cast<long>(pointAt) - static_cast<long>(first) - 1;
  // Outside -4..14 numberText writes E notation, which this function does not produce.
  if (exponent >= 15 || exponent < -4) return std::nullopt;
  std::string out = negative ? "-" : "";
  if (exponent < 0) {
    out += '0';
    out += decimalSeparator;
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out += sig;
    return out;
  }
  const auto intDigits = static_cast<std::size_t>(exponent) + 1;
  // "1200" has sig "12" and four whole digits, so two zeros are appended.
  if (sig.size() <= intDigits) {
    out += sig;
    out.append(intDigits - sig.size(), '0');
    return out;
  }
  out += sig.substr(0, intDigits);
  out += decimalSeparator;
  out += sig.substr(intDigits);
  return out;
}

std::string Locale::numberText(double value) const {
  if (value == 0.0) return "0";  // -0 too; the common absent amount, without the decimal conversion
  if (!std::isfinite(value)) return nonFiniteText(value);
  const Decimal15 d = toDecimal15(value);
  if (d.isZero()) return "0";

  std::string out = d.negative ? "-" : "";
  // Exponents outside -4..14 write E notation with at least two exponent digits: 1e15 gives
  // "1E+15" and 0.00001 gives "1E-05".
  if (d.exponent >= 15 || d.exponent < -4) {
    out += d.digits[0];
    if (d.digits.size() > 1) out += decimalSeparator + d.digits.substr(1);
    const int e = std::abs(d.exponent);
    out += std::string("E") + (d.exponent < 0 ? "-" : "+") + twoDigits(e);
    return out;
  }
  if (d.exponent < 0) {
    out += '0';
    out += decimalSeparator;
    out += std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    return out;
  }
  const auto intDigits = static_cast<std::size_t>(d.exponent) + 1;
  // 1234.5 has digits "12345" and exponent 3, so four whole digits are written, then the separator
  // and "5".
  if (d.digits.size() <= intDigits) return out + d.digits + std::string(intDigits - d.digits.size(), '0');
  return out + d.digits.substr(0, intDigits) + decimalSeparator + d.digits.substr(intDigits);
}

std::string Locale::fixedText(double value) const {
  if (!std::isfinite(value)) return nonFiniteText(value);
  constexpr std::size_t kDecimals = 2;
  const Decimal15 d = toDecimal15(value);

  // s holds the digits from the units (or higher) down, pointAt of them
  // before the decimal separator; rounding is half away from zero on the
  // 15-digit decimal, so 2.675 gives 2.68 as a person expects.
  std::string s;
  std::size_t pointAt;
  if (d.exponent < 0) {
    // 0.005 has digits "5" and exponent -3, so s becomes "0005" with pointAt 1. Rounding at s[3]
    // gives "001", which writes "0.01".
    s.assign(static_cast<std::size_t>(-d.exponent), '0');  // the units digit and the zeros after the point
    s += d.digits;
    pointAt = 1;
  } else {
    pointAt = static_cast<std::size_t>(d.exponent) + 1;
    s = d.digits;
    if (s.size() < pointAt) s.append(pointAt - s.size(), '0');
  }
  const std::size_t keep = pointAt + kDecimals;
  if (s.size() < keep) s.append(keep - s.size(), '0');
  if (s.size() > keep) {
    const bool roundUp = s[keep] >= '5';
    s.resize(keep);
    if (roundUp) {
      std::size_t i = keep;
      while (i > 0 && s[i - 1] == '9') s[--i] = '0';
      if (i == 0) {
        s.insert(s.begin(), '1');
        ++pointAt;
      } else {
        ++s[i - 1];
      }
    }
  }
  std::string whole = s.substr(0, pointAt);
  // Leading zeros are stripped, but at least one digit is always kept.
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
  const std::string fraction = s.substr(pointAt);
  // A negative value that rounds to zero, such as -0.001, writes "0.00" with no minus sign.
  const bool allZero = s.find_first_not_of('0') == std::string::npos;
  return (d.negative && !allZero ? "-" : "") + whole + decimalSeparator + fraction;
}

std::string Locale::booleanText(bool value) const { return value ? "True" : "False"; }

std::optional<DateTime> Locale::readDateTime(std::string_view text) const {
  // Also accepts a time alone, on a default date.
  return readDateTimeText(text, *this, true);
}

std::optional<DateTime> Locale::readCalendarDateTime(std::string_view text) const {
  // Requires a date, with an optional time after it.
  return readDateTimeText(text, *this, false);
}

std::optional<double> Locale::readNumber(std::string_view text) const {
  text = trimBlanks(text, kBlanks);
  bool negative = false;
  bool signSeen = false;
  bool currencySeen = false;
  // "(12.50)" reads as -12.5. Inside the parentheses no sign is accepted, in front or behind.
  const bool parenthesised = text.size() >= 2 && text.front() == '(' && text.back() == ')';
  if (parenthesised) {
    text = trimBlanks(text.substr(1, text.size() - 2), kBlanks);
    negative = true;
  }
  Scanner s(text);

  // Sign and currency symbol in front, in either order.
  for (int k = 0; k < 2; ++k) {
    // Two passes accept the sign and the currency symbol in either order: "-$5" and "$-5" both
    // read.
    if (!signSeen && !parenthesised && (s.peek() == '-' || s.peek() == '+')) {
      negative = s.peek() == '-';
      s.take(s.peek());
      signSeen = true;
    } else if (!currencySeen && s.take(currencySymbol)) {
      currencySeen = true;
    } else {
      break;
    }
    s.skipBlanks();
  }

  // Digits, thousands separators only between whole groups of three.
  std::string number;
  const auto firstGroup = s.digits();
  number += firstGroup;
  while (!firstGroup.empty() && s.peek() == thousandsSeparator) {
    Scanner ahead = s;
    ahead.take(thousandsSeparator);
    const auto group = ahead.digits();
    // "1,234,567" reads, but "12,34" fails on a short group and "1234,567" fails on a long first
    // group. A separator followed by anything else rejects the whole text.
    if (group.size() != 3 || firstGroup.size() > 3) return std::nullopt;
    number += group;
    s = ahead;
  }
  std::string_view fraction;
  if (s.take(decimalSeparator)) fraction = s.digits();
  if (number.empty() && fraction.empty()) return std::nullopt;

  // Uses '.' whatever the locale, so that from_chars can parse it: ".5" becomes "0.5" and "12"
  // becomes "12.0".
  std::string canonical = (number.empty() ? "0" : number) + "." + (fraction.empty() ? "0" : std::string(fraction));
  if (s.peek() == 'e' || s.peek() == 'E') {
    s.take(s.peek());
    std::string exponent;
    if (s.peek() == '-' || s.peek() == '+') {
      exponent += s.peek();
      s.take(s.peek());
    }
    const auto e = s.digits();
    if (e.empty()) return std::nullopt;
    // "1.5E3" becomes "1.5e3". An 'e' with no digits after it rejects the text.
    canonical += "e" + exponent + std::string(e);
  }

  // Currency symbol and sign behind.
  s.skipBlanks();
  if (!currencySeen && s.take(currencySymbol)) s.skipBlanks();
  // A trailing sign is accepted only when none came in front, so "5-" reads as -5.
  if (!signSeen && !parenthesised && (s.peek() == '-' || s.peek() == '+')) {
    negative = s.peek() == '-';
    s.take(s.peek());
    s.skipBlanks();
  }
  if (!s.atEnd()) return std::nullopt;

  double value = 0;
  const auto result = std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
  // A result that overflows, such as "1e999", gives an error code, and the text is rejected.
  if (result.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace vxe
