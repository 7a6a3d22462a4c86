/*
 * Every row's cells live in one arena, beside a running per-column tally of cell widths, per-row
 * formats, column settings and an ascending list of selected rows, and each edit keeps these in
 * step. Rows appended since the last count lie at or past untallied_ and are counted only by
 * tallyPending; edits that subtract widths either call it first or subtract only for rows before
 * untallied_, so no width is subtracted that was never added. Edits that free cell blocks end with
 * compactIfWasteful, and changes to rows, cells, formats or the selection end by telling the
 * listener, when one is set.
 */
#include "platform/grid/Grid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/RuntimeError.h"
#include "platform/grid/GridListener.h"
#include "platform/grid/GridNumbers.h"
#include "platform/parallel/ForEachRange.h"
#include "platform/parallel/MachineThreads.h"
#include "platform/parallel/StableSortSideBySide.h"
#include "platform/values/TextCase.h"

namespace vxe {

namespace {

// New index of column i when the column at `from` moves to `to`.
int movedIndex(int i, int from, int to) {
  // Moving from 1 to 3: index 1 becomes 3, 2 becomes 1, 3 becomes 2, and 0 and 4 stay, matching a
  // shift of the columns in between.
  if (i == from) return to;
  if (from < to && i > from && i <= to) return i - 1;
  if (to < from && i >= to && i < from) return i + 1;
  return i;
}

}  // namespace

// A new grid holds one row, the caption row, and no columns.
Grid::Grid() : rows_(1) {}

Grid::~Grid() = default;

// --- checks ---------------------------------------------------------------

void Grid::checkRow(int row) const {
  if (row < 0 || row >= Rows()) raise(err::InvalidRowValue);
}

void Grid::checkCol(int col) const {
  if (col < 0 || col >= Cols()) raise(err::InvalidColumnValue);
}

void Grid::compactIfWasteful() {
  // Edits leave dead blocks behind. Copying the live rows out once the dead
  // outweigh them keeps the grid within about twice its size, at a cost
  // spread thinly over the edits that made the waste.
  constexpr std::size_t kTolerated = 16u << 20;
  // With 20 MiB dead and 30 MiB live nothing happens; with 40 MiB dead and 30 MiB live the rows
  // are copied out. Below 16 MiB of dead blocks the grid never compacts.
  if (arena_.deadBytes() < kTolerated || arena_.deadBytes() < arena_.liveBytes()) return;
  RowArena fresh(true);
  // Every row hands its cells to the fresh arena before the old one is replaced, so no row keeps
  // pointing into the old arena's memory.
  for (RowData& row : rows_) row.cells.moveTo(fresh);
  arena_ = std::move(fresh);
}

void Grid::keepCurrentCellInside() {
  // With no rows or columns the upper bound is 0, so the current cell goes to 0 rather than -1.
  row_ = std::clamp(row_, 0, std::max(Rows() - 1, 0));
  col_ = std::clamp(col_, 0, std::max(Cols() - 1, 0));
}

// --- shape ----------------------------------------------------------------

void Grid::setRows(int count) {
  if (count < 0) raise(err::InvalidPropertyValue);
  // Counting every row first means the dropped rows below were counted, so subtracting their
  // widths matches what was added.
  tallyPending();
  const int old = Rows();
  if (count > old) {
    rows_.resize(static_cast<std::size_t>(count));
    // The new rows lie past untallied_, so their widths are counted later.
    if (listener_) listener_->gridRowsAppended(old, count - 1);
  } else if (count < old) {
    if (listener_) listener_->gridRowsAboutToBeRemoved(count, old - 1);
    for (std::size_t r = static_cast<std::size_t>(count); r < rows_.size(); ++r) {
      widths_.removeRow(rows_[r].cells);
      rows_[r].cells.release(arena_);
    }
    rows_.resize(static_cast<std::size_t>(count));
    // Every remaining row was counted above, so the mark moves to the new end.
    untallied_ = rows_.size();
    compactIfWasteful();
    // Because the selection is ascending, one lower_bound finds the first selected row that no
    // longer exists, and everything from there is cut.
    selected_.erase(std::lower_bound(selected_.begin(), selected_.end(), count), selected_.end());
    keepCurrentCellInside();
    if (listener_) listener_->gridRowsRemoved(count, old - 1);
  }
}

void Grid::setCols(int count) {
  if (count < 0) raise(err::InvalidPropertyValue);
  if (count == Cols()) return;
  tallyPending();
  if (count < Cols()) {
    for (RowData& row : rows_) {
      // Cells and formats at or beyond the new count go; growing leaves the rows as they are and
      // adds only column settings.
      row.cells.truncate(arena_, count);
      if (row.format) {
        // A row whose formats all lay in the dropped columns loses its format list entirely, so it
        // again carries none.
        std::erase_if(*row.format, [&](const CellFormat& f) { return f.col >= count; });
        if (row.format->empty()) row.format.reset();
      }
    }
  }
  columns_.resize(static_cast<std::size_t>(count));
  widths_.setColumns(count);
  keepCurrentCellInside();
  compactIfWasteful();
  if (listener_) listener_->gridReset();
}

void Grid::Clear() {
  // Each row drops its cells and formats before the arena's memory is cleared, so no row refers to
  // freed blocks.
  for (RowData& row : rows_) row = RowData{};
  arena_.clear();
  widths_.clear();
  // All rows are now empty and the tally is cleared, so every row counts as counted and no later
  // pass goes over them.
  untallied_ = rows_.size();
  for (ColumnData& column : columns_) column = ColumnData{};
  selected_.clear();
  if (listener_) listener_->gridReset();
}

// --- cells ----------------------------------------------------------------

std::string_view Grid::cellView(int row, int col) const {
  checkRow(row);
  checkCol(col);
  return rows_[static_cast<std::size_t>(row)].cells.cell(col);
}

void Grid::setTextMatrix(int row, int col, std::string_view text) {
  checkRow(row);
  checkCol(col);
  // The old cell's width must be in the tally before removeCell subtracts it.
  tallyPending();
  RowCells& cells = rows_[static_cast<std::size_t>(row)].cells;
  // The old width is subtracted before the cell is replaced, since afterwards its text is gone.
  widths_.removeCell(col, cells.cell(col));
  cells.setCell(arena_, col, text);
  widths_.addCell(col, text);
  compactIfWasteful();
  if (listener_) listener_->gridCellsChanged(row, col, row, col);
}

void Grid::setRowCells(int row, std::span<const std::string_view> cells) {
  checkRow(row);
  RowCells& stored = rows_[static_cast<std::size_t>(row)].cells;
  RowCells replacement = RowCells::fromCells(arena_, cells, Cols());  // before the old cells go: they may be its source
  // A row not yet counted is counted with the others later, as it is then.
  const bool counted = static_cast<std::size_t>(row) < untallied_;
  if (counted) widths_.removeRow(stored);
  stored.release(arena_);
  stored = std::move(replacement);
  if (counted) widths_.addRow(stored);
  compactIfWasteful();
  // With no columns there is no cell range to report.
  if (listener_ && Cols() > 0) listener_->gridCellsChanged(row, 0, row, Cols() - 1);
}

void Grid::appendRow(RowCells cells) {
  // The new row lies past untallied_; tallyPending counts it later.
  rows_.push_back(RowData{std::move(cells), nullptr});
  const int row = Rows() - 1;
  if (listener_) listener_->gridRowsAppended(row, row);
}

template <class BlockOf>
void Grid::appendRows(std::size_t count, BlockOf blockOf) {
  if (count == 0) return;
  const int first = Rows();
  for (std::size_t i = 0; i < count; ++i) {
    char* const block = blockOf(i);
    // A null block stands for a row of empty cells; a row with more cells than the grid has
    // columns is cut to fit.
    RowCells cells = block ? RowCells::atBlock(block) : RowCells();
    if (cells.size() > Cols()) cells.truncate(arena_, Cols());
    rows_.push_back(RowData{std::move(cells), nullptr});
  }
  if (listener_) listener_->gridRowsAppended(first, Rows() - 1);
}

void Grid::appendRowBlocks(RowArena::Slab blocks, std::size_t bytes, std::span<const std::size_t> starts) {
  char* const base = blocks.get();
  // The arena takes the slab over before the rows are made, so every row built from an offset into
  // it points into memory the grid holds.
  arena_.adopt(std::move(blocks), bytes);
  // starts holds offsets into the slab; kNoBlock becomes a null block, an empty row.
  appendRows(starts.size(), [&](std::size_t i) { return starts[i] == kNoBlock ? nullptr : base + starts[i]; });
}

void Grid::appendRowBlocks(std::span<char* const> blocks) {
  appendRows(blocks.size(), [&](std::size_t i) { return blocks[i]; });
}

void Grid::AddItem(std::string_view tabSeparatedCells) {
  // Cells are built in the grid's own arena, cut or padded to the column count.
  appendRow(RowCells::fromTabText(arena_, tabSeparatedCells, Cols()));
}

void Grid::AddItem(std::span<const std::string_view> cells) { appendRow(RowCells::fromCells(arena_, cells, Cols())); }

void Grid::AddItem(std::span<const std::string> cells) { appendRow(RowCells::fromCells(arena_, cells, Cols())); }

void Grid::RemoveItem(int row) {
  checkRow(row);
  // The listener hears while the row still exists, before anything changes.
  if (listener_) listener_->gridRowsAboutToBeRemoved(row, row);
  tallyPending();
  widths_.removeRow(rows_[static_cast<std::size_t>(row)].cells);
  rows_[static_cast<std::size_t>(row)].cells.release(arena_);
  rows_.erase(rows_.begin() + row);
  // tallyPending counted every row above, so after the erase all remaining rows are counted.
  untallied_ = rows_.size();
  compactIfWasteful();
  const auto at = std::lower_bound(selected_.begin(), selected_.end(), row);
  const auto after = (at != selected_.end() && *at == row) ? selected_.erase(at) : at;
  // Selected rows below the removed one move up with it: with {2, 5, 7} selected and row 5
  // removed, the selection becomes {2, 6}.
  for (auto it = after; it != selected_.end(); ++it) --*it;
  keepCurrentCellInside();
  if (listener_) listener_->gridRowsRemoved(row, row);
}

int Grid::compactRows(const std::vector<bool>& keep) {
  // Rows not yet counted leave no count behind; those kept stay to be
  // counted, after the counted rows kept.
  std::vector<int> newIndex(rows_.size(), -1);
  std::size_t kept = 0, keptCounted = 0;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (!keep[i]) {
      // Only counted rows have widths in the tally to subtract.
      if (i < untallied_) widths_.removeRow(rows_[i].cells);
      rows_[i].cells.release(arena_);
      continue;
    }
    if (i < untallied_) ++keptCounted;
    // Kept rows slide down in place, keeping their order, so the result stays in row order without
    // a second vector.
    if (kept != i) rows_[kept] = std::move(rows_[i]);
    newIndex[i] = static_cast<int>(kept++);
  }
  const int removed = static_cast<int>(rows_.size() - kept);
  // Nothing went, so the rows, tally, selection and listener are left alone.
  if (removed == 0) return 0;
  rows_.resize(kept);
  // Kept rows keep their order, so the counted ones still come first: with 10 rows, untallied_ at
  // 6 and rows 1 and 8 dropped, 8 rows stay and the first 5 are counted.
  untallied_ = keptCounted;
  std::vector<int> selected;
  for (int row : selected_)
    if (newIndex[static_cast<std::size_t>(row)] >= 0) selected.push_back(newIndex[static_cast<std::size_t>(row)]);
  selected_.swap(selected);
  keepCurrentCellInside();
  compactIfWasteful();
  if (listener_) listener_->gridReset();
  return removed;
}

