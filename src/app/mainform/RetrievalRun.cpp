// "Retrieve Data" on the main form: the retrieval run over the form's
// controls, its connection, its lookup tables and the program's library.

#include "run/RetrievalRun.h"
#include "app/mainform/MainForm.h"
#include "qb/QBCompany.h"
#include "qb/QBGlobals.h"
#include "run/ReportWatch.h"

namespace vxe {
namespace {

// The form's procedures as the run calls them.
class FormRunHost : public RetrievalRunHost {
 public:
  FormRunHost(MainForm& form, qb::QBGlobals& library) : form_(form), library_(library) {}

  void lstTxn_Click() override { form_.lstTxn_Click(); }
  bool fnQBConnect() override { return form_.fnQBConnect(); }
  bool companyUsesAccountNumbers() override { return form_.gConn->capabilities().usesAccountNumbers; }
  std::string serialLotMode() override {
    return qb::QBCompany(library_.activeSession()).Preferences().IsTrackingSerialOrLotNumber();
  }
  // The application's right to the company's personal data is what lets it
  // read social security numbers.
  bool ssnPreference() override {
    return qb::QBCompany(library_.activeSession()).Preferences().IsPersonalDataAccessAllowed();
  }

  void clearLookupTables() override { form_.lookups.clearAll(); }
  bool LoadAccounts() override {
    ReportWatch watch(form_.platform().dialogs);
    vxe::LoadAccounts(form_.lookups, library_, watch);
    return !watch.reported();
  }
  bool LoadCustomers(bool bCurrency) override {
    ReportWatch watch(form_.platform().dialogs);
    vxe::LoadCustomers(bCurrency, form_.lookups, library_, watch);
    return !watch.reported();
  }
  bool LoadVendors() override {
    ReportWatch watch(form_.platform().dialogs);
    vxe::LoadVendors(form_.lookups, library_, watch);
    return !watch.reported();
  }
  bool LoadPayrollItems() override {
    ReportWatch watch(form_.platform().dialogs);
    vxe::LoadPayrollItems(form_.lookups, library_, watch);
    return !watch.reported();
  }

  void SaveFilterSelections() override { form_.SaveFilterSelections(); }
  // The list filter shows its own failure; the rows it could not filter stay.
  bool FilterGrid() override {
    form_.FilterGrid();
    return true;
  }
  void SaveSettings() override { form_.SaveSettings(); }
  void disableButtons() override { form_.disableButtons(); }
  void enableButtons() override { form_.enableButtons(); }

 private:
  MainForm& form_;
  qb::QBGlobals& library_;
};

}  // namespace

qb::QBGlobals& MainForm::library() {
  qb::QBGlobals* own = connections_.library();
  return own ? *own : qb::QBGlobals::instance();
}

WindowParts MainForm::windowParts() { return WindowParts{fg, sta, frm, platform_.dialogs, applicationTitle()}; }

void MainForm::cmdRetrieveTxns_Click() {
  if (!typedDatesTaken()) return;
  if (!gAutoRun && !dateRangeTaken()) return;
  gRunReportedError = false;
  gRetrievedAt.reset();
  FormRunHost host(*this, library());
  RetrievalRun run{.window = windowParts(),
                   .lstTxn = lstTxn,
                   .optFilter = optFilter,
                   .txtRefNoFrom = txtRefNoFrom,
                   .txtRefNoTo = txtRefNoTo,
                   .dtpFrom = dtpFrom,
                   .dtpTo = dtpTo,
                   .chkUseDateModified = chkUseDateModified,
                   .lblLastDate = lblLastDate,
                   .chkSuppress = chkSuppress,
                   .cboPaidStatus = cboPaidStatus,
                   .chkIncludeAcctNo = chkIncludeAcctNo,
                   .chkFormatDateCurrency = chkFormatDateCurrency,
                   .lstNames = lstNames,
                   .lstAccounts = lstAccounts,
                   .lstClasses = lstClasses,
                   .gUseAccountNumbers = gUseAccountNumbers,
                   .gPaidStatus = gPaidStatus,
                   .gSaveFilterSelections = gSaveFilterSelections,
                   .gAutoRun = gAutoRun,
                   .gShowGroup = gShowGroup,
                   .gBillPayUseBillMemo = gBillPayUseBillMemo,
                   .gIncludeInactive = gIncludeInactive,
                   .layout = layout,
                   .host = host,
                   .library = library(),
                   .lookups = lookups,
                   .clock = platform_.clock,
                   .routines = routines,
                   .locale = platform_.locale,
                   .optBasis = &optBasis,
                   .settings = &platform_.settings};
  // The report routines name what they retrieve in the right-hand panel;
  // once the run is over, however it ended, that is no longer so.
  struct PanelReset {
    MainForm& form;
    ~PanelReset() { form.sta.setPanelText(1, form.closeWaits() ? kClosesWhenWorkEnds : ""); }
  } panelReset{*this};
  // Under the unattended run an error of the run's own steps travels on to
  // AutoRun's report, which then exports nothing.
  const RetrievalOutcome outcome = vxe::cmdRetrieveTxns_Click(run);
  // The rows retrieved are read from the top left, wherever the last ones were scrolled.
  fg.showFirstCell();
  gRunReportedError = outcome.errorReported;
  gRetrievedAt = outcome.retrievedAt;
}

void MainForm::closeWhenWorkEnds() {
  closeWaits_ = true;
  sta.setPanelText(1, kClosesWhenWorkEnds);
}

}  // namespace vxe
