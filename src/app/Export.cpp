// "Export to File" and the export-format options. The writers are not wired
// in yet: an export with rows saves the settings and stops there.

#include "app/MainForm.h"

namespace vxe {

void MainForm::optExport_Click(int index) {
  Procedure proc("Error in frmMain: Sub optExport_Click");
  try {
    cmdExportTxns.setToolTipText(index == 0 ? "Exports records to a CSV delimited flat text file"
                                            : "Exports records to a TAB delimited flat text file");
  } catch (...) {
    proc.report(platform_.dialogs);
  }
}

void MainForm::cmdExportTxns_Click() {
  Procedure proc("Error in frmMain: Sub cmdExportTxns_Click");
  try {
    if (fg.Rows() < 2) {
      platform_.dialogs.message("No data to export!", MsgButtons::OK, MsgIcon::Critical, applicationTitle());
      return;
    }
    SaveSettings();
    sta.setSimpleText("Idle");
  } catch (...) {
    proc.report(platform_.dialogs);
  }
}

}  // namespace vxe
