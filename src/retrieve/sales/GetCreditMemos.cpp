/*
 * Queries the credit memos the search selects and writes grid rows through one RowBuilder. Each
 * record's memo cells are set once, then it gives either a single row or one row per item line.
 * The cell writers are bound to layout slots before the loop. proc.at marks each step, so an error
 * report names the step where the routine stopped.
 */
#include "retrieve/sales/GetCreditMemos.h"

#include "qb/QBGlobals.h"
#include "qb/QueryCollection.h"
#include "qb/lookups/Lookups.h"
#include "retrieve/sales/SalesDocumentCells.h"
#include "retrieve/sales/SalesLineCells.h"
#include "toolkit/CellText.h"
#include "toolkit/Editions.h"
#include "toolkit/OptionalCells.h"
#include "toolkit/RecordLoop.h"
#include "toolkit/RoutineError.h"
#include "toolkit/RowBuilder.h"
#include "toolkit/TxnSearch.h"

namespace vxe {

void GetCreditMemos(RetrievalContext& context) {
  Procedure proc(routineErrorTitle("GetCreditMemos"));
  try {
    proc.at(1);
    const bool header = headerMode(context);
    const Editions editions = editionsOf(context);
    // Header mode picks the suppressed layout. The cell writers below bind to this layout's slots,
    // so they must be built after row.
    RowBuilder row(columnsFor("Credit Memo", header ? LayoutMode::Suppressed : LayoutMode::Line, context.layout));
    const SalesDocumentCells memoCells(row, context.layout);
    const CurrencyCells currency(row);
    // Currency cells are written only when the layout has a Currency column.
    const bool currencyColumns = row.slot("Currency") != RowBuilder::kNoColumn;
    const SalesLineCells lineCells(row, context.layout);

    proc.at(2);
    qb::QueryCollection& memos = context.library.CreditMemoQuery();
    runTxnSearch(context, memos, selectTxnSearch(context, false), true);

    proc.at(3);
    Grid& fg = context.window.fg;
    forEachRecord(context, memos, [&](const qb::Record& memo) {
      proc.at(4);
      // Cells set after beginRecord and before the first beginLine stay on every line row of this
      // memo.
      row.beginRecord();
      const std::string customer = textCell(memo.text("CustomerRef.FullName"));
      // Credit memos carry their plain sales tax figures on every edition.
      memoCells.set(row, memo, customer, context, false);
      if (currencyColumns)
        currency.set(row, documentCurrency(context, memo, customer, editions.tableCurrency), memo, context.locale);
      if (header) {
        proc.at(5);
        row.addTo(fg);
        return;
      }
      proc.at(6);
      // Group lines are written like any other line, with the group's own
      // name and total.
      const qb::LineList lines = memo.itemLines();
      const int count = lines.Count();
      // Lines are numbered from 1 to Count. In line mode, a memo with no lines gives no row.
      for (int j = 1; j <= count; ++j) {
        proc.at(7);
        row.beginLine();
        lineCells.set(row, lines.Item(j), context, editions.tax);
        row.addTo(fg);
      }
    });

    proc.at(8);
    fillEnd(context);
  } catch (...) {
    // Any exception ends the routine, and the report uses the last step proc recorded. fillEnd is
    // then skipped.
    reportRoutineError(context, proc);
  }
}

}  // namespace vxe
