// "Export to File", the export-format options and the grid's Delete key on
// the main form.

#include "app/mainform/MainForm.h"
#include "run/DeleteRows.h"

namespace vxe {

void MainForm::optExport_Click(int index) { vxe::optExport_Click(cmdExportTxns, platform_.dialogs, index); }

void MainForm::cmdExportTxns_Click() {
  ExportJob job{.window = windowParts(),
                .optExport = optExport,
                .chkSuppressHeader = chkSuppressHeader,
                .chkOpenExcel = chkOpenExcel,
                .lblLastDate = lblLastDate,
                .optFilter = optFilter,
                .exportType = lstTxn.text(),
                .gExportFileName = gExportFileName,
                .gAutoRun = gAutoRun,
                .gNoExcel = gNoExcel,
                .gNoCRLF = gNoCRLF,
                .retrievedAt = gRetrievedAt,
                .settings = platform_.settings,
                .shell = platform_.shell,
                .clock = platform_.clock,
                .SaveSettings =
                    [this] {
                      if (!typedDatesTaken()) return false;
                      SaveSettings();
                      return true;
                    },
                .locale = platform_.locale,
                .headless = platform_.headless};
  lastExport_ = vxe::cmdExportTxns_Click(job);
  lastExportTimeNotStored_ = job.timeNotStored;
}

void MainForm::fg_KeyDown(int keyCode, int shift) { vxe::fg_KeyDown(windowParts(), keyCode, shift); }

}  // namespace vxe
