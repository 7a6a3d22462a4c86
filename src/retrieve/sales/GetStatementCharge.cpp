#include "retrieve/sales/GetStatementCharge.h"

#include "platform/files/FileHelpers.h"
#include "qb/QBGlobals.h"
#include "qb/QueryCollection.h"
#include "toolkit/CellText.h"
#include "toolkit/RecordCells.h"
#include "toolkit/RecordLoop.h"
#include "toolkit/RowBuilder.h"
#include "toolkit/TxnSearch.h"

namespace vxe {

namespace {

// Every search but "Since Last Export" is the date pickers' period; a charge
// has no lines and no paid status to ask for.
TxnSearch chargeSearch(const RetrievalContext& context) {
  TxnSearch search = selectDateSearch(context);
  search.includeLines = false;
  return search;
}

constexpr CellSpec kChargeCells[] = {
    {"TxnID", "TxnID"},
    {"Customer", "CustomerRef.FullName"},
    {"RefNumber", "RefNumber"},
    {"Item", "ItemRef.FullName"},
    {"Description", "Desc"},
    {"Quantity", "Quantity", CellKind::Quantity},
    {"Rate", "Rate", CellKind::Price},
    {"Amount", "Amount", CellKind::Amount},
    {"Billed Date", "BilledDate", CellKind::BlankDate},
    {"DueDate", "DueDate", CellKind::BlankDate},
    {"Class", "ClassRef.FullName"},
    {"AR Account", "ARAccountRef.FullName", CellKind::Account},
};

}  // namespace

void GetStatementCharge(RetrievalContext& context) {
  RowBuilder row(columnsFor("Statement Charge", LayoutMode::Suppressed, context.layout));
  const RecordCells chargeCells(row, kChargeCells);

  qb::QueryCollection& charges = context.library.ChargeQuery();
  runTxnSearch(context, charges, chargeSearch(context), false);

  // Each thread fills a row of its own, from cells bound to it.
  forEachRecordSideBySide(
      context, charges, [row, chargeCells, &context](const qb::Record& charge, PendingRows& rows, Procedure&) mutable {
        row.beginRecord();
        chargeCells.set(row, charge, context);
        row.addTo(rows);
      });

  sortOnFirstColumn(context.window.fg);
  fillEnd(context);
}

}  // namespace vxe
