#include "retrieve/sales/GetSalesOrders.h"

#include "qb/QBGlobals.h"
#include "qb/QueryCollection.h"
#include "qb/lookups/Lookups.h"
#include "retrieve/sales/SalesDocumentCells.h"
#include "retrieve/sales/SalesDocumentWalk.h"
#include "retrieve/sales/SalesLine.h"
#include "retrieve/sales/SalesLineCells.h"
#include "retrieve/sales/SalesOrderItemGroup.h"
#include "toolkit/CellText.h"
#include "toolkit/OptionalCells.h"
#include "toolkit/RecordLoop.h"
#include "toolkit/RoutineError.h"
#include "toolkit/RowBuilder.h"
#include "toolkit/TxnSearch.h"

namespace vxe {

void GetSalesOrders(RetrievalContext& context) {
  Procedure proc(routineErrorTitle("GetSalesOrders"));
  try {
    proc.at(1);
    const bool header = headerMode(context);
    const std::string version = context.layout.qbxmlVersion ? context.layout.qbxmlVersion() : std::string();
    const bool taxEdition = isTaxEdition(version);
    const bool tableCurrency = isTableCurrencyEdition(version);
    // Only the US edition leaves a sales order line's own tax code out: its
    // lines carry none beside the sales tax code.
    const bool usEdition = !taxEdition && context.layout.country && context.layout.country() == "US";
    RowBuilder row(columnsFor("Sales Order", header ? LayoutMode::Suppressed : LayoutMode::Line, context.layout));
    const SalesDocumentCells orderCells(row, context.layout);
    const SalesLineCells lineCells(row, context.layout);
    const int qtyInvoiced = header ? RowBuilder::kNoColumn : row.requireSlot("TxnLine Qty Invoiced");
    const CurrencyCells currency(row);
    const ItemGroupExpansion group = SalesOrderItemGroup(row, context.layout, context.locale);

    proc.at(2);
    qb::QueryCollection& orders = context.library.SalesOrderQuery();
    runTxnSearch(context, orders, selectTxnSearch(context, false), true);

    // Sales orders show the US sales tax percentage and total on every edition.
    walkSalesDocuments(context, proc, orders, row,
                       {orderCells, lineCells, currency, group, header, tableCurrency, false, !usEdition, taxEdition,
                        [&](RowBuilder& r, const qb::Record& line) {
                          r.set(qtyInvoiced, numberCell(line.quantity("Invoiced"), context.locale));
                        }});

    proc.at(10);
    fillEnd(context);
  } catch (...) {
    reportRoutineError(context, proc);
  }
}

}  // namespace vxe
