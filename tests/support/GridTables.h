#pragma once
// Grids as tables of text: a test lays a grid out from a table and reads one
// back, whole, by column or by key, to compare it with what it expects.

#include <string>
#include <vector>

#include "platform/grid/Grid.h"

namespace vxe::test {

using Table = std::vector<std::vector<std::string>>;

// Lays the grid out as the table: its first row is the caption row (which
// also sets Cols and the column keys), the others are added as data rows.
inline void fillGrid(Grid& grid, const Table& table) {
  grid.Clear();
  grid.setRows(1);
  grid.setCols(table.empty() ? 0 : static_cast<int>(table[0].size()));
  if (table.empty()) return;
  for (int c = 0; c < grid.Cols(); ++c) {
    grid.setTextMatrix(0, c, table[0][static_cast<std::size_t>(c)]);
    grid.setColKey(c, table[0][static_cast<std::size_t>(c)]);
  }
  for (std::size_t r = 1; r < table.size(); ++r) grid.AddItem(table[r]);
}

// Every cell of the grid, row by row.
inline Table tableOf(const Grid& grid) {
  Table table;
  for (int r = 0; r < grid.Rows(); ++r) {
    std::vector<std::string> row;
    for (int c = 0; c < grid.Cols(); ++c) row.push_back(grid.TextMatrix(r, c));
    table.push_back(row);
  }
  return table;
}

// The cells of one column, its caption first.
inline std::vector<std::string> columnOf(const Grid& grid, int col) {
  std::vector<std::string> cells;
  for (int r = 0; r < grid.Rows(); ++r) cells.push_back(grid.TextMatrix(r, col));
  return cells;
}

inline std::vector<std::string> keysOf(const Grid& grid) {
  std::vector<std::string> keys;
  for (int c = 0; c < grid.Cols(); ++c) keys.push_back(grid.ColKey(c));
  return keys;
}

}  // namespace vxe::test
