/*
 * Collects row blocks either in one growing buffer of the batch's own, recorded by offset, or in a
 * caller's arena, recorded by pointer. It hands them to the grid in the order they were added.
 * moveTo empties the batch, and the next batch starts with the largest capacity seen as its first
 * room.
 */
#include "toolkit/PendingRows.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "platform/grid/RowCells.h"

namespace vxe {

namespace {

// Moves the memory to a block of `bytes` (std::realloc), keeping its
// content up to that size.
RowArena::Slab resized(RowArena::Slab memory, std::size_t bytes) {
  void* moved = std::realloc(memory.get(), bytes);
  if (!moved) throw std::bad_alloc();
  memory.release();
  return RowArena::Slab(static_cast<char*>(moved));
}

}  // namespace

void PendingRows::reserve(std::size_t bytes) {
  if (capacity_ - used_ >= bytes) return;
  constexpr std::size_t kFirstRoom = 16 * 1024;
  // Growth at least doubles. A first 200-byte row with nothing before it gets max(200, 0, 0,
  // 16384) = 16384 bytes.
  const std::size_t room = std::max({used_ + bytes, capacity_ * 2, lastCapacity_, kFirstRoom});
  blocks_ = resized(std::move(blocks_), room);
  capacity_ = room;
}

template <class Cells>
void PendingRows::addCells(Cells cells) {
  const std::size_t bytes = RowCells::blockSizeOf(cells);
  if (arena_) {
    // An empty row still takes one entry, nullptr here or Grid::kNoBlock below, so size() counts
    // every row.
    char* block = bytes == 0 ? nullptr : arena_->allocate(bytes);
    if (block) RowCells::writeBlock(block, cells);
    placed_.push_back(block);
    return;
  }
  if (bytes == 0) {
    starts_.push_back(Grid::kNoBlock);
    return;
  }
  reserve(bytes);
  RowCells::writeBlock(blocks_.get() + used_, cells);
  starts_.push_back(used_);
  used_ += bytes;
}

void PendingRows::add(std::span<const std::string> cells) { addCells(cells); }
void PendingRows::add(std::span<const std::string_view> cells) { addCells(cells); }

void PendingRows::moveTo(Grid& fg) {
  if (arena_) {
    fg.appendRowBlocks(placed_);
    placed_.clear();
    return;
  }
  // The room left over goes back to the system rather than to the grid.
  if (blocks_ && used_ < capacity_) blocks_ = used_ > 0 ? resized(std::move(blocks_), used_) : nullptr;
  lastCapacity_ = std::max(lastCapacity_, capacity_);
  fg.appendRowBlocks(std::move(blocks_), used_, starts_);
  blocks_ = nullptr;
  used_ = capacity_ = 0;
  starts_.clear();
}

}  // namespace vxe
