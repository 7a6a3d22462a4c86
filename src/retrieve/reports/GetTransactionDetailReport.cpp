#include "retrieve/reports/GetTransactionDetailReport.h"

#include <string>
#include <string_view>
#include <vector>

#include "platform/values/TextCase.h"
#include "retrieve/reports/ReportRetrieval.h"
#include "retrieve/reports/ReportTidy.h"

namespace vxe {

namespace {

namespace col = qb::column;

// The report gives the transaction id last, whatever its place here.
constexpr int kDetailColumns[] = {col::TxnID,   col::Type,  col::Date,    col::Num,   col::Name,  col::Memo,
                                  col::Account, col::Class, col::Cleared, col::Split, col::Debit, col::Credit};

// Grid columns after the copy.
constexpr int kTxnId = 0, kType = 1, kMemo = 5, kSplit = 9, kDebit = 10, kCredit = 11, kTxnIdCopied = 12;

void tidyTransactionDetail(Grid& fg) {
  removeRowsWithoutCell(fg, kSplit);
  carryHeaderDown(fg, kType, kType, kMemo);
  // The id moves to the first column; its column takes the amount, a
  // credit marked by a trailing "-". Each row is stored once.
  if (fg.Rows() > 1) fg.cellView(1, kTxnIdCopied);  // a grid without the column raises its error here
  std::vector<std::string_view> cells(static_cast<std::size_t>(fg.Cols()));
  std::string credit;
  for (int r = 1; r < fg.Rows(); ++r) {
    for (int c = 0; c < fg.Cols(); ++c) cells[static_cast<std::size_t>(c)] = fg.cellView(r, c);
    cells[kTxnId] = cells[kTxnIdCopied];
    const std::string_view debit = cells[kDebit];
    if (!trimBlanks(debit).empty()) {
      cells[kTxnIdCopied] = debit;
    } else {
      credit.assign(trimBlanks(cells[kCredit]));
      credit += '-';
      cells[kTxnIdCopied] = credit;
    }
    fg.setRowCells(r, cells);
  }
  const int dropped[] = {kCredit, kDebit, kSplit};
  fg.removeColumns(dropped);
  const int last = fg.Cols() - 1;
  fg.setTextMatrix(0, last, "Debit/Credit");
  fg.setColDataType(last, coltype::Currency);
}

}  // namespace

void GetTransactionDetailReport(RetrievalContext& context) {
  const ReportRoutine routine{.name = "GetTransactionDetailReport",
                              .statusText = "Retrieving Transaction Detail Report",
                              .kind = qb::report::TransactionDetail,
                              .columns = kDetailColumns,
                              .gridTakesReportColumns = true};
  retrieveReport(
      context, routine, [&context](qb::ReportQuery& query) { return selectDatedReport(context, query); },
      tidyTransactionDetail);
}

}  // namespace vxe
