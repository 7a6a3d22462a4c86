#pragma once
// The window parts the run, the export and the grid tools work on, built
// from loose controls and the fake dialogs.

#include <stdexcept>
#include <string>

#include "platform/forms/Form.h"
#include "platform/forms/StatusBar.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridListener.h"
#include "support/FakeDialogs.h"
#include "support/GridTables.h"
#include "toolkit/WindowParts.h"

namespace vxe::test {

inline constexpr const char* kAppTitle = "Varnley Exporter";

struct WindowFixture {
  Grid fg;
  StatusBar sta;
  Form frm;
  FakeDialogs dialogs;
  WindowParts parts() { return WindowParts{fg, sta, frm, dialogs, kAppTitle}; }
};

// A view that fails once the grid has changed a given number of cells or
// rows: the way to make a grid operation fail half-way.
class FailingListener : public GridListener {
 public:
  explicit FailingListener(int changesAllowed) : left_(changesAllowed) {}
  void gridRowsAppended(int, int) override { change(); }
  void gridRowsAboutToBeRemoved(int, int) override { change(); }
  void gridRowsRemoved(int, int) override {}
  void gridReset() override { change(); }
  void gridCellsChanged(int, int, int, int) override { change(); }
  void gridColumnWidthsChanged(int, int) override {}
  void gridRedrawChanged(bool) override {}
  void gridSelectionChanged() override {}
  void gridShowFirstCell() override {}

 private:
  void change() {
    if (left_-- <= 0) throw std::runtime_error("the view failed");
  }
  int left_;
};

}  // namespace vxe::test
