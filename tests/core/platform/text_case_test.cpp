// Letter case and blanks: every letter folds, not only a-z, and the order of
// upper-cased texts is the order of their character codes.

#include <gtest/gtest.h>

#include <string>

#include "platform/values/TextCase.h"

namespace vxe {
namespace {

TEST(TextCaseTest, UpperCaseFoldsEveryLetterAndKeepsEverythingElse) {
  struct Case {
    std::string text, upper;
  };
  const Case cases[] = {
      {"acme corp 12", "ACME CORP 12"},
      {"élan", "ÉLAN"},
      {"café zoë", "CAFÉ ZOË"},
      {"ÿ", "Ÿ"},            // its capital lies outside Latin-1
      {"łódź", "ŁÓDŹ"},      // Latin Extended-A
      {"straße", "STRAßE"},  // one letter for one letter
      {"αβγ жук", "ΑΒΓ ЖУК"},
      {"a\tb\r\nc", "A\tB\r\nC"},
      {"÷×", "÷×"},  // signs are no letters
      {"", ""},
      // Bytes that are no UTF-8 stay as they are, around folded letters.
      {std::string("a\xff") + "é\xc3", std::string("A\xff") + "É\xc3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(upperCase(c.text), c.upper);
  }
}

TEST(TextCaseTest, ComparisonIgnoresCaseAndOrdersByCharacterCode) {
  struct Case {
    std::string a, b;
    int order;
  };
  const Case cases[] = {
      {"élan", "ÉLAN", 0}, {"Zoë", "ZOË", 0},
      {"abc", "ABD", -1},  {"ab", "AB ", -1},  // a prefix sorts first
      {"É", "Z", 1},                           // accented capitals lie above every ASCII letter
      {"é", "ÉZZZ", -1},   {"Écluse", "ézzz", -1},
      {"Écluse", "é", 1},  {"_x", "Ax", 1},  // upper-cased, "_" lies above the capitals
      {"", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a + " vs " + c.b);
    EXPECT_EQ(compareNoCase(c.a, c.b), c.order);
    EXPECT_EQ(compareNoCase(c.b, c.a), -c.order);
    EXPECT_EQ(equalsNoCase(c.a, c.b), c.order == 0);
    // The comparison agrees with comparing the upper-cased texts.
    const int bytes = upperCase(c.a).compare(upperCase(c.b));
    EXPECT_EQ(bytes < 0 ? -1 : bytes > 0 ? 1 : 0, c.order);
  }
}

TEST(TextCaseTest, TrimmingTakesOnlyTheNamedBlanksAtEitherEnd) {
  struct Case {
    std::string text, blanks, trimmed;
  };
  const Case cases[] = {
      {"  a b  ", " ", "a b"}, {"\t a \t", " ", "\t a \t"}, {"\t a \t", " \t", "a"},         {"   ", " ", ""},
      {"", " ", ""},           {" é ", " ", "é"},           {"\r\nx\r\n", " ", "\r\nx\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("[" + c.text + "]");
    EXPECT_EQ(trimBlanks(c.text, c.blanks), c.trimmed);
  }
  EXPECT_EQ(trimBlanks("  x  "), "x");
}

}  // namespace
}  // namespace vxe
