#include "retrieve/sales/GetSalesOrders.h"

#include "qb/QBGlobals.h"
#include "qb/QueryCollection.h"
#include "qb/lookups/Lookups.h"
#include "retrieve/sales/SalesDocumentCells.h"
#include "retrieve/sales/SalesLine.h"
#include "retrieve/sales/SalesLineCells.h"
#include "retrieve/sales/SalesOrderItemGroup.h"
#include "run/rows/CellText.h"
#include "run/rows/OptionalCells.h"
#include "run/rows/RecordLoop.h"
#include "run/rows/RoutineError.h"
#include "run/rows/RowBuilder.h"
#include "run/rows/TxnSearch.h"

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
    const bool currencyColumns = row.slot("Currency") != RowBuilder::kNoColumn;
    const ItemGroupExpansion group = SalesOrderItemGroup(row, context.layout, context.locale);

    proc.at(2);
    qb::QueryCollection& orders = context.library.SalesOrderQuery();
    runTxnSearch(context, orders, selectTxnSearch(context, false), true);

    proc.at(3);
    Grid& fg = context.window.fg;
    forEachRecord(context, orders, [&](const qb::Record& order) {
      proc.at(4);
      const std::string customer = textCell(order.text("CustomerRef.FullName"));
      row.beginRecord();
      // Sales orders show the US sales tax percentage and total on every edition.
      orderCells.set(row, order, customer, context, false);
      const std::string currencyName =
          !currencyColumns ? std::string()
          : tableCurrency  ? GetCustomerCurrency(customer, context.lookups, context.window.dialogs)
                           : textCell(order.text("CurrencyRef.FullName"));
      if (header) {
        proc.at(5);
        currency.set(row, currencyName, order, context.locale);
        row.addTo(fg);
        return;
      }
      proc.at(6);
      const qb::LineList lines = order.itemLines();
      const int count = lines.Count();
      for (int j = 1; j <= count; ++j) {
        proc.at(7);
        const qb::Record line = lines.Item(j);
        if (context.gShowGroup && namesGroupItem(line)) {
          proc.at(8);
          group.expand(context, row, order, line, taxEdition);
          continue;
        }
        proc.at(9);
        row.beginLine();
        lineCells.set(row, line, context, !usEdition);
        row.set(qtyInvoiced, numberCell(line.quantity("Invoiced"), context.locale));
        currency.set(row, currencyName, order, context.locale);
        row.addTo(fg);
      }
    });

    proc.at(10);
    fillEnd(context);
  } catch (...) {
    reportRoutineError(context, proc);
  }
}

}  // namespace vxe
