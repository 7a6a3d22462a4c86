#include "retrieve/sales/GetSalesReceipts.h"

#include "qb/QBGlobals.h"
#include "qb/QueryCollection.h"
#include "qb/lookups/Lookups.h"
#include "retrieve/sales/SalesDocumentCells.h"
#include "retrieve/sales/SalesLine.h"
#include "retrieve/sales/SalesLineCells.h"
#include "retrieve/sales/SalesReceiptItemGroup.h"
#include "run/rows/CellText.h"
#include "run/rows/OptionalCells.h"
#include "run/rows/RecordLoop.h"
#include "run/rows/RoutineError.h"
#include "run/rows/RowBuilder.h"
#include "run/rows/TxnSearch.h"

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
    const bool currencyColumns = row.slot("Currency") != RowBuilder::kNoColumn;
    const ItemGroupExpansion group = SalesReceiptItemGroup(row, context.layout);

    proc.at(2);
    qb::QueryCollection& receipts = context.library.SalesReceiptQuery();
    runTxnSearch(context, receipts, selectTxnSearch(context, false), true);

    proc.at(3);
    Grid& fg = context.window.fg;
    forEachRecord(context, receipts, [&](const qb::Record& receipt) {
      proc.at(4);
      const std::string customer = textCell(receipt.text("CustomerRef.FullName"));
      row.beginRecord();
      receiptCells.set(row, receipt, customer, context, taxEdition);
      // Ordinary rows of a table-currency edition show the customer's
      // currency from the customer table.
      const std::string currencyName =
          !currencyColumns ? std::string()
          : tableCurrency  ? GetCustomerCurrency(customer, context.lookups, context.window.dialogs)
                           : textCell(receipt.text("CurrencyRef.FullName"));
      if (header) {
        proc.at(5);
        currency.set(row, currencyName, receipt, context.locale);
        row.addTo(fg);
        return;
      }
      proc.at(6);
      const qb::LineList lines = receipt.itemLines();
      const int count = lines.Count();
      for (int j = 1; j <= count; ++j) {
        proc.at(7);
        const qb::Record line = lines.Item(j);
        if (context.gShowGroup && namesGroupItem(line)) {
          proc.at(8);
          group.expand(context, row, receipt, line, taxEdition);
          continue;
        }
        proc.at(9);
        row.beginLine();
        lineCells.set(row, line, context, taxEdition);
        currency.set(row, currencyName, receipt, context.locale);
        row.addTo(fg);
      }
    });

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
