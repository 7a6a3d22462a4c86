#include "platform/grid/RowArena.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace vxe {

namespace {

constexpr std::size_t kWordAlign = 4;
constexpr std::size_t kLargestSlab = 64u << 20;
constexpr std::size_t kHugePage = 2u << 20;

char* allocateSlab(std::size_t size) {
#ifdef __linux__
  if (size >= kHugePage) {
    // Huge pages turn the page faults of a large grid from hundreds of
    // thousands into hundreds.
    if (void* memory = std::aligned_alloc(kHugePage, size)) {
      ::madvise(memory, size, MADV_HUGEPAGE);
      return static_cast<char*>(memory);
    }
    throw std::bad_alloc();
  }
#endif
  if (void* memory = std::malloc(size)) return static_cast<char*>(memory);
  throw std::bad_alloc();
}

// Writes a byte to every page, so the system provides (and zeroes) them now.
void touchPages(char* memory, std::size_t size) {
  constexpr std::size_t kPage = 4096;
  volatile char* bytes = memory;
  for (std::size_t i = 0; i < size; i += kPage) bytes[i] = 0;
}

}  // namespace

void RowArena::FreeSlab::operator()(char* memory) const noexcept { std::free(memory); }

char* RowArena::allocate(std::size_t bytes) {
  bytes = (bytes + kWordAlign - 1) & ~(kWordAlign - 1);
  if (static_cast<std::size_t>(end_ - next_) < bytes) {
    std::size_t size = std::max(nextSlabSize_, bytes);
    if (size >= kHugePage) size = (size + kHugePage - 1) & ~(kHugePage - 1);
    slabs_.push_back(takeSlab(size));
    // The tail of the slab left behind is never used.
    const auto tail = static_cast<std::size_t>(end_ - next_);
    used_ += tail;
    dead_ += tail;
    next_ = slabs_.back().get();
    end_ = next_ + size;
    nextSlabSize_ = std::min(size * 2, kLargestSlab);
    if (prepareAhead_ && nextSlabSize_ >= kHugePage) prepareNext();
  }
  char* block = next_;
  next_ += bytes;
  used_ += bytes;
  return block;
}

RowArena::Slab RowArena::takeSlab(std::size_t& size) {
  if (prepared_.valid()) {
    try {
      Slab slab = prepared_.get();
      if (preparedSize_ >= size) {
        size = preparedSize_;
        return slab;
      }
    } catch (const std::bad_alloc&) {
      // Preparing found no memory; asking again, for what is needed now, tells.
    }
  }
  return Slab(allocateSlab(size));
}

void RowArena::prepareNext() {
  preparedSize_ = nextSlabSize_;
  prepared_ = ComputedAhead<Slab>([size = preparedSize_] {
    Slab slab(allocateSlab(size));
    touchPages(slab.get(), size);
    return slab;
  });
}

void RowArena::adopt(RowArena&& other) {
  slabs_.reserve(slabs_.size() + other.slabs_.size());
  for (Slab& slab : other.slabs_) slabs_.push_back(std::move(slab));
  // Blocks keep coming from this arena's own slab; the rest of the other's
  // last slab is never used.
  const auto tail = static_cast<std::size_t>(other.end_ - other.next_);
  used_ += other.used_ + tail;
  dead_ += other.dead_ + tail;
  other.clear();
}

void RowArena::adopt(Slab memory, std::size_t bytes) {
  if (!memory) return;
  slabs_.push_back(std::move(memory));
  used_ += bytes;
}

void RowArena::clear() noexcept {
  prepared_ = {};
  slabs_.clear();
  next_ = end_ = nullptr;
  used_ = dead_ = 0;
  nextSlabSize_ = 64 * 1024;
}

}  // namespace vxe
