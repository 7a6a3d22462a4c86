#include "retrieve/sales/SalesDocumentCells.h"

#include "qb/lookups/Lookups.h"
#include "retrieve/sales/SalesTaxAmounts.h"
#include "toolkit/CellText.h"

namespace vxe {

namespace {
constexpr int kNone = RowBuilder::kNoColumn;
}

SalesDocumentCells::SalesDocumentCells(const RowBuilder& row, const LayoutContext& layout)
    : txnId_(row.requireSlot("TxnId")),
      customer_(row.requireSlot("Customer")),
      accountNumber_(row.slot("Customer Account Number")),
      txnDate_(row.requireSlot("TxnDate")),
      refNumber_(row.requireSlot("RefNumber")),
      class_(row.requireSlot("Class")),
      class2_(row.slot("Class#2")),
      billTo_(row, "Bill To"),
      shipTo_(row, "Ship To"),
      poNumber_(row.slot("PO Number")),
      terms_(row.slot("Terms")),
      salesRep_(row.slot("Sales Rep")),
      shipDate_(row.slot("Ship Date")),
      dueDate_(row.slot("Due Date")),
      shipMethod_(row.slot("Ship Method")),
      fob_(row.slot("FOB")),
      memo_(row.slot("Memo")),
      salesTaxCode_(row.requireSlot("SalesTaxCode")),
      salesTaxItem_(row.requireSlot("SalesTaxItem")),
      salesTaxPercentage_(row.requireSlot("SalesTaxPercentage")),
      salesTaxTotal_(row.requireSlot("SalesTaxTotal")),
      other_(row.requireSlot("Other")),
      subtotal_(row.requireSlot("SubTotal")),
      checkNumber_(row.slot("Check Number")),
      paymentMethod_(row.slot("Payment Method")),
      depositTo_(row.slot("Deposit to Account")),
      customerFields_(row, layout, "Customer"),
      email_(row.slot("Customer Email")),
      template_(row.slot("Template Name")),
      message_(row.slot("Customer Message")),
      toBePrinted_(row.slot("To Be Printed")),
      toBeEmailed_(row.slot("To Be E-Mailed")) {}

void SalesDocumentCells::set(RowBuilder& row, const qb::Record& txn, const std::string& customer,
                             RetrievalContext& context, bool taxEdition) const {
  const Locale& locale = context.locale;
  row.set(txnId_, textCell(txn.text("TxnID")));
  row.set(customer_, customer);
  if (accountNumber_ != kNone)
    row.set(accountNumber_, GetCustomerAccountNumber(customer, context.lookups, context.window.dialogs));
  row.set(txnDate_, dateCell(txn.date("TxnDate"), locale));
  row.set(refNumber_, textCell(txn.text("RefNumber")));
  const std::string className = textCell(txn.text("ClassRef.FullName"));
  row.set(class_, className);
  row.set(class2_, className);
  billTo_.set(row, txn, "BillAddress");
  shipTo_.set(row, txn, "ShipAddress");
  row.set(poNumber_, textCell(txn.text("PONumber")));
  row.set(terms_, textCell(txn.text("TermsRef.FullName")));
  row.set(salesRep_, textCell(txn.text("SalesRepRef.FullName")));
  if (shipDate_ != kNone) row.set(shipDate_, dateCell(txn.date("ShipDate"), locale));
  if (dueDate_ != kNone) row.set(dueDate_, dateCell(txn.date("DueDate"), locale));
  row.set(shipMethod_, textCell(txn.text("ShipMethodRef.FullName")));
  row.set(fob_, textCell(txn.text("FOB")));
  row.set(memo_, textCell(txn.text("Memo")));
  row.set(salesTaxCode_, textCell(txn.text("CustomerSalesTaxCodeRef.FullName")));
  row.set(salesTaxItem_, textCell(txn.text("ItemSalesTaxRef.FullName")));
  if (taxEdition) {
    const SalesTaxAmounts tax = salesTaxAmounts(txn);
    row.set(salesTaxPercentage_, numberCell(tax.gst, locale));
    row.set(salesTaxTotal_, numberCell(tax.pst, locale));
  } else {
    row.set(salesTaxPercentage_, numberCell(txn.percent("SalesTaxPercentage"), locale));
    row.set(salesTaxTotal_, numberCell(txn.amount("SalesTaxTotal"), locale));
  }
  row.set(other_, textCell(txn.text("Other")));
  row.set(subtotal_, numberCell(txn.amount("Subtotal"), locale));
  row.set(checkNumber_, textCell(txn.text("CheckNumber")));
  row.set(paymentMethod_, textCell(txn.text("PaymentMethodRef.FullName")));
  // The deposit account as QuickBooks names it, whether or not the company
  // uses account numbers.
  row.set(depositTo_, textCell(txn.text("DepositToAccountRef.FullName")));
  customerFields_.set(row, txn);
  if (email_ != kNone) row.set(email_, GetCustomerEmail(customer, context.lookups, context.window.dialogs));
  row.set(template_, textCell(txn.text("TemplateRef.FullName")));
  row.set(message_, textCell(txn.text("CustomerMsgRef.FullName")));
  if (toBePrinted_ != kNone) row.set(toBePrinted_, booleanCell(txn.boolean("IsToBePrinted"), locale));
  if (toBeEmailed_ != kNone) row.set(toBeEmailed_, booleanCell(txn.boolean("IsToBeEmailed"), locale));
}

}  // namespace vxe
