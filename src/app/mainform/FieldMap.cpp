// "Select Fields" and the field-map dialog's OK: the dialog lists one row per
// grid column and loads the export type's map; its OK rearranges the grid.
// The unattended run opens it without waiting and presses OK itself.

#include "app/mainform/MainForm.h"
#include "run/fieldmap/ExportOptionsForm.h"
#include "run/fieldmap/FieldMapNames.h"
#include "run/fieldmap/UnknownMapLines.h"
#include "toolkit/StatusProgress.h"

namespace vxe {
namespace {

constexpr const char* kApplyingFieldMap = "Applying Field Map.. ";

}  // namespace

void MainForm::cmdSelectFields_Click() {
  if (fg.Rows() < 2) {
    platform_.dialogs.message("Please retrieve some records before selecting fields", MsgButtons::OK, MsgIcon::Critical,
                              applicationTitle());
    return;
  }
  // No handler of an earlier dialog runs now, so it may go.
  frmExportOptions.reset();
  frmExportOptions = std::make_unique<ExportOptionsForm>(
      ExportOptionsContext{fg, lstTxn.text(), commandLine().parts(), app.userFolder, platform_.dialogs,
                           platform_.settings, writeFileContext(),
                           [this](FieldMapOutcome outcome) {
                             if (outcome == FieldMapOutcome::Closed) return;
                             gFieldMapApplied = outcome == FieldMapOutcome::Applied;
                             cmdSelectFields.setEnabled(!gFieldMapApplied);
                             // The columns were rearranged: shown from the first.
                             if (gFieldMapApplied) fg.showFirstCell();
                           },
                           runsUnattended()});
  frmExportOptions->Form_Load();
  if (runsUnattended()) tellUnknownMapLines();
  const bool modal = !runsUnattended();
  if (!showExportOptions) return;
  if (!modal) {
    // Without a display nobody would see the dialog: the run presses its OK
    // all the same.
    if (!platform_.headless) showExportOptions(*frmExportOptions, false);
    return;
  }
  // The dialog's OK rearranges every row of the grid: the status bar shows
  // how far it has come.
  const GridProgressScope progress(windowParts(), kApplyingFieldMap);
  showExportOptions(*frmExportOptions, true);
}

void MainForm::tellUnknownMapLines() {
  // Only lines that named no row of the dialog can name no column at all:
  // the check of every layout of the type is made only when there are some.
  const std::vector<KeptMapLine>& kept = frmExportOptions->keptLines();
  if (kept.empty()) return;
  const LayoutExtras extras{kMostUserDefinedColumns, layout.customFieldsLoaded, layout.customFields};
  *platform_.console << unknownMapLinesNotice(lstTxn.text(), frmExportOptions->mapReadFrom(), kept,
                                              everyFieldMapName(lstTxn.text(), extras))
                     << std::flush;
}

void MainForm::OKButton_Click() {
  if (!frmExportOptions || !frmExportOptions->loaded()) return;
  const GridProgressScope progress(windowParts(), kApplyingFieldMap);
  frmExportOptions->OKButton_Click();
}

}  // namespace vxe
