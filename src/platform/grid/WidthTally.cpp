#include "platform/grid/WidthTally.h"

#include <algorithm>

#include "platform/grid/RowCells.h"
#include "platform/grid/TextWidth.h"

namespace vxe {

void WidthTally::setColumns(int count) { columns_.resize(static_cast<std::size_t>(std::max(count, 0))); }

void WidthTally::clear() {
  for (Column& column : columns_) column = Column{};
}

inline void WidthTally::add(Column& column, int width, std::uint32_t times) {
  // Every width a column can have has its count from the first cell on: the
  // million rows of a retrieval are counted without a check of the size.
  if (column.counts.empty()) column.counts.assign(kMaxFittedWidth + 1, 0);
  column.counts[static_cast<std::size_t>(width)] += times;
  column.widest = std::max(column.widest, width);
}

void WidthTally::remove(Column& column, int width) {
  const auto w = static_cast<std::size_t>(width);
  // A cell that was never counted cannot be taken away: the tally and the
  // grid would disagree, and the widths must never come out too narrow.
  if (column.counts.empty() || column.counts[w] == 0) return;
  if (--column.counts[w] != 0 || width != column.widest) return;
  while (column.widest > 0 && column.counts[static_cast<std::size_t>(column.widest)] == 0) --column.widest;
}

template <class Tally>
void WidthTally::measure(const RowCells& row, Tally tally) {
  const int n = row.size();
  if (n == 0) return;
  // A row of one-byte characters on one line each (most rows): a cell's
  // width is its length, and one scan of the row's text tells.
  const std::string_view text = row.textOfFirst(n);
  if (text.size() <= kMaxMeasuredBytes && isPlainText(text)) {
    row.forEachCellSize([&](int col, std::size_t bytes) {
      if (bytes > 0) tally(col, static_cast<int>(std::min<std::size_t>(bytes, kMaxFittedWidth)));
    });
    return;
  }
  for (int c = 0; c < n; ++c) {
    const std::string_view cell = row.cell(c);
    if (cell.empty()) continue;
    if (const int width = cellWidth(cell, false); width > 0) tally(c, width);
  }
}

void WidthTally::addRow(const RowCells& row) {
  measure(row, [this](int col, int width) { add(columns_[static_cast<std::size_t>(col)], width, 1); });
}

void WidthTally::removeRow(const RowCells& row) {
  measure(row, [this](int col, int width) { remove(columns_[static_cast<std::size_t>(col)], width); });
}

void WidthTally::addCell(int col, std::string_view text, std::uint32_t times) {
  if (text.empty() || times == 0) return;
  if (const int width = cellWidth(text, false); width > 0) add(columns_[static_cast<std::size_t>(col)], width, times);
}

void WidthTally::removeCell(int col, std::string_view text) {
  if (text.empty()) return;
  if (const int width = cellWidth(text, false); width > 0) remove(columns_[static_cast<std::size_t>(col)], width);
}

void WidthTally::moveColumn(int from, int to) {
  const auto at = columns_.begin();
  if (from < to) {
    std::rotate(at + from, at + from + 1, at + to + 1);
  } else if (to < from) {
    std::rotate(at + to, at + from, at + from + 1);
  }
}

void WidthTally::arrange(std::span<const int> from) {
  std::vector<Column> columns;
  columns.reserve(from.size());
  for (const int c : from) columns.push_back(columns_[static_cast<std::size_t>(c)]);
  columns_ = std::move(columns);
}

void WidthTally::resetColumn(int col) { columns_[static_cast<std::size_t>(col)] = Column{}; }

void WidthTally::merge(const WidthTally& other) {
  for (std::size_t c = 0; c < columns_.size() && c < other.columns_.size(); ++c) {
    const std::vector<std::uint32_t>& counts = other.columns_[c].counts;
    for (std::size_t w = 1; w < counts.size(); ++w)
      if (counts[w] != 0) add(columns_[c], static_cast<int>(w), counts[w]);
  }
}

}  // namespace vxe
