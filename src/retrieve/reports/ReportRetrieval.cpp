#include "retrieve/reports/ReportRetrieval.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ErrorBox.h"
#include "platform/parallel/MachineThreads.h"
#include "platform/parallel/WorkerPool.h"
#include "qb/lookups/Lookups.h"
#include "retrieve/reports/ReportCellText.h"
#include "toolkit/LastExportTime.h"
#include "toolkit/PendingRows.h"
#include "toolkit/RoutineError.h"

namespace vxe {

namespace {

// Extra width of every fitted column, in characters (the window's 100 twips).
constexpr int kFitExtra = 1;

// The texts of a report's cells as the grid shows them (dates and amounts
// in the Locale's forms), with room of its own for the texts it changes:
// each thread copying rows has one.
class CellTexts {
 public:
  CellTexts(const qb::ReportQuery& query, const Locale& locale) : locale_(locale) {
    // The kind of each report column's cells, by column id.
    const int columns = query.Columns().Count();
    kinds_.assign(static_cast<std::size_t>(std::max(columns, 0) + 1), ReportCellKind::Text);
    for (int id = 1; id <= columns; ++id)
      kinds_[static_cast<std::size_t>(id)] = reportCellKind(query.Columns().DataType(id));
    changed_.resize(kinds_.size());
  }

  std::string_view operator()(const qb::ReportCell& cell) {
    if (cell.ID < 1 || cell.ID >= static_cast<int>(kinds_.size())) return cell.Text;
    const auto id = static_cast<std::size_t>(cell.ID);
    return reportCellText(cell.Text, kinds_[id], locale_, changed_[id]);
  }

  // The grid cells of a row (its columns' cells, a later cell of a column
  // winning; a text row's text in the first); false for a row that is to
  // be written cell by cell, which raises the grid's error: a cell of a
  // column the grid does not have, or any row of a grid without columns.
  bool rowCells(const qb::ReportRow& row, int cols, std::vector<std::string_view>& cells) {
    if (cols <= 0) return false;
    cells.assign(static_cast<std::size_t>(cols), std::string_view());
    if (row.RowType == qb::report::TextRow) {
      cells.front() = row.Text;
      return true;
    }
    for (int c = 1; c <= row.ColumnCount(); ++c) {
      const qb::ReportCell& cell = row.Column(c);
      if (cell.ID < 1 || cell.ID > cols) return false;
      cells[static_cast<std::size_t>(cell.ID - 1)] = (*this)(cell);
    }
    return true;
  }

 private:
  const Locale& locale_;
  std::vector<ReportCellKind> kinds_;
  std::vector<std::string> changed_;
};

// The rows from `first` (1-based) on, one after the other, into rows the
// grid already has.
void copyRowsFrom(Grid& fg, const qb::ReportQuery& query, int first, CellTexts& texts) {
  std::vector<std::string_view> cells;
  for (int r = first; r <= query.RowCount(); ++r) {
    const qb::ReportRow row = query.Row(r);
    fg.setRow(r);
    if (texts.rowCells(row, fg.Cols(), cells)) {
      fg.setRowCells(r, cells);
      continue;
    }
    // Cell by cell, up to the grid's error: a text row of a grid without
    // columns, or a cell of a column the grid does not have, the cells
    // before it written.
    if (row.RowType == qb::report::TextRow) {
      fg.setTextMatrix(r, 0, row.Text);
      continue;
    }
    for (int c = 1; c <= row.ColumnCount(); ++c) {
      const qb::ReportCell& cell = row.Column(c);
      fg.setTextMatrix(r, cell.ID - 1, texts(cell));
    }
  }
}

// The report's rows into the grid, whose rows 1 to RowCount are new and
// empty. The rows are read and made into grid rows on several threads, a
// few batches at a time, and go to the grid in order: one thread took as
// long as the report's own answer. From the first batch that cannot be
// read or holds a row to be written cell by cell, the rows are copied one
// by one, so the grid, and the error, are those of a copy row by row.
void copyRows(Grid& fg, const qb::ReportQuery& query, const Locale& locale) {
  const qb::ReportRows& rows = query.rows();
  const int total = query.RowCount();
  const std::size_t batches = rows.batchCount();
  WorkerPool pool(threadsFor(batches, 1) - 1);
  const std::size_t workers = pool.workersFor(batches);
  const std::size_t window = std::max<std::size_t>(workers, 1) * 2;
  std::vector<CellTexts> texts(std::max<std::size_t>(workers, 1), CellTexts(query, locale));
  std::vector<PendingRows> pending(window);
  std::vector<char> copied(window);

  const int cols = fg.Cols();
  fg.setRows(1);
  for (std::size_t first = 0; first < batches; first += window) {
    const std::size_t count = std::min(window, batches - first);
    pool.forEach(count, [&](std::size_t i, std::size_t worker) {
      copied[i] = false;
      try {
        std::vector<std::string_view> cells;
        for (const qb::ReportRow& row : rows.batch(first + i)) {
          if (!texts[worker].rowCells(row, cols, cells)) return;
          pending[i].add(cells);
        }
        copied[i] = true;
      } catch (...) {
        // Read again row by row, where it raises in its turn.
      }
    });
    for (std::size_t i = 0; i < count; ++i) {
      if (!copied[i]) {
        fg.setRows(total + 1);
        copyRowsFrom(fg, query, static_cast<int>((first + i) * qb::ReportRows::batchRows()) + 1, texts.front());
        return;
      }
      pending[i].moveTo(fg);
    }
  }
  if (total > 0) fg.setRow(total);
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
  context.queryTime = queryMoment(context.clock);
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
