/*
 * Builds and rewrites the packed block of one row. shapeOf measures the cells, dropping trailing
 * empty ones and choosing 16- or 32-bit offsets, and writeShaped lays out the count word, the
 * offsets and the text. buildBlock joins the two in the arena. setCell, truncate and moveCell
 * never edit a block in place except for a same-length overwrite: they rebuild the whole row
 * through a cellAt function that reads the old block, then hand the old block back through
 * replace. blockSizeOf and writeBlock produce the same layout, padded to a word, for memory that
 * an arena adopts later.
 */
#include "platform/grid/RowCells.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/RuntimeError.h"

namespace vxe {

namespace {

constexpr std::uint32_t kWide = 0x80000000u;

template <class Word>
void putWord(char* at, std::size_t value) {
  const auto v = static_cast<Word>(value);
  // memcpy rather than a typed store, because narrow offsets start at block + 4 + 2i and need not
  // be 4-byte aligned.
  std::memcpy(at, &v, sizeof v);
}

// The block of n cells, cellAt(i) giving the text of cell i: the cells it
// stores, their text and the width of its offsets. Trailing empty cells are
// not stored: they read as empty anyway.
struct BlockShape {
  std::size_t n = 0;
  std::size_t chars = 0;
  bool wide = false;
  // For example, narrow cells "ab", "" and "cde" take 4 + 2*3 + 5 = 15 bytes, which the arena pads
  // to 16.
  std::size_t bytes() const { return 4 + (wide ? 4 : 2) * n + chars; }
};

template <class CellAt>
BlockShape shapeOf(std::size_t n, CellAt cellAt) {
  while (n > 0 && cellAt(n - 1).empty()) --n;
  BlockShape shape;
  shape.n = n;
  for (std::size_t i = 0; i < n; ++i) shape.chars += cellAt(i).size();
  // Offsets are at most 32-bit; a row past 4 GB of text cannot be held.
  if (shape.chars > std::numeric_limits<std::uint32_t>::max() || n >= kWide) raise(err::Overflow);
  // Text of up to 65535 bytes keeps 16-bit offsets, since the last end offset equals chars; 70000
  // bytes needs 4 bytes per offset.
  shape.wide = shape.chars > std::numeric_limits<std::uint16_t>::max();
  return shape;
}

template <class CellAt>
void writeShaped(char* block, const BlockShape& shape, CellAt cellAt) {
  const std::size_t n = shape.n;
  putWord<std::uint32_t>(block, n | (shape.wide ? kWide : 0));
  char* offsets = block + 4;
  char* text = offsets + (shape.wide ? 4 : 2) * n;
  std::size_t end = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::string_view cell = cellAt(i);
    // An empty view's data pointer may be null, so the copy is skipped; the offset still records
    // the empty cell.
    if (!cell.empty()) std::memcpy(text + end, cell.data(), cell.size());
    end += cell.size();
    if (shape.wide) {
      putWord<std::uint32_t>(offsets + 4 * i, end);
    } else {
      putWord<std::uint16_t>(offsets + 2 * i, end);
    }
  }
}

// Builds the block in the arena; nullptr when every cell is empty.
template <class CellAt>
char* buildBlock(RowArena& arena, std::size_t n, CellAt cellAt) {
  const BlockShape shape = shapeOf(n, cellAt);
  // A row whose cells are all empty holds no block, and size() then reads 0.
  if (shape.n == 0) return nullptr;
  char* block = arena.allocate(shape.bytes());
  writeShaped(block, shape, cellAt);
  return block;
}

}  // namespace

RowCells RowCells::fromCells(RowArena& arena, std::span<const std::string_view> cells, int limit) {
  // A negative limit counts as 0, giving an empty row.
  const std::size_t n = std::min(cells.size(), static_cast<std::size_t>(std::max(limit, 0)));
  RowCells row;
  row.data_ = buildBlock(arena, n, [&](std::size_t i) { return cells[i]; });
  return row;
}

RowCells RowCells::fromCells(RowArena& arena, std::span<const std::string> cells, int limit) {
  const std::size_t n = std::min(cells.size(), static_cast<std::size_t>(std::max(limit, 0)));
  RowCells row;
  row.data_ = buildBlock(arena, n, [&](std::size_t i) { return std::string_view(cells[i]); });
  return row;
}