int Grid::removeRows(const std::function<bool(int row)>& remove) {
  std::vector<bool> keep(rows_.size(), true);
  // Row 0, the caption row, is always kept; remove is asked about every data row before any goes,
  // so it sees the old grid.
  for (int row = 1; row < Rows(); ++row) keep[static_cast<std::size_t>(row)] = !remove(row);
  return compactRows(keep);
}

int Grid::removeRows(std::span<const int> rows) {
  // Every index is checked before a flag is set, so a bad index raises with the grid unchanged; a
  // repeated index just clears its flag again.
  for (int row : rows) checkRow(row);
  std::vector<bool> keep(rows_.size(), true);
  for (int row : rows) keep[static_cast<std::size_t>(row)] = false;
  return compactRows(keep);
}

// --- columns --------------------------------------------------------------

std::string Grid::ColKey(int col) const {
  checkCol(col);
  return columns_[static_cast<std::size_t>(col)].key;
}

void Grid::setColKey(int col, std::string key) {
  checkCol(col);
  columns_[static_cast<std::size_t>(col)].key = std::move(key);
}

int Grid::ColIndex(std::string_view key) const {
  for (std::size_t c = 0; c < columns_.size(); ++c)
    if (columns_[c].key == key) return static_cast<int>(c);
  return -1;
}

