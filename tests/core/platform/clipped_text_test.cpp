#include <gtest/gtest.h>

#include <string>

#include "platform/values/ClippedText.h"

namespace vxe {
namespace {

const std::string kEllipsis = "\xE2\x80\xA6";

TEST(ClippedText, ATextIsCutAfterItsCharactersNeverInsideOne) {
  struct Case {
    std::string text;
    std::size_t characters;
    std::string clipped;
  };
  const Case cases[] = {
      {"", 3, ""},
      {"abc", 3, "abc"},
      {"abcd", 3, "abc" + kEllipsis},
      {"\xC3\xA9\xC3\xA9\xC3\xA9", 3, "\xC3\xA9\xC3\xA9\xC3\xA9"},  // three characters in six bytes
      {"a\xF0\x9F\x99\x82"
       "bc",
       2, "a\xF0\x9F\x99\x82" + kEllipsis},  // a four-byte character kept whole
      {"abc", 0, kEllipsis},
      {std::string(100000, 'x'), kQuotedCharacters, std::string(200, 'x') + kEllipsis},
  };
  for (const Case& c : cases) EXPECT_EQ(clippedText(c.text, c.characters), c.clipped) << c.text.substr(0, 20);
}

// A quoted text never carries a control character raw: each shows as its
// picture and counts as the one character it is. TAB stays a blank.
TEST(ClippedText, ControlCharactersShowAsTheirPictures) {
  struct Case {
    std::string text;
    std::size_t characters;
    std::string quoted;
  };
  const Case cases[] = {
      {std::string("N\0a\0", 4), 200,
       "N\xE2\x90\x80"
       "a\xE2\x90\x80"},
      {"one\r\ntwo\x1B[2J\x7F", 200, "one\xE2\x90\x8D\xE2\x90\x8Atwo\xE2\x90\x9B[2J\xE2\x90\xA1"},
      {"a\tb", 200, "a\tb"},
      {"\xC2\x81\xC2\xA0\xC2\x9F", 200, "\xEF\xBF\xBD\xC2\xA0\xEF\xBF\xBD"},  // C1 controls; U+00A0 is none
      {std::string("\0\0\0", 3), 2, "\xE2\x90\x80\xE2\x90\x80" + kEllipsis},
  };
  for (const Case& c : cases) EXPECT_EQ(clippedText(c.text, c.characters), c.quoted);
}

}  // namespace
}  // namespace vxe
