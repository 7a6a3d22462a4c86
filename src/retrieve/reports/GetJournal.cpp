/*
 * Retrieves the journal report using the shared dated selection, then tidies the grid. Rows
 * without an account are removed, each transaction's header cells are carried down onto its lines,
 * and the report's label column is dropped.
 */
#include "retrieve/reports/GetJournal.h"

#include "retrieve/reports/ReportRetrieval.h"
#include "retrieve/reports/ReportTidy.h"

namespace vxe {

namespace {

namespace col = qb::column;

constexpr int kJournalColumns[] = {col::TransNumber, col::Type,  col::Date,    col::Num,   col::Name,
                                   col::Memo,        col::Class, col::Account, col::Debit, col::Credit};

// Grid columns while the label column is still there.
constexpr int kTransNumber = 1, kName = 5, kAccount = 8;

// Order matters: the column indices above count the label column, so that column is dropped last.
void tidyJournal(Grid& fg) {
  removeRowsWithoutCell(fg, kAccount);
  // Rows without a transaction number take columns 1 through 5 (transaction number, type, date,
  // number, name) from the last row above that has one.
  carryHeaderDown(fg, kTransNumber, kTransNumber, kName);
  dropColumn(fg, 0);
}

}  // namespace

void GetJournal(RetrievalContext& context) {
  const ReportRoutine routine{.name = "GetJournal",
                              .statusText = "Retrieving Journal",
                              .kind = qb::report::Journal,
                              .columns = kJournalColumns,
                              .gridTakesReportColumns = true};
  retrieveReport(
      context, routine, [&context](qb::ReportQuery& query) { return selectDatedReport(context, query); }, tidyJournal);
}

}  // namespace vxe
