/*
 * Retrieves invoices into the grid in a reduced form: it resolves column slots from the Invoice
 * layout, runs the transaction search over the library's invoice query, then fills the cells of
 * each invoice. In header mode each invoice gives one row; otherwise each item line gives a row,
 * started with beginLine and added after its line cells are set. Procedure marks steps 1 to 4, so
 * an exception anywhere is reported by reportRoutineError with the step reached; fillEnd closes a
 * fill that got through every record.
 */
#pragma once
// A retrieval routine of the tests' own: the invoice retrieval reduced to a
// few cells of each kind (header, line, custom-field, item-line and currency
// cells), built the way every retrieval builds its rows.

#include <string>

#include "layout/ColumnLayout.h"
#include "qb/QBGlobals.h"
#include "qb/QueryCollection.h"
#include "qb/lookups/Lookups.h"
#include "toolkit/CellText.h"
#include "toolkit/OptionalCells.h"
#include "toolkit/RecordLoop.h"
#include "toolkit/RetrievalContext.h"
#include "toolkit/RoutineError.h"
#include "toolkit/RowBuilder.h"
#include "toolkit/TxnSearch.h"

namespace vxe::test {

inline void smallInvoices(RetrievalContext& context) {
  Procedure proc(routineErrorTitle("GetInvoices"));
  try {
    proc.at(1);
    const bool header = headerMode(context);
    // Header mode takes the Suppressed layout, otherwise the Line layout; every slot below comes
    // from the one chosen.
    RowBuilder row(columnsFor("Invoice", header ? LayoutMode::Suppressed : LayoutMode::Line, context.layout));
    // The header cells use requireSlot and the line cells slot; the line cells are set only when
    // header mode is off.
    const int txnId = row.requireSlot("TxnId"), customer = row.requireSlot("Customer"),
              txnDate = row.requireSlot("TxnDate"), ref = row.requireSlot("RefNumber"),
              arAccount = row.requireSlot("ARAccount"), balance = row.requireSlot("BalanceRemaining"),
              shipDate = row.requireSlot("Ship Date"), memo = row.requireSlot("Memo"),
              subtotal = row.requireSlot("SubTotal");
    const int serviceDate = row.slot("TxnLine Service Date"), quantity = row.slot("TxnLine Quantity"),
              item = row.slot("TxnLine Item"), amount = row.slot("TxnLine Amount");
    const CustomFieldCells customerFields(row, context.layout, "Customer");
    const CustomFieldCells itemFields(row, context.layout, "Item");
    const ItemLineCells lineDetails(row);
    const CurrencyCells currency(row);

    proc.at(2);
    qb::QueryCollection& invoices = context.library.InvoiceQuery();
    runTxnSearch(context, invoices, selectTxnSearch(context, true), true);
    proc.at(3);
    forEachRecord(context, invoices, [&](const qb::Record& invoice) {
      row.beginRecord();
      row.set(txnId, textCell(invoice.text("TxnID")));
      // Kept in a variable because the currency cells below look up the customer's currency by
      // this same name.
      const std::string name = textCell(invoice.text("CustomerRef.FullName"));
      row.set(customer, name);
      row.set(txnDate, dateCell(invoice.date("TxnDate"), context.locale));
      row.set(ref, textCell(invoice.text("RefNumber")));
      row.set(arAccount, accountCell(context, textCell(invoice.text("ARAccountRef.FullName"))));
      row.set(balance, numberCell(invoice.amount("BalanceRemaining"), context.locale));
      row.set(shipDate, dateCell(invoice.date("ShipDate"), context.locale));
      row.set(memo, textCell(invoice.text("Memo")));
      row.set(subtotal, numberCell(invoice.amount("Subtotal"), context.locale));
      customerFields.set(row, invoice);
      currency.set(row, GetCustomerCurrency(name, context.lookups, context.window.dialogs), invoice, context.locale);
      // One row per invoice; its item lines are never read.
      if (header) {
        row.addTo(context.window.fg);
        return;
      }
      const qb::LineList lines = invoice.itemLines();
      // Item is indexed from 1, so the loop runs 1..Count inclusive; an invoice without lines adds
      // no row here.
      for (int j = 1; j <= lines.Count(); ++j) {
        const qb::Record line = lines.Item(j);
        row.beginLine();
        row.set(serviceDate, dateCell(line.date("ServiceDate"), context.locale));
        // Quantity, item and amount are set only when the line has them.
        if (line.has("Quantity")) row.set(quantity, numberCell(line.quantity("Quantity"), context.locale));
        if (line.has("ItemRef")) row.set(item, textCell(line.text("ItemRef.FullName")));
        if (line.has("Amount")) row.set(amount, numberCell(line.amount("Amount"), context.locale));
        lineDetails.set(row, line, context);
        itemFields.set(row, line);
        row.addTo(context.window.fg);
      }
    });
    proc.at(4);
    fillEnd(context);
  } catch (...) {
    // Catches every exception and hands proc to reportRoutineError, so the report carries the step
    // last marked by at().
    reportRoutineError(context, proc);
  }
}

}  // namespace vxe::test
