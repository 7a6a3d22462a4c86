#include "run/fieldmap/ExportOptionsForm.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/ErrorBox.h"
#include "platform/RuntimeError.h"
#include "platform/files/AtomicFile.h"
#include "platform/grid/Grid.h"
#include "run/fieldmap/ColumnPlan.h"
#include "run/fieldmap/FieldMapCheck.h"
#include "run/fieldmap/FieldMapNames.h"
#include "run/fieldmap/MapFileChoice.h"
#include "run/fieldmap/MapFileFormat.h"
#include "run/fieldmap/MapFileRead.h"

namespace vxe {

namespace {

constexpr const char* kBlankLabels =
    "Field Labels cannot be blank. Please correct the cells in yellow or click cancel to keep the current selection "
    "of fields.";
constexpr const char* kClearMapQuestion =
    "This will clear all default/static values and reset all the field labels and the default order. Continue?";

// The report of the handlers whose box gives the error without a line.
void reportWithoutLine(Dialogs& dialogs, const std::string& title) {
  const RuntimeError error = asRuntimeError(std::current_exception());
  dialogs.message(error.description() + "\r\r(Error #" + std::to_string(error.number()) + ")", MsgButtons::OK,
                  MsgIcon::Critical, title);
}

}  // namespace

ExportOptionsForm::ExportOptionsForm(ExportOptionsContext context) : context_(std::move(context)) {
  chkSelectAll.setClickHandler([this] { chkSelectAll_Click(); });
  cmdClearMap.setClickHandler([this] { cmdClearMap_Click(); });
  cmdLoadMap.setClickHandler([this] { cmdLoadMap_Click(); });
  cmdSaveMap.setClickHandler([this] { cmdSaveMap_Click(); });
  CancelButton.setClickHandler([this] { CancelButton_Click(); });
  OKButton.setClickHandler([this] { OKButton_Click(); });
}

ExportOptionsForm::~ExportOptionsForm() {
  // A view still showing the dialog must let go of it.
  if (loaded()) observers_.notify({Aspect::Visible});
}

void ExportOptionsForm::unload(FieldMapOutcome outcome) {
  if (!loaded()) return;
  outcome_ = outcome;
  if (context_.unloaded) context_.unloaded(outcome);
  observers_.notify({Aspect::Visible});
}

std::vector<std::string> ExportOptionsForm::gridCaptions() const {
  std::vector<std::string> captions;
  for (int c = 0; c < context_.mainGrid.Cols(); ++c) captions.push_back(context_.mainGrid.TextMatrix(0, c));
  return captions;
}

// --- handlers --------------------------------------------------------------

void ExportOptionsForm::Form_Load() {
  try {
    const std::vector<std::string> captions = gridCaptions();
    const std::vector<std::string> names = fieldMapNames(captions);
    std::vector<FieldMapGrid::Row> rows;
    std::string orders;
    for (std::size_t c = 0; c < captions.size(); ++c) {
      const std::string& caption = captions[c];
      // The layouts' spare "User Defined" columns stay out until chosen.
      const bool userDefined = caption.find("User Defined") != std::string::npos;
      const std::string order = std::to_string(c + 1);
      rows.push_back({{names[c], userDefined ? "False" : "True", caption, "", order}, static_cast<int>(c), caption});
      orders += (c == 0 ? "" : "|") + order;
    }

    fg.setColComboList(mapcol::FieldOrder, orders);
    fg.setRows(std::move(rows));
    LoadMap();
  } catch (...) {
    reportWithoutLine(context_.dialogs, "Error in frmExportOptions: Sub Form_Load");
  }
}

void ExportOptionsForm::chkSelectAll_Click() {
  Procedure proc("Error in frmMain: Sub chkSelectAll_Click");
  try {
    const std::string include = chkSelectAll.value() == CheckBox::Checked ? "True" : "False";
    std::vector<FieldMapEntry> entries = fg.entries();
    for (FieldMapEntry& entry : entries) entry.IncludeField = include;
    fg.setEntries(entries);
  } catch (...) {
    proc.report(context_.dialogs);
  }
}

void ExportOptionsForm::cmdClearMap_Click() {
  try {
    if (context_.dialogs.message(kClearMapQuestion, MsgButtons::OKCancel, MsgIcon::Question, title(), 2) !=
        MsgAnswer::OK)
      return;
    std::vector<FieldMapEntry> entries = fg.entries();
    for (std::size_t i = 0; i < entries.size(); ++i)
      entries[i] = {entries[i].FieldName, "True", entries[i].FieldName, "", std::to_string(i + 1)};
    fg.setEntries(entries);
    // The values the marks pointed at are gone.
    fg.setBackColors({}, kYellow);
  } catch (...) {
    reportWithoutLine(context_.dialogs, "Error in frmExportOptions: Sub cmdClearFieldOrder_Click");
  }
}

void ExportOptionsForm::CancelButton_Click() {
  Procedure proc("Error in frmExportOptions: Sub CancelButton_Click");
  try {
    unload(FieldMapOutcome::Cancelled);
  } catch (...) {
    proc.report(context_.dialogs);
  }
}

void ExportOptionsForm::closeBox() { unload(FieldMapOutcome::Closed); }

void ExportOptionsForm::OKButton_Click() {
  // Every row must be right before anything is saved or moved: a blank
  // label would leave a column without a caption, and a row that does not
  // read would leave the grid half rearranged. A refusal marks exactly the
  // cells at fault now; the marks stay until the next OK or Clear Map, even
  // once a cell has been corrected.
  std::vector<std::pair<int, int>> blanks;
  for (int r = 1; r < fg.Rows(); ++r)
    if (fg.row(r).entry.FieldLabel.empty()) blanks.emplace_back(r, mapcol::FieldLabel);
  const FieldMapCheck check = checkFieldMap(fg, gridCaptions());
  if (!blanks.empty() || !check.passed()) {
    std::vector<std::pair<int, int>> marks = blanks;
    marks.insert(marks.end(), check.badCells.begin(), check.badCells.end());
    fg.setBackColors(marks, kYellow);
    const std::string message = blanks.empty() ? check.message : std::string(kBlankLabels) + check.details;
    context_.dialogs.message(message, MsgButtons::OK, MsgIcon::Critical, title());
    return;
  }

  // The unattended run would export every column under the refused map's
  // name; the load has said why already.
  if (context_.unattended && mapRefused_) return;

  Grid& grid = context_.mainGrid;
  applyColumnPlan(grid, planColumns(check.rows, grid.Cols()));
  if (grid.Cols() > 0) grid.AutoSize(0, grid.Cols() - 1);
  // The map is written back once it is applied whole, in its dialog order.
  if (chkSaveMap.value() == CheckBox::Checked) SaveMap();
  unload(FieldMapOutcome::Applied);
}

void ExportOptionsForm::cmdLoadMap_Click() {
  Procedure proc("Error in frmExportOptions: Sub cmdLoadMap_Click");
  try {
    FileDialogRequest request;
    request.kind = FileDialogKind::Open;
    request.filter = kMapFilter;
    request.fileName = dlg1FileName_;
    const std::string file = context_.dialogs.fileDialog(request);
    if (file.empty()) return;
    dlg1FileName_ = file;
    LoadSavedMap(file);
  } catch (...) {
    proc.report(context_.dialogs);
  }
}

void ExportOptionsForm::cmdSaveMap_Click() {
  Procedure proc("Error in frmExportOptions: Sub cmdSaveMap_Click");
  try {
    for (;;) {
      FileDialogRequest request;
      request.kind = FileDialogKind::Save;
      request.filter = kMapFilter;
      request.fileName = dlg1FileName_;
      const std::string file = context_.dialogs.fileDialog(request);
      if (file.empty()) return;
      dlg1FileName_ = file;
      if (FileExists(file) && context_.dialogs.message("Overwrite existing file?", MsgButtons::OKCancel,
                                                       MsgIcon::Question, title()) != MsgAnswer::OK) {
        dlg1FileName_.clear();
        continue;
      }
      lblCurrentMap.setCaption(file);
      SaveMap();
      return;
    }
  } catch (...) {
    proc.report(context_.dialogs);
  }
}

// --- the map file ------------------------------------------------------------

void ExportOptionsForm::LoadMap() {
  // Nothing here is worth a message but a refused map: without a usable map
  // the dialog shows the columns as they are.
  try {
    const MapFileChoice choice =
        chooseMapFile(context_.commandLineParts, context_.settings, context_.userFolder, context_.exportType);
    lblCurrentMap.setCaption(choice.path);
    keptLines_.clear();
    mapReadFrom_.clear();
    std::vector<FieldMapEntry> entries = fg.entries();
    std::vector<KeptMapLine> kept;
    if (const std::optional<MapFileFault> fault = readMapFile(choice.openPath, entries, kept)) {
      mapRefused_ = true;
      chkSaveMap.setValue(CheckBox::Unchecked);
      reportRefusedMap(choice.openPath, *fault,
                       context_.unattended ? "" : " \"Save Map\" is cleared, so OK leaves the file as it is.");
      return;
    }
    fg.setEntries(entries);
    keptLines_ = std::move(kept);
    mapReadFrom_ = choice.openPath;
  } catch (...) {
  }
}

void ExportOptionsForm::LoadSavedMap(const std::string& path) {
  try {
    std::vector<FieldMapEntry> entries = fg.entries();
    for (FieldMapEntry& entry : entries) entry.IncludeField = entry.FieldLabel = entry.StaticDefault = "";
    std::vector<KeptMapLine> kept;
    if (const std::optional<MapFileFault> fault = readMapFile(path, entries, kept)) {
      reportRefusedMap(path, *fault, " The fields and the current map are kept as they were.");
      return;
    }
    lblCurrentMap.setCaption(path);
    fg.setEntries(entries);
    keptLines_ = std::move(kept);
    mapReadFrom_ = path;
  } catch (...) {
  }
}

std::optional<MapFileFault> ExportOptionsForm::readMapFile(const std::string& path, std::vector<FieldMapEntry>& rows,
                                                           std::vector<KeptMapLine>& kept) {
  std::string bytes;
  try {
    bytes = readTextFile(path);
  } catch (const RuntimeError& error) {
    // No map saved yet leaves the columns as they are; a map that is there
    // but cannot be read (a link that leads nowhere, a FIFO, a folder) is no
    // map to pass over in silence.
    if (error.number() == err::FileNotFound) return std::nullopt;
    return MapFileFault{0, "it cannot be read: " + error.description()};
  }
  if (bytes.empty()) return std::nullopt;
  return readMapFileBytes(rows, std::move(bytes), &kept);
}

void ExportOptionsForm::reportRefusedMap(const std::string& path, const MapFileFault& fault, std::string_view outcome) {
  context_.dialogs.message("The " + context_.exportType + " field map \"" + path + "\" cannot be applied: " +
                               fault.reason + ".\r\rNothing of it was applied." + std::string(outcome),
                           MsgButtons::OK, MsgIcon::Critical, title());
}

void ExportOptionsForm::SaveMap() {
  const std::string path = lblCurrentMap.caption();
  if (writeMapFile(path, mapFileText(fg.entries(), keptLines_)))
    context_.settings.set(kMapFilesSection, context_.exportType, path);
}

bool ExportOptionsForm::writeMapFile(const std::string& path, const std::string& text) {
  // The folder check reports its own failures; the save goes ahead regardless.
  if (const auto& checkUserFolders = context_.writeFileContext.checkUserFolders) {
    try {
      checkUserFolders();
    } catch (...) {
    }
  }
  try {
    // A failed save never leaves half a map behind: the file keeps what it held.
    AtomicFile file(path);
    file.open();
    file.write(text + "\r\n");
    file.commit();
    return true;
  } catch (...) {
    // The map is applied all the same, which the box says rather than a bare
    // "Permission denied" that leaves the user guessing what failed and
    // whether anything went on.
    const RuntimeError error = asRuntimeError(std::current_exception());
    context_.dialogs.message("The field map could not be saved.\r" + error.description() + "\r\r" +
                                 (context_.unattended ? "The export goes on with the map applied."
                                                      : "The map is applied to the grid all the same."),
                             MsgButtons::OK, MsgIcon::Exclamation, title());
    return false;
  }
}

}  // namespace vxe
