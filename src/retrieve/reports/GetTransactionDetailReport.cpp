#include "retrieve/reports/GetTransactionDetailReport.h"

#include <string>

#include "platform/values/TextCase.h"
#include "retrieve/reports/ReportRetrieval.h"
#include "retrieve/reports/ReportTidy.h"

namespace vxe {

namespace {

namespace col = qb::column;

// The report gives the transaction id last, whatever its place here.
constexpr int kDetailColumns[] = {col::TxnID, col::Type,    col::Date,  col::Num,   col::Name,  col::Memo,
                                  col::Account, col::Class, col::Cleared, col::Split, col::Debit, col::Credit};

// Grid columns after the copy.
constexpr int kTxnId = 0, kType = 1, kMemo = 5, kSplit = 9, kDebit = 10, kCredit = 11, kTxnIdCopied = 12;

void tidyTransactionDetail(Grid& fg) {
  removeRowsWithoutCell(fg, kSplit);
  carryHeaderDown(fg, kType, kType, kMemo);
  // The id moves to the first column; its column takes the amount, a
  // credit marked by a trailing "-".
  for (int r = 1; r < fg.Rows(); ++r) {
    fg.setTextMatrix(r, kTxnId, fg.cellView(r, kTxnIdCopied));
    const std::string debit = fg.TextMatrix(r, kDebit);
    if (!trimBlanks(debit).empty())
      fg.setTextMatrix(r, kTxnIdCopied, debit);
    else
      fg.setTextMatrix(r, kTxnIdCopied, std::string(trimBlanks(fg.cellView(r, kCredit))) + "-");
  }
  dropColumn(fg, kCredit);
  dropColumn(fg, kDebit);
  dropColumn(fg, kSplit);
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
