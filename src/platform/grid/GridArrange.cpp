#include <vector>

#include "platform/RuntimeError.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridListener.h"

namespace vxe {

void Grid::arrangeColumns(std::span<const int> from, std::span<const std::optional<std::string>> fill) {
  // New index of each present column, -1 when it is dropped.
  std::vector<int> to(columns_.size(), -1);
  for (std::size_t i = 0; i < from.size(); ++i) {
    checkCol(from[i]);
    int& target = to[static_cast<std::size_t>(from[i])];
    if (target >= 0) raise(err::InvalidProcedureCall);
    target = static_cast<int>(i);
  }
  auto fillOf = [&](std::size_t i) -> const std::optional<std::string>& {
    static const std::optional<std::string> none;
    return i < fill.size() ? fill[i] : none;
  };

  const std::size_t count = from.size();
  std::vector<std::string_view> cells(count);
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    RowData& row = rows_[r];
    for (std::size_t i = 0; i < count; ++i) {
      const std::optional<std::string>& text = fillOf(i);
      cells[i] = (r > 0 && text) ? std::string_view(*text) : row.cells.cell(from[i]);
    }
    // The old block stays readable until the new one is built.
    RowCells rebuilt = RowCells::fromCells(arena_, cells, static_cast<int>(count));
    row.cells.release(arena_);
    row.cells = std::move(rebuilt);
    if (row.format) {
      std::erase_if(*row.format, [&](CellFormat& f) {
        f.col = to[static_cast<std::size_t>(f.col)];
        return f.col < 0;
      });
      if (row.format->empty()) row.format.reset();
    }
    reportProgress(r + 1, rows_.size());
  }

  std::vector<ColumnData> columns;
  columns.reserve(count);
  for (const int c : from) columns.push_back(columns_[static_cast<std::size_t>(c)]);
  columns_ = std::move(columns);
  keepCurrentCellInside();
  compactIfWasteful();
  if (listener_) listener_->gridReset();
}

}  // namespace vxe
