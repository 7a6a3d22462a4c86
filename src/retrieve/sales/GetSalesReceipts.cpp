#include "retrieve/sales/GetSalesReceipts.h"

#include "qb/QBGlobals.h"
#include "qb/QueryCollection.h"
#include "qb/lookups/Lookups.h"
#include "retrieve/sales/SalesDocumentCells.h"
#include "retrieve/sales/SalesDocumentWalk.h"
#include "retrieve/sales/SalesLine.h"
#include "retrieve/sales/SalesLineCells.h"
#include "retrieve/sales/SalesReceiptItemGroup.h"
#include "toolkit/CellText.h"
#include "toolkit/Editions.h"
#include "toolkit/OptionalCells.h"
#include "toolkit/RecordLoop.h"
#include "toolkit/RoutineError.h"
#include "toolkit/RowBuilder.h"
#include "toolkit/TxnSearch.h"

namespace vxe {

void GetSalesReceipts(RetrievalContext& context) {
  Procedure proc(routineErrorTitle("GetSalesReceipts"));
  try {
    proc.at(1);
    const bool header = headerMode(context);
    const Editions editions = editionsOf(context);
    RowBuilder row(columnsFor("Sales Receipt", header ? LayoutMode::Suppressed : LayoutMode::Line, context.layout));
    const SalesDocumentCells receiptCells(row, context.layout);
    row.requireSlot("Deposit to Account");
    const SalesLineCells lineCells(row, context.layout);
    const CurrencyCells currency(row);
    const ItemGroupExpansion group = SalesReceiptItemGroup(row, context.layout);

    proc.at(2);
    qb::QueryCollection& receipts = context.library.SalesReceiptQuery();
    runTxnSearch(context, receipts, selectTxnSearch(context, false), true);

    walkSalesDocuments(context, proc, receipts, row,
                       {.documentCells = receiptCells,
                        .lineCells = lineCells,
                        .currency = currency,
                        .group = group,
                        .header = header,
                        .tableCurrency = editions.tableCurrency,
                        .gstPst = editions.tax,
                        .lineTaxCodes = editions.tax,
                        .groupTaxCodes = editions.tax,
                        .ownLineCells = {}});

    proc.at(10);
    if (editions.tax) receiptCells.tax().captionGstPst(context.window.fg);
    proc.at(11);
    fillEnd(context);
  } catch (...) {
    reportRoutineError(context, proc);
  }
}

}  // namespace vxe
