#pragma once
// The main window's logic (frmMain), without a window: every control as a
// form-model control, the window's variables, and its event handlers under
// their own names. The Qt window only mirrors the controls; tests drive this
// class directly with fake platform services.
//
// Setting a control's value from code runs that control's handler at once
// when the value changes. Start-up, the settings restore and the switches rely
// on it: selecting an export type lays the grid out, selecting a search option
// enables its range controls, ticking "Suppress Transaction Lines" lays the
// grid out again.
//
// The handlers live in small files by concern: Init (start-up order and
// switches), ProgramSettings, Connection, Lifecycle (activation, unattended
// run, unload, buttons), LayoutBridge (the grid and search panel as the
// layouts see them), and the retrieval run, export, field-map and filter
// entry points.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "about/AboutBoxTexts.h"
#include "app/FieldLengthTable.h"
#include "app/FilterTabs.h"
#include "app/Platform.h"
#include "app/StandardRoutines.h"
#include "app/Startup.h"
#include "app/SwitchUse.h"
#include "filters/FilterLists.h"
#include "layout/LayoutContext.h"
#include "layout/LayoutTarget.h"
#include "layout/SearchAfterLayout.h"
#include "platform/ErrorBox.h"
#include "platform/files/FileHelpers.h"
#include "platform/forms/Button.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/DatePicker.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/OptionGroup.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/TextBox.h"
#include "platform/grid/Grid.h"
#include "qb/CompanyConnection.h"
#include "qb/lookups/Lookups.h"
#include "run/export/ExportToFile.h"

namespace vxe {

class ExportOptionsForm;
class SplashForm;

class MainForm : public LayoutTarget {
 public:
  MainForm(Platform& platform, ConnectionMaker& connections);
  ~MainForm() override;
  MainForm(const MainForm&) = delete;
  MainForm& operator=(const MainForm&) = delete;

  // ---- the window and its controls, top to bottom ---------------------
  Form frm;
  int widthTwips = 10770;
  int heightTwips = 8610;
  Label lblGridCaption{" "};
  Label lblTxn{"Select Export Type"};
  ListBox lstTxn;
  FilterTabs tabFilter;
  Label lblSteps0{
      "Enter a range to query then click Retrieve Data. After reviewing the data click Export to File to save. "};
  Button cmdRetrieveTxns{"Retrieve &Data"};
  Button cmdSelectFields{"Select &Fields"};
  Button cmdClearFilters{"&Clear Filters"};
  Label lblSteps1{"Fields can be selected or removed by clicking Select Fields."};
  Grid fg;
  Button cmdAbout{"&About"};
  Label lblFormat{"Export Format:"};
  OptionGroup optExport{{"CSV", "Tab", "Excel", "Pipe"}};
  CheckBox chkOpenExcel{"Open Excel after creating file", CheckBox::Checked};
  Button cmdExportTxns{"&Export to File"};
  Button cmdExit{"E&xit"};
  StatusBar sta{1};

  // Tab 0, "Search Filter".
  OptionGroup optFilter{{"Ref No", "Date", "Since Last Export"}};
  Label lblRefNoFrom{"From"};
  TextBox txtRefNoFrom;
  Label lblRefNoTo{"To"};
  TextBox txtRefNoTo;
  Label lblDateFrom{"From"};
  DatePicker dtpFrom;
  Label lblDateTo{"To"};
  DatePicker dtpTo;
  CheckBox chkUseDateModified{"Use Date Modified"};
  Label lblLastDate;
  CheckBox chkSuppress{"Suppress Transaction Lines"};
  Label lblPaidStatus{"Paid Status"};
  ComboBox cboPaidStatus;

  // Tab 1, "Options".
  Label lblBasis{"Report Basis"};
  OptionGroup optBasis{{"Accrual", "Cash"}, 0};
  CheckBox chkIncludeAcctNo{"Include Customer Acct No"};
  Label lblCustAcctNo{"Retrieves Customer Acct No from Customer on Sales Reports"};
  CheckBox chkSuppressHeader{"Suppress Header Row"};
  Label lblSuppressHeaderNote{"Suppress header row in export file"};
  CheckBox chkFormatDateCurrency{"Format Date/Currency"};
  Label lblFormatDateCurrencyNote{"Format Date mm/dd/yyyy, Currency 100.00"};

