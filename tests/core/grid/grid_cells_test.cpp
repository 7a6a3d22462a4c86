// Shape, cells, rows added and removed, and the errors for indexes that do
// not exist.

#include <gtest/gtest.h>

#include <functional>

#include "platform/RuntimeError.h"
#include "support/GridTables.h"

namespace vxe {
namespace {

using test::Table;

// Runs the call and returns the number of the RuntimeError it throws, or 0 when it returns
// normally; exceptions of other types pass through.
int errorNumberOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const RuntimeError& e) {
    return e.number();
  }
  return 0;
}

TEST(GridShape, RowsAndColsAppendEmptyOrDropFromTheEnd) {
  Grid grid;
  test::fillGrid(grid, {{"A", "B", "C"}, {"a1", "b1", "c1"}, {"a2", "b2", "c2"}});

  // Growing adds empty rows at the bottom; shrinking to 2 then drops from the end, and setCols(4)
  // adds one empty column on the right.
  grid.setRows(5);
  EXPECT_EQ(test::tableOf(grid),
            (Table{{"A", "B", "C"}, {"a1", "b1", "c1"}, {"a2", "b2", "c2"}, {"", "", ""}, {"", "", ""}}));
  grid.setRows(2);
  grid.setCols(4);
  EXPECT_EQ(test::tableOf(grid), (Table{{"A", "B", "C", ""}, {"a1", "b1", "c1", ""}}));

  // A dropped column takes its cells, key and type along: adding a column
  // again gives an empty one, never the old cells back.
  grid.setColKey(2, "C");
  grid.setColDataType(2, coltype::Double);
  grid.setCols(2);
  grid.setCols(3);
  EXPECT_EQ(test::tableOf(grid), (Table{{"A", "B", ""}, {"a1", "b1", ""}}));
  EXPECT_EQ(grid.ColKey(2), "");
  EXPECT_EQ(grid.ColDataType(2), coltype::Default);
  EXPECT_EQ(grid.ColIndex("C"), -1);
}

TEST(GridShape, ClearEmptiesCellsAndColumnsButKeepsTheShape) {
  Grid grid;
  test::fillGrid(grid, {{"A", "B"}, {"a1", "b1"}});
  grid.setColDataType(1, coltype::Currency);
  grid.setCell(cellprop::FontBold, 0, 0, 0, 1, 1);
  // Row 1 is selected so the test can see Clear empty the selection as well.
  const int rows[] = {1};
  grid.setSelectedRows(rows);

  // Every cell goes blank, the caption row too, so the key A is gone; the data type, bold
  // formatting and selection reset while the grid stays two rows by two columns.
  grid.Clear();

  EXPECT_EQ(test::tableOf(grid), (Table{{"", ""}, {"", ""}}));
  EXPECT_EQ(grid.ColIndex("A"), -1);
  EXPECT_EQ(grid.ColDataType(1), coltype::Default);
  EXPECT_FALSE(grid.cellBold(0, 0));
  EXPECT_EQ(grid.SelectedRows(), 0);
}

TEST(GridCells, SettingACellLeavesItsNeighboursAlone) {
  // Cells of a row share one block: a longer, shorter, emptied or far-right
  // cell must not disturb the others.
  struct Case {
    int col;
    std::string text;
    std::vector<std::string> row;
  };
  // Row 1 stores only three cells of five columns; each case starts from a fresh grid and compares
  // the whole row, so a change to any neighbour shows.
  const Case cases[] = {
      {1, "xy", {"a", "xy", "ccc", "", ""}},  // same length, in place
      {1, "longer text", {"a", "longer text", "ccc", "", ""}},
      {0, "", {"", "bb", "ccc", "", ""}},
      {2, "", {"a", "bb", "", "", ""}},
      {4, "far", {"a", "bb", "ccc", "", "far"}},  // past the stored cells
      {3, "", {"a", "bb", "ccc", "", ""}},
  };
  for (const Case& c : cases) {
    Grid grid;
    test::fillGrid(grid, {{"A", "B", "C", "D", "E"}, {"a", "bb", "ccc"}});
    grid.setTextMatrix(1, c.col, c.text);
    EXPECT_EQ(test::tableOf(grid)[1], c.row) << "column " << c.col << " set to '" << c.text << "'";
  }
}

