#pragma once
// "Export to File": writes the result grid, as the retrieval, the filters,
// the grid tools and the field map left it, to one file in the chosen
// format, opens it where asked, and records the time of the export for
// "Since Last Export".

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/DateTime.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"
#include "platform/forms/Button.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionGroup.h"
#include "platform/values/Locale.h"
#include "run/export/RunInputs.h"
#include "toolkit/LastExportTime.h"
#include "toolkit/WindowParts.h"

namespace vxe {

// Everything one export reads and touches.
struct ExportJob {
  WindowParts window;
  OptionGroup& optExport;
  CheckBox& chkSuppressHeader;  // "Suppress Header Row"
  CheckBox& chkOpenExcel;       // "Open Excel after creating file"
  Label& lblLastDate;
  OptionGroup& optFilter;  // option 2 is "Since Last Export"

  std::string exportType;       // the text of lstTxn
  std::string gExportFileName;  // the FILENAME switch
  bool gAutoRun = false;
  bool gNoExcel = false;
  bool gNoCRLF = false;

  // When the retrieval that filled the grid ran its query: the upper bound
  // of the data, stored as the export time so the next "Since Last Export"
  // starts where this data ends. Without one, the moment of the export.
  std::optional<qb::QbDateTime> retrievedAt;

  SettingsStore& settings;
  Shell& shell;
  Clock& clock;
  // Saves the settings as the window shows them; false when it cannot (a
  // date box holds a text that is no date), which stops the export before
  // it writes anything: the window has told the user why.
  std::function<bool()> SaveSettings;
  const Locale& locale = Locale::enUS();
  bool headless = false;  // no display: open nothing after writing

  // Set by the export: why the export time could not be stored after the
  // file was written ("" when it was).
  std::string timeNotStored = {};

  // The files the run reads: none of them is written over (RunInputs.h).
  std::vector<RunInput> inputs = {};
};

enum class ExportResult {
  NoData,      // the grid held its caption row alone
  NotWritten,  // the save dialog was cancelled, or no file name was given
  Written,
  // Written, but the export time could not be stored (ExportJob::timeNotStored).
  WrittenTimeNotStored,
  Failed,  // reported in the export's error box
};

// The export, step by step:
//  - with no data row: the critical box "No data to export!", nothing else;
//  - then, once per pass: SaveSettings (its refusal ends the export, the
//    status bar left as SaveSettings set it), the save dialog (not under AutoRun,
//    which writes gExportFileName as it is), a file the run reads (inputs)
//    refused as the target, in the export's error box at statement 0 naming
//    both paths, with nothing written, then the column types for a
//    workbook, the NO_CRLF blanks, and for an existing file (not under
//    AutoRun) "Overwrite existing file?", whose Cancel starts the next pass
//    with an empty file name;
//  - "Saving Grid.." and the file, written whole or not at all: CSV, Tab and
//    Pipe quoted where a cell needs it, the workbook, or the ABA list for
//    "Deposit ABA" in CSV or Tab;
//  - "Opening Excel.." and the file opened with the desktop's application
//    (unless "Deposit ABA", NOEXCEL, no display, or "Open Excel after
//    creating file" unticked). When nothing can open it: a warning, the text
//    editor, and the export ends there;
//  - the text editor on every "Deposit ABA" file, when there is a display;
//    a text editor that does not start is told in a box naming the file;
//  - the export time (retrievedAt) stored under the export type, shown in
//    lblLastDate, and "Since Last Export" enabled. The file and its folder
//    are on the disk by then. When the store cannot write it, a box (not
//    under AutoRun, whose report says it) tells why and where and what the
//    next "Since Last Export" does, the time stored before is set back
//    (lblLastDate shows it, the next "Since Last Export" searches from it;
//    none stored leaves "Since Last Export" disabled), and the result is
//    WrittenTimeNotStored;
//  - "Idle".
// Nothing after the passes happens when no file was written. A run-time
// error shows the error box "Error in frmMain: Sub cmdExportTxns_Click" and
// sets "Idle"; a file already written stays.
ExportResult cmdExportTxns_Click(ExportJob& job);

// The tool tip of "Export to File" for the option now selected: the CSV text
// for option 0, the TAB text for every other. A run-time error shows the
// error box "Error in frmMain: Sub optExport_Click".
void optExport_Click(Button& cmdExportTxns, Dialogs& dialogs, int index);

// The tool tip of "Export to File" before any option was clicked.
inline constexpr const char* kExportToolTipAtLoad = "Exports transactions to a TAB delimited flat text file";

}  // namespace vxe
