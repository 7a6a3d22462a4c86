#pragma once
// The walk every report retrieval makes: build the report request, choose
// what it covers, run it, copy its rows into the grid cell by cell under the
// captions the layout wrote (its dates and amounts in the user's regional
// settings, ReportCellText.h), then tidy the grid into one flat row per
// posting line.
//
// A cell of report column k lands in grid column k - 1; column 1 is the
// report's label column (text rows write their text there), the requested
// columns follow in the report's order.

#include <functional>
#include <span>
#include <string>

#include "platform/grid/Grid.h"
#include "qb/ReportQuery.h"
#include "toolkit/RetrievalContext.h"

namespace vxe {

struct ReportRoutine {
  const char* name;        // the routine, for its error report
  const char* statusText;  // the status bar's first panel while it runs
  int kind;                // qb::report::Journal, ...
  std::span<const int> columns;
  // The grid takes the report's column count before the copy (else it keeps
  // the layout's columns).
  bool gridTakesReportColumns = false;
};

// Chooses what the request covers; false when nothing may be reported, in
// which case the request is not run and the grid is tidied without rows.
using ReportSelection = std::function<bool(qb::ReportQuery& query)>;
using ReportTidy = std::function<void(Grid& fg)>;

// The whole routine, its error report included: after an error the grid
// keeps what was copied or tidied so far.
void retrieveReport(RetrievalContext& context, const ReportRoutine& routine, const ReportSelection& select,
                    const ReportTidy& tidy);

// The journal and transaction detail selection: the date pickers' period,
// the checked accounts (numbers turned into the accounts' full names),
// names and classes, and the basis.
bool selectDatedReport(RetrievalContext& context, qb::ReportQuery& query);

}  // namespace vxe
