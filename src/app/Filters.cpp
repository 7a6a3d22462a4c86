// The saved filter selections, restored at the first activation. The filter
// lists are not filled from the company yet: a saved file is found and left
// for the list filters to read.

#include "app/MainForm.h"

namespace vxe {

void MainForm::LoadFilterSelections() {
  Procedure proc("Error in frmMain: Sub LoadFilterSelections");
  try {
    if (!FileExists(inFolder(app.userFolder, "VXE Filter.txt"))) return;
  } catch (...) {
    proc.report(platform_.dialogs);
  }
}

}  // namespace vxe
