#pragma once
// "Retrieve Data": one run turns the search settings into a filled grid. It
// lays the grid out for the selected export type, checks the reference
// range, opens a fresh connection, sets the retrieval options every routine
// reads, loads the lookup tables the type and edition need, calls the type's
// retrieval routine, then keys, formats, filters and sizes the grid, saves
// the settings and gives the buttons back.

#include <cstddef>
#include <optional>
#include <string>

#include "layout/LayoutContext.h"
#include "platform/Clock.h"
#include "platform/DateTime.h"
#include "platform/SettingsStore.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/DatePicker.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/OptionGroup.h"
#include "platform/forms/TextBox.h"
#include "platform/values/Locale.h"
#include "qb/lookups/Lookups.h"
#include "run/RetrievalRoutines.h"
#include "toolkit/RetrievalContext.h"
#include "toolkit/WindowParts.h"

namespace vxe {

namespace qb {
class QBGlobals;
}

// The main form's procedures the run calls. Each reports its own errors;
// those whose failure would leave the grid incomplete or wrong say so in
// their result.
class RetrievalRunHost {
 public:
  virtual ~RetrievalRunHost() = default;

  // The layout of the selected export type (lstTxn_Click).
  virtual void lstTxn_Click() = 0;
  // A fresh connection; false (after its own message) when none opened.
  virtual bool fnQBConnect() = 0;
  // The open company's preference for account numbers. A failure raises.
  virtual bool companyUsesAccountNumbers() = 0;
  // The company's serial/lot mode text, asked anew at every use.
  virtual std::string serialLotMode() = 0;
  // The company's SSN preference (social security numbers may be shown),
  // asked anew at every use.
  virtual bool ssnPreference() = 0;

  // Lookup tables: emptied at the start of every run; each load gives false
  // when it reported an error.
  virtual void clearLookupTables() = 0;
  virtual bool LoadAccounts() = 0;
  virtual bool LoadCustomers(bool bCurrency) = 0;
  virtual bool LoadVendors() = 0;
  virtual bool LoadPayrollItems() = 0;

  virtual void SaveFilterSelections() = 0;
  // Removes the rows the checked filter entries exclude; false when it
  // reported an error.
  virtual bool FilterGrid() = 0;
  virtual void SaveSettings() = 0;
  virtual void disableButtons() = 0;
  virtual void enableButtons() = 0;
};

// Everything one run reads and touches.
struct RetrievalRun {
  WindowParts window;

  // The search panel and the options.
  ListBox& lstTxn;
  OptionGroup& optFilter;
  TextBox& txtRefNoFrom;
  TextBox& txtRefNoTo;
  DatePicker& dtpFrom;
  DatePicker& dtpTo;
  CheckBox& chkUseDateModified;
  Label& lblLastDate;
  CheckBox& chkSuppress;
  ComboBox& cboPaidStatus;
  CheckBox& chkIncludeAcctNo;
  CheckBox& chkFormatDateCurrency;
  ListBox& lstNames;
  ListBox& lstAccounts;
  ListBox& lstClasses;

  // The window's variables the run sets.
  bool& gUseAccountNumbers;
  std::string& gPaidStatus;
  bool& gSaveFilterSelections;

  // Start-up switches.
  bool gAutoRun = false;
  bool gShowGroup = false;
  bool gBillPayUseBillMemo = false;
  bool gIncludeInactive = false;

  // Capability and switch flags (gMultiCurrency, gShowEmail, ...), the
  // custom-field table and the connection's edition answers.
  const LayoutContext& layout;
  RetrievalRunHost& host;
  qb::QBGlobals& library;
  Lookups& lookups;
  Clock& clock;
  const RetrievalRoutines& routines;
  const Locale& locale = Locale::enUS();
  // The report basis (optBasis: 0 Accrual, 1 Cash); none reads as Accrual.
  const OptionGroup* optBasis = nullptr;
  // The records a thread builds the rows of at a time (see RetrievalContext).
  std::size_t recordsPerChunk = kRecordsPerChunk;
  // Where the last export's time is kept, read beside lblLastDate; none
  // reads that time from lblLastDate's text alone.
  const SettingsStore* settings = nullptr;
};

struct RetrievalOutcome {
  // The run went through to its end (not stopped at the range question or
  // by a failed connection).
  bool completed = false;
  // The run, its routine, a table load, the formatting or the filter showed
  // an error report, or no connection opened: the grid cannot be trusted
  // to hold everything the search asked for.
  bool errorReported = false;
  // When the routine queried the company (else when it was called): the
  // time the retrieved data reaches up to, which the export stores.
  std::optional<qb::QbDateTime> retrievedAt;
};

// The run, step by step:
//  1. the layout;
//  2. with "Ref No" selected and both range boxes blank, the question "No
//     filter criteria was set. Do you want to get all <type>s?": anything but
//     Yes ends the run; Yes runs from "" to "ZZZZ" (left in txtRefNoTo);
//  3. the hourglass and a fresh connection (none: default pointer, end);
//     the lookup tables emptied;
//  4. gUseAccountNumbers from the company, and the account table for every
//     type that is not a list ("Loading GL Accounts, Please Wait..");
//  5. "AutoRun - Retrieving Records, Please Wait.." under AutoRun; otherwise
//     "Retrieving Records, Please Wait.." and the filter selections saved, or
//     the offer to save them when a name, account or class entry is checked;
//  6. buttons disabled; 7. gPaidStatus from "Paid Status"; 8. drawing off;
//  9. the dispatch: the type's table loads, each after its status text, and
//     its routine;
//  10. column keys = trimmed captions; 11. "Format Date/Currency"; 12. the
//     list filters; 13. columns sized, drawing on; 14. default pointer,
//     "Idle"; 15. settings saved, buttons enabled; 16. unless AutoRun, the
//     warning "No matching records found. Please check filter criteria and
//     try again" when no row arrived and nothing on the way reported an
//     error (a refused search has its own box).
//
// A run-time error of the run's own steps (or of a routine that reports
// none) skips the later steps but still restores the window: drawing on,
// default pointer, "Idle", buttons enabled. Under AutoRun the error then
// travels on to AutoRun's report; otherwise the run reports it in the box
// "Error in frmMain: Sub cmdRetrieveTxns_Click". The statement numbers are
// the step numbers.
RetrievalOutcome cmdRetrieveTxns_Click(RetrievalRun& run);

}  // namespace vxe