int Grid::ColDataType(int col) const {
  checkCol(col);
  return columns_[static_cast<std::size_t>(col)].dataType;
}

void Grid::setColDataType(int col, int type) {
  checkCol(col);
  columns_[static_cast<std::size_t>(col)].dataType = type;
}

std::string Grid::ColComboList(int col) const {
  checkCol(col);
  return columns_[static_cast<std::size_t>(col)].comboList;
}

void Grid::setColComboList(int col, std::string list) {
  checkCol(col);
  columns_[static_cast<std::size_t>(col)].comboList = std::move(list);
}

void Grid::setColPosition(int col, int position) {
  checkCol(col);
  checkCol(position);
  if (col == position) return;
  tallyPending();
  for (RowData& row : rows_) {
    // Each row's formats are renumbered with movedIndex so they follow their cells.
    row.cells.moveCell(arena_, col, position);
    if (row.format)
      for (CellFormat& f : *row.format) f.col = movedIndex(f.col, col, position);
  }
  widths_.moveColumn(col, position);
  const auto from = columns_.begin() + col;
  const auto to = columns_.begin() + position;
  if (col < position) {
    // Columns A B C D E with column 1 moved to 3 become A C D B E.
    std::rotate(from, from + 1, to + 1);
  } else {
    // Moving back, 3 to 1, rotates B into place: A B C D E becomes A D B C E.
    std::rotate(to, from, from + 1);
  }
  compactIfWasteful();
  if (listener_) listener_->gridReset();
}

