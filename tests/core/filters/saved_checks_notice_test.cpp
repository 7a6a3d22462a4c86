// The saved-checks block quotes each entry so that a script reads back the
// very text the window shows, on the one line of its kind.

#include <gtest/gtest.h>

#include <string>

#include "filters/SavedChecksNotice.h"

namespace vxe {
namespace {

// The notice's line for one checked name.
std::string lineFor(const std::string& entry) {
  const AppliedFilter applied[] = {{FilterKind::Names, {entry}, false, 1}};
  const std::string text = savedChecksNotice(applied);
  const std::string start = "  Names, 1 checked: ";
  const auto at = text.find(start);
  if (at == std::string::npos) return "(no line) " + text;
  return text.substr(at + start.size());
}

TEST(SavedChecksNoticeTest, QuotesEachEntryAsTypedOnItsOwnLine) {
  struct Case {
    const char* what;
    std::string entry;
    std::string quoted;
  };
  const Case cases[] = {
      {"plain text", "Harbor Marine [C]", "\"Harbor Marine [C]\""},
      {"a quote inside is doubled", "Say \"Hi\" Ltd [C]", "\"Say \"\"Hi\"\" Ltd [C]\""},
      {"a quote alone", "\"", "\"\"\"\""},
      {"the line separator",
       "A\xE2\x80\xA8"
       "B",
       "\"A\\u2028B\""},
      {"the paragraph separator",
       "A\xE2\x80\xA9"
       "B",
       "\"A\\u2029B\""},
      {"the next-line control",
       "A\xC2\x85"
       "B",
       "\"A\\u0085B\""},
      {"the last C1 control", "A\xC2\x9F", "\"A\\u009F\""},
      {"LF, CR and TAB", "A\nB\rC\tD", "\"A\\u000AB\\u000DC\\u0009D\""},
      {"NUL and ESC", std::string("A\0\x1B", 3), "\"A\\u0000\\u001B\""},
      {"DEL", "A\x7F", "\"A\\u007F\""},
      // What is neither a control nor a separator stays as it is.
      {"letters beyond ASCII and a no-break space", "Caf\xC3\xA9\xC2\xA0Zo\xC3\xAB",
       "\"Caf\xC3\xA9\xC2\xA0Zo\xC3\xAB\""},
      // A combining mark would join the letter before it and read as the
      // precomposed letter the list may hold instead.
      {"accents made of a letter and a combining mark", "Cafe\xCC\x81 Zoe\xCC\x88 [C]",
       "\"Cafe\\u0301 Zoe\\u0308 [C]\""},
      {"marks of the other combining blocks",
       "a\xE1\xAA\xB0"
       "b\xE1\xB7\x80"
       "c\xE2\x83\x9D"
       "d\xEF\xB8\xA0",
       "\"a\\u1AB0b\\u1DC0c\\u20DDd\\uFE20\""},
      {"a vowel sign that takes its own space", "\xE0\xA4\x95\xE0\xA4\xBE", "\"\xE0\xA4\x95\\u093E\""},
      {"a mark beyond U+FFFF, as its surrogates", "x\xF0\x9D\x85\xA5", "\"x\\uD834\\uDD65\""},
      // Cut after 60 characters, an escaped one counting as one.
      {"a long entry", std::string(59, 'x') + "\xE2\x80\xA8" + "yz",
       "\"" + std::string(59, 'x') + "\\u2028\xE2\x80\xA6\""},
  };
  for (const Case& c : cases) EXPECT_EQ(lineFor(c.entry), c.quoted + "; 1 row removed\n") << c.what;
}

}  // namespace
}  // namespace vxe
