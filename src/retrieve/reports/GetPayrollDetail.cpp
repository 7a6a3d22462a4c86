#include "retrieve/reports/GetPayrollDetail.h"

#include <string>
#include <string_view>
#include <vector>

#include "platform/values/TextCase.h"
#include "qb/QBGlobals.h"
#include "qb/QueryCollection.h"
#include "qb/lookups/Lookups.h"
#include "retrieve/lists/ListRetrieval.h"
#include "retrieve/reports/ReportRetrieval.h"
#include "retrieve/reports/ReportTidy.h"

namespace vxe {

namespace {

namespace col = qb::column;

constexpr int kPayrollColumns[] = {col::Date,        col::Num,      col::Type,  col::Name,
                                   col::PayrollItem, col::WageBase, col::Split, col::Amount};

// Grid columns once the label column is gone.
constexpr int kDate = 0, kNum = 1, kType = 2, kSourceName = 3, kPayrollItem = 4, kSplit = 6, kExpenseAccount = 8,
              kLiabilityAccount = 9;

// By name: the employees whose names lie in the From..To range, both ends
// included, without regard to case; no period. Otherwise the date pickers'
// period. A range that holds no employee reports nothing: a report without
// a name filter would show every employee's pay.
bool selectPayroll(RetrievalContext& context, qb::ReportQuery& query) {
  const SearchPanel& panel = context.search;
  if (panel.option != 0) {
    query.SetPeriod(qb::report::PeriodFromTo, panel.dateFrom, panel.dateTo);
    return true;
  }
  context.window.status("Getting employees for filter...");
  qb::QueryCollection& employees = context.library.EmployeeQuery();
  employees.Clear();
  employees.RunWholeList(0);
  const int count = employees.Count();
  for (int i = 1; i <= count; ++i) {
    const std::string name = employees.Item(i).text("Name").value_or(std::string());
    if (nameInRange(name, panel.refNoFrom, panel.refNoTo)) query.Filter().Entity.Add(name);
  }
  return query.Filter().Entity.Count() > 0;
}

// The payroll report flattened: the label column dropped, the header cells
// (date, number, type) carried down onto the lines without a number, the
// rows without a source name removed, and each row's accounts filled in
// (the payroll item's expense and liability accounts; the split account's
// number where the company numbers its accounts).
void tidyPayroll(RetrievalContext& context, Grid& fg) {
  dropColumn(fg, 0);
  if (fg.Cols() <= kLiabilityAccount) {
    // Without the account columns the grid raises its error once the rows
    // are carried down and trimmed.
    carryHeaderDown(fg, kNum, kDate, kType);
    removeRowsWithoutCell(fg, kSourceName);
    if (fg.Rows() > 1) fg.cellView(1, kLiabilityAccount);
    return;
  }
  // Each row's header row (the last row up to it with a number; 0 before
  // the first) and the rows that stay are found first, in one read of two
  // columns; then every row that stays is rebuilt once, on several threads.
  std::vector<int> headerOf(static_cast<std::size_t>(fg.Rows()), 0), keep;
  for (int r = 1, header = 0; r < fg.Rows(); ++r) {
    if (!fg.cellView(r, kNum).empty()) header = r;
    headerOf[static_cast<std::size_t>(r)] = header;
    if (!fg.cellView(r, kSourceName).empty()) keep.push_back(r);
  }
  // The lookups read tables filled before the retrieval, in columns they
  // always have: they raise nothing, and so show no box from a thread.
  const Lookups& lookups = context.lookups;
  const bool numbers = context.gUseAccountNumbers;
  Dialogs& dialogs = context.window.dialogs;
  enum Text { Expense, Liability, Number, kTexts };
  fg.rewriteRows(keep, [&](int r, Grid::RewrittenRow& row) {
    row.texts.resize(kTexts);
    for (int c = 0; c < fg.Cols(); ++c) row.cells.push_back(fg.cellView(r, c));
    const int header = headerOf[static_cast<std::size_t>(r)];
    if (header != r)
      for (int c = kDate; c <= kType; ++c)
        row.cells[static_cast<std::size_t>(c)] = header > 0 ? fg.cellView(header, c) : std::string_view();
    if (const std::string_view item = fg.cellView(r, kPayrollItem); !item.empty()) {
      const std::string_view name = trimBlanks(item);
      row.texts[Expense] = GetPayrollItemWageAccount(name, payrollaccount::Expense, numbers, lookups, dialogs);
      row.texts[Liability] = GetPayrollItemWageAccount(name, payrollaccount::Liability, numbers, lookups, dialogs);
      row.cells[kExpenseAccount] = row.texts[Expense];
      row.cells[kLiabilityAccount] = row.texts[Liability];
    }
    if (numbers) {
      row.texts[Number] = returnAccountNumber(fg.cellView(r, kSplit), lookups, dialogs);
      if (!row.texts[Number].empty()) row.cells[kSplit] = row.texts[Number];
    }
  });
}

}  // namespace

void GetPayrollDetail(RetrievalContext& context) {
  const ReportRoutine routine{.name = "GetPayrollDetail",
                              .statusText = "Retrieving Payroll Detail",
                              .kind = qb::report::PayrollDetail,
                              .columns = kPayrollColumns};
  retrieveReport(
      context, routine, [&context](qb::ReportQuery& query) { return selectPayroll(context, query); },
      [&context](Grid& fg) { tidyPayroll(context, fg); });
}

}  // namespace vxe
