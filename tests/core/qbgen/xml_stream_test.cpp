/*
 * Tests the XML writer's escaping, its number, date and time forms, the calendar conversions,
 * writing through a file, and the UTF-8 length and cut helpers. readBack writes a value inside a
 * wrapper element and parses it with pugixml, so the escaping is judged by what a real parser
 * returns rather than by the raw bytes written.
 */
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "qbgen/Calendar.h"
#include "qbgen/TextLimits.h"
#include "qbgen/XmlStream.h"

namespace vxe::qbgen {
namespace {

// What a reader gets back from an element the stream wrote.
std::string readBack(const std::string& value) {
  XmlStream out;
  out.raw("<R>");
  out.text("V", value);
  out.raw("</R>");
  pugi::xml_document doc;
  // When parsing fails, the expectation reports the parser's message and the buffer, and the
  // function still returns child_value's result, so the comparison in the caller fails as well.
  const auto result = doc.load_string(out.buffer().c_str());
  EXPECT_TRUE(result) << result.description() << " in " << out.buffer();
  return doc.child("R").child_value("V");
}

TEST(XmlStream, TextSurvivesAParserUnchanged) {
  const char* cases[] = {
      "plain",
      "Smith, Jones and Co.",
      "O'Brien & \"Sons\" <Ltd>",
      "Line one\r\nLine two",  // a parser would turn a literal CR into LF
      "cr only\rhere",
      "tab\tand\nnewline",
      "Zoë Ångström — 東京貿易 ✓",
      "]]> and &amp; as text",
      "",
  };
  // Each case must come back byte for byte, the empty string included; the CR cases show that a
  // carriage return survives the parser's line-end handling.
  for (const char* text : cases) EXPECT_EQ(readBack(text), text) << text;
}

TEST(XmlStream, ControlCharactersXmlCannotCarryAreLeftOut) {
  // The length is passed explicitly because the string holds raw control bytes; 0x01, 0x1F and
  // 0x0B are dropped and the letters between them are kept.
  EXPECT_EQ(readBack(std::string("a\x01"
                                 "b\x1F"
                                 "c\x0B",
                                 6)),
            "abc");
  // The length 3 keeps the embedded NUL, which a C string would end at, so escaped itself must
  // drop it.
  EXPECT_EQ(escaped(std::string("x\0y", 3)), "xy");
}

TEST(XmlStream, NumberForms) {
  struct Case {
    std::int64_t value;
    int scale;
    const char* decimal;
    const char* amount;
  };
  const Case cases[] = {
      {0, 2, "0", "0.00"},          {5, 0, "5", "5.00"},
      {250, 2, "2.5", "2.50"},      {-1234, 2, "-12.34", "-12.34"},
      {7, 2, "0.07", "0.07"},       {-5, 2, "-0.05", "-0.05"},
      {125, 3, "0.125", nullptr},   {6250, 3, "6.25", nullptr},
      {12680, 4, "1.268", nullptr}, {100000, 5, "1", nullptr},
      {1, 5, "0.00001", nullptr},
  };
  for (const auto& c : cases) {
    std::string d;
    appendDecimal(d, c.value, c.scale);
    EXPECT_EQ(d, c.decimal) << c.value << "/10^" << c.scale;
    if (c.amount) {
      std::string a;
      // appendAmount takes hundredths, so a scale-0 value is multiplied by 100 (5 becomes 500,
      // giving "5.00"). Scale-2 values pass through unchanged, and cases whose amount is null are
      // skipped.
      appendAmount(a, c.value * (c.scale == 0 ? 100 : 1));
      EXPECT_EQ(a, c.amount) << c.value;
    }
  }
}

TEST(XmlStream, DatesAndLocalTimesWithOffset) {
  std::string d;
  appendDate(d, daysFromCivil(2024, 2, 29));
  EXPECT_EQ(d, "2024-02-29");

  struct Case {
    Stamp when;
    const char* text;
  };
  const std::int64_t midnightUtc = daysFromCivil(2022, 3, 4) * 86400;
  // A Stamp pairs UTC seconds with an offset in minutes. For example, 01:00 UTC at -300 minutes is
  // 20:00 on the previous local day, written "-05:00", and 330 minutes is written "+05:30".
  const Case cases[] = {
      // 00:24:19 local at -08:00 is 08:24:19 UTC
      {{midnightUtc + 8 * 3600 + 24 * 60 + 19, -480}, "2022-03-04T00:24:19-08:00"},
      // the local day before the UTC day
      {{midnightUtc + 3600, -300}, "2022-03-03T20:00:00-05:00"},
      {{midnightUtc + 23 * 3600, 600}, "2022-03-05T09:00:00+10:00"},
      {{midnightUtc, 0}, "2022-03-04T00:00:00+00:00"},
      {{midnightUtc, 330}, "2022-03-04T05:30:00+05:30"},
  };
  for (const auto& c : cases) {
    std::string s;
    appendDateTime(s, c.when);
    EXPECT_EQ(s, c.text);
  }
}

TEST(XmlStream, CalendarRoundTripsAcrossLeapYearsAndCenturies) {
  // A 17-day stride keeps the loop short while still landing on varied months and leap days across
  // century years; ASSERT stops at the first mismatch.
  for (std::int64_t day = daysFromCivil(1899, 12, 30); day <= daysFromCivil(2101, 1, 1); day += 17) {
    const CivilDate c = civilFromDays(day);
    ASSERT_EQ(daysFromCivil(c.year, c.month, c.day), day);
  }
  EXPECT_EQ(daysFromCivil(1970, 1, 1), 0);
  const CivilDate leap = civilFromDays(daysFromCivil(2000, 2, 28) + 1);
  EXPECT_EQ(leap.month, 2u);
  EXPECT_EQ(leap.day, 29u);
}

TEST(XmlStream, WritesThroughAFileSinkInBlocks) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  XmlStream out(file);
  std::string expected;
  // The file sink receives a large output of 40000 rows, each row's opening tag, element and
  // closing tag on its own line.
  for (int i = 0; i < 40000; ++i) {
    out.open("Row");
    out.integer("N", i);
    out.close("Row");
    expected += "<Row>\n<N>" + std::to_string(i) + "</N>\n</Row>\n";
  }
  out.finish();
  // After finish the in-memory buffer is empty, so everything written must now be in the file.
  EXPECT_TRUE(out.buffer().empty());
  std::rewind(file);
  // One byte more than expected is read, so a longer file shows up as a mismatch instead of being
  // cut to the expected size.
  std::string written(expected.size() + 1, '\0');
  written.resize(std::fread(written.data(), 1, written.size(), file));
  std::fclose(file);
  EXPECT_EQ(written, expected);
}

TEST(TextLimits, CountsAndCutsWholeCharacters) {
  // The length counts characters, not bytes: "Zoë" takes four bytes but counts as three. Cuts fall
  // on whole characters, and a limit above the length returns the text unchanged.
  EXPECT_EQ(utf8Length("Zoë"), 3u);
  EXPECT_EQ(utf8Length("東京"), 2u);
  EXPECT_EQ(truncateUtf8("Zoë's Café", 3), "Zoë");
  EXPECT_EQ(truncateUtf8("東京貿易", 2), "東京");
  EXPECT_EQ(truncateUtf8("short", 41), "short");
}

}  // namespace
}  // namespace vxe::qbgen
