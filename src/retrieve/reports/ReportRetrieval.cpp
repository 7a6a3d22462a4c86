#include "retrieve/reports/ReportRetrieval.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ErrorBox.h"
#include "qb/lookups/Lookups.h"
#include "retrieve/reports/ReportCellText.h"
#include "toolkit/RoutineError.h"

namespace vxe {

namespace {

// Extra width of every fitted column, in characters (the window's 100 twips).
constexpr int kFitExtra = 1;

void copyRows(Grid& fg, const qb::ReportQuery& query, const Locale& locale) {
  // The kind of each report column's cells, by column id; the texts of the
  // row's cells that change, one per column.
  const int columns = query.Columns().Count();
  std::vector<ReportCellKind> kinds(static_cast<std::size_t>(std::max(columns, 0) + 1), ReportCellKind::Text);
  for (int id = 1; id <= columns; ++id)
    kinds[static_cast<std::size_t>(id)] = reportCellKind(query.Columns().DataType(id));
  std::vector<std::string> changed(kinds.size());
  auto cellText = [&](const qb::ReportCell& cell) -> std::string_view {
    if (cell.ID < 1 || cell.ID >= static_cast<int>(kinds.size())) return cell.Text;
    const auto id = static_cast<std::size_t>(cell.ID);
    return reportCellText(cell.Text, kinds[id], locale, changed[id]);
  };

  std::vector<std::string_view> cells;
  for (int r = 1; r <= query.RowCount(); ++r) {
    const qb::ReportRow row = query.Row(r);
    fg.setRow(r);
    if (row.RowType == qb::report::TextRow) {
      const std::string_view text[] = {row.Text};
      if (fg.Cols() > 0)
        fg.setRowCells(r, text);
      else
        fg.setTextMatrix(r, 0, row.Text);  // raises the grid's error
      continue;
    }
    // The row's cells gathered, then stored at once (the rows are new and
    // empty); a later cell of the same column wins, as it would written one
    // by one.
    cells.assign(static_cast<std::size_t>(fg.Cols()), std::string_view());
    bool inside = true;
    for (int c = 1; c <= row.ColumnCount() && inside; ++c) {
      const qb::ReportCell& cell = row.Column(c);
      inside = cell.ID >= 1 && cell.ID <= fg.Cols();
      if (inside) cells[static_cast<std::size_t>(cell.ID - 1)] = cellText(cell);
    }
    if (inside) {
      fg.setRowCells(r, cells);
      continue;
    }
    // A cell of a column the grid does not have raises the grid's error,
    // the cells before it written.
    for (int c = 1; c <= row.ColumnCount(); ++c) {
      const qb::ReportCell& cell = row.Column(c);
      fg.setTextMatrix(r, cell.ID - 1, cellText(cell));
    }
  }
}

// Builds, runs and copies the report; the report is let go before the
// grid is tidied, so that the two are not held beside each other longer
// than the copy takes.
void copyReport(RetrievalContext& context, const ReportRoutine& routine, const ReportSelection& select) {
  Grid& fg = context.window.fg;
  qb::ReportQuery query(context.library);
  query.SetReportKind(routine.kind);
  query.Columns().Clear();
  for (int code : routine.columns) query.Columns().Add(code);
  query.Filter().Clear();

  const bool run = select(query);
  context.queryTime = context.clock.now();
  if (run) query.Run();
  context.window.frm.setMousePointer(MousePointer::Hourglass);

  fg.setRows(1);
  fg.setRedraw(false);
  const int rows = run ? query.RowCount() : 0;
  fg.setRows(rows + 1);
  if (routine.gridTakesReportColumns && run) fg.setCols(query.Columns().Count());
  if (run) copyRows(fg, query, context.locale);
}

}  // namespace

void retrieveReport(RetrievalContext& context, const ReportRoutine& routine, const ReportSelection& select,
                    const ReportTidy& tidy) {
  Procedure proc(routineErrorTitle(routine.name));
  Grid& fg = context.window.fg;
  try {
    context.window.sta.setPanelText(1, routine.statusText);
    copyReport(context, routine, select);
    tidy(fg);

    if (fg.Cols() > 0) fg.AutoSize(0, fg.Cols() - 1, false, kFitExtra);
    fg.setRedraw(true);
  } catch (...) {
    reportRoutineError(context, proc);
  }
}

bool selectDatedReport(RetrievalContext& context, qb::ReportQuery& query) {
  query.SetPeriod(qb::report::PeriodFromTo, context.search.dateFrom, context.search.dateTo);
  qb::ReportFilter& filter = query.Filter();
  filter.Account.AccountTypeFilter = 0;
  for (const std::string& account : context.checked.accounts) {
    // The accounts list shows numbers while the company uses them; the
    // report knows its accounts by full name only.
    std::string fullName = context.gUseAccountNumbers ? accountFullNameOfNumber(account, context.lookups) : "";
    filter.Account.FullNames.Add(fullName.empty() ? account : std::move(fullName));
  }
  for (const std::string& name : context.checked.names) filter.Entity.Add(name);
  for (const std::string& className : context.checked.classes) filter.Class.Add(className);
  query.SetBasis(context.reportBasis == "Cash" ? "Cash" : "Accrual");
  return true;
}

}  // namespace vxe
