// The machine facts as the about box's rows write them.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "about/SystemFactTexts.h"

namespace vxe {
namespace {

// Checks the text each about-box row gets from a machine figure: free memory, memory load, the
// operating system's version and build, and the processor. The table cases stream the expected
// text with each comparison, so a failing row names itself.
TEST(SystemFactTextsTest, FreeMemory) {
  const struct {
    // nullopt stands for a figure that could not be read, which must show as N/A.
    std::optional<std::uint64_t> bytes;
    std::string text;
  } cases[] = {
      {0, "0  Bytes Free"},
      {1024, "1024  Bytes Free"},
      {1025, "1  KB Free"},
      {2047, "1  KB Free"},
      {1024 * 999, "999  KB Free"},
      {1024 * 1000, "1,000  KB Free"},
      {3145728, "3,072  KB Free"},
      // Figures past 2 GB are shown, not taken for a negative 32-bit count.
      {std::uint64_t{1} << 31, "2,097,152  KB Free"},
      {std::uint64_t{1} << 40, "1,073,741,824  KB Free"},
      {std::nullopt, "N/A"},
  };
  // Up to 1024 the count shows in bytes; above that it shows in whole kilobytes rounded down, so
  // 1025 and 2047 both give 1 KB. Thousands are split by commas, so 3145728 / 1024 gives 3,072.
  for (const auto& c : cases) EXPECT_EQ(freeMemoryText(c.bytes), c.text) << c.text;
}

TEST(SystemFactTextsTest, MemoryLoad) {
  // The load is the share of the first figure that the second does not cover: with 100 and 63, 100
  // - 63 gives 37 %. A second figure above the first gives 0, and a first figure of 0 gives no
  // text at all.
  EXPECT_EQ(memoryLoadText(100, 63), "37 %  in Use");
  EXPECT_EQ(memoryLoadText(8ull << 30, 8ull << 30), "0 %  in Use");
  EXPECT_EQ(memoryLoadText(8ull << 30, 0), "100 %  in Use");
  EXPECT_EQ(memoryLoadText(100, 200), "0 %  in Use");  // figures read at different moments
  EXPECT_EQ(memoryLoadText(0, 0), std::nullopt);
}

TEST(SystemFactTextsTest, OperatingSystemVersion) {
  const struct {
    std::string text;
    std::string version;  // "" when it does not read
    std::string build;
  } cases[] = {
      {"6.1.7601", "Version:  6.01", "Build:  7601"},
      {"5.1.2600", "Version:  5.01", "Build:  2600"},
      {"10.0.22631", "Version:  10.00", "Build:  22631"},
      {"6.8.0-45-generic", "Version:  6.08", "Build:  0"},
      {"6.12", "Version:  6.12", "Build:  0"},
      {"7", "Version:  7.00", "Build:  0"},
      {"10.0.70000", "Version:  10.00", "Build:  4464"},  // modulo 65536
      {"", "", ""},
      {"Linux", "", ""},
  };
  for (const auto& c : cases) {
    // A missing part counts as 0, and the minor number shows in two digits. A third part of
    // '0-45-generic' gives build 0, and the build wraps at 65536, so 70000 - 65536 gives 4464.
    const auto version = readOsVersion(c.text);
    if (c.version.empty()) {
      EXPECT_FALSE(version) << c.text;
      continue;
    }
    ASSERT_TRUE(version) << c.text;
    EXPECT_EQ(osVersionText(*version), c.version) << c.text;
    EXPECT_EQ(osBuildText(*version), c.build) << c.text;
  }
}

TEST(SystemFactTextsTest, Processor) {
  EXPECT_EQ(processorText(2, "Pentium"), "2  Pentium  Processor");
  EXPECT_EQ(processorText(16, "x86_64"), "16  x86_64  Processor");
}

}  // namespace
}  // namespace vxe