  // Tabs 2 to 5, the list filters.
  Label lblNamesFilter{"Names Filter"};
  ListBox lstNames{ListBox::Options{.sorted = true, .checkBoxes = true}};
  Button cmdNamesRequery{"Requery"};
  Label lblAccountsFilter{"Accounts Filter"};
  ListBox lstAccounts{ListBox::Options{.sorted = true, .checkBoxes = true}};
  Button cmdAccountsRequery{"Requery"};
  Label lblClassesFilter{"Classes Filter"};
  ListBox lstClasses{ListBox::Options{.sorted = true, .checkBoxes = true}};
  Button cmdClassesRequery{"Requery"};
  Label lblItemsFilter{"Items Filter"};
  ListBox lstItems{ListBox::Options{.sorted = true, .checkBoxes = true}};
  Button cmdItemsRequery{"Requery"};

  // ---- the program's values set at start-up ---------------------------
  // Edition and folders (gServerEdition, gFolderName, gUserFolder, ...).
  Installation app;
  void setInstallation(Installation installation);

  // ---- the window's variables ----------------------------------------
  bool gStarted = false;
  bool gConnected = false;
  std::unique_ptr<CompanyConnection> gConn;
  std::string gCompanyPath;
  bool gAutoRun = false;
  bool gShowGroup = false;
  bool gNoCRLF = false;
  bool gIncludeInactive = false;
  bool gBillPayUseBillMemo = false;
  bool gNoExcel = false;
  std::string gExportFileName;
  std::string gPaidStatus;
  bool gUseAccountNumbers = false;
  bool gSaveFilterSelections = false;
  bool gIncludeAcctNoConfirmed = false;
  bool gFieldMapApplied = false;
  // Set by the retrieval run when it, or the retrieval routine it ran,
  // reported an error: an unattended run then exports nothing and does not
  // end "OK".
  bool gRunReportedError = false;
  // When the last retrieval queried the company: the time its data reaches
  // up to, which the export stores as the time of the export.
  std::optional<qb::QbDateTime> gRetrievedAt;
  // The lookup tables of the retrieval run (gAccountTable, gCustomerTable,
  // gVendorTable, gPayrollItemTable); emptied at the start of every run.
  Lookups lookups;
  // The retrieval routine of each export type, by name.
  RetrievalRoutines routines = standardRetrievalRoutines();
  // The flags, tables and connection answers the layouts read: the
  // capability flags (gMultiCurrency, gUnitsOfMeasure, ...), the switch flags
  // they use (gQuendleBill, gDepositABA, gShowEmail, gUserFields,
  // gUserFieldCount, ...), gCustomFieldTable with gCustomFieldsLoaded, and
  // gFieldLengthTable.
  LayoutContext layout;
  // The help file in the program folder.
  std::string helpFile;
  // The colour scheme as the skin was given it: the scheme folder, and the
  // default scheme's bitmap once the first start applied it.
  struct Skin {
    std::string schemeFolder;
    std::string schemePicture;
  } skin;

  // ---- start-up --------------------------------------------------------
  // The load event: the colour scheme. A failure is shown on the splash
  // window's status line, never in a box.
  void Form_Load(SplashForm* splash);
  void Init();
  bool ReadFieldLengths(const std::string& sTextFile);
  bool GetCustomFields();
  void GetProgramSettings();
  void SaveSettings();
  // Writes "settings.txt"; a failure is told once, naming the file.
  void writeSettingsDump(const std::string& dump);

  // ---- connection ------------------------------------------------------
  bool IsQuickBooksRunning();
  bool fnQBConnect();
  std::string GetCountry();
  bool IsTaxCodeEdition();

  // ---- life cycle ------------------------------------------------------
  void Form_Activate();
  std::string AutoRun(int iType);
  void Form_Unload();
  void cmdExit_Click();
  void cmdAbout_Click();
  void enableButtons();
  void disableButtons();

  // ---- handlers of the search panel and the layout ---------------------
  // A text typed into a date box that is no date stays there, marked, and
  // the status bar says which box holds it (a refused Enter beeps too),
  // quoting the text as the user types on, until the text is a date, is
  // given up, or the box is disabled.
  // Commits what the date boxes show before the settings are saved: a typed
  // date becomes the box's date; a text that is no date stays, and the date
  // saved is the one the box had.
  void commitTypedDates();
  // Before an action that reads the dates (a retrieval, the export): as
  // commitTypedDates, and when a box the retrieval reads (enabled, and its
  // search is "Date") holds a text that is no date the caret goes back into
  // it, a beep sounds, the status bar says which date is wrong, and false
  // tells the action to stop before it changes anything, the status bar
  // included. A box it does not read keeps its text, and its last date is
  // the one saved.
  bool typedDatesTaken();
  // Before a retrieval in the window: when the search reads the dates and
  // From is after To, one box says so with both dates as the boxes show
  // them, and false tells the retrieval to stop before it changes anything:
  // the grid keeps the rows it had. (The unattended run refuses such a
  // range at its switches.)
  bool dateRangeTaken();
  void lstTxn_Click();
  void chkSuppress_Click();
  void chkIncludeAcctNo_Click();
  void optFilter_Click(int index);
  void optExport_Click(int index);

