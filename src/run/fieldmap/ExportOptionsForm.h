#pragma once
// The field-map dialog "Export File Options" (frmExportOptions) as a form
// model: its controls, its handlers and its map file, with no window.
//
// The user chooses, for each column of the main grid, whether it goes into
// the export file, in which order, under which caption and with which fixed
// value; OK applies the choice to the main grid in place and, with "Save
// Map" ticked, keeps it as the map file of the export type, which the next
// dialog for that type (and the unattended run with field map) loads again.
//
// How the main form uses it, for a Select Fields click (the main grid has
// data rows):
//
//   auto dialog = std::make_unique<ExportOptionsForm>(ExportOptionsContext{
//       grid, exportType, commandLineParts, gUserFolder, dialogs, settings,
//       writeFileContext, [this](FieldMapOutcome o) { ... }});
//   dialog->Form_Load();                // rows from the grid, then the map file
//   interactive: show the Qt view (ExportOptionsDialog) modal and wait for it;
//   unattended:  dialog->OKButton_Click();   // applies the map at once
//
// The outcome callback runs when the dialog unloads: Applied (OK) means
// gFieldMapApplied = True and "Select Fields" disabled; Cancelled means
// gFieldMapApplied = False and "Select Fields" enabled; Closed (the close
// box) changes neither. When OK refuses (a blank label, a cell that does
// not read; unattended, a map file the load refused), the dialog stays
// loaded and the callback does not run. The
// callback runs inside the handler: keep the form alive until the handler
// has returned (drop it after exec() returns, or later in the event loop).
//
// Handlers with an error report show it and return; OKButton_Click and
// SaveMap let a run-time error travel to their caller.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Dialogs.h"
#include "platform/SettingsStore.h"
#include "platform/files/FileHelpers.h"
#include "platform/forms/Button.h"
#include "platform/forms/ChangeObservers.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "run/fieldmap/FieldMapGrid.h"
#include "run/fieldmap/KeptMapLine.h"
#include "run/fieldmap/MapFileFault.h"

namespace vxe {

class Grid;

enum class FieldMapOutcome { Applied, Cancelled, Closed };

struct ExportOptionsContext {
  Grid& mainGrid;                             // the main window's result grid
  std::string exportType;                     // the selected export type, as listed
  std::vector<std::string> commandLineParts;  // the switch parts, for MAP_FILE
  std::string userFolder;                     // where the default map files live
  Dialogs& dialogs;
  SettingsStore& settings;
  // For writing the map file; its application title also titles the
  // dialog's own message boxes.
  WriteFileContext writeFileContext;
  std::function<void(FieldMapOutcome)> unloaded;
  // The unattended run presses OK itself and exports right after: a map
  // that could not be saved is reported as not stopping that export.
  bool unattended = false;
};

class ExportOptionsForm {
 public:
  static constexpr const char* kMapFilter = "Map Files (*.dat)|*.dat";

  explicit ExportOptionsForm(ExportOptionsContext context);
  ~ExportOptionsForm();
  ExportOptionsForm(const ExportOptionsForm&) = delete;
  ExportOptionsForm& operator=(const ExportOptionsForm&) = delete;

  // --- controls ---------------------------------------------------------
  Form form{"Export File Options"};
  FieldMapGrid fg;
  Label lblCurrentMap{"Current Map:"};
  Label lblUserFields{
      "Tip: Need to include fields not in QuickBooks? See the help file section on enabling user defined fields."};
  CheckBox chkSelectAll{"Select/Clear All", CheckBox::Checked};
  CheckBox chkSaveMap{"Save Map", CheckBox::Checked};
  Button cmdClearMap{"Clear &Map"};
  Button cmdLoadMap{"&Load Map"};
  Button cmdSaveMap{"&Save As"};
  Button CancelButton{"&Cancel"};
  Button OKButton{"O&K"};

  // --- handlers ---------------------------------------------------------
  // One row per main-grid column, then the map file of the export type.
  void Form_Load();
  void chkSelectAll_Click();
  void cmdClearMap_Click();
  void cmdLoadMap_Click();
  void cmdSaveMap_Click();
  void CancelButton_Click();
  // Checks every row, saves the map when "Save Map" is ticked, rearranges
  // the main grid and unloads; or marks the cells to correct in yellow, says
  // why and stays open with nothing saved or changed.
  void OKButton_Click();
  // The window's close box: unloads, applying and saving nothing.
  void closeBox();

  // --- the map file -------------------------------------------------------
  // A map file is applied whole or not at all. One its reader refuses (see
  // readMapFileBytes) is named in a box with the line at fault, changes no
  // row and is never written over by what the dialog holds instead.
  //
  // A map file is the user's: the lines of the file last read that gave no
  // row of this dialog (another line mode's columns, a switch's, another
  // type's, a misspelt name) are kept and written after the rows whenever
  // the map is saved. Clear Map forgets none of them.
  //
  // Chooses the map file of the export type, shows its path and applies it
  // over the rows; a missing or unreadable file changes nothing, silently.
  // A refused file clears "Save Map", so that OK leaves it as it is; the
  // unattended OK refuses to go on without it.
  void LoadMap();
  // Empties Include, Label and Static of every row, then applies the file
  // and shows its path; its lines are the ones kept from then on. A refused
  // file leaves the rows, the current map path and the kept lines as they
  // were.
  void LoadSavedMap(const std::string& path);
  // Writes the rows and the kept lines to the current map path and, when the
  // file was written, records that path for the export type.
  void SaveMap();
  // Whether the load refused the export type's map file.
  bool mapRefused() const { return mapRefused_; }
  // The lines kept from the map file last read, and the file they come from
  // ("" when the type's map was refused).
  const std::vector<KeptMapLine>& keptLines() const { return keptLines_; }
  const std::string& mapReadFrom() const { return mapReadFrom_; }

  // --- life cycle -------------------------------------------------------
  bool loaded() const { return !outcome_; }
  std::optional<FieldMapOutcome> outcome() const { return outcome_; }
  // Told (Aspect::Visible) when the dialog unloads, so a view can close.
  [[nodiscard]] Subscription observe(ChangeObserver observer) { return observers_.subscribe(std::move(observer)); }

 private:
  const std::string& title() const { return context_.writeFileContext.applicationTitle; }
  void unload(FieldMapOutcome outcome);
  // Reads the file over the rows; a file that cannot be read leaves them.
  std::optional<MapFileFault> readMapFile(const std::string& path, std::vector<FieldMapEntry>& rows,
                                          std::vector<KeptMapLine>& kept);
  void reportRefusedMap(const std::string& path, const MapFileFault& fault, std::string_view outcome);
  bool writeMapFile(const std::string& path, const std::string& text);
  std::vector<std::string> gridCaptions() const;

  ExportOptionsContext context_;
  std::string dlg1FileName_;  // the file dialog keeps the last name chosen
  std::optional<FieldMapOutcome> outcome_;
  bool mapRefused_ = false;
  std::vector<KeptMapLine> keptLines_;
  std::string mapReadFrom_;
  ChangeObservers observers_;
};

}  // namespace vxe
