#pragma once
// How many cells of each width every column of the grid holds, kept up to
// date as cells come and go, so that fitting the columns (Grid::AutoSize)
// reads the widest width of each column instead of measuring every cell of
// a grid of millions of rows again after each retrieval or field map.
//
// Widths are those TextWidth.h gives (at most kMaxFittedWidth); empty cells
// are not counted, as they widen nothing.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace vxe {

class RowCells;

class WidthTally {
 public:
  // Columns are added (counting nothing) or dropped at the right.
  void setColumns(int count);
  // Forgets every cell; the columns stay.
  void clear();

  void addRow(const RowCells& row);
  void removeRow(const RowCells& row);
  void addCell(int col, std::string_view text, std::uint32_t times = 1);
  void removeCell(int col, std::string_view text);

  // The column at `from` moves to position `to`; those between shift by one.
  void moveColumn(int from, int to);
  // Column i becomes a copy of the present column from[i]; columns not
  // listed are dropped (a column listed twice is copied twice).
  void arrange(std::span<const int> from);
  // Column col counts nothing.
  void resetColumn(int col);
  // Adds the counts of another tally of as many columns.
  void merge(const WidthTally& other);

  // The width of the widest cell of the column, 0 when it holds none.
  int widest(int col) const { return columns_[static_cast<std::size_t>(col)].widest; }

 private:
  struct Column {
    std::vector<std::uint32_t> counts;  // counts[w]: cells of width w, w >= 1; empty until the first
    int widest = 0;
  };
  static void add(Column& column, int width, std::uint32_t times);
  static void remove(Column& column, int width);
  // Calls tally(col, width) for every non-empty cell of the row.
  template <class Tally>
  static void measure(const RowCells& row, Tally tally);

  std::vector<Column> columns_;
};

}  // namespace vxe