void Grid::removeColumns(std::span<const int> cols) {
  for (int col : cols) checkCol(col);
  std::vector<bool> removed(static_cast<std::size_t>(Cols()), false);
  for (int col : cols) {
    // A column listed twice raises before anything changes.
    if (removed[static_cast<std::size_t>(col)]) raise(err::InvalidProcedureCall);
    removed[static_cast<std::size_t>(col)] = true;
  }
  // An empty list passes the checks and changes nothing.
  if (cols.empty()) return;
  // The columns that stay, rebuilt in one pass over the rows.
  std::vector<int> kept;
  for (int c = 0; c < Cols(); ++c)
    if (!removed[static_cast<std::size_t>(c)]) kept.push_back(c);
  // Keeping the remaining columns in their order drops the others in one rearrangement.
  arrangeColumns(kept);
}

void Grid::AutoSize(int first, int last, bool equal, int extra) {
  checkCol(first);
  checkCol(last);
  if (first > last) std::swap(first, last);
  tallyPending();
  int widest = 0;
  // With counted widths 4, 9 and 6 and extra 2, equal gives every column 11; otherwise they get 6,
  // 11 and 8.
  for (int c = first; c <= last; ++c) widest = std::max(widest, widths_.widest(c));
  for (int c = first; c <= last; ++c)
    columns_[static_cast<std::size_t>(c)].width = (equal ? widest : widths_.widest(c)) + extra;
  if (listener_) listener_->gridColumnWidthsChanged(first, last);
}

void Grid::tallyPending() {
  const std::size_t from = untallied_;
  const std::size_t to = rows_.size();
  // Nothing appended since the last count.
  if (from >= to) return;
  // A retrieval's million new rows are counted in ranges side by side, each
  // into a tally of its own; a few rows here and there, on this thread.
  constexpr std::size_t kRowsPerRange = 16384;
  // threadsFor decides how many ranges the new rows split into, at about 16384 rows each; one
  // range is counted here on this thread.
  const std::size_t ranges = threadsFor(to - from, kRowsPerRange);
  if (ranges == 1) {
    for (std::size_t r = from; r < to; ++r) widths_.addRow(rows_[r].cells);
  } else {
    std::vector<WidthTally> parts(ranges);
    // Each range fills only its own tally, so no two threads write the same memory; the tallies
    // are merged into widths_ afterwards on this thread.
    forEachRange(from, to, ranges, [&](std::size_t i, std::size_t begin, std::size_t end) {
      parts[i].setColumns(Cols());
      for (std::size_t r = begin; r < end; ++r) parts[i].addRow(rows_[r].cells);
    });
    for (const WidthTally& part : parts) widths_.merge(part);
  }
  untallied_ = to;
}

void Grid::reportProgress(std::size_t done, std::size_t total) const {
  // A call per row would cost more than the rows on a narrow grid.
  constexpr std::size_t kEvery = 4096;
  // Reports at 4096, 8192 and so on, and at the last row even when total is no multiple of 4096.
  if (progress_ && (done % kEvery == 0 || done == total)) progress_(done, total);
}

