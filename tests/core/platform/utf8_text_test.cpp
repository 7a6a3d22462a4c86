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

}  // namespace
}  // namespace vxe
