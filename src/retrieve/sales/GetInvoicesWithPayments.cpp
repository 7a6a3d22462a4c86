#include "retrieve/sales/GetInvoicesWithPayments.h"

#include "qb/EnumNames.h"
#include "qb/QBGlobals.h"
#include "qb/QueryCollection.h"
#include "qb/lookups/Lookups.h"
#include "retrieve/sales/SalesDocumentCells.h"
#include "retrieve/sales/SalesTaxAmounts.h"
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

// The linked transactions that pay or credit an invoice; any other link
// (a sales order it was made from, ...) gives no row.
bool paysInvoice(const std::string& txnTypeName) {
  return txnTypeName == "Deposit" || txnTypeName == "CreditMemo" || txnTypeName == "ReceivePayment";
}

// The invoice's own cells, the same on every row of it, besides its sales
// tax cells and the customer's account number.
constexpr CellSpec kInvoiceCells[] = {
    {"BalanceRemaining", "BalanceRemaining", CellKind::Amount},
    {"SubTotal", "Subtotal", CellKind::Amount},
};

// The four cells of a linked payment, credit memo or deposit; its type is
// the routine's own cell.
constexpr CellSpec kPaymentCells[] = {
    {"Payment Txn Date", "TxnDate", CellKind::Date},
    {"Payment RefNumber", "RefNumber"},
    {"Payment Amount", "Amount", CellKind::Amount},
};

}  // namespace

void GetInvoicesWithPayments(RetrievalContext& context) {
  Procedure proc(routineErrorTitle("GetInvoicesWithPayments"));
  try {
    proc.at(1);
    const bool taxEdition = editionsOf(context).tax;
    RowBuilder row(columnsFor("Invoice with Payments", LayoutMode::Suppressed, context.layout));
    const RecordCells invoiceCells(row, kSalesHeaderCells, kInvoiceCells);
    const SalesTaxCells taxCells(row);
    const int accountNumber = row.requireSlot("Customer Acct Number");
    const RecordCells paymentCells(row, kPaymentCells);
    const int paymentType = row.requireSlot("Payment TxnType");

    proc.at(2);
    qb::QueryCollection& invoices = context.library.InvoiceQuery();
    invoices.SetIncludeLinkedTxns(true);
    // The payments come from the links, so neither lines nor a paid status
    // are asked for, whatever the panel shows.
    TxnSearch search = selectTxnSearch(context, false);
    search.includeLines = false;
    runTxnSearch(context, invoices, search, false);

    proc.at(3);
    Grid& fg = context.window.fg;
    forEachRecord(context, invoices, [&](const qb::Record& invoice) {
      proc.at(4);
      row.beginRecord();
      invoiceCells.set(row, invoice, context);
      taxCells.set(row, invoice, context.locale, taxEdition);
      row.set(accountNumber, GetCustomerAccountNumber(textCell(invoice.text("CustomerRef.FullName")), context.lookups,
                                                      context.window.dialogs));
      proc.at(5);
      const qb::LineList links = invoice.linkedTxns();
      const int count = links.Count();
      bool linkedRow = false;
      for (int j = 1; j <= count; ++j) {
        proc.at(6);
        const qb::Record linked = links.Item(j);
        const int code = linked.enumeration("TxnType", qb::EnumKind::TxnType).value_or(0);
        const std::string typeName = context.library.EnumName(code, static_cast<int>(qb::EnumKind::TxnType));
        if (!paysInvoice(typeName)) continue;
        row.beginLine();
        paymentCells.set(row, linked, context);
        row.set(paymentType, typeName);
        row.addTo(fg);
        linkedRow = true;
      }
      if (!linkedRow) {
        proc.at(7);
        row.beginLine();
        row.addTo(fg);
      }
    });

    proc.at(8);
    if (taxEdition) taxCells.captionGstPst(fg);
    proc.at(9);
    fillEnd(context);
  } catch (...) {
    reportRoutineError(context, proc);
  }
}

}  // namespace vxe
