/*
 * Runs one retrieval. cmdRetrieveTxns_Click walks the numbered steps and marks each in its
 * Procedure. Step 9 goes to dispatch, which builds the conditions and asks the dispatch table for
 * loads and a routine. dispatch runs each load through load, then builds the RetrievalContext from
 * the search panel and options and calls the routine. Helpers that report their own errors only
 * set outcome.errorReported, and the run continues. A thrown error jumps to restoreWindow.
 */
#include "run/RetrievalRun.h"

#include "filters/FilterEntries.h"
#include "filters/GridFilter.h"
#include "layout/ColumnLayout.h"
#include "platform/ErrorBox.h"
#include "platform/values/TextCase.h"
#include "run/DispatchTable.h"
#include "run/FormatGridContents.h"
#include "toolkit/Editions.h"
#include "toolkit/LastExportTime.h"
#include "toolkit/OptionalCells.h"
#include "toolkit/RetrievalContext.h"
#include "toolkit/StoredMoment.h"

namespace vxe {
namespace {

// Shows the table's status text, then gives true unless the host's load reported an error.
bool load(RetrievalRun& run, const TableLoad& table) {
  run.window.status(loadStatusText(table));
  switch (table.table) {
    case TableLoad::Table::Customers: return run.host.LoadCustomers(table.currency);
    case TableLoad::Table::Vendors: return run.host.LoadVendors();
    case TableLoad::Table::PayrollItems: break;
  }
  return run.host.LoadPayrollItems();
}

// Copies the search controls into the panel. Without a settings store, lastInstant and
// settingsFile keep their defaults.
SearchPanel searchPanelOf(const RetrievalRun& run, const std::string& exportType) {
  SearchPanel panel;
  panel.option = run.optFilter.selected();
  panel.refNoFrom = run.txtRefNoFrom.text();
  panel.refNoTo = run.txtRefNoTo.text();
  panel.dateFrom = run.dtpFrom.value();
  panel.dateTo = run.dtpTo.value();
  panel.useDateModified = run.chkUseDateModified.value();
  panel.lastDate = run.lblLastDate.caption();
  if (run.settings) {
    panel.lastInstant = storedMoment(run.settings->get(kLastExportInstantSection, exportType), panel.lastDate);
    panel.settingsFile = run.settings->location();
  }
  panel.suppress = run.chkSuppress.value();
  return panel;
}

// Step 9: the lookup tables and the routine of the export type.
void dispatch(RetrievalRun& run, const std::string& exportType, RetrievalOutcome& outcome) {
  DispatchConditions conditions;
  conditions.includeAcctNo = run.chkIncludeAcctNo.value() == CheckBox::Checked;
  conditions.multiCurrency = run.layout.multiCurrency;
  conditions.showEmail = run.layout.showEmail;
  conditions.includeInactive = run.gIncludeInactive;
  // The edition tests capture run by reference and are called only within this function, by the
  // row that matched.
  conditions.tableCurrencyEdition = [&run] { return isTableCurrencyEdition(run.layout.qbxmlVersion()); };
  conditions.isTaxCodeEdition = [&run] { return isTaxCodeEdition(run.layout); };

  // Taken before any load or routine runs, so a routine that sets no queryTime yields the moment
  // it was called.
  const qb::QbDateTime calledAt = queryMoment(run.clock);
  const std::optional<Dispatch> plan = dispatchFor(exportType, conditions);
  // An unknown export type loads nothing and calls no routine.
  if (!plan) return;
  // Loads run in the plan's order. A failed load is noted, but the later loads and the routine
  // still run.
  for (const TableLoad& table : plan->loads)
    if (!load(run, table)) outcome.errorReported = true;

  const RetrievalRoutine* routine = run.routines.find(plan->routine);
  if (!routine) return;
  RetrievalContext context{
      .window = run.window,
      .library = run.library,
      .layout = run.layout,
      .lookups = run.lookups,
      .clock = run.clock,
      .locale = run.locale,
      .exportType = exportType,
      .search = searchPanelOf(run, exportType),
      .gUseAccountNumbers = run.gUseAccountNumbers,
      .gPaidStatus = run.gPaidStatus,
      .checked = {.names = checkedFilterValues(FilterKind::Names, run.lstNames),
                  .accounts = checkedFilterValues(FilterKind::Accounts, run.lstAccounts),
                  .classes = checkedFilterValues(FilterKind::Classes, run.lstClasses)},
      .reportBasis = run.optBasis && run.optBasis->selected() == 1 ? "Cash" : "Accrual",
      .gShowGroup = run.gShowGroup,
      .gBillPayUseBillMemo = run.gBillPayUseBillMemo,
      .gIncludeInactive = run.gIncludeInactive,
      .recordsPerChunk = run.recordsPerChunk,
      // The company's preference holds for the whole run: asked once, not once a line.
      .serialLotMode =
          [&run, mode = std::optional<std::string>()]() mutable {
            // The captured optional keeps the first answer, so the host is asked at most once for
            // this context. If the host throws, the optional stays empty.
            if (!mode) mode = run.host.serialLotMode();
            return *mode;
          },
      .ssnPreference = [&run] { return run.host.ssnPreference(); },
      .queryTime = std::nullopt,
      .errorReported = false,
  };
  (*routine)(context);
  // The routine's queryTime wins over calledAt. Its errorReported can only add to the outcome,
  // never clear a load failure.
  outcome.retrievedAt = context.queryTime.value_or(calledAt);
  if (context.errorReported) outcome.errorReported = true;
}

// Whatever stopped the run, the window comes back usable.
void restoreWindow(RetrievalRun& run) {
  // A single try block: an exception stops the remaining restore steps and is swallowed.
  try {
    run.window.fg.setRedraw(true);
    run.window.frm.setMousePointer(MousePointer::Default);
    run.window.status("Idle");
    run.host.enableButtons();
  } catch (...) {
    // The error that stopped the run is the one to report.
  }
}

}  // namespace

RetrievalOutcome cmdRetrieveTxns_Click(RetrievalRun& run) {
  Procedure proc("Error in frmMain: Sub cmdRetrieveTxns_Click");
  RetrievalOutcome outcome;
  const WindowParts& window = run.window;
  Grid& fg = window.fg;
  try {
    proc.at(1);
    run.host.lstTxn_Click();
    const std::string exportType = run.lstTxn.text();

    proc.at(2);
    if (run.optFilter.value(0) && trimBlanks(run.txtRefNoFrom.text()).empty() &&
        trimBlanks(run.txtRefNoTo.text()).empty()) {
      const MsgAnswer answer =
          window.dialogs.message("No filter criteria was set. Do you want to get all " + exportType + "s?",
                                 MsgButtons::YesNo, MsgIcon::Question, window.appTitle);
      if (answer != MsgAnswer::Yes) return outcome;
      run.optFilter.select(0);
      // The From box stays blank, so the range runs from "" to "ZZZZ".
      run.txtRefNoTo.setText("ZZZZ");
    }

    proc.at(3);
    window.frm.setMousePointer(MousePointer::Hourglass);
    // Buttons are not yet disabled and drawing is still on, so only the pointer needs restoring.
    if (!run.host.fnQBConnect()) {
      window.frm.setMousePointer(MousePointer::Default);
      outcome.errorReported = true;
      return outcome;
    }
    // Lookup tables belong to one run: nothing of an earlier company or
    // edition may answer for this one.
    run.host.clearLookupTables();

    proc.at(4);
    if (run.host.companyUsesAccountNumbers()) {
      run.gUseAccountNumbers = true;
      // The test is case-sensitive: "Vendor List" skips the account table, while "Journal Report"
      // loads it.
      if (exportType.find("List") == std::string::npos) {
        window.status("Loading GL Accounts, Please Wait..");
        if (!run.host.LoadAccounts()) outcome.errorReported = true;
      }
    } else {
      run.gUseAccountNumbers = false;
    }

    proc.at(5);
    if (run.gAutoRun) {
      window.status("AutoRun - Retrieving Records, Please Wait..");
    } else {
      window.status("Retrieving Records, Please Wait..");
      if (run.gSaveFilterSelections) {
        run.host.SaveFilterSelections();
      } else if (run.lstClasses.checkedCount() + run.lstNames.checkedCount() + run.lstAccounts.checkedCount() > 0) {
        const MsgAnswer answer = window.dialogs.message(
            "Save Name, Account and Class selection filters for future exports? Note these selections are saved "
            "to the local computer as plain text and are not encrypted.",
            MsgButtons::YesNo, MsgIcon::Question, window.appTitle);
        if (answer == MsgAnswer::Yes) {
          run.host.SaveFilterSelections();
          run.gSaveFilterSelections = true;
        }
      }
    }

    proc.at(6);
    run.host.disableButtons();

    proc.at(7);
    const std::string paidStatus = run.cboPaidStatus.text();
    // Any text other than exactly "Paid" or "Unpaid" leaves gPaidStatus empty.
    run.gPaidStatus = paidStatus == "Paid" ? "PAID" : paidStatus == "Unpaid" ? "UNPAID" : "";

    proc.at(8);
    fg.setRedraw(false);

    proc.at(9);
    dispatch(run, exportType, outcome);

    proc.at(10);
    // Keys come from row 0 after the routine has filled the captions, so the formatting and filter
    // steps see this run's keys.
    for (int c = 0; c < fg.Cols(); ++c) fg.setColKey(c, std::string(trimBlanks(fg.TextMatrix(0, c))));

    proc.at(11);
    if (run.chkFormatDateCurrency.value() == CheckBox::Checked && !FormatGridContents(window, run.locale))
      outcome.errorReported = true;

    proc.at(12);
    if (!run.host.FilterGrid()) outcome.errorReported = true;

    proc.at(13);
    // With no columns, AutoSize is not called.
    if (fg.Cols() > 0) fg.AutoSize(0, fg.Cols() - 1);
    fg.setRedraw(true);

    proc.at(14);
    window.frm.setMousePointer(MousePointer::Default);
    window.status("Idle");

    proc.at(15);
    run.host.SaveSettings();
    run.host.enableButtons();

    proc.at(16);
    // A search that was refused, or failed, has said why in its own box; a
    // second one asking to check the filter would contradict it.
    if (fg.Rows() < 2 && !run.gAutoRun && !outcome.errorReported)
      window.dialogs.message("No matching records found. Please check filter criteria and try again", MsgButtons::OK,
                             MsgIcon::Exclamation, window.appTitle);
    // Fewer than two rows means only the caption row arrived.
    outcome.completed = true;
    return outcome;
  } catch (...) {
    restoreWindow(run);
    outcome.errorReported = true;
    // Under AutoRun the error is rethrown after the window is restored, and no outcome is
    // returned.
    if (run.gAutoRun) throw;
    proc.report(window.dialogs);
    return outcome;
  }
}

}  // namespace vxe
