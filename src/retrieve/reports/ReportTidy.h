#pragma once
// The grid steps that flatten a copied report: rows without a posting go,
// a transaction's header cells are carried down onto its further lines,
// columns are dropped.

#include "platform/grid/Grid.h"

namespace vxe {

// Removes, in one pass, every data row whose cell in col is empty.
void removeRowsWithoutCell(Grid& fg, int col);

// Top to bottom: a row whose key cell is not empty gives the header cells
// (columns first..last) that the rows after it without a key take over;
// before the first such row they take empty texts.
void carryHeaderDown(Grid& fg, int keyCol, int first, int last);

// Moves the column to the last position and lowers the column count by one.
void dropColumn(Grid& fg, int col);

}  // namespace vxe
