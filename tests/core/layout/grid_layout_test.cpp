// The layout run as the main window sees it: the frame, the block's search
// panel, the common tail, the nested layout of the reports, and what a
// failure leaves behind.

#include <gtest/gtest.h>

#include "layout/ExportTypes.h"
#include "support/FakeForm.h"

namespace vxe {
namespace {

using test::FakeForm;
using Ctl = LayoutTarget::Ctl;
using Log = std::vector<std::string>;

// The block's own steps on the search options and "Suppress Transaction Lines".
Log panelSteps(const FakeForm& form) {
  // logOf keeps the log entries that begin with any of these texts, in log order. These eight
  // cover every way the block enables, disables, selects or ticks the three search controls.
  return form.logOf({"enable optFilter0", "disable optFilter0", "enable optFilter1", "disable optFilter1",
                     "enable chkSuppress", "disable chkSuppress", "select optFilter1", "tick chkSuppress"});
}

// Every layout begins with the same eight steps, whatever the type, and an unknown type gets them
// too. It clears the grid and shows or hides the account-number box and its label. It captions
// option 0 "Name" for reports and name-range lists and "Ref No" otherwise, captions the range
// labels, moves to tab 0 and repaints.
TEST(LayoutFrame, ClearsTheGridAndSetsThePanelOfTheTypesGroupFirst) {
  struct Case {
    const char* type;
    bool accountNumber;
    const char* option0;
  };
  const Case cases[] = {{"Invoice", true, "Ref No"},
                        {"Estimate", true, "Ref No"},
                        {"Invoice with Payments", true, "Ref No"},
                        {"Sales Receipt", false, "Ref No"},
                        {"Journal Report", false, "Name"},
                        {"Vendor List", false, "Name"},
                        {"Other Name List", false, "Ref No"},
                        {"no such type", false, "Ref No"}};
  for (const auto& c : cases) {
    FakeForm form;
    // With the box ticked, reports run no nested layout, which would otherwise put a second frame
    // into the log.
    form.suppress = 1;
    form.choose(c.type);
    const std::string shown = c.accountNumber ? "show " : "hide ";
    // Only the first eight entries are compared; the panel steps and the tail follow them.
    const Log frame(form.log.begin(), form.log.begin() + 8);
    EXPECT_EQ(frame, (Log{"clear", shown + "chkIncludeAcctNo", shown + "lblCustAcctNo",
                          std::string("caption optFilter0=") + c.option0, "caption lblRefNoFrom=From",
                          "caption lblRefNoTo=To", "tab 0", "repaint"}))
        << c.type;
  }
}

// Lowercase "invoice" matches no layout. The grid is still left with one column with an empty
// caption, and the tail still runs, setting the status to Idle.
TEST(LayoutFrame, ATextWithoutALayoutLeavesOneUncaptionedColumnAndStillRunsTheTail) {
  FakeForm form;
  form.choose("invoice");
  EXPECT_EQ(form.captions, Log{""});
  EXPECT_EQ(form.status, "Idle");
}

// Each group of types touches optFilter0, optFilter1 and chkSuppress in its own fixed sequence.
// The logs are compared as ordered lists, so moving a step inside a block fails here even when the
// end state of the controls is the same.
TEST(LayoutPanel, EachTypeSetsItsSearchOptionsInItsOwnOrder) {
  // Ordinary transactions enable both options and the box.
  const Log transaction{"enable optFilter0", "enable optFilter1", "enable chkSuppress"};
  // Selecting Date comes first, so its click handler runs before Ref No is disabled.
  const Log byDate{"select optFilter1", "disable optFilter0", "enable optFilter1", "disable chkSuppress"};
  const Log dateOnly{"disable optFilter0", "enable optFilter1", "disable chkSuppress"};
  const Log nameList{"disable optFilter1", "enable optFilter0", "disable chkSuppress"};
  // This matches nameList in its steps but not in their order: the box is disabled before
  // optFilter0 is enabled.
  const Log itemList{"disable optFilter1", "disable chkSuppress", "enable optFilter0"};
  // Dated reports tick the box and then disable it. With the box unticked beforehand, that tick is
  // what starts their nested layout.
  const Log datedReport{"select optFilter1", "disable optFilter0", "enable optFilter1", "tick chkSuppress",
                        "disable chkSuppress"};
  const std::map<std::string, Log> expected{
      {"Account List", itemList},
      {"Quendle Bill", transaction},
      {"Assembly Item List", itemList},
      {"Bill", transaction},
      {"Bill Payment", transaction},
      {"Check", transaction},
      {"Credit Card Charge", transaction},
      {"Credit Card Credit", transaction},
      {"Credit Memo", transaction},
      {"Customer List", nameList},
      {"Deposit", byDate},
      {"Deposit ABA", byDate},
      {"Employee List", nameList},
      {"Estimate", transaction},
      {"Group Item List", itemList},
      {"Journal Entry", {"disable chkSuppress", "enable optFilter0", "enable optFilter1"}},
      {"Journal Report", datedReport},
      {"Invoice", transaction},
      {"Invoice with Payments", {"enable optFilter0", "enable optFilter1", "disable chkSuppress"}},
      {"Item List", itemList},
      {"Item Receipt", transaction},
      {"Other Name List", nameList},
      {"Payroll Detail Report", {"enable optFilter0", "enable optFilter1", "disable chkSuppress"}},
      {"Price Level List", itemList},
      {"Purchase Order", transaction},
      {"Receive Payment", transaction},
      {"Sales Order", transaction},
      {"Sales Receipt", transaction},
      {"Statement Charge", dateOnly},
      {"Time Tracking", byDate},
      {"Transaction Detail Report", datedReport},
      {"Transfer", dateOnly},
      {"Vendor Credit", transaction},
      {"Vendor List", nameList},
  };
  // The loop runs over the catalogue rather than the map, so a catalogued type missing from the
  // map fails the ASSERT instead of being skipped.
  for (const auto& type : exportTypeCatalogue(true, true)) {
    FakeForm form;
    form.suppress = 1;  // no nested layout
    form.choose(type);
    ASSERT_TRUE(expected.count(type)) << type;
    EXPECT_EQ(panelSteps(form), expected.at(type)) << type;
  }
}

// Selecting optFilter1 raises its click handler at once. The handler's steps therefore sit between
// the select and the block's next step: it disables and greys both reference boxes and enables the
// date pickers and chkUseDateModified. The ASSERT guards the nine-entry slice taken from the
// select onward.
TEST(LayoutPanel, SelectingDateRunsItsHandlerAtOnceInsideTheBlock) {
  FakeForm form;
  form.choose("Deposit");
  EXPECT_EQ(form.selectedOption, 1);
  const Log expected{"select optFilter1",
                     "disable txtRefNoFrom",
                     "disable txtRefNoTo",
                     "backcolor txtRefNoFrom=ButtonFace",
                     "backcolor txtRefNoTo=ButtonFace",
                     "enable dtpFrom",
                     "enable dtpTo",
                     "enable chkUseDateModified",
                     "disable optFilter0"};
  auto at = std::find(form.log.begin(), form.log.end(), "select optFilter1");
  ASSERT_NE(at, form.log.end());
  EXPECT_EQ(Log(at, at + 9), expected);

  // Already selected: no click, no handler.
  form.log.clear();
  form.choose("Time Tracking");
  // Date is already selected from Deposit, so selecting it again logs the select but raises no
  // click, and none of the handler's steps appear.
  EXPECT_EQ(form.logOf({"select", "enable dtp", "disable txt"}), Log{"select optFilter1"});
}

// A layout changes selectedOption only by selecting Date, and suppress only by ticking. Disabling
// a control leaves its value alone, so Transfer leaves option 0 selected while disabled.
TEST(LayoutPanel, NoLayoutChangesTheSelectedOptionOrTheBoxValueExceptWhereItSelectsDateOrTicks) {
  FakeForm form;
  form.selectedOption = 0;
  form.choose("Transfer");
  EXPECT_EQ(form.selectedOption, 0);
  EXPECT_FALSE(form.isEnabled(Ctl::optFilter0));  // selected while disabled

  form.choose("Statement Charge");
  EXPECT_EQ(form.selectedOption, 0);

  // The payroll report disables the box without ticking it, so suppress stays 0.
  form.suppress = 0;
  form.choose("Payroll Detail Report");
  EXPECT_EQ(form.suppress, 0);
  EXPECT_FALSE(form.isEnabled(Ctl::chkSuppress));

  // A type that disabled the options is followed by one that enables them.
  form.choose("Credit Memo");
  EXPECT_TRUE(form.isEnabled(Ctl::optFilter0));
  EXPECT_TRUE(form.isEnabled(Ctl::optFilter1));
  EXPECT_TRUE(form.isEnabled(Ctl::chkSuppress));
  EXPECT_EQ(form.selectedOption, 0);
}

// The deposits, the ABA list and the time entries search by date or, like
// the other transaction exports, by what was modified since their last
// export: choosing one keeps "Since Last Export" selected and puts only a
// "Ref No" it cannot search by on "Date".
TEST(LayoutPanel, TheDateSearchedTransactionsKeepSinceLastExportAndTakeDateForRefNo) {
  // Ref No (0) moves to Date (1), while Date and Since Last Export (2) stay selected.
  const struct {
    int before;
    int after;
  } cases[] = {{0, 1}, {1, 1}, {2, 2}};
  for (const char* type : {"Deposit", "Deposit ABA", "Time Tracking"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(type) + ", from option " + std::to_string(c.before));
      FakeForm form;
      form.suppress = 1;
      // Storing a last-export time for the type is what lets the tail enable optFilter2.
      form.settings.set("FilterLastDate", type, "1/10/2024 8:30:00 AM");
      form.selectedOption = c.before;
      form.choose(type);
      EXPECT_EQ(form.selectedOption, c.after);
      EXPECT_TRUE(form.isEnabled(Ctl::optFilter2));
      EXPECT_FALSE(form.isEnabled(Ctl::optFilter0));
    }
  }
}

// Quendle bills search by date modified since their last export as the
// other transactions do. The payroll report is asked for names or the days
// of the date pickers and reads no stored time: "Since Last Export" stays
// disabled under a stored time, and, chosen for another type, is put on
// "Date" rather than shown as the search the report does not run.
TEST(LayoutPanel, SinceLastExportIsOfferedOnlyWhereTheRetrievalReadsTheStoredTime) {
  // afterSinceLastExport is the option left when option 2 was selected before. Quendle Bill keeps
  // 2, while the payroll report moves it to 1. Options 0 and 1 are kept by both types.
  const struct {
    const char* type;
    bool offered;
    int afterSinceLastExport;
  } types[] = {{"Quendle Bill", true, 2}, {"Payroll Detail Report", false, 1}};
  for (const auto& t : types) {
    for (const int before : {0, 1, 2}) {
      SCOPED_TRACE(std::string(t.type) + ", from option " + std::to_string(before));
      FakeForm form;
      form.suppress = 1;
      form.settings.set("FilterLastDate", t.type, "1/10/2024 8:30:00 AM");
      form.selectedOption = before;
      form.choose(t.type);
      // Only a starting value of 2 can change, and only for the type that does not offer it.
      EXPECT_EQ(form.selectedOption, before == 2 ? t.afterSinceLastExport : before);
      EXPECT_EQ(form.isEnabled(Ctl::optFilter2), t.offered);
      EXPECT_TRUE(form.isEnabled(Ctl::optFilter0));
      // The stored time is shown even where Since Last Export stays disabled.
      EXPECT_EQ(form.caption[Ctl::lblLastDate], "1/10/2024 8:30:00 AM");
    }
  }
}

// The grid ends with the same columns whether the box started ticked or not. The user-defined
// columns appear once even though a nested layout ran. From 0, the block's tick starts a full
// nested layout, so the grid is cleared twice and each run ends with its own "status Idle". The
// box is left ticked and disabled either way.
TEST(ReportLayouts, TickingTheBoxRunsOneNestedLayoutAndTheUserColumnsStandOnce) {
  for (int before : {0, 1}) {
    FakeForm form;
    form.context.userFields = true;
    form.context.userFieldCount = 2;
    form.suppress = before;
    form.choose("Journal Report");
    EXPECT_EQ(form.captions, (Log{"", "Trans #", "Type", "Date", "Num", "Name", "Memo", "Class", "Account", "Debit",
                                  "Credit", "1", "2", "User Defined 1", "User Defined 2"}))
        << before;
    // The first column's key is empty, like its caption.
    EXPECT_EQ(form.keys[0], "");
    EXPECT_EQ(form.suppress, 1);
    EXPECT_FALSE(form.isEnabled(Ctl::chkSuppress));
    // Each layout run logs exactly one "clear", so this counts the runs.
    const auto layouts = std::count(form.log.begin(), form.log.end(), "clear");
    EXPECT_EQ(layouts, before == 0 ? 2 : 1);
    EXPECT_EQ(std::count(form.log.begin(), form.log.end(), "status Idle"), layouts);
  }
}

// The outer layout clears and ticks the box, and the tick runs the whole inner layout first. The
// inner one clears, ticks again with no further nesting, disables the box, sets 13 columns and
// reaches Idle. Only then does the outer layout disable the box, set its own 13 columns and reach
// Idle.
TEST(ReportLayouts, TheInnerLayoutRunsToItsEndBeforeTheOuterGoesOn) {
  FakeForm form;
  form.choose("Transaction Detail Report");
  const Log order = form.logOf({"clear", "tick", "status", "disable chkSuppress", "cols 13"});
  EXPECT_EQ(order, (Log{"clear", "tick chkSuppress", "clear", "tick chkSuppress", "disable chkSuppress", "cols 13",
                        "status Idle", "disable chkSuppress", "cols 13", "status Idle"}));
}

// The report leaves the box ticked, so Invoice is laid out suppressed with 39 columns. Invoice
// enables the box again, and unticking it gives the 51-column line layout.
TEST(ReportLayouts, TheBoxStaysTickedForTheNextType) {
  FakeForm form;
  form.choose("Journal Report");
  form.choose("Invoice");
  EXPECT_EQ(form.cols(), 39);
  EXPECT_TRUE(form.isEnabled(Ctl::chkSuppress));
  form.clickSuppress(0);
  EXPECT_EQ(form.cols(), 51);
}

// Clicking the box reruns the layout in the other mode. Sales Receipt's line layout ends with six
// optional columns from 48. The suppressed layout keeps only the email, template and message
// columns, which end the grid from 36.
TEST(SuppressClick, ChangingTheBoxLaysTheGridOutAgain) {
  FakeForm form;
  form.context.showEmail = form.context.showTemplate = form.context.showCustomerMessage = true;
  form.context.unitsOfMeasure = form.context.showToBePrintedEmailed = true;
  form.choose("Sales Receipt");
  EXPECT_EQ(form.captionsFrom(48), (Log{"Unit of Measure", "Customer Email", "Template Name", "Customer Message",
                                        "To Be Printed", "To Be E-Mailed"}));
  form.clickSuppress(1);
  EXPECT_EQ(form.captionsFrom(36), (Log{"Customer Email", "Template Name", "Customer Message"}));

  // Single-layout types give the same columns and leave the box disabled.
  form.choose("Customer List");
  const Log before = form.captions;
  form.clickSuppress(0);
  EXPECT_EQ(form.captions, before);
  EXPECT_FALSE(form.isEnabled(Ctl::chkSuppress));
}

// lstTxnTooLarge lays out only Invoice, Bill, Quendle Bill and Check, matched exactly. Any other
// text, including a different case or a trailing blank, leaves the log empty and the grid at one
// column. For the four, it writes the columns and the ordinary transaction panel steps but sets no
// status.
TEST(LayoutTooLarge, KnowsItsFourTypesExactlyAndDoesNothingForAnyOther) {
  for (const char* other : {"invoice", "Sales Order", "Bill ", ""}) {
    FakeForm form;
    lstTxnTooLarge(form, form.context, other);
    EXPECT_TRUE(form.log.empty()) << other;
    EXPECT_EQ(form.cols(), 1);
  }
  for (const char* four : {"Invoice", "Bill", "Quendle Bill", "Check"}) {
    FakeForm form;
    form.suppress = 1;
    lstTxnTooLarge(form, form.context, four);
    EXPECT_GT(form.cols(), 1) << four;
    EXPECT_EQ(panelSteps(form), (Log{"enable optFilter0", "enable optFilter1", "enable chkSuppress"}));
    EXPECT_TRUE(form.logOf({"status"}).empty());  // the tail belongs to the caller
  }
}

// The tail shows the last-export time stored for the chosen type and enables optFilter2 only when
// one exists. Bill has none, so the label is emptied and the option disabled, though it stays
// selected.
TEST(LayoutTail, LastExportTimeShownAndSinceLastExportEnabledOnlyWhenStored) {
  FakeForm form;
  form.settings.set("FilterLastDate", "Invoice", "3/4/2024 10:15:00 AM");
  form.selectedOption = 2;
  form.choose("Invoice");
  EXPECT_EQ(form.caption[Ctl::lblLastDate], "3/4/2024 10:15:00 AM");
  EXPECT_TRUE(form.isEnabled(Ctl::optFilter2));

  form.choose("Bill");
  EXPECT_EQ(form.caption[Ctl::lblLastDate], "");
  EXPECT_FALSE(form.isEnabled(Ctl::optFilter2));
  EXPECT_EQ(form.selectedOption, 2);  // stays selected while disabled
}

// Keys are the captions with the outer blanks trimmed. A data-type row must match the export type
// exactly and the trimmed caption without regard to case. A later matching row overrides an
// earlier one, and rows are read only up to the first all-empty row.
TEST(LayoutTail, KeysAreTrimmedCaptionsAndDataTypesComeFromTheLastMatchingRow) {
  FakeForm form;
  form.context.customFieldsLoaded = true;
  form.context.customFields = {{"Customer", " Region "}};
  form.context.fieldTypes = std::vector<FieldTypeRow>{
      {"Invoice", "TxnId", "8"},      {"Invoice", "class", "3"},  // letter case of the caption does not matter...
      {"Invoice", "CLASS", "4"},                                  // ...and the later row wins
      {"invoice", "RefNumber", "5"},                              // the export type's case does
      {"Invoice", " TxnDate", "7"},                               // blanks in the file stay part of the caption
      {"Invoice", "REGION", "2"},                                 // matched by the trimmed grid caption
      {"Invoice", "SubTotal", " 5 "}, {"Bill", "Memo", "9"},     {"", "", ""},  // the table ends here
      {"Invoice", "Memo", "9"},
  };
  form.suppress = 1;
  form.choose("Invoice");
  // The 39 suppressed Invoice columns plus the one custom field give 40.
  ASSERT_EQ(form.cols(), 40);
  EXPECT_EQ(form.keys[39], "Region");
  EXPECT_EQ(form.captions[39], " Region ");
  // TxnId gives column 0 the code 8, and CLASS overrides class, so both Class columns (5 and 31)
  // get 4. SubTotal's " 5 " still converts. " TxnDate", the lowercase "invoice" row, the Bill row
  // and the Memo row after the end row match nothing.
  EXPECT_EQ(form.dataTypes, (std::map<int, int>{{0, 8}, {5, 4}, {31, 4}, {38, 5}, {39, 2}}));
  // Only the custom caption has blanks, so the other 39 keys equal their captions.
  for (int c = 0; c < 39; ++c) EXPECT_EQ(form.keys[c], form.captions[c]);
  EXPECT_EQ(form.logOf({"autosize", "redraw", "refresh", "status"}),
            (Log{"autosize", "redraw", "refresh", "status Idle"}));
}

TEST(LayoutTail, DataTypeCodesAreWhole16BitNumbers) {
  struct Case {
    const char* code;
    int type;   // when it converts
    int error;  // else the error number
  };
  // A code converts when it is a number, with fractions rounded half to even (2.5 gives 2, 3.5
  // gives 4) and exponent form read (1e2 gives 100). 32767 converts, while 32768 and -32769 give
  // error 6. Non-numeric text, the empty string and "5x" give error 13. Each failure shows one
  // dialog.
  const Case cases[] = {{"5", 5, 0},    {"0", 0, 0},         {"-3", -3, 0},   {"2.5", 2, 0},
                        {"3.5", 4, 0},  {"32767", 32767, 0}, {"32768", 0, 6}, {"-32769", 0, 6},
                        {"abc", 0, 13}, {"", 0, 13},         {"5x", 0, 13},   {"1e2", 100, 0}};
  for (const auto& c : cases) {
    FakeForm form;
    // Amount is column 5 of the Transfer layout, so a converted code lands at key 5.
    form.context.fieldTypes = std::vector<FieldTypeRow>{{"Transfer", "Amount", c.code}};
    form.choose("Transfer");
    if (c.error == 0) {
      EXPECT_EQ(form.dataTypes, (std::map<int, int>{{5, c.type}})) << c.code;
      EXPECT_TRUE(form.dialogs.boxes().empty()) << c.code;
    } else {
      ASSERT_EQ(form.dialogs.boxes().size(), 1u) << c.code;
      EXPECT_NE(form.dialogs.boxes()[0].text.find("(Error #" + std::to_string(c.error) + ")"), std::string::npos)
          << form.dialogs.boxes()[0].text;
    }
  }
}

// The tail sets all keys first and then types columns from left to right, stopping at the first
// code that does not convert. TxnDate at column 1 keeps 3, and Memo at column 6 is never typed.
// Autosize, redraw, refresh and the status never follow. The title names the form and the click
// routine, and the text begins with the statement number of the typing step.
TEST(LayoutErrors, ABadCodeEndsTheTailAtItsColumnAndReportsInTheErrorBox) {
  FakeForm form;
  form.context.fieldTypes =
      std::vector<FieldTypeRow>{{"Transfer", "TxnDate", "3"}, {"Transfer", "Amount", "n/a"}, {"Transfer", "Memo", "8"}};
  form.choose("Transfer");
  ASSERT_EQ(form.dialogs.boxes().size(), 1u);
  const auto& box = form.dialogs.boxes()[0];
  EXPECT_EQ(box.title, "Error in frmMain: Sub lstTxn_Click");
  EXPECT_EQ(box.text.rfind("Line: 2185 ", 0), 0u) << box.text;
  EXPECT_NE(box.text.find("(Error #13)"), std::string::npos);
  EXPECT_EQ(form.dataTypes, (std::map<int, int>{{1, 3}}));  // columns before the bad one were typed
  EXPECT_EQ(form.keys[6], "Memo");                          // keys were set before
  EXPECT_TRUE(form.logOf({"autosize", "redraw", "refresh", "status"}).empty());
}

// With no field-type table the tail fails with one dialog, and the status is never set, staying
// empty.
TEST(LayoutErrors, NoFieldTypeTableFailsTheTail) {
  FakeForm form;
  form.context.fieldTypes.reset();
  form.choose("Transfer");
  ASSERT_EQ(form.dialogs.boxes().size(), 1u);
  EXPECT_NE(form.dialogs.boxes()[0].text.find("(Error #9)"), std::string::npos);
  EXPECT_EQ(form.status, "");
}

// failAtCaption makes the form fail partway through writing captions. The statement number in the
// dialog must fall in the range for the block that ran, so a suppressed Check and a line Invoice
// report the same calling statement. Captions written before the failure stay, later ones stay
// empty, and neither panel steps nor status are logged.
TEST(LayoutErrors, AFailingBlockKeepsWhatItWroteAndReportsItsStatementNumber) {
  struct Case {
    const char* type;
    int suppress;
    int firstLine;
    int lastLine;
  };
  const Case cases[] = {{"Invoice", 0, 836, 836},         {"Check", 1, 836, 836},
                        {"Sales Order", 0, 1602, 1720},   {"Estimate", 1, 837, 950},
                        {"Credit Memo", 0, 951, 1065},    {"Purchase Order", 0, 1721, 1831},
                        {"Customer List", 0, 2015, 2080}, {"Account List", 0, 1966, 1977}};
  for (const auto& c : cases) {
    FakeForm form;
    form.failAtCaption = 3;
    form.suppress = c.suppress;
    form.choose(c.type);
    ASSERT_EQ(form.dialogs.boxes().size(), 1u) << c.type;
    const std::string& text = form.dialogs.boxes()[0].text;
    // The text begins with "Line: ", six characters, so stoi reads the statement number that
    // follows.
    const int line = std::stoi(text.substr(6));
    EXPECT_GE(line, c.firstLine) << c.type << ": " << text;
    EXPECT_LE(line, c.lastLine) << c.type << ": " << text;
    EXPECT_NE(form.captions[1], "") << c.type;  // written before the failure
    EXPECT_EQ(form.captions[4], "") << c.type;  // not written after it
    EXPECT_TRUE(panelSteps(form).empty()) << c.type;
    EXPECT_EQ(form.status, "") << c.type;
  }
}

// Asking the connection for its version throws partway through the Purchase Order block. The 54
// columns written before stay, and the panel steps never run. The dialog joins the error text and
// its number with two carriage returns.
TEST(LayoutErrors, TheConnectionFailingMidBlockLeavesTheBaseColumns) {
  FakeForm form;
  form.connection.versionFails = RuntimeError(-2147220472, "The connection is gone");
  form.choose("Purchase Order");
  EXPECT_EQ(form.cols(), 54);
  ASSERT_EQ(form.dialogs.boxes().size(), 1u);
  EXPECT_EQ(form.dialogs.boxes()[0].text.substr(0, 6), "Line: ");
  EXPECT_NE(form.dialogs.boxes()[0].text.find("The connection is gone\r\r(Error #-2147220472)"), std::string::npos);
  EXPECT_TRUE(panelSteps(form).empty());
}

// The country failure inside a Bill line layout is reported with the statement number of the call
// into it. The grid stays at one column.
TEST(LayoutErrors, AFailingCountryInABillLineLayoutIsReportedAtTheCallingStatement) {
  FakeForm form;
  form.connection.countryFails = RuntimeError(5, "No country");
  form.choose("Bill");
  ASSERT_EQ(form.dialogs.boxes().size(), 1u);
  EXPECT_EQ(form.dialogs.boxes()[0].text, "Line: 836 No country\r\r(Error #5)");
  EXPECT_EQ(form.cols(), 1);
}

// This error number ends the layout with no dialog and no status. The 21 Item List columns written
// before it stay in the grid.
TEST(LayoutErrors, OutOfStackSpaceEndsTheLayoutSilently) {
  FakeForm form;
  form.connection.versionFails = RuntimeError(28, "Out of stack space");
  form.choose("Item List");
  EXPECT_TRUE(form.dialogs.boxes().empty());
  EXPECT_EQ(form.cols(), 21);
  EXPECT_EQ(form.status, "");
}

// Without a field-type table both the inner and the outer tail fail, giving two dialogs. The inner
// failure does not stop the outer block, which still disables the box and sets its 13 columns.
TEST(LayoutErrors, TheInnerReportLayoutReportsItsOwnErrorAndTheOuterGoesOn) {
  FakeForm form;
  form.context.fieldTypes.reset();
  form.choose("Journal Report");
  EXPECT_EQ(form.dialogs.boxes().size(), 2u);
  // After the inner report, the outer block went on with its columns.
  const Log order = form.logOf({"tick", "disable chkSuppress", "cols 13"});
  EXPECT_EQ(order, (Log{"tick chkSuppress", "tick chkSuppress", "disable chkSuppress", "cols 13", "disable chkSuppress",
                        "cols 13"}));
}

// Each edition check asks for qbxml, version and country in that order, every time, without
// skipping any part. The Bill line layout checks twice, once for the column count and once for the
// captions, so each part is asked twice.
TEST(EditionTest, EveryPartIsAskedEveryTimeOncePerEvaluation) {
  FakeForm form;
  form.connection.qbxml = "UK3.0";
  form.choose("Bill");  // line layout: once for the count, once for the captions
  EXPECT_EQ(form.connection.asked, (Log{"qbxml", "version", "country", "qbxml", "version", "country"}));
  // The UK3.0 Bill line layout has 34 columns.
  EXPECT_EQ(form.cols(), 34);

  form.connection.asked.clear();
  form.clickSuppress(1);
  // The suppressed Bill layout asks the connection nothing.
  EXPECT_TRUE(form.connection.asked.empty());
}

}  // namespace
}  // namespace vxe
