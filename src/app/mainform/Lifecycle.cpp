// The main window's life after start-up: the first activation with the
// unattended run, the unload, and the command buttons around a retrieval.

#include <algorithm>
#include <ostream>
#include <string>

#include "app/mainform/MainForm.h"
#include "platform/RunLocks.h"
#include "platform/RuntimeError.h"
#include "platform/files/OldTextEncoding.h"
#include "product/InstallationSettings.h"
#include "run/fieldmap/ExportOptionsForm.h"
#include "run/fieldmap/MapFileChoice.h"
#include "run/fieldmap/MapFileFormat.h"

namespace vxe {
namespace {

constexpr const char* kRetrievalFailed = "AutoRun - The retrieval reported an error. Nothing was exported.";
constexpr const char* kExportFailed = "AutoRun - The export reported an error. The file was not written.";
constexpr const char* kNoFileName = "AutoRun - No file name was given (/FILENAME=...). Nothing was exported.";
constexpr const char* kFieldMapRefused = "AutoRun - The saved field map could not be applied. Nothing was exported.";

// Why a run that did not get the lock of its type stops.
std::string runLockRefusal(const std::string& type, const RunLockAttempt& attempt) {
  if (attempt.outcome == RunLockAttempt::Outcome::Busy) {
    return "AutoRun - An export of " + type + " is running (lock file: " + attempt.where + "). Nothing was exported.";
  }
  const std::string where = attempt.where.empty() ? std::string() : "lock file: " + attempt.where + ": ";
  return "AutoRun - The lock of the " + type + " exports could not be taken (" + where + attempt.cause +
         "). Nothing was exported.";
}

}  // namespace

void MainForm::Form_Activate() {
  Procedure proc("Error in frmMain: Sub Form_Activate");
  try {
    proc.at(738);
    if (gStarted) return;
    proc.at(740);
    gStarted = true;

    proc.at(765);
    LoadFilterSelections();
    startupCheckpoint("filter selections");

    proc.at(766);
    if (!runsUnattended()) return;
    proc.at(767);
    std::string result;
    if (commandLine().holds("/AUTORUN 1")) {
      proc.at(768);
      result = AutoRun(1);
    } else {
      proc.at(770);
      result = AutoRun(0);
    }
    proc.at(772);
    if (result != "OK") {
      proc.at(773);
      platform_.dialogs.message(result, MsgButtons::OK, MsgIcon::Critical, "VXE AutoRun");
    }
  } catch (...) {
    proc.report(platform_.dialogs);
  }
}

std::string MainForm::AutoRun(int iType) {
  Procedure proc("Error in frmMain: Function AutoRun");
  // Until the run ends its result is empty: a failure leaves it so, and the
  // process then does not report success.
  autoRunResult_ = std::string();
  try {
    // A start that did not go as asked would export the wrong rows, or none.
    if (autoRunRefusal_) {
      sta.setSimpleText("AutoRun - Start-up failed");
      autoRunResult_ = *autoRunRefusal_;
      return *autoRunResult_;
    }
    // Without a map to apply the run would export every column unasked.
    if (iType == 1) {
      if (std::optional<std::string> refusal = fieldMapRefusal()) {
        sta.setSimpleText("AutoRun - Field map refused");
        autoRunResult_ = std::move(refusal);
        return *autoRunResult_;
      }
    }
    // Runs of one type that overlap lose changes: each exports from the time
    // stored before it, the later file replaces the earlier one, and the time
    // stored last passes over what only the replaced file held. So a run of
    // a type runs alone from its retrieval until its time is stored; a run
    // that cannot take the lock cannot tell that it is alone, and stops too.
    const RunLockAttempt typeLock = platform_.runLocks.tryLock(lstTxn.text());
    if (typeLock.outcome != RunLockAttempt::Outcome::Taken) {
      sta.setSimpleText(typeLock.outcome == RunLockAttempt::Outcome::Busy ? "AutoRun - Export already running"
                                                                          : "AutoRun - Export lock failed");
      autoRunResult_ = runLockRefusal(lstTxn.text(), typeLock);
      return *autoRunResult_;
    }
    // The run goes ahead: the start-up's connection log is written now,
    // and a script hears which range it searches by when the ranges it gave
    // went elsewhere.
    if (gConn) gConn->releaseLog();
    *platform_.console << rangeNotice_ << std::flush;
    const unsigned long errorsBefore = platform_.dialogs.errorReports();
    proc.at(7045);
    sta.setPanelText(1, "AutoRun - Loading Data...");
    proc.at(7046);
    cmdRetrieveTxns_Click();
    // The run has shown its failure already; exporting what it left would
    // pass a partial or empty file off as a good one. An error that a layout
    // or another procedure inside the run reported and caught itself counts
    // as much as one the run reported.
    if (gRunReportedError || platform_.dialogs.errorReports() != errorsBefore) {
      sta.setSimpleText("AutoRun - Retrieval failed");
      autoRunResult_ = kRetrievalFailed;
      return *autoRunResult_;
    }
    proc.at(7047);
    if (fg.Rows() < 2) {
      proc.at(7058);
      sta.setSimpleText("AutoRun - No Records Found");
    } else {
      proc.at(7048);
      if (iType == 1) {
        proc.at(7049);
        sta.setSimpleText("AutoRun - Retrieving fields...");
        proc.at(7050);
        cmdSelectFields_Click();
        proc.at(7052);
        OKButton_Click();
        // A map its OK refused, or whose file the dialog refused to read,
        // leaves the grid as retrieved: exporting that would pass every
        // column off as the chosen ones.
        if (!frmExportOptions || frmExportOptions->outcome() != FieldMapOutcome::Applied) {
          sta.setSimpleText("AutoRun - Field map refused");
          autoRunResult_ = kFieldMapRefused;
          return *autoRunResult_;
        }
      }
      proc.at(7055);
      cmdExportTxns_Click();
      // An export that wrote no file is no success, whether it failed or
      // had no file name to write.
      // A file whose time could not be stored would be exported again by
      // every later incremental run: the scheduler must hear of it.
      if (lastExport_ == ExportResult::WrittenTimeNotStored) {
        sta.setSimpleText("AutoRun - Export time not stored");
        autoRunResult_ = "AutoRun - " + lastExportTimeNotStored_;
        return *autoRunResult_;
      }
      if (lastExport_ != ExportResult::Written) {
        sta.setSimpleText("AutoRun - Export failed");
        autoRunResult_ = lastExport_ == ExportResult::NotWritten ? kNoFileName : kExportFailed;
        return *autoRunResult_;
      }
      proc.at(7056);
      sta.setSimpleText("AutoRun - Records Exported");
    }
    proc.at(7060);
    autoRunResult_ = "OK";
    proc.at(7061);
    frm.repaint();
    // The pause lets the user read the status bar before the window
    // closes; without a display there is no window to read.
    proc.at(7062);
    if (!platform_.headless) platform_.clock.sleep(2000);
    proc.at(7063);
    unload();
  } catch (...) {
    proc.report(platform_.dialogs);
  }
  return *autoRunResult_;
}

std::optional<std::string> MainForm::fieldMapRefusal() const {
  const std::vector<std::string>& parts = commandLine().parts();
  const MapFileChoice choice = chooseMapFile(parts, platform_.settings, app.userFolder, lstTxn.text());
  // The map file switch itself, not a part that merely holds its name in
  // another value (a file name, say), must name the map that is read.
  const auto named = std::find_if(parts.rbegin(), parts.rend(), [](const std::string& part) {
    return CommandSwitch::names(part, "MAP_FILE") && !CommandSwitch::value(part).empty();
  });
  if (named != parts.rend() && CommandSwitch::value(*named) != choice.openPath) {
    return switchRefusal(*named, FileExists(CommandSwitch::value(*named))
                                     ? "is replaced by a later part that holds MAP_FILE"
                                     : "names no map file that exists");
  }
  const std::string noMap = "has no field map to apply: \"" + choice.openPath + "\" ";
  try {
    // A map saved empty by an editor still holds its byte-order mark, and
    // often a line end or blank lines.
    if (isBlankMapText(utf8FromFileBytes(readTextFile(choice.openPath))))
      return switchRefusal("AUTORUN 1", noMap + "is empty");
  } catch (const RuntimeError& error) {
    return switchRefusal("AUTORUN 1", noMap + "cannot be read: " + error.description());
  }
  return std::nullopt;
}

void MainForm::Form_Unload() {
  Procedure proc("Error in frmMain: Sub Form_Unload");
  try {
    // Only a retrieval's connection is closed; the start-up one is released
    // with the program.
    proc.at(798);
    if (gConnected) {
      proc.at(799);
      connection().close();
      proc.at(800);
      gConn.reset();
      proc.at(801);
      gConnected = false;
    }
    proc.at(802);
  } catch (...) {
    proc.report(platform_.dialogs);
  }
}

void MainForm::cmdExit_Click() {
  Procedure proc("Error in frmMain: Sub cmdExit_Click");
  try {
    proc.at(269);
    unload();
  } catch (...) {
    proc.report(platform_.dialogs);
  }
}

void MainForm::cmdAbout_Click() {
  Procedure proc("Error in frmMirel: Sub cmdAbout_Click");
  try {
    proc.at(189);
    const InstallationSettings installation = InstallationSettings::read(platform_.settings);
    AboutBoxTexts texts;
    proc.at(190);
    texts.m_EMailURLText = installation.supportEmail;
    proc.at(191);
    texts.m_HomeURLText = installation.homePage;
    proc.at(192);
    texts.m_OrderURLText = installation.orderPage;
    proc.at(194);
    if (showAboutBox) showAboutBox(texts);
  } catch (...) {
    proc.report(platform_.dialogs);
  }
}

void MainForm::enableButtons() {
  Procedure proc("Error in frmMirel: Sub enableButtons");
  try {
    int line = 6543;
    for (Button* button : {&cmdExit, &cmdExportTxns, &cmdRetrieveTxns, &cmdAbout, &cmdSelectFields}) {
      proc.at(line++);
      button->setEnabled(true);
    }
    proc.at(6548);
    frm.repaint();
  } catch (...) {
    proc.report(platform_.dialogs);
  }
}

void MainForm::disableButtons() {
  Procedure proc("Error in frmMirel: Sub disableButtons");
  try {
    int line = 6553;
    for (Button* button : {&cmdExit, &cmdExportTxns, &cmdRetrieveTxns, &cmdAbout, &cmdSelectFields}) {
      proc.at(line++);
      button->setEnabled(false);
    }
    proc.at(6558);
    frm.repaint();
  } catch (...) {
    proc.report(platform_.dialogs);
  }
}

}  // namespace vxe
