#include "retrieve/sales/GetInvoicesWithPayments.h"

#include "qb/EnumNames.h"
#include "qb/QBGlobals.h"
#include "qb/QueryCollection.h"
#include "qb/lookups/Lookups.h"
#include "retrieve/sales/SalesDocumentHeader.h"
#include "retrieve/sales/SalesTaxAmounts.h"
#include "toolkit/CellText.h"
#include "toolkit/OptionalCells.h"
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

// The invoice's own cells, the same on every row of it.
class InvoiceCells {
 public:
  explicit InvoiceCells(const RowBuilder& row)
      : header_(row),
        accountNumber_(row.requireSlot("Customer Acct Number")),
        balance_(row.requireSlot("BalanceRemaining")),
        salesTaxPercentage_(row.requireSlot("SalesTaxPercentage")),
        salesTaxTotal_(row.requireSlot("SalesTaxTotal")),
        subtotal_(row.requireSlot("SubTotal")) {}

  int salesTaxPercentageSlot() const { return salesTaxPercentage_; }
  int salesTaxTotalSlot() const { return salesTaxTotal_; }

  void set(RowBuilder& row, const qb::Record& invoice, RetrievalContext& context, bool taxEdition) const {
    const Locale& locale = context.locale;
    const std::string customer = textCell(invoice.text("CustomerRef.FullName"));
    header_.set(row, invoice, customer, context);
    row.set(accountNumber_, GetCustomerAccountNumber(customer, context.lookups, context.window.dialogs));
    row.set(balance_, numberCell(invoice.amount("BalanceRemaining"), locale));
    if (taxEdition) {
      const SalesTaxAmounts tax = salesTaxAmounts(invoice);
      row.set(salesTaxPercentage_, numberCell(tax.gst, locale));
      row.set(salesTaxTotal_, numberCell(tax.pst, locale));
    } else {
      row.set(salesTaxPercentage_, numberCell(invoice.percent("SalesTaxPercentage"), locale));
      row.set(salesTaxTotal_, numberCell(invoice.amount("SalesTaxTotal"), locale));
    }
    row.set(subtotal_, numberCell(invoice.amount("Subtotal"), locale));
  }

 private:
  SalesDocumentHeader header_;
  int accountNumber_, balance_, salesTaxPercentage_, salesTaxTotal_, subtotal_;
};

// The four cells of a linked payment, credit memo or deposit.
class PaymentCells {
 public:
  explicit PaymentCells(const RowBuilder& row)
      : date_(row.requireSlot("Payment Txn Date")),
        type_(row.requireSlot("Payment TxnType")),
        refNumber_(row.requireSlot("Payment RefNumber")),
        amount_(row.requireSlot("Payment Amount")) {}

  void set(RowBuilder& row, const qb::Record& linked, const std::string& typeName, const Locale& locale) const {
    row.set(date_, dateCell(linked.date("TxnDate"), locale));
    row.set(type_, typeName);
    row.set(refNumber_, textCell(linked.text("RefNumber")));
    row.set(amount_, numberCell(linked.amount("Amount"), locale));
  }

 private:
  int date_, type_, refNumber_, amount_;
};

}  // namespace

void GetInvoicesWithPayments(RetrievalContext& context) {
  Procedure proc(routineErrorTitle("GetInvoicesWithPayments"));
  try {
    proc.at(1);
    const std::string version = context.layout.qbxmlVersion ? context.layout.qbxmlVersion() : std::string();
    const bool taxEdition = isTaxEdition(version);
    RowBuilder row(columnsFor("Invoice with Payments", LayoutMode::Suppressed, context.layout));
    const InvoiceCells invoiceCells(row);
    const PaymentCells paymentCells(row);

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
      invoiceCells.set(row, invoice, context, taxEdition);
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
        paymentCells.set(row, linked, typeName, context.locale);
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
    if (taxEdition) {
      fg.setTextMatrix(0, invoiceCells.salesTaxPercentageSlot(), "GST");
      fg.setTextMatrix(0, invoiceCells.salesTaxTotalSlot(), "PST");
    }
    proc.at(9);
    fillEnd(context);
  } catch (...) {
    reportRoutineError(context, proc);
  }
}

}  // namespace vxe
