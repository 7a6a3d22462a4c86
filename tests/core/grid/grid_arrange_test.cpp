/*
 * Checks arrangeColumns, which rebuilds the grid's columns in one pass from a list of old column
 * indexes, with an optional fill text per new column that takes the place of the copied cells in
 * every row but the caption. Column keys, data types, combo lists and cell formatting travel with
 * the column they came from, and dropped columns take theirs away. A large grid reports progress
 * after each 4096 rows and at the end, and a bad index list leaves the grid as it was.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/RuntimeError.h"
#include "support/GridTables.h"

namespace vxe {
namespace {

using test::fillGrid;
using test::Table;
using test::tableOf;

TEST(GridArrange, ColumnsAreKeptReorderedDroppedAndFilledInOnePass) {
  Grid grid;
  fillGrid(grid, {{"A", "B", "C", "D"}, {"a1", "b1", "c1", "d1"}, {"a2", "b2"}});
  grid.setColDataType(2, coltype::Double);
  grid.setColComboList(0, "x|y");
  grid.setCell(cellprop::BackColor, 1, 0, 1, 3, 0x00FFFF);
  grid.setCell(cellprop::FontBold, 2, 2, 2, 2, 1);

  // New column 0 comes from old column 2, column 1 from 0 and column 2 from 3; old column 1, B, is
  // dropped, and the third new column keeps its caption D but gets fixed in each data row.
  const std::vector<int> from = {2, 0, 3};
  const std::vector<std::optional<std::string>> fill = {std::nullopt, std::nullopt, "fixed"};
  grid.arrangeColumns(from, fill);

  EXPECT_EQ(tableOf(grid), (Table{{"C", "A", "D"}, {"c1", "a1", "fixed"}, {"", "a2", "fixed"}}));
  EXPECT_EQ(grid.ColKey(0), "C");
  EXPECT_EQ(grid.ColDataType(0), coltype::Double);
  EXPECT_EQ(grid.ColComboList(1), "x|y");
  // Row 1 was coloured across all four old columns, so the colour is found in new column 2, taken
  // from old column 3; the bold cell at row 2, old column 2, is now in new column 0 only.
  EXPECT_EQ(grid.cellBackColor(1, 2), 0x00FFFFu);
  EXPECT_TRUE(grid.cellBold(2, 0));
  EXPECT_FALSE(grid.cellBold(2, 1));
  EXPECT_EQ(grid.ColIndex("B"), -1);
}

// A large grid is rebuilt in pieces side by side: every row must come out
// in its place, with the fill in every data row and the caption row kept,
// and the widths fitted afterwards must be those of the new columns.
TEST(GridArrange, AGridOfManyPiecesIsRebuiltRowForRow) {
  constexpr int kRows = 3 * 4096 + 17;
  Grid grid;
  Table expected = {{"Name", "Id", "Note"}};
  fillGrid(grid, {{"Id", "Name", "Memo", "Note"}});
  for (int r = 1; r <= kRows; ++r) {
    const std::string id = std::to_string(r);
    const std::string name = r == kRows / 2 ? "the widest name of them all" : "Name " + std::to_string(r % 89);
    grid.AddItem({id, name, "memo " + id});
    expected.push_back({name, id, "fixed"});
  }
  std::vector<std::size_t> told;
  grid.setProgressHandler([&told](std::size_t done, std::size_t) { told.push_back(done); });

  grid.arrangeColumns(std::vector<int>{1, 0, 3},
                      std::vector<std::optional<std::string>>{std::nullopt, std::nullopt, "fixed"});

  EXPECT_EQ(tableOf(grid), expected);
  // kRows is 12305, so progress comes after 4096, 8192 and 12288 rows, then once more with the
  // total of 12306 rows, caption included.
  EXPECT_EQ(told, (std::vector<std::size_t>{4096, 8192, 12288, kRows + 1}));
  grid.AutoSize(0, 2);
  // Widths match text lengths: 27 for the widest name, the five digits of 12305 for the ids, and 5
  // for fixed, longer than the caption Note.
  EXPECT_EQ(grid.colWidth(0), 27);
  EXPECT_EQ(grid.colWidth(1), static_cast<int>(std::to_string(kRows).size()));
  EXPECT_EQ(grid.colWidth(2), 5);
}

TEST(GridArrange, ABadListChangesNothing) {
  const Table table = {{"A", "B"}, {"a", "b"}};
  // A repeated index, an index past the two columns and a negative index must each be refused with
  // a RuntimeError and leave the table as it was.
  for (const std::vector<int>& from : {std::vector<int>{1, 1}, std::vector<int>{0, 2}, std::vector<int>{-1}}) {
    Grid grid;
    fillGrid(grid, table);
    EXPECT_THROW(grid.arrangeColumns(from), RuntimeError);
    EXPECT_EQ(tableOf(grid), table);
  }
  Grid grid;
  fillGrid(grid, table);
  // An empty list is accepted: every column goes and the rows stay.
  grid.arrangeColumns({});
  EXPECT_EQ(grid.Cols(), 0);
  EXPECT_EQ(grid.Rows(), 2);
}

}  // namespace
}  // namespace vxe
