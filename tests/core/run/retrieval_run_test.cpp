// "Retrieve Data": the run's steps in order, its questions, the retrieval
// options it sets, and what it leaves behind when something fails.

#include <gtest/gtest.h>

#include "RunFixture.h"
#include "toolkit/RoutineError.h"

namespace vxe {
namespace {

using test::FakeRunHost;
using test::RunFixture;

// Returns the call-log entry that FakeRunHost writes for a host step together with the status-bar
// text showing when that step ran. This lets a test check which message was on screen at each
// step, not just the order of the steps.
std::string at(const std::string& call, const std::string& status) { return FakeRunHost::at(call, status); }

TEST(RetrievalRun, StepsInOrderForAnInteractiveRun) {
  // The host reports that account numbers are in use, so this run takes the full interactive path,
  // including the GL account load.
  RunFixture x;
  x.host.usesAccountNumbers = true;
  x.chkIncludeAcctNo.setValue(CheckBox::Checked);
  x.cboPaidStatus.setListIndex(1);  // "Paid"
  x.routine("GetInvoices", {{"T-1", "Acme"}});

  const RetrievalOutcome outcome = x.run();

  // Only disableButtons, the routine, FilterGrid and SaveSettings lie between the two button
  // calls. FilterGrid still sees "Loading Customers" because nothing resets the status bar between
  // the customer load and the filter. Any step added to the run must go into this list in the same
  // order.
  EXPECT_EQ(x.host.calls, (std::vector<std::string>{
                              "lstTxn_Click",
                              "fnQBConnect",
                              "clearLookupTables",
                              "companyUsesAccountNumbers",
                              at("LoadAccounts", "Loading GL Accounts, Please Wait.."),
                              "disableButtons",
                              at("LoadCustomers(False)", "Loading Customers, Please Wait.."),
                              "routine",
                              at("FilterGrid", "Loading Customers, Please Wait.."),
                              "SaveSettings",
                              "enableButtons",
                          }));
  EXPECT_TRUE(outcome.completed);
  EXPECT_FALSE(outcome.errorReported);
  // x.seen records the window state at the moment the routine was called. It shows that
  // repainting, the pointer and the buttons are all set up before any row is added.
  EXPECT_TRUE(x.seen.called);
  EXPECT_TRUE(x.seen.useAccountNumbers);
  // The combo entry "Paid" reaches both the routine and gPaidStatus as the upper-case "PAID".
  EXPECT_EQ(x.seen.paidStatus, "PAID");
  EXPECT_FALSE(x.seen.redraw) << "no repainting while the routine adds rows";
  EXPECT_EQ(x.seen.pointer, MousePointer::Hourglass);
  EXPECT_FALSE(x.seen.buttonsEnabled);
  // The serial/lot mode that the routine received is the one the host reported.
  EXPECT_EQ(x.seen.serialLot, "SerialNumber");
  EXPECT_EQ(x.gPaidStatus, "PAID");
  EXPECT_TRUE(x.gUseAccountNumbers);

  // After the run, every setting the routine saw is put back: redraw on, default pointer and the
  // status bar back to "Idle".
  EXPECT_TRUE(x.fg.Redraw());
  EXPECT_EQ(x.frm.mousePointer(), MousePointer::Default);
  EXPECT_EQ(x.sta.simpleText(), "Idle");
  EXPECT_EQ(x.fg.colWidth(0), 5) << "columns fitted after the routine";
  EXPECT_TRUE(x.dialogs.boxes().empty());
  // "Retrieving Records" is logged before "Loading Customers", so the retrieval text is set before
  // the customer table starts loading. The log begins and ends with "Idle".
  EXPECT_EQ(x.statusLog,
            (std::vector<std::string>{"Idle", "Loading GL Accounts, Please Wait..", "Retrieving Records, Please Wait..",
                                      "Loading Customers, Please Wait..", "Idle"}));
}

// Column keys come from the row-0 captions the routine writes, with surrounding spaces removed, so
// "  Txn Id  " becomes "Txn Id".
TEST(RetrievalRun, ColumnsAreKeyedByTheirTrimmedCaptions) {
  RunFixture x;
  x.routine("GetInvoices", {}, [&x](RetrievalContext&) {
    x.fg.setTextMatrix(0, 0, "  Txn Id  ");
    x.fg.setTextMatrix(0, 1, "GST");
    x.fg.AddItem({"1"});
  });
  x.run();
  EXPECT_EQ(x.fg.ColKey(0), "Txn Id");
  EXPECT_EQ(x.fg.ColKey(1), "GST");
  EXPECT_EQ(x.fg.ColKey(4), "RefNumber");
  // No "#2"-suffixed key exists, and "Class" resolves to column 5.
  EXPECT_EQ(x.fg.ColIndex("Class#2"), -1);
  EXPECT_EQ(x.fg.ColIndex("Class"), 5);
}

// Each case is one reference-range run. option is the optFilter index, and the case names use 0
// for the reference range and 1 for a date search. asked says whether the "get all" question is
// expected. connects says whether the run reaches fnQBConnect. toAfter is the expected text of
// txtRefNoTo after the run.
struct RangeCase {
  const char* name;
  std::string type;
  int option;
  std::string from, to;
  bool autoRun;
  MsgAnswer answer;
  bool asked;
  bool connects;
  std::string toAfter;
};

TEST(RetrievalRun, AnEmptyReferenceRangeAsksBeforeGettingEverything) {
  // Whitespace-only bounds count as empty, as "  " and " " show. Answering Yes fills the upper
  // bound with "ZZZZ". If only one bound is empty, or the search is by date, no question is asked
  // and the bounds stay as typed: "" to "5" keeps "5", and "5" to "" keeps "".
  const RangeCase cases[] = {
      {"both empty, No", "Invoice", 0, "", "", false, MsgAnswer::No, true, false, ""},
      {"both blank, Yes", "Invoice", 0, "  ", " ", false, MsgAnswer::Yes, true, true, "ZZZZ"},
      {"asked under AutoRun too", "Invoice", 0, "", "", true, MsgAnswer::Yes, true, true, "ZZZZ"},
      {"a list reads its own name", "Customer List", 0, "", "", false, MsgAnswer::Yes, true, true, "ZZZZ"},
      {"only the lower bound empty", "Invoice", 0, "", "5", false, MsgAnswer::Yes, false, true, "5"},
      {"only the upper bound empty", "Invoice", 0, "5", "", false, MsgAnswer::Yes, false, true, ""},
      {"a date search", "Invoice", 1, "", "", false, MsgAnswer::Yes, false, true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RunFixture x;
    x.select(c.type);
    x.optFilter.select(c.option);
    x.txtRefNoFrom.setText(c.from);
    x.txtRefNoTo.setText(c.to);
    x.gAutoRun = c.autoRun;
    // Both routines are registered, so whichever type a case selects has one.
    x.routine("GetInvoices");
    x.routine("GetCustomerList");
    // An answer is queued only when a question is expected, so a case that does not ask has
    // nothing queued.
    if (c.asked) x.dialogs.answerNext(c.answer);

    const RetrievalOutcome outcome = x.run();

    if (c.asked) {
      ASSERT_FALSE(x.dialogs.boxes().empty());
      const MessageBoxRequest& box = x.dialogs.boxes()[0];
      // The type name gets a plain "s" appended, so "Customer List" is asked about as "Customer
      // Lists".
      EXPECT_EQ(box.text, "No filter criteria was set. Do you want to get all " + c.type + "s?");
      EXPECT_EQ(box.buttons, MsgButtons::YesNo);
    } else {
      EXPECT_EQ(x.dialogs.unusedAnswers(), 0u);
      for (const auto& text : x.dialogs.texts()) EXPECT_EQ(text.find("No filter criteria"), std::string::npos);
    }
    // The first call is always lstTxn_Click, so a run connected exactly when the second call is
    // fnQBConnect.
    const bool connected = !x.host.calls.empty() && x.host.calls.size() > 1 && x.host.calls[1] == "fnQBConnect";
    EXPECT_EQ(connected, c.connects);
    EXPECT_EQ(x.txtRefNoTo.text(), c.toAfter);
    EXPECT_EQ(x.optFilter.selected(), c.option);
    if (c.connects) {
      EXPECT_TRUE(outcome.completed);
      // After Yes, the routine queries up to the widened bound "ZZZZ", not the blank that was
      // typed.
      EXPECT_EQ(x.seen.search.refNoTo, c.toAfter) << "the routine queries up to the upper bound now set";
      EXPECT_EQ(x.seen.search.refNoFrom, c.from);
    } else {
      EXPECT_FALSE(outcome.completed);
      EXPECT_FALSE(outcome.errorReported) << "declining is not an error";
      // Declining stops right after lstTxn_Click. Nothing connects, and the grid keeps only its
      // caption row.
      EXPECT_EQ(x.host.calls, std::vector<std::string>{"lstTxn_Click"});
      EXPECT_EQ(x.fg.Rows(), 1);
    }
  }
}

// With no connection, the run never reaches the button calls, so the buttons keep whatever state
// they had.
TEST(RetrievalRun, AFailedConnectionEndsTheRunWithTheButtonsUntouched) {
  RunFixture x;
  x.host.connects = false;
  x.gUseAccountNumbers = true;
  x.cboPaidStatus.setListIndex(2);
  x.routine("GetInvoices", {{"1"}});

  const RetrievalOutcome outcome = x.run();

  EXPECT_EQ(x.host.calls, (std::vector<std::string>{"lstTxn_Click", "fnQBConnect"}));
  EXPECT_FALSE(outcome.completed);
  EXPECT_TRUE(outcome.errorReported);
  EXPECT_EQ(x.frm.mousePointer(), MousePointer::Default);
  EXPECT_EQ(x.sta.simpleText(), "Idle");
  // gPaidStatus keeps its earlier value because the paid status is copied only after a successful
  // connection.
  EXPECT_EQ(x.gPaidStatus, "before");
  // gUseAccountNumbers stays true because the account-number question is never asked.
  EXPECT_TRUE(x.gUseAccountNumbers);
  EXPECT_TRUE(x.dialogs.boxes().empty()) << "the connection showed its own message";
}

// loads holds the expected host calls starting with "Load", in order, for one export type.
struct AccountCase {
  std::string type;
  bool usesAccountNumbers;
  std::vector<std::string> loads;
};

TEST(RetrievalRun, TheAccountTableIsLoadedForEveryTypeButListsWhenNumbersAreInUse) {
  // List types skip the account table even when numbers are in use. "Payroll Detail Report" loads
  // the accounts and then the payroll items.
  const AccountCase cases[] = {
      {"Invoice", true, {at("LoadAccounts", "Loading GL Accounts, Please Wait..")}},
      {"Invoice", false, {}},
      {"Customer List", true, {}},
      {"Transfer", true, {at("LoadAccounts", "Loading GL Accounts, Please Wait..")}},
      {"Payroll Detail Report",
       true,
       {at("LoadAccounts", "Loading GL Accounts, Please Wait.."),
        at("LoadPayrollItems", "Loading Payroll Items, Please Wait..")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    RunFixture x;
    x.select(c.type);
    x.host.usesAccountNumbers = c.usesAccountNumbers;
    // The flag is seeded with the opposite value so the check after the run proves the run
    // overwrote it from the host. This holds even for lists, which load no table.
    x.gUseAccountNumbers = !c.usesAccountNumbers;
    x.run();
    std::vector<std::string> loads;
    for (const auto& call : x.host.calls)
      if (call.rfind("Load", 0) == 0) loads.push_back(call);
    EXPECT_EQ(loads, c.loads);
    EXPECT_EQ(x.gUseAccountNumbers, c.usesAccountNumbers);
  }
}

// checkedIn names the list that gets one checked entry. asked means the save question is expected.
// saved means a SaveFilterSelections call is expected. flagAfter is the expected
// gSaveFilterSelections value after the run.
struct FilterCase {
  const char* name;
  bool autoRun;
  bool saveSelections;
  const char* checkedIn;  // "names", "accounts", "classes", "items" or ""
  bool asked;
  MsgAnswer answer;
  bool saved;
  bool flagAfter;
};

TEST(RetrievalRun, FilterSelectionsAreSavedOrOfferedOnlyInInteractiveRuns) {
  // A checked item alone does not prompt, because the question covers names, accounts and classes
  // only. A previous agreement saves without asking. Under AutoRun there is never a question or a
  // save, but an earlier agreement stays set.
  const FilterCase cases[] = {
      {"nothing checked", false, false, "", false, MsgAnswer::Yes, false, false},
      {"a checked name, Yes", false, false, "names", true, MsgAnswer::Yes, true, true},
      {"a checked account, No", false, false, "accounts", true, MsgAnswer::No, false, false},
      {"a checked class, Yes", false, false, "classes", true, MsgAnswer::Yes, true, true},
      {"only items checked", false, false, "items", false, MsgAnswer::Yes, false, false},
      {"agreed before", false, true, "", false, MsgAnswer::Yes, true, true},
      {"AutoRun never asks", true, false, "names", false, MsgAnswer::Yes, false, false},
      {"AutoRun never saves", true, true, "names", false, MsgAnswer::Yes, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RunFixture x;
    x.gAutoRun = c.autoRun;
    x.gSaveFilterSelections = c.saveSelections;
    const std::string list = c.checkedIn;
    ListBox* checked = list == "names"      ? &x.lstNames
                       : list == "accounts" ? &x.lstAccounts
                       : list == "classes"  ? &x.lstClasses
                       : list == "items"    ? &x.lstItems
                                            : nullptr;
    // addItem returns the new entry's index, and that entry is then checked.
    if (checked) checked->setChecked(checked->addItem("Acme"), true);
    if (c.asked) x.dialogs.answerNext(c.answer);

    x.run();

    const std::string question =
        "Save Name, Account and Class selection filters for future exports? Note these selections are saved to "
        "the local computer as plain text and are not encrypted.";
    const auto texts = x.dialogs.texts();
    // When asked, the question appears exactly once.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), question), c.asked ? 1 : 0);
    const auto& calls = x.host.calls;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "SaveFilterSelections"), c.saved ? 1 : 0);
    EXPECT_EQ(x.gSaveFilterSelections, c.flagAfter);
    // Under AutoRun the retrieval status text gets the "AutoRun - " prefix.
    const std::string retrieving =
        c.autoRun ? "AutoRun - Retrieving Records, Please Wait.." : "Retrieving Records, Please Wait..";
    EXPECT_NE(std::find(x.statusLog.begin(), x.statusLog.end(), retrieving), x.statusLog.end());
  }
}

TEST(RetrievalRun, PaidStatusComesFromTheComboExactly) {
  // The mapping is exact and case-sensitive: "Paid" becomes "PAID" and "Unpaid" becomes "UNPAID".
  // "All" and lower-case "paid" both give an empty status.
  const std::pair<const char*, const char*> cases[] = {
      {"Paid", "PAID"}, {"Unpaid", "UNPAID"}, {"All", ""}, {"paid", ""}};
  for (const auto& [entry, expected] : cases) {
    RunFixture x;
    x.cboPaidStatus.addItem(entry);
    // Selects the entry just added, which is last in the list.
    x.cboPaidStatus.setListIndex(x.cboPaidStatus.listCount() - 1);
    x.run();
    EXPECT_EQ(x.gPaidStatus, expected) << entry;
  }
}

TEST(RetrievalRun, TablesAreLoadedForTheMatchedRowWithTheirStatusTexts) {
  RunFixture x;
  x.select("Credit Card Charge");
  x.qbxmlVersion = "AU3.0";
  x.routine("GetCreditCardCharges", {{"1"}});
  x.run();
  // No LoadAccounts appears, while the account-number question is still asked. Customers are
  // loaded with True, vendors are loaded after them, and FilterGrid runs while the vendors' status
  // text is still showing.
  EXPECT_EQ(x.host.calls, (std::vector<std::string>{
                              "lstTxn_Click", "fnQBConnect", "clearLookupTables", "companyUsesAccountNumbers",
                              "disableButtons", at("LoadCustomers(True)", "Loading Customers, Please Wait.."),
                              at("LoadVendors", "Loading Vendors, Please Wait.."), "routine",
                              at("FilterGrid", "Loading Vendors, Please Wait.."), "SaveSettings", "enableButtons"}));
}

TEST(RetrievalRun, TheCheckRoutineFollowsTheTaxCodeEdition) {
  const struct {
    float version;
    const char* country;
    const char* routine;
  } cases[] = {{6.0f, "CA", "GetChecks_NON_US"}, {5.0f, "CA", "GetChecks"}, {13.0f, "US", "GetChecks"}};
  for (const auto& c : cases) {
    RunFixture x;
    x.select("Check");
    x.interfaceVersion = c.version;
    x.country = c.country;
    // Each routine writes a single marker row, so the one data cell shows which routine ran.
    x.routine("GetChecks", {{"US"}});
    x.routine("GetChecks_NON_US", {{"NON_US"}});
    x.run();
    ASSERT_EQ(x.fg.Rows(), 2);
    EXPECT_EQ(x.fg.TextMatrix(1, 0), std::string(c.routine) == "GetChecks" ? "US" : "NON_US") << c.version;
  }
}

// "Deposit" has no registered routine. The run still completes and saves its settings once, and it
// leaves only the caption row.
TEST(RetrievalRun, ATypeWithoutARoutineYetLeavesTheCaptionRowAndWarns) {
  RunFixture x;
  x.select("Deposit");
  const RetrievalOutcome outcome = x.run();
  EXPECT_TRUE(outcome.completed);
  EXPECT_FALSE(outcome.errorReported);
  EXPECT_EQ(x.fg.Rows(), 1);
  // An interactive run with no data rows shows this warning, with an exclamation icon.
  EXPECT_EQ(x.dialogs.texts(),
            std::vector<std::string>{"No matching records found. Please check filter criteria and try again"});
  EXPECT_EQ(x.dialogs.lastBox().icon, MsgIcon::Exclamation);
  EXPECT_EQ(x.sta.simpleText(), "Idle");
  EXPECT_EQ(std::count(x.host.calls.begin(), x.host.calls.end(), "SaveSettings"), 1);
}

TEST(RetrievalRun, TheUnattendedRunShowsNoWarningWithoutRecords) {
  RunFixture x;
  x.gAutoRun = true;
  x.routine("GetInvoices");
  const RetrievalOutcome outcome = x.run();
  EXPECT_TRUE(outcome.completed);
  // The same empty result under AutoRun completes without any message box.
  EXPECT_TRUE(x.dialogs.boxes().empty());
}

TEST(RetrievalRun, FormatDateCurrencyFormatsTheKeyedGrid) {
  RunFixture x;
  x.chkFormatDateCurrency.setValue(CheckBox::Checked);
  x.routine("GetInvoices", {{"T-1", "Acme", "", "1/5/2024", "7", "", "", "1500"}});
  x.run();
  // The date "1/5/2024" is padded to "01/05/2024".
  EXPECT_EQ(x.fg.TextMatrix(1, 3), "01/05/2024");
  EXPECT_EQ(x.fg.TextMatrix(1, 4), "7") << "RefNumber is no amount";
  // RefNumber "7" and BalanceRemaining "1500" are left as they are, which shows formatting picks
  // columns by key, not by whether a value looks numeric.
  EXPECT_EQ(x.fg.TextMatrix(1, 7), "1500") << "BalanceRemaining is no amount or cost by key";
  EXPECT_NE(std::find(x.statusLog.begin(), x.statusLog.end(), "Formatting dates and numbers.."), x.statusLog.end());
}

// ---- errors: what the unattended run learns, and the window afterwards ------

struct ReportedCase {
  const char* name;
  // failing is the host step put into reportingErrors, or "routine" for the routine's own reported
  // error.
  std::string failing;  // a host step that reports an error, or "routine"
};

TEST(RetrievalRun, AReportedErrorAnywhereInTheRunIsToldToTheCaller) {
  const ReportedCase cases[] = {
      {"the routine", "routine"},
      {"the account table", "LoadAccounts"},
      {"the customer table", "LoadCustomers"},
      {"the list filter", "FilterGrid"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RunFixture x;
    x.host.usesAccountNumbers = true;
    x.layout.showEmail = true;
    // Marks one host step as reporting an error. The run records the error and carries on.
    x.host.reportingErrors.insert(c.failing);
    // The routine adds the row "kept" whatever the case. Only in the "routine" case does it fail
    // afterwards and report through reportRoutineError.
    x.routine("GetInvoices", {{"kept"}}, [&c](RetrievalContext& context) {
      if (c.failing != "routine") return;
      Procedure proc(routineErrorTitle("GetInvoices"));
      try {
        // Records 4567 as the current line of the procedure before the error is raised.
        proc.at(4567);
        throw RuntimeError(3100, "The query failed");
      } catch (...) {
        // Reporting through the context marks the run as having reported an error without
        // unwinding past the routine.
        reportRoutineError(context, proc);
      }
    });

    const RetrievalOutcome outcome = x.run();

    // Because the error was already reported, the run goes on to restore the window instead of
    // stopping.
    EXPECT_TRUE(outcome.completed) << "a reported error does not stop the run";
    EXPECT_TRUE(outcome.errorReported);
    EXPECT_EQ(x.fg.Rows(), 2) << "rows added before the error stay";
    EXPECT_EQ(x.fg.ColKey(0), "TxnId");
    EXPECT_TRUE(x.fg.Redraw());
    EXPECT_TRUE(x.host.buttonsEnabled);
    EXPECT_EQ(x.sta.simpleText(), "Idle");
    if (c.failing == "routine") {
      // The box title is "Error in frmMain: Function " followed by the routine's name.
      EXPECT_EQ(x.dialogs.lastBox().title, "Error in frmMain: Function GetInvoices");
    }
  }
}

TEST(RetrievalRun, AnErrorOfTheRunItselfRestoresTheWindowAndIsReported) {
  RunFixture x;
  // This makes a step of the run itself fail, as opposed to the routine or a host load.
  x.host.preferenceFails = true;
  x.routine("GetInvoices", {{"1"}});

  const RetrievalOutcome outcome = x.run();

  EXPECT_FALSE(outcome.completed);
  EXPECT_TRUE(outcome.errorReported);
  // The failure comes before the routine, so the routine and SaveSettings never run.
  EXPECT_FALSE(x.seen.called) << "the later steps do not run";
  EXPECT_EQ(std::count(x.host.calls.begin(), x.host.calls.end(), "SaveSettings"), 0);
  EXPECT_TRUE(x.host.buttonsEnabled);
  EXPECT_TRUE(x.fg.Redraw());
  EXPECT_EQ(x.frm.mousePointer(), MousePointer::Default);
  EXPECT_EQ(x.sta.simpleText(), "Idle");
  ASSERT_EQ(x.dialogs.boxes().size(), 1u);
  // An error of the run itself is titled with the run's own Sub name. Its text carries the run's
  // line marker, 4, and the error's description.
  EXPECT_EQ(x.dialogs.lastBox().title, "Error in frmMain: Sub cmdRetrieveTxns_Click");
  EXPECT_NE(x.dialogs.lastBox().text.find("Line: 4 The connection was lost"), std::string::npos);
}

TEST(RetrievalRun, UnderAutoRunAnErrorOfARoutineWithoutItsOwnReportTravelsOnAfterTheWindowIsRestored) {
  RunFixture x;
  x.gAutoRun = true;
  // The routine throws without reporting, so the error is not caught and recorded inside the
  // routine.
  x.routine("GetInvoices", {{"1"}}, [](RetrievalContext&) { throw RuntimeError(13, "Type mismatch"); });

  try {
    x.run();
    // Reaching this line means the error was swallowed, which this test treats as a failure.
    FAIL() << "the error must reach AutoRun";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), 13);
  }
  EXPECT_TRUE(x.dialogs.boxes().empty()) << "AutoRun reports it";
  EXPECT_TRUE(x.host.buttonsEnabled);
  // enableButtons is the last call, so the window is restored before the error is rethrown.
  EXPECT_EQ(x.host.calls.back(), "enableButtons");
  EXPECT_TRUE(x.fg.Redraw());
  EXPECT_EQ(x.frm.mousePointer(), MousePointer::Default);
  EXPECT_EQ(x.sta.simpleText(), "Idle");
}

// ---- the time the data reaches up to ----------------------------------------

TEST(RetrievalRun, TheRetrievalTimeIsWhenTheRoutineQueriedOrElseWhenItWasCalled) {
  // The clock starts at 10:00:00. The routine records queryTime at 10:00:05 and then runs 60 more
  // seconds, so retrievedAt is the recorded 10:00:05.
  RunFixture x;
  x.clock.setNow(DateTime{Date{2024, 3, 1}, 10, 0, 0});
  x.routine("GetInvoices", {{"1"}}, [&x](RetrievalContext& context) {
    x.clock.advanceMilliseconds(5000);
    context.queryTime = x.clock.now();
    x.clock.advanceMilliseconds(60000);
  });
  EXPECT_EQ(x.run().retrievedAt, (DateTime{Date{2024, 3, 1}, 10, 0, 5}));

  RunFixture y;
  y.clock.setNow(DateTime{Date{2024, 3, 1}, 10, 0, 0});
  // This routine sets no queryTime, so retrievedAt falls back to 10:00:00, when the routine was
  // called, not 10:01:00, when it ended.
  y.routine("GetInvoices", {{"1"}}, [&y](RetrievalContext&) { y.clock.advanceMilliseconds(60000); });
  EXPECT_EQ(y.run().retrievedAt, (DateTime{Date{2024, 3, 1}, 10, 0, 0}));
}

}  // namespace
}  // namespace vxe
