#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files/OldTextEncoding.h"

namespace vxe {
namespace {

TEST(OldTextEncoding, BytesThatAreNotUtf8AreReadInTheWindowsCodePage) {
  struct Case {
    std::string bytes, text;
  };
  const std::vector<Case> cases = {
      {"Caf\xC3\xA9 \xC2\xAF", "Caf\xC3\xA9 \xC2\xAF"},  // UTF-8 as it is
      {"\xEF\xBB\xBF[VXE 5.0 Map]", "[VXE 5.0 Map]"},    // byte-order mark dropped
      {"N/A\xAF none", "N/A\xC2\xAF none"},              // the comma escape of older map files
      {"Caf\xE9 \x80\x93\x81", "Caf\xC3\xA9 \xE2\x82\xAC\xE2\x80\x9C\xC2\x81"},
      {"\xC3", "\xC3\x83"},  // a sequence cut short
      // A filter line of an older file: one byte that is no UTF-8 turns the
      // whole file over to the code page, the UTF-8-looking bytes included.
      {"Name\tCaf\xE9 Zo\xEB [C]\r\nName\tA\xC3\xA9", "Name\tCaf\xC3\xA9 Zo\xC3\xAB [C]\r\nName\tA\xC3\x83\xC2\xA9"},
  };
  for (const Case& c : cases) EXPECT_EQ(utf8FromFileBytes(c.bytes), c.text) << c.bytes;
}

}  // namespace
}  // namespace vxe
