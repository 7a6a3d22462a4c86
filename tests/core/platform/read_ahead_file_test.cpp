#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "platform/files/ReadAheadFile.h"
#include "support/TestSupport.h"

namespace vxe {
namespace {

// Whatever the caller leaves unused comes back in front of the next
// stretch, and every text is the file's bytes at the offset it names, up
// to the end of the file.
TEST(ReadAheadFile, EveryTextIsTheFileAtItsOffsetWhateverTheCallerLeavesUnused) {
  std::string bytes;
  for (int i = 0; bytes.size() < 1000; ++i) bytes += "<r" + std::to_string(i) + "/>";
  vxe::test::ScratchDir dir;
  const std::string path = dir.file("file");
  vxe::test::writeFileBytes(path, bytes);

  struct Case {
    const char* what;
    std::size_t stretch;
    std::size_t (*unused)(std::size_t textSize, int step);
  } const cases[] = {
      {"everything used", 64, [](std::size_t, int) -> std::size_t { return 0; }},
      {"a few bytes left", 64, [](std::size_t size, int) { return std::min<std::size_t>(size, 5); }},
      {"nothing used for a while", 16,
       [](std::size_t size, int step) { return step % 7 == 6 ? std::size_t{0} : size; }},
      {"more than a stretch left", 8, [](std::size_t size, int step) { return step < 20 ? size : size / 2; }},
      {"a stretch longer than the file", 4096, [](std::size_t, int) -> std::size_t { return 0; }},
  };
  for (const Case& c : cases) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    {
      ReadAheadFile file(fd, c.stretch);
      std::size_t unused = 0;
      std::uint64_t reached = 0;
      for (int step = 0; step < 10000; ++step) {
        const std::string_view text = file.next(unused);
        ASSERT_LE(file.offset() + text.size(), bytes.size()) << c.what;
        ASSERT_EQ(text, std::string_view(bytes).substr(file.offset(), text.size())) << c.what << ", step " << step;
        reached = file.offset() + text.size();
        if (file.atEnd()) break;
        unused = c.unused(text.size(), step);
      }
      EXPECT_TRUE(file.atEnd()) << c.what;
      EXPECT_EQ(reached, bytes.size()) << c.what;
    }
    ::close(fd);
  }
}

// The check sees every byte once, in order, where it stands (a stretch
// longer than the blocks it is checked in, a block at a time), the last
// block told so; what it refuses first comes with the text that ends with
// it.
TEST(ReadAheadFile, TheCheckSeesEachByteOnceAndItsFaultComesWithIt) {
  std::string bytes;
  for (int i = 0; bytes.size() < 1'500'000; ++i) bytes += "<r" + std::to_string(i) + "/>";
  bytes[900'000] = '!';
  bytes[900'007] = '!';
  vxe::test::ScratchDir dir;
  const std::string path = dir.file("file");
  vxe::test::writeFileBytes(path, bytes);
  const int fd = ::open(path.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  std::string seen;
  bool lastSeen = false;
  {
    ReadAheadFile file(fd, 600'000, [&](std::string_view stretch, std::uint64_t offset, bool last) {
      EXPECT_EQ(offset, seen.size());
      EXPECT_FALSE(lastSeen);
      seen += stretch;
      lastSeen = last;
      std::optional<ReadFault> fault;
      if (const std::size_t at = stretch.find('!'); at != std::string_view::npos) fault = ReadFault{offset + at, "!"};
      return fault;
    });
    std::optional<ReadFault> found;
    for (std::size_t unused = 0;;) {
      const std::string_view text = file.next(unused);
      if (file.fault()) {
        found = file.fault();
        EXPECT_EQ(text.substr(found->offset - file.offset(), 1), "!");
      }
      if (file.atEnd()) break;
      unused = 3;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(found->offset, 900'000u);
  }
  ::close(fd);
  EXPECT_TRUE(seen == bytes) << "each byte seen once, in order";
  EXPECT_TRUE(lastSeen);
}

}  // namespace
}  // namespace vxe
