#include "retrieve/sales/GetInvoices.h"

#include "qb/QBGlobals.h"
#include "qb/QueryCollection.h"
#include "qb/lookups/Lookups.h"
#include "retrieve/sales/AddressCells.h"
#include "retrieve/sales/InvoiceItemGroup.h"
#include "retrieve/sales/SalesLine.h"
#include "retrieve/sales/SalesLineCells.h"
#include "retrieve/sales/SalesTaxAmounts.h"
#include "toolkit/CellText.h"
#include "toolkit/OptionalCells.h"
#include "toolkit/RecordLoop.h"
#include "toolkit/RoutineError.h"
#include "toolkit/RowBuilder.h"
#include "toolkit/TxnSearch.h"

namespace vxe {

namespace {

// The editions decide the tax cells and where the currency name comes from.
struct Edition {
  bool tax = false;            // GST/PST amounts and line tax codes
  bool tableCurrency = false;  // currency names from the customer table
};

Edition editionOf(const RetrievalContext& context) {
  const std::string version = context.layout.qbxmlVersion ? context.layout.qbxmlVersion() : std::string();
  return Edition{isTaxEdition(version), isTableCurrencyEdition(version)};
}

// The cells an invoice writes once and every row of it carries: the header
// cells, the subtotal, the invoice's custom fields and the trailing cells
// of the customer and the form.
class InvoiceCells {
 public:
  InvoiceCells(const RowBuilder& row, const LayoutContext& layout)
      : txnId_(row.requireSlot("TxnId")),
        customer_(row.requireSlot("Customer")),
        accountNumber_(row.requireSlot("Customer Account Number")),
        txnDate_(row.requireSlot("TxnDate")),
        refNumber_(row.requireSlot("RefNumber")),
        class_(row.requireSlot("Class")),
        arAccount_(row.requireSlot("ARAccount")),
        balance_(row.requireSlot("BalanceRemaining")),
        billTo_(row, "Bill To"),
        shipTo_(row, "Ship To"),
        poNumber_(row.requireSlot("PO Number")),
        terms_(row.requireSlot("Terms")),
        salesRep_(row.requireSlot("Sales Rep")),
        shipDate_(row.requireSlot("Ship Date")),
        dueDate_(row.requireSlot("Due Date")),
        shipMethod_(row.requireSlot("Ship Method")),
        fob_(row.requireSlot("FOB")),
        class2_(row.requireSlot("Class#2")),
        memo_(row.requireSlot("Memo")),
        salesTaxCode_(row.requireSlot("SalesTaxCode")),
        salesTaxItem_(row.requireSlot("SalesTaxItem")),
        salesTaxPercentage_(row.requireSlot("SalesTaxPercentage")),
        salesTaxTotal_(row.requireSlot("SalesTaxTotal")),
        other_(row.requireSlot("Other")),
        subtotal_(row.requireSlot("SubTotal")),
        customerFields_(row, layout, "Customer"),
        email_(row.slot("Customer Email")),
        template_(row.slot("Template Name")),
        message_(row.slot("Customer Message")),
        toBePrinted_(row.slot("To Be Printed")),
        toBeEmailed_(row.slot("To Be E-Mailed")) {}

  int salesTaxPercentageSlot() const { return salesTaxPercentage_; }
  int salesTaxTotalSlot() const { return salesTaxTotal_; }

