#include "run/export/ExportToFile.h"

#include "layout/LayoutTable.h"
#include "platform/ErrorBox.h"
#include "platform/files/FileHelpers.h"
#include "run/export/ExportFormat.h"
#include "run/export/FormatRemoveCRLF.h"
#include "run/export/FormatStrings.h"
#include "run/export/RunInputs.h"
#include "run/export/WriteABAFile.h"
#include "toolkit/LastExportTime.h"
#include "toolkit/StatusProgress.h"
#include "toolkit/StoredMoment.h"

namespace vxe {
namespace {

constexpr const char* kDepositABA = "Deposit ABA";

void writeGrid(Grid& fg, ExportFormat format, const std::string& file, bool aba, const std::string& options) {
  const bool captions = options == "fv";
  switch (format) {
    case ExportFormat::CSV:
      if (aba) {
        WriteABAFile(fg, file, ",");
      } else {
        fg.SaveGrid(file, savekind::CommaText, options);
      }
      return;
    case ExportFormat::Tab:
      if (aba) {
        WriteABAFile(fg, file, "\t");
      } else {
        fg.SaveGrid(file, savekind::TabText, options);
      }
      return;
    case ExportFormat::Pipe:
      // Left set after the export, like every other grid setting.
      fg.setClipSeparators(kPipeSeparators);
      fg.SaveGrid(file, savekind::ClipText, options);
      return;
    case ExportFormat::Excel:
      if (captions) {
        fg.SaveGrid(file, savekind::Workbook, 3);
      } else {
        fg.SaveGrid(file, savekind::Workbook);
      }
      return;
  }
}

// Shows the written file in the text editor; when none starts, a box says so
// and where the file is, so that the user can open it another way.
void showInTextEditor(const ExportJob& job, const std::string& file, int line) {
  if (job.shell.openInTextEditor(file)) return;
  job.window.dialogs.message(
      "Line: " + std::to_string(line) + " The text editor could not be started. The file was written to:\r\n" + file,
      MsgButtons::OK, MsgIcon::Exclamation, job.window.appTitle);
}

// Sets the last-export time of the job's type, its text and its invariant
// form, written out together.
void setLastExportTime(const ExportJob& job, const std::string& text, const std::string& invariant) {
  const HeldSettingsWrites held(job.settings);
  job.settings.set(kLastExportSection, job.exportType, text);
  job.settings.set(kLastExportInstantSection, job.exportType, invariant);
}

// Stores the time the written file reaches up to, as the text lblLastDate
// shows and in its invariant form. Returns why that could not be stored (""
// when it was): the file is right and stays, but the next "Since Last
// Export" starts from the time before it. A store that cannot write keeps
// what it was given for the session, so the time before is set back: the
// window then shows, and searches from, the time the settings file holds,
// as the message says, not one no later run will find. With no time before,
// the window greys "Since Last Export" and an unattended run refuses it, so
// the message says that instead; for a type that never offers it, neither.
std::string storeLastExportTime(const ExportJob& job, const qb::QbDateTime& exportedUpTo) {
  const std::string text = job.locale.dateTimeText(exportedUpTo.local);
  const std::string storedText = job.settings.get(kLastExportSection, job.exportType);
  const std::string storedInvariant = job.settings.get(kLastExportInstantSection, job.exportType);
  setLastExportTime(job, text, invariantMoment(qb::instantOf(exportedUpTo), text));
  const std::string failure = job.settings.writeFailure();
  if (failure.empty()) return {};
  setLastExportTime(job, storedText, storedInvariant);
  std::string message =
      "The file was written, but the last export time (" + text + ") could not be stored: " + failure + ".";
  if (const std::string file = job.settings.location(); !file.empty()) message += " Settings file: " + file + ".";
  // A report is never searched from its last export: nothing to say of it.
  if (!offersSinceLastExport(job.exportType)) return message;
  if (storedText.empty())
    return message + " No last export time of " + job.exportType +
           " is stored, so \"Since Last Export\" stays unavailable until one can be.";
  return message + " Until it can be, \"Since Last Export\" exports these records again.";
}

// A target that is a file the run reads is refused before anything changes:
// the write would replace that file (the company by the CSV made from it).
// The export's steps hold no statement for it: its error box says 0.
void refuseRunInput(Procedure& proc, const std::string& target, const std::vector<RunInput>& inputs) {
  const std::optional<RunInput> input = inputAt(target, inputs);
  if (!input) return;
  proc.at(0);
  throw RuntimeError(err::PathFileAccessError, standardErrorDescription(err::PathFileAccessError) + ": " + target +
                                                   " (the same file as " + input->what + ", " + input->path +
                                                   "; nothing was written)");
}

}  // namespace

// The statement numbers are the steps of the export, so an error box names
// the step that failed.
ExportResult cmdExportTxns_Click(ExportJob& job) {
  Procedure proc("Error in frmMain: Sub cmdExportTxns_Click");
  const WindowParts& window = job.window;
  try {
    proc.at(1);
    if (window.fg.Rows() < 2) {
      window.dialogs.message("No data to export!", MsgButtons::OK, MsgIcon::Critical, window.appTitle);
      return ExportResult::NoData;
    }

    proc.at(2);
    std::string fileName = job.gExportFileName;
    const ExportFormat format = exportFormatOf(job.optExport);
    const bool aba = job.exportType == kDepositABA;
    bool written = false;
    while (true) {
      proc.at(3);
      if (job.SaveSettings && !job.SaveSettings()) return ExportResult::NotWritten;

      proc.at(4);
      FileDialogRequest dialog;
      dialog.kind = FileDialogKind::Save;
      dialog.fileName = fileName;
      dialog.filter = saveDialogFilter(format);
      proc.at(5);
      if (!job.gAutoRun) fileName = window.dialogs.fileDialog(dialog);

      proc.at(6);
      if (fileName.empty()) break;
      refuseRunInput(proc, fileName, job.inputs);

      proc.at(7);
      if (format == ExportFormat::Excel) FormatStrings(window, job.locale);
      if (job.gNoCRLF) FormatRemoveCRLF(window);

      proc.at(8);
      const std::string options = job.chkSuppressHeader.value() == CheckBox::Checked ? "v" : "fv";

      proc.at(9);
      if (!job.gAutoRun && FileExists(fileName)) {
        const MsgAnswer answer = window.dialogs.message("Overwrite existing file?", MsgButtons::OKCancel,
                                                        MsgIcon::Question, window.appTitle);
        if (answer != MsgAnswer::OK) {
          fileName.clear();
          continue;
        }
      }

      proc.at(10);
      window.status("Saving Grid..");
      {
        const GridProgressScope progress(window, "Saving Grid.. ");
        writeGrid(window.fg, format, fileName, aba, options);
      }
      written = true;
      break;
    }

    if (written) {
      proc.at(11);
      if (!aba && !job.gNoExcel && !job.headless && job.chkOpenExcel.value() == CheckBox::Checked) {
        window.status("Opening Excel..");
        if (!job.shell.openFile(fileName)) {
          // Nothing on this desktop opens the file: show it as text instead.
          window.dialogs.message("Line: " + std::to_string(proc.line()) +
                                     " Excel is not installed on this machine. The file will be opened with Notepad.",
                                 MsgButtons::OK, MsgIcon::Exclamation, window.appTitle);
          showInTextEditor(job, fileName, proc.line());
          window.status("Idle");
          return ExportResult::Written;
        }
      }

      proc.at(12);
      if (aba && !job.headless) showInTextEditor(job, fileName, proc.line());

      proc.at(13);
      const qb::QbDateTime exportedUpTo = job.retrievedAt.value_or(queryMoment(job.clock));
      job.timeNotStored = storeLastExportTime(job, exportedUpTo);
      job.lblLastDate.setCaption(job.settings.get(kLastExportSection, job.exportType));
      job.optFilter.setEnabled(2, !job.lblLastDate.caption().empty() && offersSinceLastExport(job.exportType));
      if (!job.timeNotStored.empty()) {
        // Under AutoRun the run's own report says it, once.
        if (!job.gAutoRun)
          window.dialogs.message(job.timeNotStored, MsgButtons::OK, MsgIcon::Exclamation, window.appTitle);
        window.status("Idle");
        return ExportResult::WrittenTimeNotStored;
      }
    }

    proc.at(14);
    window.status("Idle");
    return written ? ExportResult::Written : ExportResult::NotWritten;
  } catch (...) {
    proc.report(window.dialogs);
    window.status("Idle");
    return ExportResult::Failed;
  }
}

void optExport_Click(Button& cmdExportTxns, Dialogs& dialogs, int index) {
  Procedure proc("Error in frmMain: Sub optExport_Click");
  try {
    proc.at(1);
    cmdExportTxns.setToolTipText(index == 0 ? "Exports records to a CSV delimited flat text file"
                                            : "Exports records to a TAB delimited flat text file");
  } catch (...) {
    proc.report(dialogs);
  }
}

}  // namespace vxe
