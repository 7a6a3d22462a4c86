// "Export to File", the export-format options and the grid's Delete key on
// the main form.

#include "app/mainform/MainForm.h"
#include "filters/FilterSelectionsFile.h"
#include "product/ProductInfo.h"
#include "qb/QBGlobals.h"
#include "run/DeleteRows.h"
#include "run/fieldmap/ExportOptionsForm.h"
#include "run/fieldmap/MapFileChoice.h"

namespace vxe {

std::vector<RunInput> MainForm::runInputs() {
  std::vector<RunInput> inputs;
  auto add = [&inputs](std::string what, const std::string& path) {
    if (!path.empty()) inputs.push_back(RunInput{std::move(what), path});
  };
  add("the company being read", gCompanyPath.empty() ? library().DefaultCompanyPath() : gCompanyPath);
  // The map the type's dialog reads and saves to, and the one a dialog
  // still open shows.
  const MapFileChoice map = chooseMapFile(commandLine().parts(), platform_.settings, app.userFolder, lstTxn.text());
  add("the field map", map.openPath);
  add("the field map", map.path);
  if (frmExportOptions) add("the field map", frmExportOptions->lblCurrentMap.caption());
  add("the filter selections file", inFolder(app.userFolder, kFilterSelectionsFileName));
  add("the field-type file", inFolder(platform_.programFolder, kFieldLengthFile));
  add("the file that names the documents folder", platform_.folders.folderNamesFile());
  add("the settings file", platform_.settings.location());
  add("the settings file's lock", platform_.settings.lockLocation());
  add("the record of the settings", inFolder(app.userFolder, kSettingsRecordFile));
  // Every type's, not only this run's: a run of another type may hold its
  // lock now, or take it later.
  for (int i = 0; i < lstTxn.listCount(); ++i)
    add("the lock of the " + lstTxn.list(i) + " exports", platform_.runLocks.lockFileOf(lstTxn.list(i)));
  // With or without /LOG_ERROR: the log keeps the exchanges of earlier runs.
  add("the connection log", inFolder(platform_.programFolder, kDebugLogFile));
  return inputs;
}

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
                .headless = platform_.headless,
                .inputs = runInputs()};
  lastExport_ = vxe::cmdExportTxns_Click(job);
  lastExportTimeNotStored_ = job.timeNotStored;
}

void MainForm::fg_KeyDown(int keyCode, int shift) { vxe::fg_KeyDown(windowParts(), keyCode, shift); }

}  // namespace vxe
