#pragma once
// What a retrieval routine is handed: the grid laid out for its export type,
// the search panel as the user left it, the retrieval options the run has
// just set, the start-up flags, the company's library, the lookup tables and
// the services it reports through. The routine appends rows to the grid and
// says, through the two result fields, when it queried and whether it had
// to report an error.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "layout/LayoutContext.h"
#include "platform/Clock.h"
#include "platform/DateTime.h"
#include "platform/values/Locale.h"
#include "qb/lookups/Lookups.h"
#include "qb/qbxml/QbValues.h"
#include "toolkit/WindowParts.h"

namespace vxe {

namespace qb {
class QBGlobals;
}

// The search panel's values when the routine starts.
struct SearchPanel {
  int option = 0;           // the selected optFilter: 0 Ref No (or Name), 1 Date, 2 Since Last Export
  std::string refNoFrom;    // txtRefNoFrom
  std::string refNoTo;      // txtRefNoTo
  Date dateFrom;            // dtpFrom
  Date dateTo;              // dtpTo
  int useDateModified = 0;  // chkUseDateModified: 0, 1 or 2 (greyed)
  std::string lastDate;     // lblLastDate: the last export's time as text
  // The same moment from its invariant form, when that was stored with the
  // text lblLastDate shows: it names the instant in any zone and regional
  // settings, where the text names it only in those it was written in.
  std::optional<std::int64_t> lastInstant;
  // Where the last export's time is kept, for a message that sends the user
  // there ("" when the store has no such place).
  std::string settingsFile;
  int suppress = 0;  // chkSuppress ("Suppress Transaction Lines"): 1 gives one row per transaction
};

// The checked entries of the filter lists in their order: names without
// their kind suffix (" [C]", ...), accounts by number or by name as the list
// shows them, classes by full name.
// The reports put them into their request; the other routines leave the
// filtering to the grid filter after them.
struct FilterSelections {
  std::vector<std::string> names;
  std::vector<std::string> accounts;
  std::vector<std::string> classes;
};

// The records a thread builds the rows of at a time, where a retrieval
// builds its rows on several threads (see forEachRecordSideBySide): a few
// hundred rows for documents of ten lines. The walk holds two stretches of
// records and their rows, so larger chunks cost memory (256 invoices a
// chunk took a third more than the company) and gained nothing.
inline constexpr std::size_t kRecordsPerChunk = 32;

struct RetrievalContext {
  WindowParts window;
  qb::QBGlobals& library;
  // The capability and switch flags, the custom-field table and the
  // connection's edition answers, as the layout read them.
  const LayoutContext& layout;
  // The run's lookup tables: only those its export type and edition need
  // are loaded, the others are empty.
  Lookups& lookups;
  Clock& clock;
  const Locale& locale;

  std::string exportType;
  SearchPanel search;

  // The retrieval options the run sets before every routine.
  bool gUseAccountNumbers = false;
  std::string gPaidStatus;  // "PAID", "UNPAID" or ""
  FilterSelections checked;
  std::string reportBasis = "Accrual";  // optBasis: "Accrual" or "Cash"

  // Start-up switches the routines read beside those of the layout.
  bool gShowGroup = false;
  bool gBillPayUseBillMemo = false;
  bool gIncludeInactive = false;

  // The records a thread builds the rows of at a time where the rows are
  // built side by side; fewer make a small company span several threads.
  std::size_t recordsPerChunk = kRecordsPerChunk;

  // The company's serial/lot mode ("SerialNumber", "LotNumber" or "None"),
  // asked of the connection at every use.
  std::function<std::string()> serialLotMode;
  // The company's SSN preference: true lets the employee rows show social
  // security numbers. Asked of the connection for every employee.
  std::function<bool()> ssnPreference;

  // ---- what the routine reports back --------------------------------------
  // The moment its query ran: the upper bound of the data it retrieved.
  // Where the clock reads the same twice, it carries its offset.
  std::optional<qb::QbDateTime> queryTime;
  // The routine (or one it called) showed an error report.
  bool errorReported = false;
};

}  // namespace vxe
