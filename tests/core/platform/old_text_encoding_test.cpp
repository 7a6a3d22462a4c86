#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files/OldTextEncoding.h"

namespace vxe {
namespace {

TEST(OldTextEncoding, BytesThatAreNotUtf8AreReadInTheWindowsCodePageOrAfterAMarkAsUtf16) {
  struct Case {
    std::string bytes, text;
  };
  const std::vector<Case> cases = {
      {"Caf\xC3\xA9 \xC2\xAF", "Caf\xC3\xA9 \xC2\xAF"},  // UTF-8 as it is
      {"\xEF\xBB\xBF[VXE 5.0 Map]", "[VXE 5.0 Map]"},    // byte-order mark dropped
      {"N/A\xAF none", "N/A\xC2\xAF none"},              // the comma escape of older map files
      {"Caf\xE9 \x80\x93\x81", "Caf\xC3\xA9 \xE2\x82\xAC\xE2\x80\x9C\xC2\x81"},
      {"\xC3", "\xC3\x83"},  // a sequence cut short
      // One byte that is no UTF-8 turns the whole file over to the code
      // page, the UTF-8-looking bytes included.
      {"Name\tCaf\xE9 Zo\xEB [C]\r\nName\tA\xC3\xA9", "Name\tCaf\xC3\xA9 Zo\xC3\xAB [C]\r\nName\tA\xC3\x83\xC2\xA9"},
      // After a UTF-16 byte-order mark the whole file is UTF-16, as a file
      // of lines is.
      {std::string("\xFF\xFEN\0\xAF\0\r\0\n\0\x3D\xD8\x42\xDE", 14), "N\xC2\xAF\r\n\xF0\x9F\x99\x82"},
      {std::string("\xFE\xFF\0N\0\xAF\0\r\0\n\xD8\x3D\xDE\x42", 14), "N\xC2\xAF\r\n\xF0\x9F\x99\x82"},
      {std::string("\xFF\xFE\x3D\xD8N\0x", 7), "\xEF\xBF\xBDN\xEF\xBF\xBD"},
      // A last odd byte after the text's line ends stands at the end of its
      // last line, where a reader of lines meets it.
      {std::string("\xFF\xFEN\0\r\0\n\0x", 9), "N\xEF\xBF\xBD\r\n"},
      {std::string("\xFE\xFF\0N\0\r\0\n\0\r\0\n\0", 13), "N\xEF\xBF\xBD\r\n\r\n"},
      {std::string("\xFF\xFE\r\0\n\0x", 7), "\xEF\xBF\xBD\r\n"},
      // A text that ends in U+FFFD of its own keeps it where it stands.
      {std::string("\xFF\xFEN\0\r\0\n\0\xFD\xFF", 10), "N\r\n\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) EXPECT_EQ(utf8FromFileBytes(c.bytes), c.text) << c.bytes;
}

TEST(OldTextEncoding, AFileOfLinesIsReadLineByLine) {
  struct Case {
    std::string bytes, text;
  };
  const std::vector<Case> cases = {
      // A file rewritten in part: each line in its own encoding.
      {"[VXE 5.0 Filter]\r\nName\tCaf\xE9 [C]\r\nName\tA\xC3\xA9 [C]\r\n",
       "[VXE 5.0 Filter]\r\nName\tCaf\xC3\xA9 [C]\r\nName\tA\xC3\xA9 [C]\r\n"},
      // A line ends at LF alone too; the last one needs no end.
      {"\xC3\xA9\n\xE9\n\xC3\xA9", "\xC3\xA9\n\xC3\xA9\n\xC3\xA9"},
      // A character is never split: a sequence cut at its line's end is the code page's.
      {"a\xC3\nb", "a\xC3\x83\nb"},
      // The byte-order mark only where it begins a UTF-8 first line.
      {"\xEF\xBB\xBFName\r\n\xEF\xBB\xBF", "Name\r\n\xEF\xBB\xBF"},
      {"\xEF\xBB\xBF\xE9\n", "\xC3\xAF\xC2\xBB\xC2\xBF\xC3\xA9\n"},
      {"", ""},
      // After a UTF-16 byte-order mark the whole file is UTF-16, either way
      // round; a pair of surrogates is one character, a lone one or a last
      // odd byte stands for none.
      {std::string("\xFF\xFEN\0\xE9\0\r\0\n\0\x3D\xD8\x42\xDE", 14), "N\xC3\xA9\r\n\xF0\x9F\x99\x82"},
      {std::string("\xFE\xFF\0N\0\xE9\0\r\0\n\xD8\x3D\xDE\x42", 14), "N\xC3\xA9\r\n\xF0\x9F\x99\x82"},
      {std::string("\xFF\xFE\x3D\xD8N\0\x42\xDEx", 9), "\xEF\xBF\xBDN\xEF\xBF\xBD\xEF\xBF\xBD"},
      {std::string("\xFF\xFE"
                   "C\0\t\0E\0\r\0\n\0x",
                   13),
       "C\tE\xEF\xBF\xBD\r\n"},
      {"\xFF\xFE", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(utf8FromFileLines(c.bytes), c.text) << c.bytes;
}

}  // namespace
}  // namespace vxe
