/*
 * Fills the "Deposit" grid with one row per deposit line. A RowBuilder in line mode holds the
 * deposit's cells, written once per record, and the line cells, written per line, so each row
 * added carries both. The deposit query is run by the date search, then each record and its lines
 * are walked. The grid is then sorted and finished. Any exception thrown along the way is caught
 * and reported under the procedure's error title.
 */
#include "retrieve/banking/GetDeposits.h"

#include "qb/QBGlobals.h"
#include "qb/QueryCollection.h"
#include "toolkit/CellText.h"
#include "toolkit/Editions.h"
#include "toolkit/OptionalCells.h"
#include "toolkit/RecordCells.h"
#include "toolkit/RecordLoop.h"
#include "toolkit/RoutineError.h"
#include "toolkit/RowBuilder.h"
#include "toolkit/TxnSearch.h"

namespace vxe {

namespace {

// The deposit's own cells, written once per record before its lines are walked.
constexpr CellSpec kDepositCells[] = {
    {"TxnID", "TxnID"},
    {"Deposit To", "DepositToAccountRef.FullName", CellKind::Account},
    {"Date", "TxnDate", CellKind::Date},
    {"Memo", "Memo"},
};

// The cells of one deposit line, written again after each beginLine.
constexpr CellSpec kLineCells[] = {
    {"Received From", "EntityRef.FullName"},
    {"From Account", "AccountRef.FullName", CellKind::Account},
    {"Memo Line", "Memo"},
    {"Chk No.", "CheckNumber"},
    {"Pmt Meth.", "PaymentMethodRef.FullName"},
    {"Amount", "Amount", CellKind::Amount},
    {"Class", "ClassRef.FullName"},
};

}  // namespace

void GetDeposits(RetrievalContext& context) {
  Procedure proc(routineErrorTitle("GetDeposits"));
  try {
    RowBuilder row(columnsFor("Deposit", LayoutMode::Line, context.layout));
    const RecordCells depositCells(row, kDepositCells), lineCells(row, kLineCells);
    const CurrencyCells currency(row);
    const bool tableCurrency = editionsOf(context).tableCurrency;

    qb::QueryCollection& deposits = context.library.DepositQuery();
    runTxnSearch(context, deposits, selectDateSearch(context), false);

    Grid& fg = context.window.fg;
    forEachRecord(context, deposits, [&](const qb::Record& deposit) {
      row.beginRecord();
      depositCells.set(row, deposit, context);
      const qb::LineList lines = deposit.lines({"DepositLineRet"});
      for (int j = 1; j <= lines.Count(); ++j) {
        const qb::Record line = lines.Item(j);
        row.beginLine();
        lineCells.set(row, line, context);
        // Currency is written only in a multicurrency layout. Where the editions keep currencies
        // in the name tables, it is looked up by the line's payer name; otherwise it is the
        // deposit's own.
        if (context.layout.multiCurrency) {
          if (tableCurrency)
            currency.set(row, nameTableCurrency(textCell(line.text("EntityRef.FullName")), context), deposit,
                         context.locale);
          else
            currency.set(row, deposit, context.locale);
        }
        row.addTo(fg);
      }
    });

    sortOnFirstColumn(fg);
    fillEnd(context);
  } catch (...) {
    reportRoutineError(context, proc);
  }
}

}  // namespace vxe