  void set(RowBuilder& row, const qb::Record& invoice, const std::string& customer, RetrievalContext& context,
           const Edition& edition) const {
    const Locale& locale = context.locale;
    row.set(txnId_, textCell(invoice.text("TxnID")));
    row.set(customer_, customer);
    row.set(accountNumber_, GetCustomerAccountNumber(customer, context.lookups, context.window.dialogs));
    row.set(txnDate_, dateCell(invoice.date("TxnDate"), locale));
    row.set(refNumber_, textCell(invoice.text("RefNumber")));
    const std::string className = textCell(invoice.text("ClassRef.FullName"));
    row.set(class_, className);
    row.set(arAccount_, accountCell(context, textCell(invoice.text("ARAccountRef.FullName"))));
    row.set(balance_, numberCell(invoice.amount("BalanceRemaining"), locale));
    billTo_.set(row, invoice, "BillAddress");
    shipTo_.set(row, invoice, "ShipAddress");
    row.set(poNumber_, textCell(invoice.text("PONumber")));
    row.set(terms_, textCell(invoice.text("TermsRef.FullName")));
    row.set(salesRep_, textCell(invoice.text("SalesRepRef.FullName")));
    row.set(shipDate_, dateCell(invoice.date("ShipDate"), locale));
    row.set(dueDate_, dateCell(invoice.date("DueDate"), locale));
    row.set(shipMethod_, textCell(invoice.text("ShipMethodRef.FullName")));
    row.set(fob_, textCell(invoice.text("FOB")));
    row.set(class2_, className);
    row.set(memo_, textCell(invoice.text("Memo")));
    row.set(salesTaxCode_, textCell(invoice.text("CustomerSalesTaxCodeRef.FullName")));
    row.set(salesTaxItem_, textCell(invoice.text("ItemSalesTaxRef.FullName")));
    if (edition.tax) {
      const SalesTaxAmounts tax = salesTaxAmounts(invoice);
      row.set(salesTaxPercentage_, numberCell(tax.gst, locale));
      row.set(salesTaxTotal_, numberCell(tax.pst, locale));
    } else {
      row.set(salesTaxPercentage_, numberCell(invoice.percent("SalesTaxPercentage"), locale));
      row.set(salesTaxTotal_, numberCell(invoice.amount("SalesTaxTotal"), locale));
    }
    row.set(other_, textCell(invoice.text("Other")));
    row.set(subtotal_, numberCell(invoice.amount("Subtotal"), locale));
    customerFields_.set(row, invoice);
    if (email_ != RowBuilder::kNoColumn) row.set(email_, GetCustomerEmail(customer, context.lookups, context.window.dialogs));
    row.set(template_, textCell(invoice.text("TemplateRef.FullName")));
    row.set(message_, textCell(invoice.text("CustomerMsgRef.FullName")));
    if (toBePrinted_ != RowBuilder::kNoColumn)
      row.set(toBePrinted_, booleanCell(invoice.boolean("IsToBePrinted"), locale));
    if (toBeEmailed_ != RowBuilder::kNoColumn)
      row.set(toBeEmailed_, booleanCell(invoice.boolean("IsToBeEmailed"), locale));
  }

 private:
  int txnId_, customer_, accountNumber_, txnDate_, refNumber_, class_, arAccount_, balance_;
  AddressCells billTo_, shipTo_;
  int poNumber_, terms_, salesRep_, shipDate_, dueDate_, shipMethod_, fob_, class2_, memo_, salesTaxCode_,
      salesTaxItem_, salesTaxPercentage_, salesTaxTotal_, other_, subtotal_;
  CustomFieldCells customerFields_;
  int email_, template_, message_, toBePrinted_, toBeEmailed_;
};

}  // namespace

void GetInvoices(RetrievalContext& context) {
  Procedure proc(routineErrorTitle("GetInvoices"));
  try {
    proc.at(1);
    const bool header = headerMode(context);
    const Edition edition = editionOf(context);
    RowBuilder row(columnsFor("Invoice", header ? LayoutMode::Suppressed : LayoutMode::Line, context.layout));
    const InvoiceCells invoiceCells(row, context.layout);
    const SalesLineCells lineCells(row, context.layout);
    const CurrencyCells currency(row);
    const bool currencyColumns = row.slot("Currency") != RowBuilder::kNoColumn;
    const ItemGroupExpansion group = InvoiceItemGroup(row, context.layout);

    proc.at(2);
    qb::QueryCollection& invoices = context.library.InvoiceQuery();
    runTxnSearch(context, invoices, selectTxnSearch(context, true), true);

    proc.at(3);
    Grid& fg = context.window.fg;
    forEachRecord(context, invoices, [&](const qb::Record& invoice) {
      proc.at(4);
      const std::string customer = textCell(invoice.text("CustomerRef.FullName"));
      row.beginRecord();
      invoiceCells.set(row, invoice, customer, context, edition);
      // Ordinary rows of a table-currency edition show the customer's
      // currency from the customer table.
      const auto currencyName = [&] {
        if (!currencyColumns) return std::string();
        return edition.tableCurrency ? GetCustomerCurrency(customer, context.lookups, context.window.dialogs)
                                     : textCell(invoice.text("CurrencyRef.FullName"));
      };
      if (header) {
        proc.at(5);
        currency.set(row, currencyName(), invoice, context.locale);
        row.addTo(fg);
        return;
      }
      proc.at(6);
      const qb::LineList lines = invoice.itemLines();
      const int count = lines.Count();
      for (int j = 1; j <= count; ++j) {
        proc.at(7);
        const qb::Record line = lines.Item(j);
        if (context.gShowGroup && namesGroupItem(line)) {
          proc.at(8);
          group.expand(context, row, invoice, line, edition.tax);
          continue;
        }
        proc.at(9);
        row.beginLine();
        lineCells.set(row, line, context, edition.tax);
        currency.set(row, currencyName(), invoice, context.locale);
        row.addTo(fg);
      }
    });

    proc.at(10);
    if (edition.tax) {
      fg.setTextMatrix(0, invoiceCells.salesTaxPercentageSlot(), "GST");
      fg.setTextMatrix(0, invoiceCells.salesTaxTotalSlot(), "PST");
    }
    proc.at(11);
    fillEnd(context);
  } catch (...) {
    reportRoutineError(context, proc);
  }
}

}  // namespace vxe