  // ---- the retrieval run, export, field map and filters ----------------
  void cmdRetrieveTxns_Click();
  void cmdSelectFields_Click();
  void OKButton_Click();
  void cmdExportTxns_Click();

  // ---- the filter lists, their saved selections and the grid filter ----
  // The first opening of a list's tab fills the list when it is empty; the
  // Requery buttons fill it afresh; Clear Filters removes every check.
  void tabFilter_Click();
  void cmdNamesRequery_Click();
  void cmdAccountsRequery_Click();
  void cmdClassesRequery_Click();
  void cmdItemsRequery_Click();
  void cmdClearFilters_Click();
  // Restores the saved selections at the first activation: fills the lists
  // the file names and checks the saved entries. Reports its own failure.
  void LoadFilterSelections();
  // Writes the checked entries of the four lists to the selections file.
  // False when nothing was written (the failure has been reported).
  bool SaveFilterSelections();
  // Removes the data rows that match no checked entry, kind by kind, by the
  // columns the selected export type names for each kind. The grid's keys
  // must be its trimmed captions. Reports its own failure.
  void FilterGrid();
  // Removes the data rows whose cell under the key sField equals none of the
  // TAB-separated values of sFilter (letter case ignored).
  void FilterGridContents(const std::string& sField, const std::string& sFilter);
  // The grid's key-down event: the Delete key removes the selected rows.
  void fg_KeyDown(int keyCode, int shift);

  // ---- the window as a whole -------------------------------------------
  // Unloads the window: its unload event runs, then the view closes. Once
  // unloaded, the program ends when no other window is open.
  void unload();
  bool unloaded() const { return unloaded_; }
  // The user asked to close the window while work runs (a retrieval, the
  // field map, an export): the view closes it once the work has ended, so
  // nothing is cut short. Until then the right-hand status panel says so.
  static constexpr const char* kClosesWhenWorkEnds = "The window closes when the work ends";
  void closeWhenWorkEnds();
  bool closeWaits() const { return closeWaits_; }
  // Set by the view: closes the real window once the form has unloaded.
  std::function<void()> onUnloaded;
  // Set by the view: shows the about box, modal.
  std::function<void(const AboutBoxTexts&)> showAboutBox;
  // Set by the view: shows the field-map dialog, modal (waiting until it
  // closes) or modeless.
  std::function<void(ExportOptionsForm& dialog, bool modal)> showExportOptions;

  // The field-map dialog of the last "Select Fields", while it exists.
  std::unique_ptr<ExportOptionsForm> frmExportOptions;

  // The process's exit status: non-zero when start-up could not open the
  // company or find its field-type file, or when an unattended run did not
  // end "OK".
  int exitStatus() const;
  // The result of the unattended run, once it ran.
  const std::optional<std::string>& autoRunResult() const { return autoRunResult_; }

  // The services the window works with.
  Platform& platform() { return platform_; }
  const CommandLine& commandLine() const { return platform_.commandLine; }
  const std::string& applicationTitle() const { return app.applicationTitle; }

  // ---- LayoutTarget: the grid and the search panel for the layouts -----
  std::string selectedExportType() override;
  int suppressValue() override;
  int includeAcctNoValue() override;
  int selectedSearchOption() override;
  void clearGrid() override;
  int cols() override;
  void setCols(int count) override;
  std::string columnCaption(int col) override;
  void setColumnCaption(int col, const std::string& caption) override;
  void setColKey(int col, const std::string& key) override;
  void setColDataType(int col, int dataType) override;
  void autoSize() override;
  void redrawOn() override;
  void refreshGrid() override;
  void repaintForm() override;
  void setStatus(const std::string& text) override;
  void showFirstFilterTab() override;
  void setVisible(Ctl control, bool visible) override;
  void setEnabled(Ctl control, bool enabled) override;
  void setCaption(Ctl control, const std::string& caption) override;
  void setBackColor(Ctl control, LayoutTarget::SystemColor color) override;
  void tickSuppress() override;
  void selectDateOption() override;
  void untickIncludeAcctNo() override;

