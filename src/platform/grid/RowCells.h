#pragma once
// The cells of one grid row in a single block of the grid's RowArena.
//
// A company can yield millions of rows of dozens of cells, so a row is one
// block, never one object per cell: a count n, the n end offsets of the
// cells, then the cell texts back to back (UTF-8, no terminators).
//
//   [uint32 n | wide][end[0]] ... [end[n-1]][text of cell 0][text of cell 1]...
//
// The offsets take 16 bits when the row's text fits in 64 KB, as nearly every
// row's does, and 32 bits (the top bit of the count word set) otherwise.
//
// A row may hold fewer cells than the grid has columns; the missing cells at
// the end read as empty, so adding columns costs nothing per row. An empty
// row holds no block at all. A change builds a new block and releases the
// old one to the arena.

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "platform/grid/RowArena.h"

namespace vxe {

class RowCells {
 public:
  RowCells() = default;
  RowCells(RowCells&& other) noexcept : data_(other.data_) { other.data_ = nullptr; }
  RowCells& operator=(RowCells&& other) noexcept {
    data_ = other.data_;
    other.data_ = nullptr;
    return *this;
  }
  RowCells(const RowCells&) = delete;
  RowCells& operator=(const RowCells&) = delete;

  // The first `limit` cells of the list (cells beyond it are dropped).
  static RowCells fromCells(RowArena& arena, std::span<const std::string_view> cells, int limit);
  static RowCells fromCells(RowArena& arena, std::span<const std::string> cells, int limit);
  // For rows built away from the grid, in memory the grid's arena later
  // takes over (RowArena::adopt): the bytes the block of the cells takes,
  // padded to a 32-bit word (0 for a row of empty cells, which has none),
  // and that block written at `block` (word-aligned, that many bytes).
  static std::size_t blockSizeOf(std::span<const std::string> cells);
  static std::size_t blockSizeOf(std::span<const std::string_view> cells);
  static void writeBlock(char* block, std::span<const std::string> cells);
  static void writeBlock(char* block, std::span<const std::string_view> cells);
  // The row whose block writeBlock wrote at `block`, once an arena holds it.
  static RowCells atBlock(char* block) noexcept {
    RowCells row;
    row.data_ = block;
    return row;
  }
  // The text split at each TAB into cells; pieces beyond `limit` are dropped.
  static RowCells fromTabText(RowArena& arena, std::string_view text, int limit);

  // Number of cells stored; cells from here on read as empty.
  int size() const noexcept { return data_ ? static_cast<int>(countWord() & kCountMask) : 0; }

  std::string_view cell(int index) const noexcept {
    if (index >= size()) return {};
    const auto i = static_cast<std::size_t>(index);
    const std::size_t begin = i == 0 ? 0 : endOf(i - 1);
    return {textStart() + begin, endOf(i) - begin};
  }

  // The texts of the first `count` stored cells as one run of bytes, for
  // writers that scan a whole row at once.
  std::string_view textOfFirst(int count) const noexcept {
    count = count < size() ? count : size();
    if (count <= 0) return {};
    return {textStart(), endOf(static_cast<std::size_t>(count) - 1)};
  }

  // Calls f(index, bytes) for every stored cell in order, reading the
  // offsets alone: measuring the cells of a million rows cell by cell cost
  // more than the measuring.
  template <class F>
  void forEachCellSize(F f) const noexcept {
    const std::size_t n = static_cast<std::size_t>(size());
    const bool isWide = n > 0 && wide();
    std::size_t begin = 0;
    for (std::size_t i = 0; i < n; ++i) {
      std::size_t end;
      if (isWide) {
        std::uint32_t v;
        std::memcpy(&v, data_ + 4 + 4 * i, sizeof v);
        end = v;
      } else {
        std::uint16_t v;
        std::memcpy(&v, data_ + 4 + 2 * i, sizeof v);
        end = v;
      }
      f(static_cast<int>(i), end - begin);
      begin = end;
    }
  }

  // Sets one cell; the row grows with empty cells when index is past its end.
  void setCell(RowArena& arena, int index, std::string_view text);
  // Keeps the first `count` cells.
  void truncate(RowArena& arena, int count);
  // Moves the cell at `from` to position `to`; the cells between shift by one.
  void moveCell(RowArena& arena, int from, int to);
  // Gives the block back to the arena; the row is empty afterwards.
  void release(RowArena& arena) noexcept;
  // Copies the block into another arena (the grid's compaction).
  void moveTo(RowArena& arena);

 private:
  static constexpr std::uint32_t kWide = 0x80000000u;
  static constexpr std::uint32_t kCountMask = 0x7FFFFFFFu;

  std::size_t blockBytes() const noexcept;
  std::uint32_t countWord() const noexcept {
    std::uint32_t v;
    std::memcpy(&v, data_, sizeof v);
    return v;
  }
  bool wide() const noexcept { return (countWord() & kWide) != 0; }
  // End offset of cell i within the text.
  std::size_t endOf(std::size_t i) const noexcept {
    if (wide()) {
      std::uint32_t v;
      std::memcpy(&v, data_ + 4 + 4 * i, sizeof v);
      return v;
    }
    std::uint16_t v;
    std::memcpy(&v, data_ + 4 + 2 * i, sizeof v);
    return v;
  }
  const char* textStart() const noexcept { return data_ + 4 + (wide() ? 4 : 2) * (countWord() & kCountMask); }
  // Replaces the block by a new one, releasing the old.
  void replace(RowArena& arena, char* block) noexcept;

  char* data_ = nullptr;
};

}  // namespace vxe