int Grid::colWidth(int col) const {
  checkCol(col);
  return columns_[static_cast<std::size_t>(col)].width;
}

// --- current cell, sort ---------------------------------------------------

void Grid::setRow(int row) {
  checkRow(row);
  row_ = row;
}

void Grid::setCol(int col) {
  checkCol(col);
  col_ = col;
}

void Grid::Sort(int setting) {
  using namespace sortset;
  if (setting != GenericAscending && setting != GenericDescending && setting != NumericAscending &&
      setting != StringAscending)
    raise(err::InvalidPropertyValue);
  // Sorting reads the current column, so it must exist.
  checkCol(col_);
  tallyPending();
  const std::size_t first = 1;  // the caption row stays on top
  // Fewer than two data rows leave nothing to reorder.
  if (rows_.size() < first + 2) return;

  // Each row's cell is taken out once, beside the row's index, and (but for
  // the string order) the number it reads as, NaN for a cell that is no
  // number, so that comparing two rows reads neither row's block. Sixteen
  // bytes a row: a million rows are sorted with two copies of the list.
  struct Keyed {
    const char* text;
    std::uint32_t size;
    std::uint32_t row;
    std::string_view cell() const { return {text, size}; }
  };
  // order is indexed from the first data row, while number is indexed by row number itself, its
  // entry for the caption row unused.
  std::vector<Keyed> order(rows_.size() - first);
  std::vector<double> number(setting == StringAscending ? 0 : rows_.size());
  // Each range writes only its own entries of order and number, so the ranges share nothing they
  // write.
  forEachRange(
      first, rows_.size(), threadsFor(order.size(), 16384), [&](std::size_t, std::size_t begin, std::size_t end) {
        for (std::size_t row = begin; row < end; ++row) {
          const std::string_view cell = rows_[row].cells.cell(col_);
          // Row indexes and cell sizes are held as 32-bit values to keep an entry at sixteen
          // bytes.
          order[row - first] = {cell.data(), static_cast<std::uint32_t>(cell.size()), static_cast<std::uint32_t>(row)};
          if (number.empty()) continue;
          const auto value = readGridNumber(cell);
          number[row] = value ? *value : std::nan("");
        }
      });

  if (setting == StringAscending) {
    // Plain string_view comparison: byte by byte, so uppercase letters sort before lowercase.
    stableSortSideBySide(order, [](const Keyed& a, const Keyed& b) { return a.cell() < b.cell(); });
  } else {
    const auto ascending = [&](const Keyed& a, const Keyed& b) {
      const double x = number[a.row], y = number[b.row];
      const bool aNumber = !std::isnan(x);
      const bool bNumber = !std::isnan(y);
      if (aNumber && bNumber) return x < y;
      if (aNumber != bNumber) return aNumber;  // numbers before texts
      // Under NumericAscending two texts compare equal, so the stable sort keeps their order.
      return setting != NumericAscending && compareNoCase(a.cell(), b.cell()) < 0;
    };
    if (setting == GenericDescending) {
      // Reversing the arguments reverses everything: texts come first, in reverse case-ignoring
      // order, then numbers from largest to smallest.
      stableSortSideBySide(order, [&](const Keyed& a, const Keyed& b) { return ascending(b, a); });
    } else {
      stableSortSideBySide(order, ascending);
    }
  }

  std::vector<RowData> sorted;
  sorted.reserve(rows_.size());
  std::vector<int> newIndex(rows_.size());
  for (std::size_t i = 0; i < first; ++i) {
    // The caption row keeps its place and index.
    sorted.push_back(std::move(rows_[i]));
    newIndex[i] = static_cast<int>(i);
  }
  for (const Keyed& keyed : order) {
    // newIndex records where each old row ends up, for the selection below.
    newIndex[keyed.row] = static_cast<int>(sorted.size());
    sorted.push_back(std::move(rows_[keyed.row]));
  }
  rows_.swap(sorted);
  // The selection follows its rows.
  for (int& row : selected_) row = newIndex[static_cast<std::size_t>(row)];
  // Rows move independently, so the remapped selection has to be sorted again to stay ascending.
  std::sort(selected_.begin(), selected_.end());
  if (listener_) listener_->gridReset();
}

// --- formatting -----------------------------------------------------------

