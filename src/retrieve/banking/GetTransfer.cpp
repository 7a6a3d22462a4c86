#include "retrieve/banking/GetTransfer.h"

#include "platform/files/FileHelpers.h"
#include "qb/QBGlobals.h"
#include "qb/QueryCollection.h"
#include "toolkit/CellText.h"
#include "toolkit/RecordCells.h"
#include "toolkit/RecordLoop.h"
#include "toolkit/RoutineError.h"
#include "toolkit/RowBuilder.h"
#include "toolkit/TxnSearch.h"

namespace vxe {

namespace {

// The two account cells are decided each by itself: one may have a number
// in the account table while the other has none.
constexpr CellSpec kTransferCells[] = {
    {"TxnID", "TxnID"},
    {"Transfer from Acct", "TransferFromAccountRef.FullName", CellKind::Account},
    {"Transfer to Acct", "TransferToAccountRef.FullName", CellKind::Account},
    {"Class", "ClassRef.FullName"},
    {"Amount", "Amount", CellKind::Amount},
    {"Memo", "Memo"},
};

}  // namespace

void GetTransfer(RetrievalContext& context) {
  Procedure proc(routineErrorTitle("GetTransfer"));
  try {
    RowBuilder row(columnsFor("Transfer", LayoutMode::Suppressed, context.layout));
    const RecordCells cells(row, kTransferCells);
    const int txnDate = row.requireSlot("TxnDate");

    qb::QueryCollection& transfers = context.library.TransferQuery();
    runTxnSearch(context, transfers, selectDateSearch(context), false);

    Dialogs& dialogs = context.window.dialogs;
    forEachRecord(context, transfers, [&](const qb::Record& transfer) {
      row.beginRecord();
      cells.set(row, transfer, context);
      // A transfer may carry no date: its cell stays empty.
      row.set(txnDate, FormatNullDate(dateCell(transfer.date("TxnDate"), context.locale), dialogs));
      row.addTo(context.window.fg);
    });

    sortOnFirstColumn(context.window.fg);
    fillEnd(context);
  } catch (...) {
    reportRoutineError(context, proc);
  }
}

}  // namespace vxe
