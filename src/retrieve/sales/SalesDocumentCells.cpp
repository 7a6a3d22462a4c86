/*
 * Writes the cells a sales document repeats on each of its rows: two spec tables read through
 * RecordCells, the sales tax pair, the "Customer" custom fields, and the customer's account number
 * and e-mail looked up by name. The constructors bind column slots once, and each set call then
 * writes one record into the current row. SalesTaxCells writes either the stored percentage and
 * total or a GST/PST split of the total, and captionGstPst retitles those two columns afterwards.
 * documentCurrency picks the currency name from the customer table or from the document itself.
 */
#include "retrieve/sales/SalesDocumentCells.h"

#include "qb/lookups/Lookups.h"
#include "retrieve/sales/SalesTaxAmounts.h"
#include "toolkit/CellText.h"
#include "toolkit/RecordCells.h"

namespace vxe {

namespace {

// Each entry pairs a layout caption with the record path its cell is read from, plus a cell kind
// and column flag where the defaults do not apply.
constexpr CellSpec kHeaderCells[] = {
    {"TxnId", "TxnID"},
    {"Customer", "CustomerRef.FullName"},
    {"TxnDate", "TxnDate", CellKind::Date},
    {"RefNumber", "RefNumber"},
    {"Class", "ClassRef.FullName"},
    {"Class#2", "ClassRef.FullName", CellKind::Text, Column::Optional},
    {"ARAccount", "ARAccountRef.FullName", CellKind::Account, Column::Optional},
    {"Bill To Line1", "BillAddress.Addr1"},
    {"Bill To Line2", "BillAddress.Addr2"},
    {"Bill To Line3", "BillAddress.Addr3"},
    {"Bill To Line4", "BillAddress.Addr4"},
    {"Bill To City", "BillAddress.City"},
    {"Bill To State", "BillAddress.State"},
    {"Bill To Postal Code", "BillAddress.PostalCode"},
    {"Bill To Country", "BillAddress.Country"},
    {"Ship To Line1", "ShipAddress.Addr1"},
    {"Ship To Line2", "ShipAddress.Addr2"},
    {"Ship To Line3", "ShipAddress.Addr3"},
    {"Ship To Line4", "ShipAddress.Addr4"},
    {"Ship To City", "ShipAddress.City"},
    {"Ship To State", "ShipAddress.State"},
    {"Ship To Postal Code", "ShipAddress.PostalCode"},
    {"Ship To Country", "ShipAddress.Country"},
    {"PO Number", "PONumber", CellKind::Text, Column::Optional},
    {"Terms", "TermsRef.FullName", CellKind::Text, Column::Optional},
    {"Sales Rep", "SalesRepRef.FullName", CellKind::Text, Column::Optional},
    {"Ship Date", "ShipDate", CellKind::Date, Column::Optional},
    {"Due Date", "DueDate", CellKind::Date, Column::Optional},
    {"Ship Method", "ShipMethodRef.FullName", CellKind::Text, Column::Optional},
    {"FOB", "FOB", CellKind::Text, Column::Optional},
    {"SalesTaxCode", "CustomerSalesTaxCodeRef.FullName"},
    {"SalesTaxItem", "ItemSalesTaxRef.FullName"},
};

// What only some document types carry besides the header cells.
constexpr CellSpec kDocumentCells[] = {
    {"BalanceRemaining", "BalanceRemaining", CellKind::Amount, Column::Optional},
    {"Memo", "Memo", CellKind::Text, Column::Optional},
    {"Other", "Other"},
    {"SubTotal", "Subtotal", CellKind::Amount},
    {"Check Number", "CheckNumber", CellKind::Text, Column::Optional},
    {"Payment Method", "PaymentMethodRef.FullName", CellKind::Text, Column::Optional},
    // The deposit account as QuickBooks names it, whether or not the company
    // uses account numbers.
    {"Deposit to Account", "DepositToAccountRef.FullName", CellKind::Text, Column::Optional},
    {"Template Name", "TemplateRef.FullName", CellKind::Text, Column::Optional},
    {"Customer Message", "CustomerMsgRef.FullName", CellKind::Text, Column::Optional},
    {"To Be Printed", "IsToBePrinted", CellKind::Boolean, Column::Optional},
    {"To Be E-Mailed", "IsToBeEmailed", CellKind::Boolean, Column::Optional},
};

}  // namespace

// Exposes the file-local table, with its length, to other retrievals; the span points at static
// storage, so it stays valid for the whole program.
const std::span<const CellSpec> kSalesHeaderCells(kHeaderCells);

std::string documentCurrency(RetrievalContext& context, const qb::Record& txn, const std::string& customer,
                             bool tableCurrency) {
  // With tableCurrency set, the name comes from a lookup keyed on the customer name; otherwise it
  // comes from the document's CurrencyRef.FullName.
  return tableCurrency ? GetCustomerCurrency(customer, context.lookups, context.window.dialogs)
                       : textCell(txn.text("CurrencyRef.FullName"));
}

// Both columns are bound with requireSlot rather than slot, so set writes them without checking
// them against kNoColumn.
SalesTaxCells::SalesTaxCells(const RowBuilder& row)
    : percentage_(row.requireSlot("SalesTaxPercentage")), total_(row.requireSlot("SalesTaxTotal")) {}

void SalesTaxCells::set(RowBuilder& row, const qb::Record& txn, const Locale& locale, bool gstPst) const {
  if (gstPst) {
    // SalesTaxTotal split in the ratio of the line rates; for example, a total of 13.00 on lines
    // taxed 5% GST and 8% PST gives gst 13×5/13 = 5.00 and pst 13 − 5 = 8.00.
    const SalesTaxAmounts tax = salesTaxAmounts(txn);
    // In this mode the percentage column carries the GST amount and the total column carries the
    // PST amount.
    row.set(percentage_, numberCell(tax.gst, locale));
    row.set(total_, numberCell(tax.pst, locale));
  } else {
    // The third argument names what the field is meant to hold.
    row.set(percentage_, numberCellAt(txn, "SalesTaxPercentage", "a percentage", locale));
    row.set(total_, numberCellAt(txn, "SalesTaxTotal", "an amount", locale));
  }
}

void SalesTaxCells::captionGstPst(Grid& fg) const {
  // Row 0 holds the captions, so this replaces the layout's captions for the two columns bound in
  // the constructor.
  fg.setTextMatrix(0, percentage_, "GST");
  fg.setTextMatrix(0, total_, "PST");
}

// The account number and e-mail columns are bound with slot, so either one may be kNoColumn when
// the type's layout lacks it.
SalesDocumentCells::SalesDocumentCells(const RowBuilder& row, const LayoutContext& layout)
    : cells_(row, kHeaderCells, kDocumentCells),
      tax_(row),
      customerFields_(row, layout, "Customer"),
      accountNumber_(row.slot("Customer Account Number")),
      email_(row.slot("Customer Email")) {}

void SalesDocumentCells::set(RowBuilder& row, const qb::Record& txn, const std::string& customer,
                             RetrievalContext& context, bool gstPst) const {
  Dialogs& dialogs = context.window.dialogs;
  cells_.set(row, txn, context);
  tax_.set(row, txn, context.locale, gstPst);
  customerFields_.set(row, txn);
  // The lookups run only for columns the layout has, which saves a customer lookup on every row
  // when they are absent.
  if (accountNumber_ != RowBuilder::kNoColumn)
    row.set(accountNumber_, GetCustomerAccountNumber(customer, context.lookups, dialogs));
  if (email_ != RowBuilder::kNoColumn) row.set(email_, GetCustomerEmail(customer, context.lookups, dialogs));
}

}  // namespace vxe
