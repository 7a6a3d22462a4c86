#pragma once
// The cells of one grid row in a single heap block.
//
// A company can yield millions of rows of dozens of cells, so a row is one
// allocation, never one object per cell: a count n, the n end offsets of the
// cells, then the cell texts back to back (UTF-8, no terminators).
//
//   [uint32 n][uint32 end[0]] ... [uint32 end[n-1]][text of cell 0][text of cell 1]...
//
// A row may hold fewer cells than the grid has columns; the missing cells at
// the end read as empty, so adding columns costs nothing per row. An empty
// row holds no block at all.

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>

namespace vxe {

class RowCells {
 public:
  RowCells() = default;

  // The first `limit` cells of the list (cells beyond it are dropped).
  static RowCells fromCells(std::span<const std::string_view> cells, int limit);
  // The text split at each TAB into cells; pieces beyond `limit` are dropped.
  static RowCells fromTabText(std::string_view text, int limit);

  // Number of cells stored; cells from here on read as empty.
  int size() const noexcept { return data_ ? static_cast<int>(header(0)) : 0; }

  std::string_view cell(int index) const noexcept {
    if (index >= size()) return {};
    const std::uint32_t begin = index == 0 ? 0 : header(static_cast<std::size_t>(index));
    const std::uint32_t end = header(static_cast<std::size_t>(index) + 1);
    return {textStart() + begin, end - begin};
  }

  // The texts of the first `count` stored cells as one run of bytes, for
  // writers that scan a whole row at once.
  std::string_view textOfFirst(int count) const noexcept {
    count = count < size() ? count : size();
    if (count <= 0) return {};
    return {textStart(), header(static_cast<std::size_t>(count))};
  }

  // Sets one cell; the row grows with empty cells when index is past its end.
  void setCell(int index, std::string_view text);
  // Keeps the first `count` cells.
  void truncate(int count);
  // Moves the cell at `from` to position `to`; the cells between shift by one.
  void moveCell(int from, int to);

 private:
  std::uint32_t header(std::size_t i) const noexcept {
    std::uint32_t v;
    std::memcpy(&v, data_.get() + i * sizeof(std::uint32_t), sizeof v);
    return v;
  }
  const char* textStart() const noexcept { return data_.get() + (header(0) + 1) * sizeof(std::uint32_t); }

  std::unique_ptr<char[]> data_;
};

}  // namespace vxe
