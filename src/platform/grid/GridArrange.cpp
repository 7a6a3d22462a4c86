#include <algorithm>
#include <atomic>
#include <functional>
#include <vector>

#include "platform/RuntimeError.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridListener.h"
#include "platform/parallel/ForEachPiece.h"
#include "platform/parallel/MachineThreads.h"

namespace vxe {
namespace {

constexpr std::size_t kRowsPerPiece = 4096;

using BuildRows = std::function<void(RowArena& arena, std::size_t begin, std::size_t end)>;

// Runs build over the rows 0..rows in pieces, on this thread and on
// threads borrowed for the call (fewer for a small grid), each thread into
// an arena of its own; returns the arenas as one. A million rows rebuilt
// one after the other kept the user waiting seconds. Only this thread tells
// `report` how many rows are through, at every multiple of kRowsPerPiece
// and at the last, so a window showing it stays painted. A failure skips
// the pieces not yet begun and is raised here once every thread has stopped.
RowArena buildInPieces(std::size_t rows, const BuildRows& build, const std::function<void(std::size_t)>& report) {
  const std::size_t pieces = (rows + kRowsPerPiece - 1) / kRowsPerPiece;
  const std::size_t threads = threadsFor(pieces, 1);
  std::vector<RowArena> arenas(threads);
  std::atomic<std::size_t> rowsDone{0};
  std::size_t told = 0;
  auto tellUpTo = [&](std::size_t done) {
    while (told + kRowsPerPiece <= done) report(told += kRowsPerPiece);
  };
  forEachPiece(pieces, threads, [&](std::size_t piece, std::size_t worker) {
    const std::size_t begin = piece * kRowsPerPiece;
    const std::size_t end = std::min(rows, begin + kRowsPerPiece);
    build(arenas[worker], begin, end);
    rowsDone += end - begin;
    if (worker == 0) tellUpTo(rowsDone);
  });
  tellUpTo(rows);
  if (rows > 0 && told != rows) report(rows);
  // The grid goes on filling the arena it gets, as the arena it had did.
  RowArena result(true);
  for (RowArena& arena : arenas) result.adopt(std::move(arena));
  return result;
}

}  // namespace

void Grid::arrangeColumns(std::span<const int> from, std::span<const std::optional<std::string>> fill) {
  // The counts move with their columns; rows not yet counted are counted
  // later as they are then. A filled column is counted anew below, over
  // every row, so every row must be counted first.
  if (!fill.empty()) tallyPending();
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

  // Every row is rebuilt, so the rows go to fresh arenas and the old one is
  // dropped whole afterwards: nothing is left behind to compact. Until then
  // the old rows stay as they were, for whoever reads the grid meanwhile
  // (the window paints while the work goes on), and a failure leaves them.
  const std::size_t count = from.size();
  std::vector<RowCells> rebuilt(rows_.size());
  auto rebuild = [&](RowArena& arena, std::size_t begin, std::size_t end) {
    std::vector<std::string_view> cells(count);
    for (std::size_t r = begin; r < end; ++r) {
      const RowCells& row = rows_[r].cells;
      for (std::size_t i = 0; i < count; ++i) {
        const std::optional<std::string>& text = fillOf(i);
        cells[i] = (r > 0 && text) ? std::string_view(*text) : row.cell(from[i]);
      }
      rebuilt[r] = RowCells::fromCells(arena, cells, static_cast<int>(count));
    }
  };
  RowArena arena =
      buildInPieces(rows_.size(), rebuild, [this](std::size_t done) { reportProgress(done, rows_.size()); });
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    RowData& row = rows_[r];
    row.cells = std::move(rebuilt[r]);
    if (!row.format) continue;
    std::erase_if(*row.format, [&](CellFormat& f) {
      f.col = to[static_cast<std::size_t>(f.col)];
      return f.col < 0;
    });
    if (row.format->empty()) row.format.reset();
  }
  arena_ = std::move(arena);

  std::vector<ColumnData> columns;
  columns.reserve(count);
  for (const int c : from) columns.push_back(columns_[static_cast<std::size_t>(c)]);
  columns_ = std::move(columns);
  // A filled column holds its caption and the fill text in every data row.
  widths_.arrange(from);
  for (std::size_t i = 0; i < count; ++i) {
    const std::optional<std::string>& text = fillOf(i);
    if (!text) continue;
    const int col = static_cast<int>(i);
    widths_.resetColumn(col);
    if (rows_.empty()) continue;
    widths_.addCell(col, rows_[0].cells.cell(col));
    widths_.addCell(col, *text, static_cast<std::uint32_t>(rows_.size() - 1));
  }
  keepCurrentCellInside();
  if (listener_) listener_->gridReset();
}

void Grid::rewriteRows(std::span<const int> keep, const RowRewrite& rewrite) {
  for (std::size_t i = 0; i < keep.size(); ++i) {
    checkRow(keep[i]);
    if (keep[i] == 0 || (i > 0 && keep[i] <= keep[i - 1])) raise(err::InvalidProcedureCall);
  }
  // As in arrangeColumns, the rows go to fresh arenas and the old one is
  // dropped whole afterwards. Row 0 is copied along, as the old arena goes.
  const int cols = Cols();
  std::vector<RowCells> rebuilt(keep.size() + 1);
  auto rebuild = [&](RowArena& arena, std::size_t begin, std::size_t end) {
    RewrittenRow row;
    for (std::size_t i = begin; i < end; ++i) {
      if (i == 0) {
        row.cells.resize(static_cast<std::size_t>(cols));
        for (int c = 0; c < cols; ++c) row.cells[static_cast<std::size_t>(c)] = rows_[0].cells.cell(c);
      } else {
        row.cells.clear();
        rewrite(keep[i - 1], row);
      }
      rebuilt[i] = RowCells::fromCells(arena, row.cells, cols);
    }
  };
  RowArena arena = buildInPieces(rebuilt.size(), rebuild, [](std::size_t) {});

  std::vector<int> newIndex(rows_.size(), -1);
  std::vector<RowData> rows(rebuilt.size());
  rows[0] = RowData{std::move(rebuilt[0]), std::move(rows_[0].format)};
  newIndex[0] = 0;
  for (std::size_t i = 0; i < keep.size(); ++i) {
    const auto from = static_cast<std::size_t>(keep[i]);
    rows[i + 1] = RowData{std::move(rebuilt[i + 1]), std::move(rows_[from].format)};
    newIndex[from] = static_cast<int>(i + 1);
  }
  rows_ = std::move(rows);
  arena_ = std::move(arena);
  // Every row is counted again, on every core, when next asked.
  widths_.clear();
  untallied_ = 0;
  std::vector<int> selected;
  for (int row : selected_)
    if (newIndex[static_cast<std::size_t>(row)] >= 0) selected.push_back(newIndex[static_cast<std::size_t>(row)]);
  selected_.swap(selected);
  keepCurrentCellInside();
  if (listener_) listener_->gridReset();
}

}  // namespace vxe