void Grid::setCell(int setting, int row1, int col1, int row2, int col2, std::uint32_t value) {
  if (setting != cellprop::BackColor && setting != cellprop::FontBold) raise(err::InvalidPropertyValue);
  checkRow(row1);
  checkRow(row2);
  checkCol(col1);
  checkCol(col2);
  // Corners may come in either order; after the swaps the loops run from the smaller index to the
  // larger.
  if (row1 > row2) std::swap(row1, row2);
  if (col1 > col2) std::swap(col1, col2);
  for (int r = row1; r <= row2; ++r) {
    auto& format = rows_[static_cast<std::size_t>(r)].format;
    // A row gets a format list only when something is set on it.
    if (!format) format = std::make_unique<std::vector<CellFormat>>();
    for (int c = col1; c <= col2; ++c) {
      auto it = std::find_if(format->begin(), format->end(), [&](const CellFormat& f) { return f.col == c; });
      // A cell's format entry is made on first use, so each column appears at most once in a row's
      // list.
      if (it == format->end()) it = format->insert(format->end(), CellFormat{c});
      if (setting == cellprop::FontBold) {
        // Setting bold to 0 clears it; an entry that ends up neither bold nor coloured is dropped
        // below.
        it->bold = value != 0;
      } else {
        it->hasBackColor = true;
        it->backColor = value;
      }
    }
    // Entries that carry nothing are removed, and an empty list is freed, so unformatted rows
    // carry no list.
    std::erase_if(*format, [](const CellFormat& f) { return !f.bold && !f.hasBackColor; });
    if (format->empty()) format.reset();
  }
  if (listener_) listener_->gridCellsChanged(row1, col1, row2, col2);
}

const Grid::CellFormat* Grid::formatOf(int row, int col) const {
  checkRow(row);
  checkCol(col);
  const auto& format = rows_[static_cast<std::size_t>(row)].format;
  if (!format) return nullptr;
  // Lists hold only the formatted cells of a row, so a linear scan is short.
  for (const CellFormat& f : *format)
    if (f.col == col) return &f;
  return nullptr;
}

bool Grid::cellBold(int row, int col) const {
  const CellFormat* f = formatOf(row, col);
  return f && f->bold;
}

std::optional<std::uint32_t> Grid::cellBackColor(int row, int col) const {
  const CellFormat* f = formatOf(row, col);
  if (!f || !f->hasBackColor) return std::nullopt;
  return f->backColor;
}

// --- selection ------------------------------------------------------------

int Grid::SelectedRow(int i) const {
  // i counts through the ascending selection, not row numbers.
  if (i < 0 || i >= SelectedRows()) raise(err::SubscriptOutOfRange);
  return selected_[static_cast<std::size_t>(i)];
}

void Grid::setSelectedRows(std::span<const int> rows) {
  for (int row : rows) checkRow(row);
  selected_.assign(rows.begin(), rows.end());
  std::sort(selected_.begin(), selected_.end());
  // Sorting then removing adjacent repeats keeps the list ascending with each row once.
  selected_.erase(std::unique(selected_.begin(), selected_.end()), selected_.end());
  if (listener_) listener_->gridSelectionChanged();
}

void Grid::setRowSelected(int row, bool selected) {
  checkRow(row);
  // lower_bound gives both the place to test for the row and the place that keeps the list
  // ascending when inserting.
  const auto at = std::lower_bound(selected_.begin(), selected_.end(), row);
  const bool present = at != selected_.end() && *at == row;
  // Setting a row to the state it already has notifies no one.
  if (selected == present) return;
  if (selected) {
    selected_.insert(at, row);
  } else {
    selected_.erase(at);
  }
  if (listener_) listener_->gridSelectionChanged();
}

bool Grid::isRowSelected(int row) const {
  checkRow(row);
  return std::binary_search(selected_.begin(), selected_.end(), row);
}

// --- drawing --------------------------------------------------------------

void Grid::setRedraw(bool on) {
  // Only a real change reaches the listener.
  if (on == redraw_) return;
  redraw_ = on;
  if (listener_) listener_->gridRedrawChanged(on);
}

void Grid::Refresh() {
  // An empty grid has no cell range to report.
  if (listener_ && Rows() > 0 && Cols() > 0) listener_->gridCellsChanged(0, 0, Rows() - 1, Cols() - 1);
}

void Grid::showFirstCell() {
  if (listener_) listener_->gridShowFirstCell();
}

}  // namespace vxe
