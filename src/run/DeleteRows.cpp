/*
 * Handles the Delete key on the result grid. fg_KeyDown passes only that key to DeleteRows.
 * DeleteRows checks the selection, gathers every selected row index and removes the rows in one
 * call, with the hourglass and status text around the work. Its Procedure records the step reached
 * for the error box.
 */
#include "run/DeleteRows.h"

#include <vector>

#include "platform/ErrorBox.h"

namespace vxe {

bool DeleteRows(const WindowParts& window) {
  Procedure proc("Error in frmMain: Function DeleteRows");
  Grid& fg = window.fg;
  try {
    proc.at(1);
    // An empty selection turns the request away. So does a first selected index of 0, the caption
    // row.
    if (fg.SelectedRows() < 1 || fg.SelectedRow(0) == 0) {
      proc.at(2);
      window.dialogs.message(
          "No rows selected. Click on a row to select it. You can use the Ctrl key to select and unselect "
          "multiple rows.",
          MsgButtons::OK, MsgIcon::Information, window.appTitle);
      return false;
    }
    proc.at(3);
    window.frm.setMousePointer(MousePointer::Hourglass);
    window.status("Deleting Rows...");
    proc.at(4);
    // All indices are read before any row is removed, because removal changes the grid the
    // selection is read from.
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(fg.SelectedRows()));
    for (int k = 0; k < fg.SelectedRows(); ++k) rows.push_back(fg.SelectedRow(k));
    fg.removeRows(rows);
    proc.at(5);
    window.frm.setMousePointer(MousePointer::Default);
    window.status("Idle");
    return true;
  } catch (...) {
    window.frm.setMousePointer(MousePointer::Default);
    proc.report(window.dialogs);
    return false;
  }
}

void fg_KeyDown(const WindowParts& window, int keyCode, int /*shift*/) {
  Procedure proc("Error in frmMain: Sub fg_KeyDown");
  try {
    proc.at(1);
    if (keyCode == kKeyDelete) DeleteRows(window);
  } catch (...) {
    proc.report(window.dialogs);
  }
}

}  // namespace vxe
