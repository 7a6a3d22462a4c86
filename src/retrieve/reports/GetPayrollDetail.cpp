#include "retrieve/reports/GetPayrollDetail.h"

#include <string>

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
  for (int r = 1; r < fg.Rows(); ++r) {
    // Only a calendar day is rewritten: a lone time of day would become a
    // date in 1899.
    if (const auto date = context.locale.readCalendarDateTime(fg.cellView(r, kDate)))
      fg.setTextMatrix(r, kDate, context.locale.dateText(date->date));
  }
  removeRowsWithoutCell(fg, kSourceName);
  Dialogs& dialogs = context.window.dialogs;
  for (int r = 1; r < fg.Rows(); ++r) {
    if (!fg.cellView(r, kPayrollItem).empty()) {
      const std::string item(trimBlanks(fg.cellView(r, kPayrollItem)));
      fg.setTextMatrix(r, kExpenseAccount,
                       GetPayrollItemWageAccount(item, payrollaccount::Expense, context.gUseAccountNumbers,
                                                 context.lookups, dialogs));
      fg.setTextMatrix(r, kLiabilityAccount,
                       GetPayrollItemWageAccount(item, payrollaccount::Liability, context.gUseAccountNumbers,
                                                 context.lookups, dialogs));
    }
    if (context.gUseAccountNumbers) {
      const std::string number = returnAccountNumber(fg.cellView(r, kSplit), context.lookups, dialogs);
      if (!number.empty()) fg.setTextMatrix(r, kSplit, number);
    }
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
