// What a view hears of the grid's changes.

#include <gtest/gtest.h>

#include "platform/grid/GridListener.h"
#include "support/GridTables.h"

namespace vxe {
namespace {

// Turns each notification into one string, kept in the order received, so the test can compare the
// whole sequence at once.
struct RecordingListener : GridListener {
  std::vector<std::string> events;
  void gridRowsAppended(int first, int last) override { log("appended", first, last); }
  void gridRowsAboutToBeRemoved(int first, int last) override { log("removing", first, last); }
  void gridRowsRemoved(int first, int last) override { log("removed", first, last); }
  void gridReset() override { events.push_back("reset"); }
  void gridCellsChanged(int row1, int col1, int row2, int col2) override {
    events.push_back("cells " + std::to_string(row1) + "," + std::to_string(col1) + "-" + std::to_string(row2) + "," +
                     std::to_string(col2));
  }
  void gridColumnWidthsChanged(int first, int last) override { log("widths", first, last); }
  void gridRedrawChanged(bool on) override { events.push_back(on ? "redraw on" : "redraw off"); }
  void gridSelectionChanged() override { events.push_back("selection"); }
  void gridShowFirstCell() override { events.push_back("first cell"); }
  // Ranged notifications read "what first-last": rows 3 to 4 appended gives "appended 3-4".
  void log(const char* what, int first, int last) {
    events.push_back(std::string(what) + " " + std::to_string(first) + "-" + std::to_string(last));
  }
};

TEST(GridListener, EveryChangeIsToldWithTheRowsItTouches) {
  Grid grid;
  test::fillGrid(grid, {{"A", "B"}, {"1", "2"}});
  RecordingListener listener;
  grid.setListener(&listener);

  grid.setRedraw(false);
  grid.setRedraw(false);  // no change, nothing to tell
  // The grid already holds rows 0 and 1, so this row is told as "appended 2-2"; setRows(5) then
  // adds 3-4, and setRows(3) takes them off, told before and after.
  grid.AddItem("3\t4");
  grid.setRows(5);
  grid.setRows(3);
  grid.RemoveItem(1);
  grid.setTextMatrix(0, 1, "Caption");
  grid.setCell(cellprop::FontBold, 0, 0, 1, 1, 1);
  grid.removeRows([](int) { return false; });  // nothing removed, nothing to tell
  // Removing rows by predicate, like setCols below, is told as a reset, not a row range.
  grid.removeRows([](int row) { return row == 1; });
  grid.setCols(3);
  grid.AutoSize(0, 2);
  const int rows[] = {0};
  grid.setSelectedRows(rows);
  grid.setRedraw(true);

  // Fourteen events: the repeated setRedraw(false) adds none, and no first-cell event is expected.
  EXPECT_EQ(listener.events,
            (std::vector<std::string>{"redraw off", "appended 2-2", "appended 3-4", "removing 3-4", "removed 3-4",
                                      "removing 1-1", "removed 1-1", "cells 0,1-0,1", "cells 0,0-1,1", "reset", "reset",
                                      "widths 0-2", "selection", "redraw on"}));

  // With the listener cleared, the grid tells no one, so the count stays at 14.
  grid.setListener(nullptr);
  grid.AddItem("after");
  EXPECT_EQ(listener.events.size(), 14u);
}

}  // namespace
}  // namespace vxe
