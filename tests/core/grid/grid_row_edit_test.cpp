// A row stored whole, rows rewritten and columns removed in one pass leave
// the grid exactly as the cell-by-cell, row-by-row and column-by-column
// edits they stand for would:
// cells, column keys, types, fitted widths, cell formats and the current
// cell.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/RuntimeError.h"
#include "support/GridTables.h"

namespace vxe {
namespace {

// Rows of different lengths (a short one, a full one), a long text, a
// format here and there, the current cell towards the right.
void fillAwkward(Grid& grid) {
  test::fillGrid(grid, {{"A", "B", "C", "D", "E", "F"},
                        {"a1", "b1", "c1", "d1", "e1", "f1"},
                        {"a2", "", "a much longer text than the others", "d2"},
                        {"a3"},
                        {"a4", "b4", "c4", "d4", "e4", "f4"}});
  for (int c = 0; c < grid.Cols(); ++c) grid.setColDataType(c, c);
  grid.setCell(cellprop::FontBold, 1, 1, 1, 1, 1);
  grid.setCell(cellprop::BackColor, 4, 3, 4, 5, 0x00FF00);
  grid.setCell(cellprop::FontBold, 2, 4, 2, 4, 1);
  grid.setRow(2);
  grid.setCol(5);
}

void expectSame(const Grid& a, const Grid& b, const std::string& what) {
  SCOPED_TRACE(what);
  ASSERT_EQ(a.Rows(), b.Rows());
  ASSERT_EQ(a.Cols(), b.Cols());
  EXPECT_EQ(test::tableOf(a), test::tableOf(b));
  for (int c = 0; c < a.Cols(); ++c) {
    EXPECT_EQ(a.ColKey(c), b.ColKey(c)) << c;
    EXPECT_EQ(a.ColDataType(c), b.ColDataType(c)) << c;
    EXPECT_EQ(a.colWidth(c), b.colWidth(c)) << c;
    for (int r = 0; r < a.Rows(); ++r) {
      EXPECT_EQ(a.cellBold(r, c), b.cellBold(r, c)) << r << "," << c;
      EXPECT_EQ(a.cellBackColor(r, c), b.cellBackColor(r, c)) << r << "," << c;
    }
  }
  EXPECT_EQ(a.Row(), b.Row());
  EXPECT_EQ(a.Col(), b.Col());
}

TEST(GridRowEdits, RemovingColumnsIsMovingEachToTheEndAndCuttingItOff) {
  const std::vector<std::vector<int>> cases = {{0}, {5}, {2}, {1, 3}, {3, 1}, {0, 2, 4, 5}, {5, 4, 3, 2, 1, 0}};
  for (const std::vector<int>& gone : cases) {
    Grid removed, moved;
    fillAwkward(removed);
    fillAwkward(moved);
    removed.removeColumns(gone);
    std::vector<int> order = gone;
    std::sort(order.begin(), order.end(), std::greater<>());
    for (int col : order) {
      moved.setColPosition(col, moved.Cols() - 1);
      moved.setCols(moved.Cols() - 1);
    }
    for (Grid* g : {&removed, &moved})
      if (g->Cols() > 0) g->AutoSize(0, g->Cols() - 1);
    expectSame(removed, moved, "removing " + std::to_string(gone.size()) + " from " + std::to_string(gone.front()));
  }
}

TEST(GridRowEdits, ARowStoredWholeIsItsCellsSetOneByOne) {
  Grid whole, byCell;
  fillAwkward(whole);
  fillAwkward(byCell);
  // Views of the row's own cells, moved about, and texts longer and
  // shorter than those they replace; more cells than columns.
  const std::string longer = "replaced by something longer";
  const std::vector<std::string_view> cells = {whole.cellView(2, 2), "", longer, whole.cellView(2, 0), "x", "y", "z"};
  const std::vector<std::string> expected(cells.begin(), cells.begin() + whole.Cols());
  whole.setRowCells(2, cells);
  for (int c = 0; c < byCell.Cols(); ++c) byCell.setTextMatrix(2, c, expected[static_cast<std::size_t>(c)]);
  // A short row given fewer cells: the rest read empty.
  const std::vector<std::string_view> few = {"only"};
  whole.setRowCells(3, few);
  for (int c = 0; c < byCell.Cols(); ++c) byCell.setTextMatrix(3, c, c == 0 ? "only" : "");
  for (Grid* g : {&whole, &byCell}) g->AutoSize(0, g->Cols() - 1);
  expectSame(whole, byCell, "rows stored whole");
}

// Rows added after the widths were last counted are counted when the grid
// is next fitted, whatever went meanwhile: rows removed (counted or not),
// rows stored whole, columns cut out.
TEST(GridRowEdits, RowsNotYetCountedAreCountedAfterTheEditsBetween) {
  const auto widths = [](Grid& grid) {
    grid.AutoSize(0, grid.Cols() - 1);
    std::vector<int> w;
    for (int c = 0; c < grid.Cols(); ++c) w.push_back(grid.colWidth(c));
    return w;
  };
  const auto fresh = [&widths](const Grid& grid) {
    Grid copy;
    test::fillGrid(copy, test::tableOf(grid));
    return widths(copy);
  };
  Grid grid;
  test::fillGrid(grid, {{"A", "B", "C"}, {"counted", "x", "y"}, {"gone", "counted and removed", "z"}});
  widths(grid);  // rows 1-2 counted
  grid.AddItem({"new", "a rather longer text, not yet counted", "w"});
  grid.AddItem({"new and gone", "b", "the widest text of all, removed before being counted"});
  grid.AddItem({"kept", "c", "d"});
  grid.removeRows([&grid](int row) { return grid.cellView(row, 0).find("gone") != std::string_view::npos; });
  EXPECT_EQ(widths(grid), fresh(grid));

  grid.AddItem({"stored whole", "e", "f"});
  const std::vector<std::string_view> row = {"a long first cell stored whole", "g", "h"};
  grid.setRowCells(grid.Rows() - 1, row);
  const int cut[] = {1};
  grid.removeColumns(cut);
  EXPECT_EQ(widths(grid), fresh(grid));
}

// The rewrite of a carried-down report: a row takes its cells from itself
// and from an earlier row, and a text of its own in column 2; rows whose
// first cell ends in "x" go.
void carryRewrite(const Grid& grid, int row, Grid::RewrittenRow& out) {
  out.texts.resize(1);
  for (int c = 0; c < grid.Cols(); ++c) out.cells.push_back(grid.cellView(row, c));
  out.cells[1] = grid.cellView(std::max(row - 3, 1), 0);
  out.texts[0] = "made for row " + std::to_string(row);
  if (row % 5 == 0) out.cells[2] = out.texts[0];
}

// Many rows (several pieces on several threads) and the awkward few, a
// selection and formats among them.
TEST(GridRowEdits, RewritingRowsIsStoringEachWholeAndRemovingTheRest) {
  const struct {
    const char* name;
    int extraRows;
    std::function<bool(int row)> keep;
  } cases[] = {{"every row", 0, [](int) { return true; }},
               {"none", 0, [](int) { return false; }},
               {"the first and last", 0, [](int row) { return row == 1 || row == 4; }},
               {"two in three of many", 20000, [](int row) { return row % 3 != 0; }},
               {"the last of many", 20000, [](int row) { return row == 20004; }}};
  for (const auto& c : cases) {
    Grid rewritten, reference;
    for (Grid* g : {&rewritten, &reference}) {
      fillAwkward(*g);
      for (int i = 0; i < c.extraRows; ++i) g->AddItem({"row " + std::to_string(i), "b", std::string(i % 40, 'w')});
      g->setSelectedRows(std::vector<int>{1, 2, 4, g->Rows() - 1});
      g->setRow(g->Rows() - 1);
      g->AutoSize(0, g->Cols() - 1);  // every row counted before the edit
    }
    std::vector<int> keep;
    for (int r = 1; r < rewritten.Rows(); ++r)
      if (c.keep(r)) keep.push_back(r);
    rewritten.rewriteRows(keep, [&rewritten](int row, Grid::RewrittenRow& out) { carryRewrite(rewritten, row, out); });

    // Row by row, bottom up so that the rows each reads are still as they were.
    Grid::RewrittenRow out;
    for (auto r = keep.rbegin(); r != keep.rend(); ++r) {
      out.cells.clear();
      carryRewrite(reference, *r, out);
      reference.setRowCells(*r, out.cells);
    }
    reference.removeRows([&c](int row) { return !c.keep(row); });

    for (Grid* g : {&rewritten, &reference}) g->AutoSize(0, g->Cols() - 1);
    expectSame(rewritten, reference, c.name);
    std::vector<int> selected[2];
    for (int i = 0; i < rewritten.SelectedRows(); ++i) selected[0].push_back(rewritten.SelectedRow(i));
    for (int i = 0; i < reference.SelectedRows(); ++i) selected[1].push_back(reference.SelectedRow(i));
    EXPECT_EQ(selected[0], selected[1]) << c.name;
  }
}

TEST(GridRowEdits, AColumnOrRowThatIsNotThereRaisesTheGridsErrors) {
  Grid grid;
  fillAwkward(grid);
  const struct {
    std::vector<int> cols;
    int number;
  } cases[] = {{{6}, err::InvalidColumnValue}, {{-1}, err::InvalidColumnValue}, {{1, 1}, err::InvalidProcedureCall}};
  for (const auto& c : cases) {
    try {
      grid.removeColumns(c.cols);
      ADD_FAILURE() << "removed " << c.cols.front();
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), c.number);
    }
    EXPECT_EQ(grid.Cols(), 6) << "nothing removed";
  }
  const std::vector<std::string_view> cells = {"x"};
  EXPECT_THROW(grid.setRowCells(grid.Rows(), cells), RuntimeError);

  // Rows to keep: each a data row, ascending, none twice; a wrong list
  // changes nothing.
  const test::Table before = test::tableOf(grid);
  const struct {
    std::vector<int> keep;
    int number;
  } rowCases[] = {{{1, 5}, err::InvalidRowValue},
                  {{-1}, err::InvalidRowValue},
                  {{0, 1}, err::InvalidProcedureCall},
                  {{2, 1}, err::InvalidProcedureCall},
                  {{2, 2}, err::InvalidProcedureCall}};
  for (const auto& c : rowCases) {
    try {
      grid.rewriteRows(c.keep, [](int, Grid::RewrittenRow& out) { out.cells.push_back("rewritten"); });
      ADD_FAILURE() << "rewrote from " << c.keep.front();
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), c.number);
    }
    EXPECT_EQ(test::tableOf(grid), before);
  }
}

}  // namespace
}  // namespace vxe
