/*
 * Builds a retrieval run from loose controls, switches and fakes, and run() hands them all to
 * cmdRetrieveTxns_Click. The constructor fills the type list and selects Invoice, fills the
 * paid-status list, ties the suppress mirror to chkSuppress's clicks and points the layout's
 * version and country callbacks at fixture fields, so tests may change those after construction.
 * routine() registers a named routine that records what the run passed it and the window state at
 * that moment, then appends the given rows to the grid. statusLog collects every status bar text
 * in order.
 */
#pragma once
// A retrieval run over loose controls and a scripted main form
// (support/FakeRunHost.h); routines are registered by the test.

#include <memory>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "layout/LayoutContext.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/DatePicker.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/OptionGroup.h"
#include "platform/forms/TextBox.h"
#include "qb/QBGlobals.h"
#include "qb/lookups/Lookups.h"
#include "run/RetrievalRun.h"
#include "support/FakeClock.h"
#include "support/FakeRunHost.h"

namespace vxe::test {

struct RunFixture : WindowFixture {
  ListBox lstTxn;
  OptionGroup optFilter{{"Ref No", "Date", "Since Last Export"}, 0};
  TextBox txtRefNoFrom{"1"};
  TextBox txtRefNoTo{"9"};
  DatePicker dtpFrom{Date{2024, 1, 1}};
  DatePicker dtpTo{Date{2024, 1, 31}};
  CheckBox chkUseDateModified{"Use Date Modified"};
  Label lblLastDate;
  CheckBox chkSuppress{"Suppress Transaction Lines"};
  ComboBox cboPaidStatus;
  CheckBox chkIncludeAcctNo{"Include Customer Acct No"};
  CheckBox chkFormatDateCurrency{"Format Date/Currency"};
  ListBox lstNames{ListBox::Options{.sorted = true, .checkBoxes = true}};
  ListBox lstAccounts{ListBox::Options{.sorted = true, .checkBoxes = true}};
  ListBox lstClasses{ListBox::Options{.sorted = true, .checkBoxes = true}};
  ListBox lstItems{ListBox::Options{.sorted = true, .checkBoxes = true}};
  OptionGroup optBasis{{"Accrual", "Cash"}, 0};
  // The regional settings the run formats cells by.
  Locale locale = Locale::enUS();

  bool gUseAccountNumbers = false;
  std::string gPaidStatus = "before";
  bool gSaveFilterSelections = false;
  bool gAutoRun = false;
  bool gShowGroup = false;
  bool gBillPayUseBillMemo = false;
  bool gIncludeInactive = false;

  // The records a thread builds the rows of at a time.
  std::size_t recordsPerChunk = kRecordsPerChunk;

  std::string qbxmlVersion = "13.0";
  float interfaceVersion = 13.0f;
  std::string country = "US";
  LayoutContext layout;
  int suppress = 0;  // mirrors chkSuppress for the host's layout
  // host is built from fg, sta, lstTxn, layout and suppress, so all of them are declared above it;
  // members are constructed in declaration order.
  FakeRunHost host{fg, sta, lstTxn, layout, suppress};
  std::unique_ptr<qb::QBGlobals> ownLibrary = std::make_unique<qb::QBGlobals>();
  // Points at ownLibrary unless a test points it at another library; run() dereferences it, so it
  // must never be null.
  qb::QBGlobals* library = ownLibrary.get();
  Lookups lookups;
  FakeClock clock;
  RetrievalRoutines routines;

  std::vector<std::string> statusLog;  // every status text, in order
  // Declared after sta and statusLog because its handler appends sta's current text to statusLog
  // on each change of the bar.
  Subscription statusWatch = sta.observe([this](const ControlChange&) { statusLog.push_back(sta.simpleText()); });

  RunFixture() {
    for (const char* type : {"Invoice", "Invoice with Payments", "Customer List", "Payroll Detail Report", "Check",
                             "Deposit", "Bill", "Credit Card Charge", "Transfer"})
      lstTxn.addItem(type);
    // A run with no further set-up therefore retrieves Invoice.
    select("Invoice");
    for (const char* entry : {"All", "Paid", "Unpaid"}) cboPaidStatus.addItem(entry);
    cboPaidStatus.setListIndex(0);
    // suppress follows the box only through this click handler.
    chkSuppress.setClickHandler([this] { suppress = chkSuppress.value(); });
    // Each callback reads its field when called, so a test can change qbxmlVersion,
    // interfaceVersion or country after construction and the layout sees the new value.
    layout.qbxmlVersion = [this] { return qbxmlVersion; };
    layout.interfaceVersion = [this] { return interfaceVersion; };
    layout.country = [this] { return country; };
  }

  void select(const std::string& type) {
    // Without a matching caption the selection stays as it was; with duplicate captions the last
    // match wins.
    for (int i = 0; i < lstTxn.listCount(); ++i)
      if (lstTxn.list(i) == type) lstTxn.setListIndex(i);
  }

  // A routine that records the context it was handed and adds the rows given.
  struct Seen {
    bool called = false;
    SearchPanel search;
    bool useAccountNumbers = false;
    std::string paidStatus;
    bool redraw = true;
    MousePointer pointer = MousePointer::Default;
    bool buttonsEnabled = true;
    std::string serialLot;
  };
  Seen seen;
  void routine(const std::string& name, std::vector<std::vector<std::string>> rows = {},
               std::function<void(RetrievalContext&)> more = {}) {
    routines.set(name, [this, rows, more](RetrievalContext& context) {
      seen.called = true;
      seen.search = context.search;
      seen.useAccountNumbers = context.gUseAccountNumbers;
      seen.paidStatus = context.gPaidStatus;
      // Recorded inside the routine, so a test sees the grid's redraw, the mouse pointer and the
      // host's buttons as the run left them during the call.
      seen.redraw = fg.Redraw();
      seen.pointer = frm.mousePointer();
      seen.buttonsEnabled = host.buttonsEnabled;
      seen.serialLot = context.serialLotMode();
      // Puts the routine into host.calls next to the host's own entries, so a test can check the
      // order of the run's steps.
      host.calls.push_back("routine");
      // The given rows are added before more runs, so more already sees them in the grid.
      for (const auto& row : rows) fg.AddItem(row);
      if (more) more(context);
    });
  }

  RetrievalOutcome run() {
    RetrievalRun r{parts(),
                   lstTxn,
                   optFilter,
                   txtRefNoFrom,
                   txtRefNoTo,
                   dtpFrom,
                   dtpTo,
                   chkUseDateModified,
                   lblLastDate,
                   chkSuppress,
                   cboPaidStatus,
                   chkIncludeAcctNo,
                   chkFormatDateCurrency,
                   lstNames,
                   lstAccounts,
                   lstClasses,
                   gUseAccountNumbers,
                   gPaidStatus,
                   gSaveFilterSelections,
                   gAutoRun,
                   gShowGroup,
                   gBillPayUseBillMemo,
                   gIncludeInactive,
                   layout,
                   host,
                   *library,
                   lookups,
                   clock,
                   routines,
                   locale,
                   &optBasis,
                   recordsPerChunk};
    return cmdRetrieveTxns_Click(r);
  }
};

}  // namespace vxe::test
