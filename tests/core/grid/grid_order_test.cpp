// Sorting rows, moving columns, fitting widths and cell formatting.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "platform/grid/TextWidth.h"
#include "support/GridTables.h"

namespace vxe {
namespace {

using test::Table;
using Column = std::vector<std::string>;

// Sorts on column 0; column 1 holds each row's original position, which shows
// the order equal cells were left in.
Table sortedBy(int setting, const Column& cells) {
  Grid grid;
  Table table{{"Key", "Pos"}};
  for (std::size_t i = 0; i < cells.size(); ++i) table.push_back({cells[i], std::to_string(i + 1)});
  test::fillGrid(grid, table);
  grid.setCol(0);
  grid.Sort(setting);
  Table result = test::tableOf(grid);
  result.erase(result.begin());  // the caption row stays where it is
  EXPECT_EQ(grid.TextMatrix(0, 0), "Key");
  return result;
}

TEST(GridSort, EachSettingOrdersTheDataRowsAndKeepsEqualCellsInOrder) {
  struct Case {
    const char* what;
    int setting;
    Column cells;
    Table expected;
  };
  const Case cases[] = {
      {"string: by bytes, upper case first",
       sortset::StringAscending,
       {"b", "B", "a", "b", "10", "9", ""},
       {{"", "7"}, {"10", "5"}, {"9", "6"}, {"B", "2"}, {"a", "3"}, {"b", "1"}, {"b", "4"}}},
      {"numeric: by value, no-numbers last in their order",
       sortset::NumericAscending,
       {"10", "x", "9", "-1.5", "", "9.0", "2"},
       {{"-1.5", "4"}, {"2", "7"}, {"9", "3"}, {"9.0", "6"}, {"10", "1"}, {"x", "2"}, {"", "5"}}},
      {"generic: numbers by value, then texts ignoring case",
       sortset::GenericAscending,
       {"beta", "10", "Alpha", "9", "alpha", ""},
       {{"9", "4"}, {"10", "2"}, {"", "6"}, {"Alpha", "3"}, {"alpha", "5"}, {"beta", "1"}}},
      {"generic descending: equal cells still in their order",
       sortset::GenericDescending,
       {"a", "2", "A", "10"},
       {{"a", "1"}, {"A", "3"}, {"10", "4"}, {"2", "2"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(sortedBy(c.setting, c.cells), c.expected) << c.what;
}

TEST(GridSort, SortingTwiceKeepsTheFirstOrderAmongEqualCells) {
  // The field map sorts its rows by order number; rows with the same number
  // keep the order an earlier sort on another column gave them.
  Grid grid;
  test::fillGrid(grid, {{"Name", "Order"}, {"c", "2"}, {"a", "2"}, {"b", "1"}, {"d", "1"}});
  grid.setCol(0);
  grid.Sort(sortset::StringAscending);
  grid.setCol(1);
  grid.Sort(sortset::NumericAscending);
  EXPECT_EQ(test::columnOf(grid, 0), (Column{"Name", "b", "d", "a", "c"}));
}

TEST(GridSort, RowsTakeTheirFormattingAndSelectionAlong) {
  Grid grid;
  test::fillGrid(grid, {{"K"}, {"c"}, {"a"}, {"b"}});
  grid.setCell(cellprop::FontBold, 1, 0, 1, 0, 1);  // "c"
  const int selected[] = {2};                       // "a"
  grid.setSelectedRows(selected);
  grid.setCol(0);
  grid.Sort(sortset::StringAscending);
  EXPECT_EQ(test::columnOf(grid, 0), (Column{"K", "a", "b", "c"}));
  EXPECT_TRUE(grid.cellBold(3, 0));
  EXPECT_FALSE(grid.cellBold(1, 0));
  ASSERT_EQ(grid.SelectedRows(), 1);
  EXPECT_EQ(grid.SelectedRow(0), 1);
}

TEST(GridColumns, ColPositionMovesTheWholeColumn) {
  struct Case {
    int col;
    int position;
    Column order;
  };
  const Case cases[] = {
      {0, 3, {"B", "C", "D", "A"}}, {3, 0, {"D", "A", "B", "C"}}, {1, 2, {"A", "C", "B", "D"}},
      {2, 1, {"A", "C", "B", "D"}}, {2, 2, {"A", "B", "C", "D"}},
  };
  for (const Case& c : cases) {
    Grid grid;
    // The short data row stores fewer cells than there are columns.
    test::fillGrid(grid, {{"A", "B", "C", "D"}, {"a1", "b1", "c1", "d1"}, {"a2"}});
    for (int col = 0; col < 4; ++col) grid.setColDataType(col, col + 5);
    grid.AutoSize(0, 3);
    grid.setColComboList(2, "1|2|3");
    grid.setCell(cellprop::BackColor, 1, 1, 1, 1, 0x00FFFF);

    grid.setColPosition(c.col, c.position);

    const std::string trace = "move " + std::to_string(c.col) + " to " + std::to_string(c.position);
    for (int col = 0; col < 4; ++col) {
      const std::string caption = grid.TextMatrix(0, col);
      ASSERT_EQ(caption, c.order[static_cast<std::size_t>(col)]) << trace;
      const char letter = static_cast<char>(caption[0] - 'A' + 'a');
      EXPECT_EQ(grid.TextMatrix(1, col), std::string{letter} + "1") << trace;
      EXPECT_EQ(grid.TextMatrix(2, col), letter == 'a' ? "a2" : "") << trace;
      EXPECT_EQ(grid.ColKey(col), caption) << trace;
      EXPECT_EQ(grid.ColDataType(col), caption[0] - 'A' + 5) << trace;
      EXPECT_EQ(grid.colWidth(col), 2) << trace;
      EXPECT_EQ(grid.ColComboList(col), caption == "C" ? "1|2|3" : "") << trace;
      EXPECT_EQ(grid.cellBackColor(1, col).has_value(), caption == "B") << trace;
    }
  }
}

TEST(GridColumns, FieldMapStyleMovesEndWithTheColumnsInTheirNewOrder) {
  // Excluded columns go to the right and are dropped at once; included ones
  // move to their place one after another.
  Grid grid;
  test::fillGrid(grid, {{"Txn", "Memo", "Amount", "Class"}, {"1", "m", "9.5", "c"}});
  grid.setColPosition(grid.ColIndex("Memo"), grid.Cols() - 1);
  grid.setCols(grid.Cols() - 1);
  grid.setColPosition(grid.ColIndex("Amount"), 0);
  grid.setColPosition(grid.ColIndex("Class"), 1);
  EXPECT_EQ(test::tableOf(grid), (Table{{"Amount", "Class", "Txn"}, {"9.5", "c", "1"}}));
}

// Rows of one-byte text are measured by their length, other rows character
// by character: a column's width comes out the same whichever kind of row
// holds its widest cell, and wherever in the row the other kind of text is.
TEST(GridColumns, AutoSizeMeasuresEveryKindOfRowAlike) {
  struct Case {
    const char* name;
    Table table;
    std::vector<int> widths;
  };
  const Case cases[] = {
      {"one-byte rows", {{"Id", "Name"}, {"12345", "ab"}, {"1", "abcdef"}}, {5, 6}},
      {"widest in a one-byte row beside wider bytes", {{"Id", "N"}, {"ab", "ééé"}, {"abcd", "x"}}, {4, 3}},
      {"widest in a row of wider bytes", {{"Id", "Name"}, {"abc", "x"}, {"ééééé", "y"}}, {5, 4}},
      {"a line break in another cell of the row", {{"Id", "Memo"}, {"abcdef", "ab\r\ncd"}}, {6, 4}},
      {"a line break in a cell past the range", {{"Id", "Name", "Memo"}, {"abc", "de", "x\ny"}}, {3, 4}},
      {"a short row", {{"Id", "Name"}, {"abcde"}}, {5, 4}},
      {"long cells: breaks and wider bytes early and late",
       {{"A", "B", "C", "D"}, {"abcdefghij\nk", "a\rbcdefghijklm", "éabcdefghijk", "abcdefghijklmnopé"}},
       {10, 12, 12, 17}},
      {"cells past the widest fitted",
       {{"A", "B"}, {std::string(kMaxFittedWidth + 500, 'x'), std::string(kMaxFittedWidth, 'y') + "\u00e9"}},
       {kMaxFittedWidth, kMaxFittedWidth}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Grid grid;
    test::fillGrid(grid, c.table);
    grid.AutoSize(0, static_cast<int>(c.widths.size()) - 1);
    for (std::size_t col = 0; col < c.widths.size(); ++col)
      EXPECT_EQ(grid.colWidth(static_cast<int>(col)), c.widths[col]) << "column " << col;
  }
}

TEST(GridColumns, AutoSizeFitsTheLongestLineInCharacters) {
  Grid grid;
  test::fillGrid(grid, {{"Name", "Zoë", "Memo", ""}, {"Al", "東京都", "line one\r\nline two is longer", ""}});
  grid.AutoSize(0, 3);
  EXPECT_EQ(grid.colWidth(0), 4);   // the caption is the widest
  EXPECT_EQ(grid.colWidth(1), 3);   // characters, not bytes
  EXPECT_EQ(grid.colWidth(2), 18);  // the longest line, not the whole text
  EXPECT_EQ(grid.colWidth(3), 0);

  grid.AutoSize(1, 0, true, 2);  // either order; equal widths plus extra
  EXPECT_EQ(grid.colWidth(0), 6);
  EXPECT_EQ(grid.colWidth(1), 6);
  EXPECT_EQ(grid.colWidth(2), 18);  // outside the range: unchanged
  grid.setCols(5);
  EXPECT_EQ(grid.colWidth(4), -1);
}

TEST(GridColumns, AutoSizeMeasuresOnlyTheStartOfAHugeCell) {
  // A memo of megabytes on one line, and one whose long line comes after
  // more text than is measured.
  Grid grid;
  const std::string oneLine(8'000'000, 'm');
  std::string lateLine;
  for (int i = 0; i < 20000; ++i) lateLine += "short\n";
  lateLine += std::string(500, 'w');
  test::fillGrid(grid, {{"Memo", "Notes"}, {oneLine, lateLine}});
  grid.AutoSize(0, 1);
  EXPECT_EQ(grid.colWidth(0), kMaxFittedWidth);
  EXPECT_EQ(grid.colWidth(1), 5);
}

// The widths come from a count the grid keeps as cells change, not from a
// pass over the rows: after every kind of change they must be what measuring
// every cell afresh gives, narrower as well as wider.
TEST(GridColumns, AutoSizeFitsWhatTheGridHoldsAfterEveryKindOfChange) {
  struct Case {
    const char* name;
    std::function<void(Grid&)> change;
  };
  const Case cases[] = {
      {"nothing", [](Grid&) {}},
      {"the widest cell shortened", [](Grid& g) { g.setTextMatrix(1, 1, "Al"); }},
      {"a cell rewritten in as many bytes", [](Grid& g) { g.setTextMatrix(3, 0, "\u00e9\nx"); }},
      {"a caption widened", [](Grid& g) { g.setTextMatrix(0, 2, "Memorandum of the line"); }},
      {"a cell set past the row's end",
       [](Grid& g) {
         g.AddItem({"6"});
         g.setTextMatrix(5, 2, "a new memo, wider than any");
       }},
      {"the row of the widest cells removed", [](Grid& g) { g.RemoveItem(2); }},
      {"the row added last removed", [](Grid& g) { g.RemoveItem(4); }},
      {"rows removed in one pass", [](Grid& g) { g.removeRows([](int row) { return row % 2 == 0; }); }},
      {"rows removed by number",
       [](Grid& g) {
         g.removeRows(std::vector<int>{1, 2});
       }},
      {"rows dropped from the end", [](Grid& g) { g.setRows(2); }},
      {"every data row dropped, then rows added",
       [](Grid& g) {
         g.setRows(1);
         g.AddItem("7	Né	short");
       }},
      {"columns dropped and added back empty",
       [](Grid& g) {
         g.setCols(1);
         g.setCols(3);
       }},
      {"a column moved", [](Grid& g) { g.setColPosition(2, 0); }},
      {"columns arranged, one filled",
       [](Grid& g) {
         g.arrangeColumns(std::vector<int>{2, 0}, std::vector<std::optional<std::string>>{std::nullopt, "static"});
       }},
      {"a column filled with nothing",
       [](Grid& g) {
         g.arrangeColumns(std::vector<int>{0, 1}, std::vector<std::optional<std::string>>{std::nullopt, ""});
       }},
      {"rows sorted",
       [](Grid& g) {
         g.setCol(1);
         g.Sort(sortset::StringAscending);
       }},
      {"cleared", [](Grid& g) { g.Clear(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Some rows counted already, the last ones added since: the change
    // meets both.
    Grid grid;
    test::fillGrid(grid, {{"Id", "Name", "Memo"}, {"1", "Alexandra", "short"}, {"22", "Bo", "a\r\nmuch longer line"}});
    grid.AutoSize(0, 2);
    grid.AddItem({"4444", "Zo\u00eb", "x"});
    grid.AddItem({"5", "", "the widest memo of them all"});
    c.change(grid);
    if (grid.Cols() == 0) continue;
    grid.AutoSize(0, grid.Cols() - 1);
    for (int col = 0; col < grid.Cols(); ++col) {
      int measured = 0;
      for (const std::string& cell : test::columnOf(grid, col)) measured = std::max(measured, longestLineLength(cell));
      EXPECT_EQ(grid.colWidth(col), measured) << "column " << col;
    }
  }
}

TEST(GridFormat, CellSetsBoldAndBackColourOverARange) {
  Grid grid;
  test::fillGrid(grid, {{"A", "B", "C"}, {"1", "2", "3"}, {"4", "5", "6"}});
  grid.setCell(cellprop::FontBold, 0, 2, 0, 0, 1);  // the caption row, corners swapped
  grid.setCell(cellprop::BackColor, 2, 1, 1, 2, 0x00FFFF);
  grid.setCell(cellprop::FontBold, 0, 1, 0, 1, 0);  // bold off again

  const bool bold[3][3] = {{true, false, true}, {false, false, false}, {false, false, false}};
  const bool yellow[3][3] = {{false, false, false}, {false, true, true}, {false, true, true}};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      EXPECT_EQ(grid.cellBold(r, c), bold[r][c]) << r << "," << c;
      EXPECT_EQ(grid.cellBackColor(r, c), yellow[r][c] ? std::optional<std::uint32_t>(0x00FFFF) : std::nullopt)
          << r << "," << c;
    }
  }
  // Dropping a column drops its formatting: a new column starts plain.
  grid.setCols(2);
  grid.setCols(3);
  EXPECT_FALSE(grid.cellBold(0, 2));
  EXPECT_FALSE(grid.cellBackColor(1, 2));
  // Formatting is kept apart from the text.
  grid.setTextMatrix(1, 1, "changed");
  EXPECT_TRUE(grid.cellBackColor(1, 1));
}

}  // namespace
}  // namespace vxe