namespace {

template <class Cells>
std::size_t paddedBlockSize(Cells cells) {
  const BlockShape shape = shapeOf(cells.size(), [&](std::size_t i) { return std::string_view(cells[i]); });
  // Padded to a word, as the arena pads its blocks.
  return shape.n == 0 ? 0 : (shape.bytes() + 3) & ~std::size_t{3};
}

template <class Cells>
void writeCells(char* block, Cells cells) {
  const auto cellAt = [&](std::size_t i) { return std::string_view(cells[i]); };
  const BlockShape shape = shapeOf(cells.size(), cellAt);
  if (shape.n > 0) writeShaped(block, shape, cellAt);
}

}  // namespace

std::size_t RowCells::blockSizeOf(std::span<const std::string> cells) { return paddedBlockSize(cells); }
std::size_t RowCells::blockSizeOf(std::span<const std::string_view> cells) { return paddedBlockSize(cells); }
void RowCells::writeBlock(char* block, std::span<const std::string> cells) { writeCells(block, cells); }
void RowCells::writeBlock(char* block, std::span<const std::string_view> cells) { writeCells(block, cells); }

RowCells RowCells::fromTabText(RowArena& arena, std::string_view text, int limit) {
  // Rows arrive by the million; reuse one list of pieces per thread.
  thread_local std::vector<std::string_view> pieces;
  pieces.clear();
  const auto max = static_cast<std::size_t>(std::max(limit, 0));
  std::size_t start = 0;
  // With "a\tb\tc" and a limit of 2 the loop stops after "a" and "b". Text without a TAB gives one
  // piece, and empty text gives one empty piece, which builds no block.
  while (pieces.size() < max) {
    const std::size_t tab = text.find('\t', start);
    if (tab == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      break;
    }
    pieces.push_back(text.substr(start, tab - start));
    start = tab + 1;
  }
  return fromCells(arena, pieces, limit);
}

std::size_t RowCells::blockBytes() const noexcept {
  const std::size_t n = countWord() & kCountMask;
  // The last cell's end offset is the total text size. Every block built here holds at least one
  // cell, so n - 1 does not wrap.
  return 4 + (wide() ? 4 : 2) * n + endOf(n - 1);
}

void RowCells::replace(RowArena& arena, char* block) noexcept {
  release(arena);
  data_ = block;
}

void RowCells::release(RowArena& arena) noexcept {
  // The arena only counts the bytes as dead; the memory stays readable until the arena is cleared.
  if (data_) arena.release(blockBytes());
  data_ = nullptr;
}

void RowCells::moveTo(RowArena& arena) {
  if (!data_) return;
  const std::size_t bytes = blockBytes();
  char* block = arena.allocate(bytes);
  // Offsets are relative to the block, so a byte copy reads the same anywhere.
  std::memcpy(block, data_, bytes);
  data_ = block;
}

void RowCells::setCell(RowArena& arena, int index, std::string_view text) {
  const int n = size();
  if (index < n) {
    const std::string_view old = cell(index);
    if (old.size() == text.size()) {  // same length: overwrite in place
      // old.data() - data_ turns the const view back into a writable position in the same block.
      if (!text.empty()) std::memcpy(data_ + (old.data() - data_), text.data(), text.size());
      return;
    }
  } else if (text.empty()) {
    return;  // already reads as empty
  }
  // For example, with 2 stored cells and index 4, the new row has 5 cells. Emptying the last cell
  // lets shapeOf trim it, so the row shrinks.
  const auto count = static_cast<std::size_t>(std::max(n, index + 1));
  // The new block is built while the old one is still in place, because cellAt reads from it. Only
  // after the build does replace release the old block.
  replace(arena, buildBlock(arena, count, [&](std::size_t i) {
            return static_cast<int>(i) == index ? text : cell(static_cast<int>(i));
          }));
}

void RowCells::truncate(RowArena& arena, int count) {
  if (count >= size()) return;
  replace(arena, buildBlock(arena, static_cast<std::size_t>(std::max(count, 0)),
                            [&](std::size_t i) { return cell(static_cast<int>(i)); }));
}

void RowCells::moveCell(RowArena& arena, int from, int to) {
  const int n = size();
  if (from == to || (from >= n && to >= n)) return;  // only empty cells would move
  const auto count = static_cast<std::size_t>(std::max({n, from + 1, to + 1}));
  // Position i of the new row takes the old cell source(i).
  auto source = [&](int i) {
    // For from 1 and to 3, positions 0, 1, 2 and 3 take old cells 0, 2, 3 and 1.
    if (from < to) return (i < from || i > to) ? i : (i == to ? from : i + 1);
    return (i < to || i > from) ? i : (i == to ? from : i - 1);
  };
  replace(arena, buildBlock(arena, count, [&](std::size_t i) { return cell(source(static_cast<int>(i))); }));
}

}  // namespace vxe
