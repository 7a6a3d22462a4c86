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

void tidyPayroll(RetrievalContext& context, Grid& fg) {
  dropColumn(fg, 0);
  carryHeaderDown(fg, kNum, kDate, kType);
  // The rows without a source name go first: what follows rewrites cells of
  // the rows that stay, each row stored once with its new cells. A grid
  // without the account columns raises its error before any.
  removeRowsWithoutCell(fg, kSourceName);
  if (fg.Rows() > 1) fg.cellView(1, kLiabilityAccount);
  Dialogs& dialogs = context.window.dialogs;
  std::vector<std::string_view> cells;
  std::string expense, liability, number;
  for (int r = 1; r < fg.Rows(); ++r) {
    const bool item = !fg.cellView(r, kPayrollItem).empty();
    if (item) {
      const std::string name(trimBlanks(fg.cellView(r, kPayrollItem)));
      expense = GetPayrollItemWageAccount(name, payrollaccount::Expense, context.gUseAccountNumbers, context.lookups,
                                          dialogs);
      liability = GetPayrollItemWageAccount(name, payrollaccount::Liability, context.gUseAccountNumbers,
                                            context.lookups, dialogs);
    }
    number = context.gUseAccountNumbers ? returnAccountNumber(fg.cellView(r, kSplit), context.lookups, dialogs) : "";
    if (!item && number.empty()) continue;
    cells.resize(static_cast<std::size_t>(fg.Cols()));
    for (int c = 0; c < fg.Cols(); ++c) cells[static_cast<std::size_t>(c)] = fg.cellView(r, c);
    if (item) {
      cells[kExpenseAccount] = expense;
      cells[kLiabilityAccount] = liability;
    }
    if (!number.empty()) cells[kSplit] = number;
    fg.setRowCells(r, cells);
  }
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