TEST(GridCells, RowsPastSixtyFourKilobytesKeepEveryCell) {
  // Short rows keep 16-bit offsets; a row whose text outgrows them changes
  // form, and changes back.
  Grid grid;
  test::fillGrid(grid, {{"A", "B", "C"}, {"a", "b", "c"}});
  // 70000 bytes are past the 65535 a 16-bit offset can reach, so this row must take the wider
  // form; setting the cell back to b lets it return.
  const std::string big(70000, 'w');
  grid.setTextMatrix(1, 1, big);
  EXPECT_EQ(test::tableOf(grid)[1], (std::vector<std::string>{"a", big, "c"}));
  grid.setTextMatrix(1, 1, "b");
  EXPECT_EQ(test::tableOf(grid)[1], (std::vector<std::string>{"a", "b", "c"}));

  // Each 30000-byte cell fits a 16-bit offset on its own, but the row's text totals 90003 bytes,
  // so this row is past the limit from the moment it is added.
  const std::string part(30000, 'p');
  grid.AddItem({part, part + "q", part + "rr"});
  EXPECT_EQ(test::tableOf(grid)[2], (std::vector<std::string>{part, part + "q", part + "rr"}));
  // Moving column 2 to position 0 shifts the other two right, and the long row's cells must follow
  // in that order.
  grid.setColPosition(2, 0);
  EXPECT_EQ(test::tableOf(grid)[2], (std::vector<std::string>{part + "rr", part, part + "q"}));
}

TEST(GridCells, AddItemSplitsTextAtTabsButNeverSplitsAListCell) {
  Grid grid;
  test::fillGrid(grid, {{"A", "B", "C"}});
  grid.AddItem("one\ttwo");                // missing cells stay empty
  grid.AddItem("1\t2\t3\tsurplus\tmore");  // surplus pieces are dropped
  grid.AddItem("\t\tlast");
  // The list form takes each string whole: tabs, CR and LF stay inside their cells.
  grid.AddItem({"tab\there", "cr\rlf\nboth\r\n", "x"});
  grid.AddItem(std::vector<std::string>{"only"});
  grid.AddItem({"a", "b", "c", "d"});  // surplus cells are dropped

  EXPECT_EQ(test::tableOf(grid), (Table{{"A", "B", "C"},
                                        {"one", "two", ""},
                                        {"1", "2", "3"},
                                        {"", "", "last"},
                                        {"tab\there", "cr\rlf\nboth\r\n", "x"},
                                        {"only", "", ""},
                                        {"a", "b", "c"}}));
}

TEST(GridCells, CurrentCellTextIsTheCellAtRowAndCol) {
  Grid grid;
  test::fillGrid(grid, {{"A", "B"}, {"a1", "b1"}});
  grid.setRow(1);
  grid.setCol(1);
  EXPECT_EQ(grid.Text(), "b1");
  grid.setText("changed");
  EXPECT_EQ(grid.TextMatrix(1, 1), "changed");
  // Removing the current row keeps the current cell inside the grid.
  grid.RemoveItem(1);
  // Only the caption row is left, so the current row becomes 0 while Col stays 1, and Text now
  // reads the caption B.
  EXPECT_EQ(grid.Row(), 0);
  EXPECT_EQ(grid.Text(), "B");
}

TEST(GridCells, ColIndexFindsTheFirstColumnWithExactlyThatKey) {
  Grid grid;
  test::fillGrid(grid, {{"Class", "Amount", "Class"}});
  // Matching is exact: case, a trailing space and the empty key all miss, and of two columns keyed
  // Class the first wins until its key changes.
  EXPECT_EQ(grid.ColIndex("Class"), 0);
  EXPECT_EQ(grid.ColIndex("Amount"), 1);
  EXPECT_EQ(grid.ColIndex("amount"), -1);
  EXPECT_EQ(grid.ColIndex("Amount "), -1);
  EXPECT_EQ(grid.ColIndex(""), -1);
  grid.setColKey(0, "Class1");
  EXPECT_EQ(grid.ColIndex("Class"), 2);
}

