/*
 * Builds the main window's logic. The constructor gives the controls their tool tips and list
 * entries, points the layout context at the platform's settings, dialogs and live connection, sets
 * the installation, and binds the event handlers last. Each date box gets a refused-text handler
 * and a watch; with complainOfDate they keep at most one status-bar complaint per box.
 * typedDatesTaken and dateRangeTaken are guards checked before a retrieval or export changes
 * anything. unload runs Form_Unload only once and then tells the view, and exitStatus turns the
 * start-up and unattended-run outcomes into the process's status.
 */
#include "app/mainform/MainForm.h"

#include <utility>

#include "platform/RuntimeError.h"
#include "product/ProductInfo.h"
#include "run/fieldmap/ExportOptionsForm.h"

namespace vxe {

MainForm::MainForm(Platform& platform, ConnectionMaker& connections)
    : frm(kMainWindowCaption), platform_(platform), connections_(connections) {
  lstTxn.setToolTipText("Select an export type from the list");
  cmdRetrieveTxns.setToolTipText("Retrieves the transactions from the QuickBooks data file");
  cmdSelectFields.setToolTipText("Allows selection of fields and field labels for export file");
  cmdClearFilters.setToolTipText("Clears Name, Account and Class Filters");
  cmdExportTxns.setToolTipText("Exports transactions to a TAB delimited flat text file");
  cmdExit.setToolTipText("Exits the program");
  // "Pipe" stands hidden in the place of "Tab" until its switch shows it.
  optExport.setVisible(3, false);

  optFilter.setToolTipText(0, "Filter by Reference Number");
  optFilter.setToolTipText(1, "Filter by date");
  optFilter.setToolTipText(2, "All transactions since last export");
  txtRefNoFrom.setToolTipText("Starting Reference Number");
  txtRefNoTo.setToolTipText("Ending Reference Number");
  dtpFrom.setToolTipText("Starting Date");
  dtpTo.setToolTipText("Ending Date");
  for (const char* entry : {"All", "Paid", "Unpaid"}) cboPaidStatus.addItem(entry);

  layout.settings = &platform_.settings;
  layout.dialogs = &platform_.dialogs;
  // The layouts ask the connection afresh every time: a retrieval replaces it.
  layout.interfaceVersion = [this] { return connection().interfaceVersion(); };
  layout.qbxmlVersion = [this] { return connection().qbxmlVersion(); };
  layout.country = [this] { return GetCountry(); };

  // setInstallation also copies the application title into the layout context, so the layouts show
  // the same title as app.
  setInstallation(installationFor(platform_.executableName, platform_.folders));
  bindHandlers();
}

MainForm::~MainForm() = default;

void MainForm::bindHandlers() {
  lstTxn.setClickHandler([this] { lstTxn_Click(); });
  chkSuppress.setClickHandler([this] { chkSuppress_Click(); });
  chkIncludeAcctNo.setClickHandler([this] { chkIncludeAcctNo_Click(); });
  optFilter.setClickHandler([this](int index) { optFilter_Click(index); });
  optExport.setClickHandler([this](int index) { optExport_Click(index); });
  cmdRetrieveTxns.setClickHandler([this] { cmdRetrieveTxns_Click(); });
  cmdSelectFields.setClickHandler([this] { cmdSelectFields_Click(); });
  cmdExportTxns.setClickHandler([this] { cmdExportTxns_Click(); });
  cmdAbout.setClickHandler([this] { cmdAbout_Click(); });
  cmdExit.setClickHandler([this] { cmdExit_Click(); });
  tabFilter.setClickHandler([this] { tabFilter_Click(); });
  cmdNamesRequery.setClickHandler([this] { cmdNamesRequery_Click(); });
  cmdAccountsRequery.setClickHandler([this] { cmdAccountsRequery_Click(); });
  cmdClassesRequery.setClickHandler([this] { cmdClassesRequery_Click(); });
  cmdItemsRequery.setClickHandler([this] { cmdItemsRequery_Click(); });
  cmdClearFilters.setClickHandler([this] { cmdClearFilters_Click(); });
  // A typed text that is no date stays in its box; the user hears of it
  // until the box no longer holds it.
  for (std::size_t which = 0; which < 2; ++which) {
    DatePicker& box = dateBox(which);
    // Every refusal states the complaint afresh, but only a refused Enter beeps.
    box.setRefusedHandler([this, which](const std::string&, DatePicker::Refusal how) {
      complainOfDate(which);
      if (how == DatePicker::Refusal::Enter) platform_.dialogs.beep();
    });
    // The subscription is kept in dateBoxWatch_ so the watch lasts as long as the form. The
    // captured box reference is to a member, so it stays valid just as long.
    dateBoxWatch_[which] = box.observe([this, which, &box](const ControlChange& change) {
      if (change.aspect != Aspect::Value && change.aspect != Aspect::BackColor) return;
      std::string& complaint = dateComplaints_[which];
      if (complaint.empty()) return;
      // A complaint the status line no longer shows is not brought back.
      const bool standing = sta.simpleText() == complaint;
      // Once the box is no longer marked the complaint is dropped. The status returns to "Idle"
      // only if it still shows this box's complaint.
      if (!box.marked()) {
        if (standing) sta.setSimpleText("Idle");
        complaint.clear();
      } else if (standing && change.aspect == Aspect::Value) {
        // The user types on and the text is still no date: quote it as it is now.
        complainOfDate(which);
      }
    });
  }
}

void MainForm::complainOfDate(std::size_t which) {
  const DatePicker& box = dateBox(which);
  std::string& complaint = dateComplaints_[which];
  // For example, From holding the typed text "13/45" gives: From: "13/45" is not a date. Correct
  // it, or press Esc for the box's current date. With no typed text the quotes are empty.
  complaint = std::string(kDateBoxNames[which]) + ": \"" + box.typed().value_or("") +
              "\" is not a date. Correct it, or press Esc for " + box.text(platform_.locale) + ".";
  sta.setSimpleText(complaint);
}

void MainForm::commitTypedDates() {
  dtpFrom.commitTyped(platform_.locale);
  dtpTo.commitTyped(platform_.locale);
}

bool MainForm::typedDatesTaken() {
  const bool datesRead = retrievalSearch().readsDates();
  for (std::size_t which = 0; which < 2; ++which) {
    DatePicker& box = dateBox(which);
    // A box the search does not read keeps its text for later; its value,
    // the last date it held, is what the settings keep meanwhile.
    if (box.commitTyped(platform_.locale) || !box.enabled() || !datesRead) continue;
    box.setFocus();
    platform_.dialogs.beep();
    complainOfDate(which);
    return false;
  }
  return true;
}

bool MainForm::dateRangeTaken() {
  // From equal to To passes. The order is only checked when the search reads dates.
  if (!retrievalSearch().readsDates() || dtpFrom.value() <= dtpTo.value()) return true;
  const Locale& locale = platform_.locale;
  platform_.dialogs.message("The date range's From, " + dtpFrom.text(locale) + ", is after its To, " +
                                dtpTo.text(locale) + ": nothing was retrieved. Set From on or before To and try again.",
                            MsgButtons::OK, MsgIcon::Exclamation, applicationTitle());
  return false;
}

void MainForm::setInstallation(Installation installation) {
  app = std::move(installation);
  layout.appTitle = app.applicationTitle;
}

CompanyConnection& MainForm::connection() {
  // The layout lambdas call this, so a layout that asks for versions before any connection exists
  // gets this error instead of a null dereference.
  if (!gConn) raise(err::ObjectVariableNotSet);
  return *gConn;
}

WriteFileContext MainForm::writeFileContext() {
  return WriteFileContext{app.userFolder, app.applicationTitle, &platform_.dialogs,
                          [this] { CheckUserFolders(app, platform_.folders, platform_.dialogs); }};
}

void MainForm::unload() {
  // Exit and the unattended run can both unload. The guard makes Form_Unload and onUnloaded run
  // once.
  if (unloaded_) return;
  Form_Unload();
  // Form_Unload catches its own errors, so the flag is set even when closing the connection fails.
  unloaded_ = true;
  if (onUnloaded) onUnloaded();
}

int MainForm::exitStatus() const {
  if (startupFailed_) return 1;
  // AutoRun starts its result as "", so a run that threw or was refused ends with status 1. A
  // window that never ran unattended has no result and ends with 0.
  if (autoRunResult_ && *autoRunResult_ != "OK") return 1;
  return 0;
}

}  // namespace vxe
