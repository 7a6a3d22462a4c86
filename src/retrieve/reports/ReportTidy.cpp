#include "retrieve/reports/ReportTidy.h"

#include <string>
#include <vector>

namespace vxe {

void removeRowsWithoutCell(Grid& fg, int col) {
  fg.removeRows([&fg, col](int row) { return fg.cellView(row, col).empty(); });
}

void carryHeaderDown(Grid& fg, int keyCol, int first, int last) {
  std::vector<std::string> header(static_cast<std::size_t>(last - first + 1));
  for (int r = 1; r < fg.Rows(); ++r) {
    if (!fg.cellView(r, keyCol).empty()) {
      for (int c = first; c <= last; ++c) header[static_cast<std::size_t>(c - first)] = fg.TextMatrix(r, c);
    } else {
      for (int c = first; c <= last; ++c) fg.setTextMatrix(r, c, header[static_cast<std::size_t>(c - first)]);
    }
  }
}

void dropColumn(Grid& fg, int col) {
  fg.setColPosition(col, fg.Cols() - 1);
  fg.setCols(fg.Cols() - 1);
}

}  // namespace vxe
