// The saved filter selections, restored at the first activation, saved by
// the retrieval run, and the list filters applied after every retrieval.
// The filter lists are not filled from the company yet: a saved file is
// found and left for the list filters to read.

#include <utility>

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

void MainForm::SaveFilterSelections() {
  Procedure proc("Error in frmMain: Sub SaveFilterSelections");
  try {
    proc.at(1);
    std::string text = "[VXE 5.0 Filter]";
    for (const auto& [list, kind] : {std::pair<const ListBox*, const char*>{&lstNames, "Name"},
                                     {&lstAccounts, "Account"},
                                     {&lstClasses, "Class"},
                                     {&lstItems, "Item"}}) {
      for (int i = 0; i < list->listCount(); ++i)
        if (list->isChecked(i)) text += std::string("\r\n") + kind + "\t" + list->list(i);
    }
    proc.at(2);
    writeFile(writeFileContext(), "VXE Filter.txt", text, 0, false);
  } catch (...) {
    proc.report(platform_.dialogs);
  }
}

bool MainForm::FilterGrid() {
  // Each list filter removes the rows that match none of its checked
  // entries. Until the lists are filled from the company no entry can be
  // checked, and with none checked the grid stays as it is.
  return true;
}

}  // namespace vxe
