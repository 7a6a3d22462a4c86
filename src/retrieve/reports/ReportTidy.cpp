/*
 * Grid clean-up steps for a copied report: removing rows whose key cell is empty, copying a
 * transaction's header cells down onto the rows after it, and dropping one column. Each step works
 * on the grid it is given and keeps no state between calls.
 */
#include "retrieve/reports/ReportTidy.h"

#include <string>
#include <string_view>
#include <vector>

namespace vxe {

void removeRowsWithoutCell(Grid& fg, int col) {
  // A row goes when its cellView in col is empty. The test runs once per row inside removeRows.
  fg.removeRows([&fg, col](int row) { return fg.cellView(row, col).empty(); });
}

void carryHeaderDown(Grid& fg, int keyCol, int first, int last) {
  if (first < 0 || last >= fg.Cols() || first > last) {
    // Columns the grid does not have: the cell by cell form raises its error.
    std::vector<std::string> header(static_cast<std::size_t>(last - first + 1));
    for (int r = 1; r < fg.Rows(); ++r) {
      if (!fg.cellView(r, keyCol).empty()) {
        for (int c = first; c <= last; ++c) header[static_cast<std::size_t>(c - first)] = fg.TextMatrix(r, c);
      } else {
        for (int c = first; c <= last; ++c) fg.setTextMatrix(r, c, header[static_cast<std::size_t>(c - first)]);
      }
    }
    return;
  }
  std::vector<std::string> header(static_cast<std::size_t>(last - first + 1));
  std::vector<std::string_view> cells(static_cast<std::size_t>(fg.Cols()));
  // Row 0 is never read or written. For example, with keyCol 0, first 1 and last 2, a row A|x|y
  // followed by a row with an empty key turns that row's cells 1 and 2 into x and y.
  for (int r = 1; r < fg.Rows(); ++r) {
    if (!fg.cellView(r, keyCol).empty()) {
      for (int c = first; c <= last; ++c) header[static_cast<std::size_t>(c - first)] = fg.TextMatrix(r, c);
      continue;
    }
    // The row stored once with the header's cells in it.
    for (int c = 0; c < fg.Cols(); ++c)
      cells[static_cast<std::size_t>(c)] =
          c >= first && c <= last ? std::string_view(header[static_cast<std::size_t>(c - first)]) : fg.cellView(r, c);
    // cells holds views into header and into the row's own cells. header does not change until the
    // next key row, so those views stay valid through this call.
    fg.setRowCells(r, cells);
  }
}

void dropColumn(Grid& fg, int col) {
  // removeColumns takes a list of columns, so the one column is passed as a one-element array.
  const int cols[] = {col};
  fg.removeColumns(cols);
}

}  // namespace vxe
