#pragma once
// The memory the grid's rows live in.
//
// Filling a grid of a million rows one heap allocation per row spent most of
// its time in the allocator and in page faults for fresh memory. Row blocks
// therefore come from large slabs handed out front to back (on Linux backed
// by huge pages where the system offers them). A block that is replaced or
// dropped is only counted as dead here; the grid copies its live rows into a
// fresh arena once the dead bytes outweigh the live ones (see
// Grid::compactIfWasteful), so edits never make the grid grow without bound.
//
// The system hands out fresh memory zeroed, page by page, as it is first
// written; for a grid of hundreds of megabytes that took the filling thread
// longer than building the rows. An arena that prepares ahead therefore has
// each next large slab allocated and touched on another thread while the
// current one fills.

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/parallel/ComputedAhead.h"

namespace vxe {

class RowArena {
 public:
  explicit RowArena(bool prepareAhead = false) : prepareAhead_(prepareAhead) {}
  RowArena(RowArena&&) noexcept = default;
  RowArena& operator=(RowArena&&) noexcept = default;
  RowArena(const RowArena&) = delete;
  RowArena& operator=(const RowArena&) = delete;

  // A block of bytes aligned for 32-bit words, valid until the arena is
  // cleared or destroyed.
  char* allocate(std::size_t bytes);
  // Counts a block that is no longer used.
  void release(std::size_t bytes) noexcept { dead_ += (bytes + 3) & ~std::size_t{3}; }
  // Frees every block.
  void clear() noexcept;
  // Takes over every block of other, which is left empty; the blocks keep
  // their addresses. Arenas filled side by side become one this way.
  void adopt(RowArena&& other);

  // Memory from std::malloc, freed with std::free: a slab, or rows built
  // away from the grid and handed over whole.
  struct FreeSlab {
    void operator()(char* memory) const noexcept;
  };
  using Slab = std::unique_ptr<char, FreeSlab>;
  // Takes over `bytes` of memory filled with blocks as allocate lays them
  // out (each padded to a 32-bit word); they count as handed out.
  void adopt(Slab memory, std::size_t bytes);

  std::size_t liveBytes() const noexcept { return used_ - dead_; }
  std::size_t deadBytes() const noexcept { return dead_; }

 private:
  // A slab of at least `size` bytes: the prepared one when it is large
  // enough (size then tells its size), else a new one.
  Slab takeSlab(std::size_t& size);
  void prepareNext();

  std::vector<Slab> slabs_;
  char* next_ = nullptr;
  char* end_ = nullptr;
  std::size_t used_ = 0;  // bytes handed out, including the unused tails of full slabs
  std::size_t dead_ = 0;
  std::size_t nextSlabSize_ = 64 * 1024;
  bool prepareAhead_ = false;
  ComputedAhead<Slab> prepared_;  // the next slab, made ready on another thread
  std::size_t preparedSize_ = 0;
};

}  // namespace vxe
