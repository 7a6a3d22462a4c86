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

}  // namespace
}  // namespace vxe
