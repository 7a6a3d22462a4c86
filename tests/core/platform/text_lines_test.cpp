/*
 * Checks how textLines splits text. If a CR LF appears anywhere, only CR LF ends a line, and a
 * lone LF or CR stays inside it. Otherwise each LF and each CR ends a line. A final line end
 * leaves an empty last line, and empty text gives one empty line.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "platform/values/TextLines.h"

namespace vxe {
namespace {

using Lines = std::vector<std::string_view>;

TEST(TextLines, ACrLfAnywhereEndsEveryLineAndOtherwiseLfAndCrEachDo) {
  struct Case {
    const char* what;
    std::string_view text;
    Lines lines;
  };
  const Case cases[] = {
      {"CR LF", "a\r\nb\r\n", {"a", "b", ""}},
      {"LF alone", "a\nb\n", {"a", "b", ""}},
      {"a lone CR", "a\rb\r", {"a", "b", ""}},
      {"LF and CR in a file without CR LF", "a\nb\rc", {"a", "b", "c"}},
      {"LF then CR is two line ends there", "a\n\rb", {"a", "", "b"}},
      // A file the program or a Windows editor wrote: an entry that holds a
      // line break stays one entry.
      {"an LF inside a line of a CR LF file",
       "Name\tHarbor\nMarine [C]\r\nClass\tRetail\r\n",
       {"Name\tHarbor\nMarine [C]", "Class\tRetail", ""}},
      {"a CR inside a line of a CR LF file", "Name\tHarbor\rMarine [C]\r\n", {"Name\tHarbor\rMarine [C]", ""}},
      {"one CR LF at the end is enough", "a\nb\rc\r\n", {"a\nb\rc", ""}},
      {"CR CR LF: the first CR stays with its line", "a\r\r\nb", {"a\r", "b"}},
      {"no line end", "a", {"a"}},
      {"empty", "", {""}},
  };
  // Each result is a list of views into the text.
  for (const Case& c : cases) EXPECT_EQ(textLines(c.text), c.lines) << c.what;
}

}  // namespace
}  // namespace vxe
