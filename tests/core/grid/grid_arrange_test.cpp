#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "GridFixture.h"
#include "platform/RuntimeError.h"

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

  const std::vector<int> from = {2, 0, 3};
  const std::vector<std::optional<std::string>> fill = {std::nullopt, std::nullopt, "fixed"};
  grid.arrangeColumns(from, fill);

  EXPECT_EQ(tableOf(grid), (Table{{"C", "A", "D"}, {"c1", "a1", "fixed"}, {"", "a2", "fixed"}}));
  EXPECT_EQ(grid.ColKey(0), "C");
  EXPECT_EQ(grid.ColDataType(0), coltype::Double);
  EXPECT_EQ(grid.ColComboList(1), "x|y");
  EXPECT_EQ(grid.cellBackColor(1, 2), 0x00FFFFu);
  EXPECT_TRUE(grid.cellBold(2, 0));
  EXPECT_FALSE(grid.cellBold(2, 1));
  EXPECT_EQ(grid.ColIndex("B"), -1);
}

TEST(GridArrange, ABadListChangesNothing) {
  const Table table = {{"A", "B"}, {"a", "b"}};
  for (const std::vector<int>& from : {std::vector<int>{1, 1}, std::vector<int>{0, 2}, std::vector<int>{-1}}) {
    Grid grid;
    fillGrid(grid, table);
    EXPECT_THROW(grid.arrangeColumns(from), RuntimeError);
    EXPECT_EQ(tableOf(grid), table);
  }
  Grid grid;
  fillGrid(grid, table);
  grid.arrangeColumns({});
  EXPECT_EQ(grid.Cols(), 0);
  EXPECT_EQ(grid.Rows(), 2);
}

}  // namespace
}  // namespace vxe