 private:
  void bindHandlers();
  // The date boxes by number (0 From, 1 To), and their names on the status bar.
  DatePicker& dateBox(std::size_t which) { return which == 0 ? dtpFrom : dtpTo; }
  static constexpr const char* kDateBoxNames[] = {"From", "To"};
  // Says on the status bar that the date box holds a text that is no date.
  void complainOfDate(std::size_t which);
  // True when the command line asks for the unattended run, and for the one
  // that applies the saved field map.
  bool runsUnattended() const;
  bool runsWithFieldMap() const;
  // Both range switches name dates: the stored dates are not needed.
  bool commandLineGivesDates() const;
  // Under the unattended run, keeps the first reason why the run must not go
  // on: a switch it does not understand, or a start-up step that failed.
  void refuseAutoRun(std::string reason);
  // Refuses the run when an error was reported since the last checkpoint.
  void startupCheckpoint(const char* step);
  // Ends a start that cannot go on (no company, no field-type file): the
  // window unloads, and an unattended run ends refused with its status.
  void abandonStart(const char* step);
  void readCompanyPathSwitch(Procedure& proc);
  void readFlagSwitches(Procedure& proc);
  void readValueSwitches(Procedure& proc);
  // The "Suppress Transaction Lines" value SaveSettings stores.
  int suppressToSave() const;
  // An unattended run of a type without the report's tick starts from the
  // box as the settings and switches left it.
  void untickReportSuppress();
  // After the switches: refuses the search switches that end up applying
  // nowhere for the type the run retrieves, and the map file switches of a
  // run that applies no map.
  void checkSearchSwitches();
  // "" unless ranges given on the command line all filled the boxes of
  // searches other than `search`, the one the run uses; then which range
  // the run searches by and where the given ones went.
  std::string rangeNotice(int search) const;
  // The search the retrieval of the selected type runs with, once it has
  // laid the type out afresh.
  SearchAfterLayout retrievalSearch();
  void checkMapFileSwitches();
  // The unattended run with the field map needs a saved map to apply.
  std::optional<std::string> fieldMapRefusal() const;
  // Names on standard error the lines of the field map just loaded that name
  // no column the export type has in any line mode or with any switch.
  void tellUnknownMapLines();
  void setCapabilityFlags(Procedure& proc);
  void fillExportTypeList();
  OpenArguments openArguments() const;
  // The connection's log file: "" unless /LOG_ERROR asks for one.
  std::string connectionLogFile() const;
  // The files this run reads or keeps beside it, which no export replaces.
  std::vector<RunInput> runInputs();
  WindowParts windowParts();
  // The library the retrievals query: that of the connections, else the
  // program's own.
  qb::QBGlobals& library();
  CompanyConnection& connection();
  WriteFileContext writeFileContext();
  FilterLists filterLists();

  Platform& platform_;
  ConnectionMaker& connections_;
  bool unloaded_ = false;
  bool closeWaits_ = false;
  bool startupFailed_ = false;
  std::optional<std::string> autoRunResult_;
  ExportResult lastExport_ = ExportResult::NotWritten;
  std::string lastExportTimeNotStored_;  // why the last export's time was not stored
  bool settingsDumpFailed_ = false;      // the last write of settings.txt failed, and was told
  // Why the unattended run refuses to run, once known (see refuseAutoRun).
  std::optional<std::string> autoRunRefusal_;
  // The error reports counted at the last start-up checkpoint, and the
  // part being applied while the switches are read.
  unsigned long startupErrors_ = 0;
  std::optional<std::size_t> applyingPart_;
  // What became of each part of the command line, and where the search
  // switches went: the parts that filled the "Ref No" range or a date picker,
  // and the last /FILTER applied.
  SwitchUse switchUse_;
  std::vector<std::size_t> refNoRangeParts_;
  std::optional<std::size_t> dateFromPart_;
  std::optional<std::size_t> dateToPart_;
  std::optional<std::size_t> filterPart_;
  int filterOption_ = 0;
  // Each range switch, by part, with the search whose boxes it filled; and
  // what an unattended run that goes ahead says on standard error when none
  // of them filled the boxes of the search it runs (see rangeNotice).
  std::vector<std::pair<std::size_t, int>> rangeSearches_;
  std::string rangeNotice_;
  // Whether the settings restored a saved date into a date box (a saved
  // text that does not read leaves the box as it was).
  bool datesRestored_ = false;
  // "Suppress Transaction Lines" as the saved settings and the switches left
  // it, before a report's layout ticked it: what an unattended report run
  // saves (see suppressToSave).
  std::optional<int> suppressChosen_;
  // For each date box, the status text that says it holds no date, while
  // that stands; the boxes are watched for the text being corrected or
  // given up.
  std::string dateComplaints_[2];
  Subscription dateBoxWatch_[2];
};

}  // namespace vxe
