/*
 * Checks how a Locale writes dates, times, numbers and booleans as text, and how it reads such
 * text back leniently. Most tests share one en-US locale and small helpers that build DateTime
 * values. Tables pair each input with its expected output, and round-trip tests feed a writer's
 * text to the matching reader. Separators and patterns are fields of the locale, so tests change
 * them on copies or build locales from regional settings.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "platform/values/Locale.h"

namespace vxe {
namespace {

// The shared en-US locale, bound by reference; tests that change separators copy Locale::enUS()
// into a local instead.
const Locale& us = Locale::enUS();

// The time defaults to midnight, so at(y, mo, d) is a bare date.
DateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return DateTime{Date{y, mo, d}, h, mi, s}; }
// A time on the default Date{}, which is the zero date 12/30/1899 (see paddedDateText below);
// dateTimeText then writes only the time.
DateTime timeAlone(int h, int mi, int s = 0) { return DateTime{Date{}, h, mi, s}; }

// Adds the year in brackets to failure messages, because dateTimeText leaves the date out for the
// zero date and a wrongly read year would not show.
std::string show(const std::optional<DateTime>& v) {
  return v ? us.dateTimeText(*v) + " [" + std::to_string(v->date.year) + "]" : "(none)";
}

// Midnight leaves only the date and the zero date leaves only the time. DateTime{} is both, and is
// written as its time, 12:00:00 AM. 12/31/1899 and 12/29/1899 are not the zero date, so they are
// written in full.
TEST(LocaleText, GeneralDateDropsMidnightAndTheZeroDate) {
  struct Case {
    DateTime value;
    const char* text;
  };
  const Case cases[] = {
      {at(2018, 1, 5), "1/5/2018"},
      {at(2018, 1, 5, 15, 4, 5), "1/5/2018 3:04:05 PM"},
      {at(2018, 12, 31, 0, 0, 1), "12/31/2018 12:00:01 AM"},
      {at(2018, 12, 31, 12, 30, 0), "12/31/2018 12:30:00 PM"},
      {at(2018, 12, 31, 23, 59, 59), "12/31/2018 11:59:59 PM"},
      {DateTime{}, "12:00:00 AM"},  // the zero date-time
      {timeAlone(13, 5, 9), "1:05:09 PM"},
      {at(1899, 12, 31), "12/31/1899"},
      {at(1899, 12, 29, 6, 0, 0), "12/29/1899 6:00:00 AM"},
  };
  for (const auto& c : cases) EXPECT_EQ(us.dateTimeText(c.value), c.text);
  EXPECT_EQ(us.dateText(Date{2018, 1, 5}), "1/5/2018");
}

TEST(LocaleText, PaddedDateHasTwoDigitMonthAndDay) {
  EXPECT_EQ(us.paddedDateText(Date{2018, 1, 5}), "01/05/2018");
  EXPECT_EQ(us.paddedDateText(Date{2018, 11, 25}), "11/25/2018");
  // The default Date is the zero date, written here in full because this form always has a date.
  EXPECT_EQ(us.paddedDateText(Date{}), "12/30/1899");
  // The form is month/day/year with "/" whatever the locale writes.
  const Locale de = Locale::fromRegionalSettings("dd.MM.yyyy", "HH:mm:ss", ',', '.', "", "", "");
  // The German short date pattern and its "." separator do not change this form.
  EXPECT_EQ(de.paddedDateText(Date{2023, 12, 4}), "12/04/2023");
}

// Trailing zeros are dropped and -0.0 is written as "0". Values from 1E+15 up, or below 0.0001,
// take the exponent form, with a signed exponent of at least two digits: 0.00005 gives "5E-05".
TEST(LocaleText, NumbersUseOnlyTheDigitsNeededUpToFifteen) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {1500.0, "1500"},
      {100.0, "100"},
      {1234.5, "1234.5"},
      {-12.25, "-12.25"},
      {0.07, "0.07"},
      {0.1 + 0.2, "0.3"},  // binary noise beyond 15 digits is not shown
      {19.99 * 3, "59.97"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {123456789012345.0, "123456789012345"},
      {1e14, "100000000000000"},
      {1e15, "1E+15"},
      {-1234567890123456789.0, "-1.23456789012346E+18"},
      {1e100, "1E+100"},
      {0.0001, "0.0001"},
      {0.00005, "5E-05"},
      {-1.5e-7, "-1.5E-07"},
  };
  for (const auto& c : cases) EXPECT_EQ(us.numberText(c.value), c.text) << c.value;
}

// The company's own decimal texts are written as numberText writes their
// numbers, without the trip through a double; what that would round or put
// in the exponent form is left to the conversion.
TEST(LocaleText, APlainDecimalIsWrittenAsItsNumberIs) {
  // A copy, so changing the separator leaves the shared en-US locale as it was.
  Locale comma = Locale::enUS();
  comma.decimalSeparator = ',';
  // Leading zeros, explicit signs, bare points, trailing zeros and exactly 15 significant digits
  // are all read directly, and each must give the same text as the double path.
  const char* written[] = {
      "0",
      "0.00",
      "-0.00",
      "+12.50",
      "1234.50",
      "-1234.5",
      "10",
      "100.000",
      "007.10",
      ".5",
      "-.25",
      "5.",
      "0.0001",
      "0.00012",
      "-0.000999",
      "123456789012345",
      "12345678901234.5",
      "99999999999999.9",
      "1.00000000000000",
      "0.000100",
      "25.00",
  };
  for (const char* text : written) {
    const std::optional<std::string> fast = us.plainDecimalText(text);
    ASSERT_TRUE(fast.has_value()) << text;
    EXPECT_EQ(*fast, us.numberText(std::stod(text))) << text;
    // Both sides are optionals here, so the comma locale must also produce a value and match
    // numberText with its own separator.
    EXPECT_EQ(comma.plainDecimalText(text), comma.numberText(std::stod(text))) << text;
  }
  // Refused: empty or malformed text, exponents, blanks, more than 15 significant digits
  // ("1000000000000000" has 16), values whose number would be written in exponent form ("0.00005"
  // gives 5E-05), and a comma under en-US.
  const char* converted[] = {
      "",
      "-",
      ".",
      "+",
      "1.2.3",
      "1e5",
      "12a",
      " 12",
      "12 ",
      "--1",
      "0.00005",
      "1000000000000000",
      "1234567890123456",
      "0.1234567890123456",
      "1,5",
      "inf",
  };
  for (const char* text : converted) EXPECT_EQ(us.plainDecimalText(text), std::nullopt) << text;
  // Every decimal of up to 15 digits reads the same either way.
  std::uint64_t state = 7;
  for (int i = 0; i < 20000; ++i) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    // 1 to 15 digits, taken from bits 33 and up.
    const int digits = 1 + static_cast<int>((state >> 33) % 15);
    // The point goes before digit `point`. A point of 0 or of `digits` leaves the text without
    // one: with digits 3 and point 1 the text is "d.dd".
    const int point = static_cast<int>((state >> 40) % static_cast<std::uint64_t>(digits + 1));
    // The top bit picks a leading minus.
    std::string text = (state >> 63) ? "-" : "";
    std::uint64_t draw = state;
    for (int d = 0; d < digits; ++d) {
      if (d == point && d > 0) text += '.';
      draw = draw * 6364136223846793005ull + 1;
      // The draw's top four bits, taken mod 10, give each digit.
      text += static_cast<char>('0' + (draw >> 60) % 10);
    }
    const std::optional<std::string> fast = us.plainDecimalText(text);
    // Only texts the fast path accepts are compared; a value such as "0.00001", whose number is
    // written in exponent form, is left to the conversion.
    if (fast) {
      EXPECT_EQ(*fast, us.numberText(std::stod(text))) << text;
    }
  }
}

// Half away from zero even where the double lies just below the half: 2.675 gives 2.68. A negative
// that rounds to zero loses its sign (-0.004 gives "0.00"), and large values never take the
// exponent form.
TEST(LocaleText, FixedFormHasTwoDecimalsRoundedHalfAway) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {1500, "1500.00"},
      {1234.5, "1234.50"},
      {2.5, "2.50"},
      {0.5, "0.50"},
      {0, "0.00"},
      {2.675, "2.68"},
      {0.125, "0.13"},
      {-0.125, "-0.13"},
      {-1234.567, "-1234.57"},
      {999.995, "1000.00"},
      {0.005, "0.01"},
      {0.004, "0.00"},
      {-0.004, "0.00"},
      {1e20, "100000000000000000000.00"},
      {-7, "-7.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(us.fixedText(c.value), c.text) << c.value;
}

TEST(LocaleText, BooleansAndOddNumbers) {
  EXPECT_EQ(us.booleanText(true), "True");
  EXPECT_EQ(us.booleanText(false), "False");
  // Values that are not finite get words, not digits.
  EXPECT_EQ(us.numberText(std::numeric_limits<double>::quiet_NaN()), "NaN");
  EXPECT_EQ(us.fixedText(-std::numeric_limits<double>::infinity()), "-Infinity");
}

// Lenient reading accepts blanks around the text, a sign before or after the number, parentheses
// for a negative, a dollar sign either side of the sign, thousands groups of three, bare points,
// exponents and leading zeros.
TEST(LocaleReading, NumbersReadLeniently) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"1500", 1500},     {" 12.5 ", 12.5},
      {"\t7\t", 7},       {"-3", -3},
      {"+3", 3},          {"3-", -3},
      {"150.00 -", -150}, {"(45.10)", -45.1},
      {"( 2 )", -2},      {"$1,234.56", 1234.56},
      {"-$5", -5},        {"$-5", -5},
      {"5$", 5},          {"1,234,567", 1234567},
      {"1,234.", 1234},   {".5", 0.5},
      {"5.", 5},          {"1e3", 1000},
      {"1E+15", 1e15},    {"5E-05", 5e-5},
      {"0123", 123},      {"-0", 0},
  };
  for (const auto& c : cases) {
    const auto v = us.readNumber(c.text);
    ASSERT_TRUE(v.has_value()) << '"' << c.text << '"';
    EXPECT_DOUBLE_EQ(*v, c.value) << '"' << c.text << '"';
  }
}

// Refused: thousands groups not of three or leading the number, inner blanks, dates and times,
// hex, inf and nan, an overflowing 1e400, doubled signs, and a sign inside parentheses.
TEST(LocaleReading, TextsThatAreNotNumbers) {
  for (const char* text :
       {"",     "  ",    "-",        "+",     ".",    "$",     "()",       "1,23",  "12,34.5", "1234,567",
        ",123", "1 234", "1/5/2018", "12:30", "abc",  "12abc", "INV-1001", "1e",    "1e+",     "--5",
        "-5-",  "(-5)",  "(5",       "0x1F",  "&H1F", "inf",   "nan",      "1e400", "$$5"}) {
    EXPECT_FALSE(us.readNumber(text).has_value()) << '"' << text << '"';
  }
}

TEST(LocaleReading, WrittenNumbersReadBack) {
  for (double v : {1234.5, -0.07, 5e-5, 1e15, 123456789012345.0, -1.5e-7, 0.1 + 0.2, 1e100}) {
    const auto back = us.readNumber(us.numberText(v));
    ASSERT_TRUE(back.has_value()) << us.numberText(v);
    EXPECT_EQ(us.numberText(*back), us.numberText(v));
  }
}

// A two-digit year of 29 or below falls in the 2000s and one of 30 or above in the 1900s (1/5/30
// is 1930). Month names may be full, cut short, end in a period, or be written "Sept". 12 AM is
// hour 0 and 12 PM is hour 12.
TEST(LocaleReading, DatesTimesAndBoth) {
  struct Case {
    const char* text;
    DateTime value;
  };
  const Case cases[] = {
      {"1/5/2018", at(2018, 1, 5)},
      {"01/05/2018", at(2018, 1, 5)},
      {"  1/5/2018  ", at(2018, 1, 5)},
      {"1/5/18", at(2018, 1, 5)},
      {"1/5/29", at(2029, 1, 5)},
      {"1/5/30", at(1930, 1, 5)},
      {"12-31-1999", at(1999, 12, 31)},
      {"2018-01-05", at(2018, 1, 5)},
      {"2018/1/5", at(2018, 1, 5)},
      {"2/29/2020", at(2020, 2, 29)},
      {"12/30/1899", at(1899, 12, 30)},
      {"Jan 5, 2018", at(2018, 1, 5)},
      {"January 5 2018", at(2018, 1, 5)},
      {"jan-05-2018", at(2018, 1, 5)},
      {"5 Jan 2018", at(2018, 1, 5)},
      {"5-JAN-18", at(2018, 1, 5)},
      {"Sept 9, 2021", at(2021, 9, 9)},
      {"Dec. 25, 2020", at(2020, 12, 25)},
      {"1/5/2018 3:04:05 PM", at(2018, 1, 5, 15, 4, 5)},
      {"1/5/2018 3:04 pm", at(2018, 1, 5, 15, 4, 0)},
      {"1/5/2018  3:04PM", at(2018, 1, 5, 15, 4, 0)},
      {"1/5/2018 15:04", at(2018, 1, 5, 15, 4, 0)},
      {"1/5/2018 12:00:00 AM", at(2018, 1, 5)},
      {"1/5/2018 12:15:00 PM", at(2018, 1, 5, 12, 15, 0)},
      {"Jan 5, 2018 12:30 PM", at(2018, 1, 5, 12, 30, 0)},
      {"12:00:00 AM", DateTime{}},
      {"3:04:05 PM", timeAlone(15, 4, 5)},
      {"15:30", timeAlone(15, 30)},
      {"0:05", timeAlone(0, 5)},
      {"3 PM", timeAlone(15, 0)},
  };
  for (const auto& c : cases) {
    const auto v = us.readDateTime(c.text);
    EXPECT_EQ(v, std::optional<DateTime>(c.value)) << '"' << c.text << "\" read as " << show(v);
  }
}

// Refused: days the month lacks (2/29/2019, 4/31/2018), a missing year, three- or five-digit
// years, mixed or dotted separators under en-US, extra words, hour 25, minute 60, "13:00 PM", and
// the four-digit year 0050.
TEST(LocaleReading, TextsThatAreNotDates) {
  for (const char* text : {"",
                           "   ",
                           "2/29/2019",
                           "13/1/2018",
                           "1/32/2018",
                           "0/5/2018",
                           "4/31/2018",
                           "1/5",
                           "1.5.2018",
                           "1-5/2018",
                           "1/5/018",
                           "1/5/20180",
                           "99/99/99",
                           "1/5/2018T10:00",
                           "1500",
                           "12.50",
                           "2018",
                           "3",
                           "ABC-123",
                           "INV 1/5/2018",
                           "Jan 2018",
                           "May",
                           "Smith",
                           "May Smith 2018",
                           "Jan 5 10:30",
                           "25:00",
                           "12:60",
                           "13:00 PM",
                           "3:04 XM",
                           "1/5/2018 3",
                           "1/5/2018 3:04:05 PM extra",
                           "1/5/2018,3:04",
                           "1/5/0050"}) {
    EXPECT_FALSE(us.readDateTime(text).has_value()) << '"' << text << "\" read as " << show(us.readDateTime(text));
  }
}

// The calendar reader refuses a time alone but accepts the zero date written out. readsAsDate
// still accepts a time alone.
TEST(LocaleReading, CalendarReadingRefusesATimeAlone) {
  for (const char* text : {"12:00:00 AM", "15:30", "3 PM", "3:04:05 PM"})
    EXPECT_FALSE(us.readCalendarDateTime(text).has_value()) << text;
  EXPECT_EQ(us.readCalendarDateTime("1/5/2018 3:04:05 PM"), std::optional(at(2018, 1, 5, 15, 4, 5)));
  EXPECT_EQ(us.readCalendarDateTime("12/30/1899"), std::optional(DateTime{}));
  EXPECT_TRUE(us.readsAsDate("12:00:00 AM"));
}

TEST(LocaleReading, WrittenDatesReadBack) {
  // Includes the zero date and a time alone, whose written texts leave out parts, and the years
  // 100 and 9999.
  for (const DateTime& v : {at(2018, 1, 5), at(2018, 1, 5, 15, 4, 5), at(2024, 2, 29, 0, 0, 1), DateTime{},
                            timeAlone(23, 59, 59), at(100, 1, 1), at(9999, 12, 31, 12, 0, 0)}) {
    EXPECT_EQ(us.readDateTime(us.dateTimeText(v)), std::optional(v)) << us.dateTimeText(v);
  }
  EXPECT_EQ(us.readDateTime(us.paddedDateText(Date{2018, 1, 5})), std::optional(at(2018, 1, 5)));
}

// The separators are the locale's, never fixed characters.
TEST(LocaleOther, SeparatorsComeFromTheLocale) {
  // A copy whose thousands and date separators are both ".", so it reads "1.234,5" and refuses the
  // en-US form.
  Locale comma = Locale::enUS();
  comma.decimalSeparator = ',';
  comma.thousandsSeparator = '.';
  comma.dateSeparator = '.';
  EXPECT_EQ(comma.numberText(1234.5), "1234,5");
  EXPECT_EQ(comma.numberText(-1.5e-7), "-1,5E-07");
  EXPECT_EQ(comma.fixedText(2.5), "2,50");
  EXPECT_EQ(comma.readNumber("1.234,5"), std::optional(1234.5));
  EXPECT_FALSE(comma.readNumber("1,234.5").has_value());
}

// The user's regional settings as the platform names them: the patterns and
// separators write every value and read it back.
TEST(LocaleRegional, UnitedKingdomAndGermanSettingsWriteAndReadTheirOwnForms) {
  // The arguments are the short date pattern, the time pattern, the decimal and thousands
  // separators, the AM and PM designators, and the currency sign. With an HH pattern, the UK and
  // German settings write no designator; the Canadian h pattern writes "p.m." after the time.
  const Locale gb = Locale::fromRegionalSettings("dd/MM/yyyy", "HH:mm:ss t", '.', ',', "am", "pm", "£");
  const Locale de = Locale::fromRegionalSettings("dd.MM.yy", "HH:mm:ss t", ',', '.', "AM", "PM", "€");
  const Locale ca = Locale::fromRegionalSettings("yyyy-MM-dd", "h:mm:ss AP t", '.', ',', "a.m.", "p.m.", "$");
  struct Case {
    const Locale& locale;
    const char* name;
    DateTime value;
    const char* text;
  };
  const Case cases[] = {
      {gb, "en-GB", at(2024, 1, 5), "05/01/2024"},
      {gb, "en-GB", at(2024, 1, 15, 9, 30, 0), "15/01/2024 09:30:00"},
      {gb, "en-GB", at(2024, 12, 31, 23, 5, 1), "31/12/2024 23:05:01"},
      {gb, "en-GB", DateTime{}, "00:00:00"},
      // A two-digit year in the settings still writes the whole year.
      {de, "de-DE", at(2024, 1, 5), "05.01.2024"},
      {de, "de-DE", at(1949, 3, 1, 15, 4, 5), "01.03.1949 15:04:05"},
      {ca, "en-CA", at(2024, 1, 5, 15, 4, 5), "2024-01-05 3:04:05 p.m."},
      {us, "en-US", at(2024, 1, 5, 15, 4, 5), "1/5/2024 3:04:05 PM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.text);
    EXPECT_EQ(c.locale.dateTimeText(c.value), c.text);
    EXPECT_EQ(c.locale.readDateTime(c.text), std::optional(c.value));
  }

  // Figures read in the order the short date gives them.
  EXPECT_EQ(gb.readDateTime("5/1/2024"), std::optional(at(2024, 1, 5)));
  // The same text is 1 May under en-US, because figures follow each short date's order.
  EXPECT_EQ(us.readDateTime("5/1/2024"), std::optional(at(2024, 5, 1)));
  // Read day first, 13 is the month, so the text is refused.
  EXPECT_FALSE(gb.readDateTime("1/13/2024").has_value());
  // A two-digit year with the dotted separator reads under German settings only.
  EXPECT_EQ(de.readDateTime("5.1.24"), std::optional(at(2024, 1, 5)));
  EXPECT_FALSE(us.readDateTime("5.1.24").has_value());
  // The UK locale reads its own lowercase designator.
  EXPECT_EQ(gb.readDateTime("9:30 pm"), std::optional(timeAlone(21, 30)));

  EXPECT_EQ(de.numberText(-1234.5), "-1234,5");
  EXPECT_EQ(de.fixedText(0.125), "0,13");
  EXPECT_EQ(de.readNumber("1.234,5"), std::optional(1234.5));
  EXPECT_EQ(gb.numberText(1234.5), "1234.5");
  // The separators are taken from the patterns: "." from dd.MM.yy and ":" from HH:mm:ss.
  EXPECT_EQ(de.dateSeparator, '.');
  EXPECT_EQ(gb.timeSeparator, ':');
}

}  // namespace
}  // namespace vxe
