#include "retrieve/banking/GetJournalEntries.h"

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

// The layout carries the currency cells from interface version 8 in a
// multicurrency company, and the home-currency flags from version 7
// outside the US; where it has them, they are written.
constexpr CellSpec kEntryCells[] = {
    {"TxnId", "TxnID"},
    {"TxnDate", "TxnDate", CellKind::Date},
    {"RefNumber", "RefNumber"},
    {"Is Adjustment", "IsAdjustment", CellKind::Boolean},
    {"Currency", "CurrencyRef.FullName", CellKind::Text, Column::Optional},
    {"Exchange Rate", "ExchangeRate", CellKind::Number, Column::Optional},
    {"Home Currency Adjustment", "IsHomeCurrencyAdjustment", CellKind::Boolean, Column::Optional},
    {"Amounts In Home Currency", "IsAmountsEnteredInHomeCurrency", CellKind::Boolean, Column::Optional},
};

constexpr CellSpec kLineCells[] = {
    {"Line Account", "AccountRef.FullName", CellKind::Account},
    {"Line Memo", "Memo"},
    {"Line Entity", "EntityRef.FullName"},
    {"Line Class", "ClassRef.FullName"},
    {"Billable", "BillableStatus", CellKind::BillableStatus},
};

constexpr std::string_view kDebitLine = "JournalDebitLine";
constexpr std::string_view kCreditLine = "JournalCreditLine";

}  // namespace

void GetJournalEntries(RetrievalContext& context) {
  Procedure proc(routineErrorTitle("GetJournalEntries"));
  try {
    RowBuilder row(columnsFor("Journal Entry", LayoutMode::Line, context.layout));
    const RecordCells entryCells(row, kEntryCells), lineCells(row, kLineCells);
    const int debit = row.requireSlot("Line Debit"), credit = row.requireSlot("Line Credit");

    // Journal entries have no lines-suppressed form: whatever the box
    // shows, the lines are asked for.
    TxnSearch search = selectTxnSearch(context, false);
    search.includeLines = true;
    qb::QueryCollection& entries = context.library.JournalEntryQuery();
    runTxnSearch(context, entries, search, false);

    Grid& fg = context.window.fg;
    forEachRecord(context, entries, [&](const qb::Record& entry) {
      row.beginRecord();
      entryCells.set(row, entry, context);
      // Debit and credit lines come mixed, in the entry's own order.
      const qb::LineList lines = entry.lines({kDebitLine, kCreditLine});
      for (int j = 1; j <= lines.Count(); ++j) {
        const qb::Record line = lines.Item(j);
        row.beginLine();
        lineCells.set(row, line, context);
        row.set(line.element() == kDebitLine ? debit : credit, numberCell(line.amount("Amount"), context.locale));
        row.addTo(fg);
      }
    });

    fillEnd(context);
  } catch (...) {
    reportRoutineError(context, proc);
  }
}

}  // namespace vxe