TEST(GridErrors, RowsAndColumnsThatDoNotExistRaiseTheirErrors) {
  Grid grid;
  test::fillGrid(grid, {{"A", "B"}, {"a1", "b1"}});
  // Two rows and two columns, so 2 is the first index past either end and -1 the first before it.
  const int rows = 2;  // 0 and 1
  const int cols = 2;
  const int badRow = err::InvalidRowValue;
  const int badCol = err::InvalidColumnValue;
  struct Case {
    const char* what;
    std::function<void()> call;
    int number;
  };
  const Case cases[] = {
      {"TextMatrix row", [&] { grid.TextMatrix(rows, 0); }, badRow},
      {"TextMatrix row -1", [&] { grid.TextMatrix(-1, 0); }, badRow},
      {"TextMatrix col", [&] { grid.TextMatrix(0, cols); }, badCol},
      {"TextMatrix ColIndex of a missing key", [&] { grid.TextMatrix(1, grid.ColIndex("Customer")); }, badCol},
      {"set TextMatrix", [&] { grid.setTextMatrix(1, -1, "x"); }, badCol},
      {"ColKey", [&] { grid.ColKey(cols); }, badCol},
      {"set ColKey", [&] { grid.setColKey(-1, "x"); }, badCol},
      {"ColDataType", [&] { grid.ColDataType(-1); }, badCol},
      {"set ColDataType", [&] { grid.setColDataType(cols, 5); }, badCol},
      {"ColComboList", [&] { grid.ColComboList(cols); }, badCol},
      {"RemoveItem", [&] { grid.RemoveItem(rows); }, badRow},
      {"removeRows list",
       [&] {
         // One bad index refuses the whole list: row 1 is still there in the table check below.
         const int r[] = {1, rows};
         grid.removeRows(r);
       },
       badRow},
      {"Row", [&] { grid.setRow(rows); }, badRow},
      {"Col", [&] { grid.setCol(cols); }, badCol},
      {"ColPosition col", [&] { grid.setColPosition(cols, 0); }, badCol},
      {"ColPosition position", [&] { grid.setColPosition(0, -1); }, badCol},
      {"AutoSize", [&] { grid.AutoSize(0, cols); }, badCol},
      {"Cell row", [&] { grid.setCell(cellprop::FontBold, 0, 0, rows, 0, 1); }, badRow},
      {"Cell col", [&] { grid.setCell(cellprop::FontBold, 0, -1, 0, 0, 1); }, badCol},
      {"Cell setting", [&] { grid.setCell(99, 0, 0, 0, 0, 1); }, err::InvalidPropertyValue},
      {"selected row",
       [&] {
         const int r[] = {rows};
         grid.setSelectedRows(r);
       },
       badRow},
      {"SelectedRow(i) past the selection", [&] { grid.SelectedRow(0); }, err::SubscriptOutOfRange},
      {"Sort setting", [&] { grid.Sort(7); }, err::InvalidPropertyValue},
      {"negative Rows", [&] { grid.setRows(-1); }, err::InvalidPropertyValue},
      {"negative Cols", [&] { grid.setCols(-1); }, err::InvalidPropertyValue},
      {"SaveGrid kind", [&] { grid.SaveGrid("unused.txt", 2, "fv"); }, err::InvalidProcedureCall},
  };
  // Each case is reported by name; a call that does not throw shows up as number 0.
  for (const Case& c : cases) EXPECT_EQ(errorNumberOf(c.call), c.number) << c.what;
  // None of the refused calls changed the grid.
  EXPECT_EQ(test::tableOf(grid), (Table{{"A", "B"}, {"a1", "b1"}}));

  // Catches a copy of the error so its text can be compared; if nothing is thrown, the empty
  // fallback error fails the check.
  const RuntimeError error = [&] {
    try {
      grid.TextMatrix(9, 0);
    } catch (const RuntimeError& e) {
      return e;
    }
    return RuntimeError(0, "");
  }();
  EXPECT_EQ(error.description(), "Invalid Row value");
}

TEST(GridRemoval, RemoveItemMovesTheRowsBelowUp) {
  Grid grid;
  test::fillGrid(grid, {{"N"}, {"1"}, {"2"}, {"3"}, {"4"}});
  const int selected[] = {2, 4};
  grid.setSelectedRows(selected);
  // Row 4 moves up to 3 and the selected 4 becomes 3 with it, while the selected 2 stays.
  grid.RemoveItem(3);
  EXPECT_EQ(test::columnOf(grid, 0), (std::vector<std::string>{"N", "1", "2", "4"}));
  // The selection still names the same rows.
  ASSERT_EQ(grid.SelectedRows(), 2);
  EXPECT_EQ(grid.SelectedRow(0), 2);
  EXPECT_EQ(grid.SelectedRow(1), 3);
  grid.RemoveItem(2);  // a selected row goes out of the selection
  ASSERT_EQ(grid.SelectedRows(), 1);
  // Row 3 moved up to 2, so the one selected row left is 2.
  EXPECT_EQ(grid.SelectedRow(0), 2);
}

