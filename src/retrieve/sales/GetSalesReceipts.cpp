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
    const std::string version = context.layout.qbxmlVersion ? context.layout.qbxmlVersion() : std::string();
    const bool taxEdition = isTaxEdition(version);
    const bool tableCurrency = isTableCurrencyEdition(version);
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
                       {receiptCells, lineCells, currency, group, header, tableCurrency, taxEdition, taxEdition,
                        taxEdition, {}});
    Grid& fg = context.window.fg;

    proc.at(10);
    if (taxEdition) {
      fg.setTextMatrix(0, receiptCells.salesTaxPercentageSlot(), "GST");
      fg.setTextMatrix(0, receiptCells.salesTaxTotalSlot(), "PST");
    }
    proc.at(11);
    fillEnd(context);
  } catch (...) {
    reportRoutineError(context, proc);
  }
}

}  // namespace vxe
