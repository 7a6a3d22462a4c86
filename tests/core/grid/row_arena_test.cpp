// The arena the grid's rows live in: blocks stay where they were put and keep
// what was written into them, whether the arena prepares its slabs ahead or
// not, across slabs of every size, a block larger than the slab prepared for
// it, and arenas taken over by another.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/grid/RowArena.h"

namespace vxe {
namespace {

struct Block {
  char* at;
  std::size_t size;
  char fill;
};

// Blocks of many sizes: small rows by the thousand, and one larger than the
// slab an arena preparing ahead has ready by then.
std::vector<Block> fillArena(RowArena& arena, int seed) {
  std::vector<Block> blocks;
  for (int i = 0; i < 40000; ++i) {
    const std::size_t size = i == 19999 ? (12u << 20) + 3 : 40 + static_cast<std::size_t>((i * 7 + seed) % 400);
    char* at = arena.allocate(size);
    const char fill = static_cast<char>('a' + (i + seed) % 26);
    std::memset(at, fill, size);
    blocks.push_back({at, size, fill});
  }
  return blocks;
}

void expectIntact(const std::vector<Block>& blocks) {
  for (const Block& b : blocks) {
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(b.at) % 4, 0u);
    ASSERT_EQ(std::string(b.at, b.size), std::string(b.size, b.fill));
  }
}

TEST(RowArena, BlocksKeepTheirPlaceAndTextPreparedAheadOrNot) {
  RowArena plain;
  RowArena ahead(true);
  const std::vector<Block> plainBlocks = fillArena(plain, 1);
  const std::vector<Block> aheadBlocks = fillArena(ahead, 1);
  expectIntact(plainBlocks);
  expectIntact(aheadBlocks);
  // The slab being prepared is no block: it counts nowhere.
  EXPECT_EQ(ahead.liveBytes(), plain.liveBytes());

  // One arena takes over another's blocks, which stay put; both keep filling.
  RowArena other(true);
  const std::vector<Block> otherBlocks = fillArena(other, 2);
  const std::size_t live = ahead.liveBytes() + other.liveBytes();
  ahead.adopt(std::move(other));
  EXPECT_EQ(other.liveBytes(), 0u);
  EXPECT_EQ(ahead.liveBytes(), live);
  const std::vector<Block> later = fillArena(ahead, 3);
  expectIntact(aheadBlocks);
  expectIntact(otherBlocks);
  expectIntact(later);

  ahead.clear();
  EXPECT_EQ(ahead.liveBytes(), 0u);
  expectIntact(fillArena(ahead, 4));
}

}  // namespace
}  // namespace vxe
