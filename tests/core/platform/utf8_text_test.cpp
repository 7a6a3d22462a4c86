// Bytes meant as UTF-8: where the first one that is none stands, and how a
// message shows them.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/values/Utf8Text.h"

namespace vxe {
namespace {

TEST(Utf8Text, StrayBytesAreFoundAndShownByTheirCodes) {
  struct Case {
    std::string_view bytes;
    std::size_t firstStray;
    const char* shown;
  };
  constexpr auto none = std::string_view::npos;
  const Case cases[] = {
      {"plain.csv", none, "plain.csv"},
      {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x93\x84", none, "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x93\x84"},
      {"caf\xE9.csv", 3, "caf\\xE9.csv"},
      {"\xE8t\xE9", 0, "\\xE8t\\xE9"},
      {"a\xC0\x80", 1, "a\\xC0\\x80"},             // an overlong NUL
      {"s\xED\xA0\x80z", 1, "s\\xED\\xA0\\x80z"},  // a surrogate
      {"end\xE2\x82", 3, "end\\xE2\\x82"},         // cut off
      {"\xFF", 0, "\\xFF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(firstStrayByte(c.bytes), c.firstStray) << c.shown;
    EXPECT_EQ(isUtf8(c.bytes), c.firstStray == none) << c.shown;
    EXPECT_EQ(strayBytesShown(c.bytes), c.shown);
  }
}

// A name the program takes as its bytes is refused naming the first byte
// that is none of UTF-8, the name shown as a message can quote it.
TEST(Utf8Text, AVerdictNamesTheFirstStrayByte) {
  struct Case {
    std::string_view what;
    std::string_view bytes;
    const char* verdict;
  };
  const Case cases[] = {
      {"HOME", "/home/ren\xC3\xA9", ""},
      {"HOME", "", ""},
      {"HOME", "/tmp/x/h\xE9", "HOME (\"/tmp/x/h\\xE9\") holds the byte 0xE9, which is not UTF-8"},
      {"XDG_DATA_HOME", "/d\xC3\xA9/\xE8t\xE9",
       "XDG_DATA_HOME (\"/d\xC3\xA9/\\xE8t\\xE9\") holds the byte 0xE8, which is not UTF-8"},
      {"The folder", "s\xED\xA0\x80z", "The folder (\"s\\xED\\xA0\\x80z\") holds the byte 0xED, which is not UTF-8"},
      {"The folder", "end\xE2\x82", "The folder (\"end\\xE2\\x82\") holds the byte 0xE2, which is not UTF-8"},
  };
  for (const Case& c : cases) EXPECT_EQ(notUtf8Verdict(c.what, c.bytes), c.verdict) << c.verdict;
}

}  // namespace
}  // namespace vxe