TEST(GridRemoval, DeletingTheSelectedRowsFromTheLastKeepsTheOthersInOrder) {
  // The grid tools remove the selected rows one by one from the last
  // selected to the first; the indexes still to come stay valid.
  Grid grid;
  test::fillGrid(grid, {{"N"}, {"1"}, {"2"}, {"3"}, {"4"}, {"5"}});
  const int clicked[] = {4, 1, 3};  // clicked in this order
  grid.setSelectedRows(clicked);
  // Rows 4, 1 and 3 go, each index read from the selection as it stands after the removals before
  // it; 2 and 5 remain and nothing stays selected.
  for (int k = grid.SelectedRows() - 1; k >= 0; --k) grid.RemoveItem(grid.SelectedRow(k));
  EXPECT_EQ(test::columnOf(grid, 0), (std::vector<std::string>{"N", "2", "5"}));
  EXPECT_EQ(grid.SelectedRows(), 0);
}

TEST(GridRemoval, RemoveRowsJudgesEveryDataRowOnTheGridAsItWas) {
  Grid grid;
  test::fillGrid(grid, {{"Customer", "Amount"},
                        {"ACME Corp", "1"},
                        {"ACME Corp.", "2"},
                        {" ACME Corp", "3"},
                        {"acme corp", "4"},
                        {"Other", "5"}});
  grid.setCell(cellprop::BackColor, 4, 1, 4, 1, 0x00FFFF);
  const int selected[] = {1, 5};
  grid.setSelectedRows(selected);

  const int customer = grid.ColIndex("Customer");
  std::vector<std::string> seen;
  // The predicate sees data rows 1 to 5 in order with their original texts, never the caption, and
  // true removes the row; only the exact ACME Corp and acme corp are kept, so punctuation and a
  // leading space both count.
  const int removed = grid.removeRows([&](int row) {
    const std::string cell(grid.cellView(row, customer));
    seen.push_back(cell);
    return cell != "ACME Corp" && cell != "acme corp";
  });

  EXPECT_EQ(removed, 3);
  EXPECT_EQ(seen, (std::vector<std::string>{"ACME Corp", "ACME Corp.", " ACME Corp", "acme corp", "Other"}));
  EXPECT_EQ(test::tableOf(grid), (Table{{"Customer", "Amount"}, {"ACME Corp", "1"}, {"acme corp", "4"}}));
  // Formatting and selection travel with their rows.
  EXPECT_EQ(grid.cellBackColor(2, 1), 0x00FFFFu);
  ASSERT_EQ(grid.SelectedRows(), 1);
  EXPECT_EQ(grid.SelectedRow(0), 1);
}

TEST(GridRemoval, RemoveRowsByIndexTakesAnyOrderAndRepeats) {
  Grid grid;
  test::fillGrid(grid, {{"N"}, {"1"}, {"2"}, {"3"}, {"4"}, {"5"}});
  // 5 is named twice yet removed once, so the count is 3 and rows 1 and 4 remain.
  const int rows[] = {5, 2, 5, 3};
  EXPECT_EQ(grid.removeRows(rows), 3);
  EXPECT_EQ(test::columnOf(grid, 0), (std::vector<std::string>{"N", "1", "4"}));
  // The caption row only goes when it is named.
  EXPECT_EQ(grid.removeRows([](int) { return true; }), 2);
  EXPECT_EQ(grid.Rows(), 1);
  // With only the caption left the predicate removes nothing; naming row 0 removes it and leaves
  // no rows at all.
  EXPECT_EQ(grid.removeRows([](int) { return true; }), 0);
  const int caption[] = {0};
  EXPECT_EQ(grid.removeRows(caption), 1);
  EXPECT_EQ(grid.Rows(), 0);
}

}  // namespace
}  // namespace vxe
