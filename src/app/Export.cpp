// "Export to File", the export-format options and the grid's Delete key on
// the main form.

#include "app/MainForm.h"
#include "run/DeleteRows.h"

namespace vxe {

void MainForm::optExport_Click(int index) { vxe::optExport_Click(cmdExportTxns, platform_.dialogs, index); }

void MainForm::cmdExportTxns_Click() {
  ExportJob job{windowParts(),    optExport,        chkSuppressHeader, chkOpenExcel, lblLastDate,
                optFilter,        lstTxn.text(),    gExportFileName,   gAutoRun,     gNoExcel,
                gNoCRLF,          gRetrievedAt,     platform_.settings, platform_.shell, platform_.clock,
                [this] { SaveSettings(); }};
  lastExport_ = vxe::cmdExportTxns_Click(job);
}

void MainForm::fg_KeyDown(int keyCode, int shift) { vxe::fg_KeyDown(windowParts(), keyCode, shift); }

}  // namespace vxe
