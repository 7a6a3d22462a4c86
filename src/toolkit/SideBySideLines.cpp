#include "toolkit/SideBySideLines.h"

#include <algorithm>

namespace vxe {

int addSideBySideRows(Grid& fg, RowBuilder& row, const qb::LineList& expenseLines, const qb::LineList& itemLines,
                      const SideBySideLines& cells) {
  const int expenseCount = expenseLines.Count();
  const int itemCount = itemLines.Count();
  const int rows = std::max(expenseCount, itemCount);
  for (int j = 1; j <= rows; ++j) {
    // beginLine empties every line cell of the previous row, so the list
    // that has run out leaves its cells empty here.
    row.beginLine();
    if (j <= expenseCount) cells.expenseCells(row, expenseLines.Item(j));
    if (j <= itemCount) cells.itemCells(row, itemLines.Item(j));
    if (cells.rowEnd) cells.rowEnd(row);
    row.addTo(fg);
  }
  return rows;
}

}  // namespace vxe
