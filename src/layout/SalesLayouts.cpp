// Layouts of the sales and receivables types: invoices, sales orders, sales
// receipts, credit memos, estimates, invoices with payments, received
// payments and statement charges.

#include "layout/LayoutTableParts.h"

namespace vxe::layout_parts {

namespace {

using C = LayoutTarget::Ctl;

// The twelve line captions of the sales documents; the sales order has no
// "TxnLine CDNTaxCode".
const Captions& salesLine() {
  // Built once on first use and returned by reference. The sales order takes firstOf(salesLine(),
  // 11), so only the last caption here is dropped there, and a caption appended after it would be
  // dropped in its place.
  static const Captions run{"TxnLine Service Date", "TxnLine Quantity", "TxnLine Item",    "TxnLine Description",
                            "TxnLine Other1",       "TxnLine Other2",   "TxnLine Cost",    "TxnLine Amount",
                            "TxnLine SalesTaxCode", "TxnLine Class",    "TxnLine TaxCode", "TxnLine CDNTaxCode"};
  return run;
}

// These are the four tax captions that each sales document header here places after its terms and
// shipping block.
const Captions& salesTax() {
  static const Captions run{"SalesTaxCode", "SalesTaxItem", "SalesTaxPercentage", "SalesTaxTotal"};
  return run;
}

// Invoices, sales orders and sales receipts append the same optional columns.
std::vector<OptionalColumns> salesOptional() {
  // The groups go in push order: the inventory columns, the custom fields of customer and item,
  // the currency pair, then single columns, each shown by its own LayoutContext flag.
  auto optional = inventoryColumns(&LayoutContext::serialLotNumbers);
  optional.push_back(customFieldColumns({"Customer"}, {"Customer", "Item"}));
  optional.push_back(currencyPair());
  optional.push_back(column("Customer Email", {flag(&LayoutContext::showEmail)}));
  optional.push_back(column("Template Name", {flag(&LayoutContext::showTemplate)}));
  optional.push_back(column("Customer Message", {flag(&LayoutContext::showCustomerMessage)}));
  // Unlike the single columns above, this pair carries lineOnly() next to its flag.
  optional.push_back(
      pair("To Be Printed", "To Be E-Mailed", {lineOnly(), flag(&LayoutContext::showToBePrintedEmailed)}));
  return optional;
}

LayoutTable invoice() {
  // "Class" twice: the retrieval fills both with the invoice's class.
  const Captions header =
      join({{"TxnId", "Customer", "Customer Account Number", "TxnDate", "RefNumber", "Class", "ARAccount",
             "BalanceRemaining"},
            documentAddress("Bill To"),
            documentAddress("Ship To"),
            {"PO Number", "Terms", "Sales Rep", "Ship Date", "Due Date", "Ship Method", "FOB", "Class", "Memo"},
            salesTax(),
            {"Other"}});
  LayoutTable t;
  t.exportType = "Invoice";
  t.twoModes = true;
  // The suppressed layout is the header plus "SubTotal"; the line layout puts the twelve line
  // captions between the header and "SubTotal".
  t.base = {suppressed(join({header, {"SubTotal"}})), lines(join({header, salesLine(), {"SubTotal"}}))};
  t.optional = salesOptional();
  t.panel = transactionPanel();
  // Among the eight types of this file, only the invoice sets inTooLarge, and it alone leaves
  // firstLine and lastLine unset.
  t.inTooLarge = true;
  return t;
}

LayoutTable salesOrder() {
  // Unlike the invoice's header, this one has no "Customer Account Number". That caption closes
  // both layouts after "SubTotal", and in the line layout it also comes after "TxnLine Qty
  // Invoiced".
  const Captions header =
      join({{"TxnId", "Customer", "TxnDate", "RefNumber", "Class"},
            documentAddress("Bill To"),
            documentAddress("Ship To"),
            {"PO Number", "Terms", "Sales Rep", "Ship Date", "Due Date", "Ship Method", "FOB", "Class"},
            salesTax(),
            {"Memo", "Other"}});
  LayoutTable t;
  t.exportType = "Sales Order";
  t.twoModes = true;
  t.base = {
      suppressed(join({header, {"SubTotal", "Customer Account Number"}})),
      lines(join({header, firstOf(salesLine(), 11), {"SubTotal", "TxnLine Qty Invoiced", "Customer Account Number"}}))};
  t.optional = salesOptional();
  t.panel = transactionPanel();
  t.firstLine = 1602;
  t.lastLine = 1720;
  return t;
}

LayoutTable salesReceipt() {
  const Captions header = join({{"TxnId", "Customer", "TxnDate", "RefNumber", "Class"},
                                documentAddress("Bill To"),
                                documentAddress("Ship To"),
                                {"Sales Rep", "Ship Date", "Due Date", "Ship Method", "FOB", "Memo"},
                                salesTax(),
                                {"Other"}});
  // These captions close both modes, after the line captions in the line layout. The receipt
  // header has no "PO Number", "Terms", "ARAccount" or second "Class".
  const Captions receipt{"SubTotal", "Check Number", "Payment Method", "Deposit to Account"};
  LayoutTable t;
  t.exportType = "Sales Receipt";
  t.twoModes = true;
  t.base = {suppressed(join({header, receipt})), lines(join({header, salesLine(), receipt}))};
  t.optional = salesOptional();
  t.panel = transactionPanel();
  t.firstLine = 1337;
  t.lastLine = 1456;
  return t;
}

LayoutTable creditMemo() {
  // This header is the invoice's header without "BalanceRemaining".
  const Captions header =
      join({{"TxnId", "Customer", "Customer Account Number", "TxnDate", "RefNumber", "Class", "ARAccount"},
            documentAddress("Bill To"),
            documentAddress("Ship To"),
            {"PO Number", "Terms", "Sales Rep", "Ship Date", "Due Date", "Ship Method", "FOB", "Class", "Memo"},
            salesTax(),
            {"Other"}});
  LayoutTable t;
  t.exportType = "Credit Memo";
  t.twoModes = true;
  t.base = {suppressed(join({header, {"SubTotal"}})), lines(join({header, salesLine(), {"SubTotal"}}))};
  // No "Customer Message"; the to-be-printed pair stands before "Template Name".
  t.optional = inventoryColumns(&LayoutContext::serialLotNumbers);
  t.optional.push_back(customFieldColumns({"Customer"}, {"Customer", "Item"}));
  t.optional.push_back(currencyPair());
  t.optional.push_back(column("Customer Email", {flag(&LayoutContext::showEmail)}));
  t.optional.push_back(
      pair("To Be Printed", "To Be E-Mailed", {lineOnly(), flag(&LayoutContext::showToBePrintedEmailed)}));
  t.optional.push_back(column("Template Name", {flag(&LayoutContext::showTemplate)}));
  t.panel = transactionPanel();
  t.firstLine = 951;
  t.lastLine = 1065;
  return t;
}

LayoutTable estimate() {
  // "SubTotal" is a header column; the line layout ends with the markup.
  const Captions header = join({{"TxnId", "Customer", "TxnDate", "RefNumber", "Class"},
                                documentAddress("Bill To"),
                                documentAddress("Ship To"),
                                {"PO Number", "Terms", "Sales Rep", "Due Date", "FOB", "Class"},
                                salesTax(),
                                {"Other", "SubTotal"}});
  LayoutTable t;
  t.exportType = "Estimate";
  t.twoModes = true;
  // The suppressed layout adds nothing to the header, unlike the other two-mode types here, which
  // append "SubTotal" or payment captions.
  t.base = {suppressed(header), lines(join({header, salesLine(), {"Markup", "Markup Is Percent"}}))};
  // These are the same groups in the same order as salesOptional(), pushed here one by one.
  t.optional = inventoryColumns(&LayoutContext::serialLotNumbers);
  t.optional.push_back(customFieldColumns({"Customer"}, {"Customer", "Item"}));
  t.optional.push_back(currencyPair());
  t.optional.push_back(column("Customer Email", {flag(&LayoutContext::showEmail)}));
  t.optional.push_back(column("Template Name", {flag(&LayoutContext::showTemplate)}));
  t.optional.push_back(column("Customer Message", {flag(&LayoutContext::showCustomerMessage)}));
  t.optional.push_back(
      pair("To Be Printed", "To Be E-Mailed", {lineOnly(), flag(&LayoutContext::showToBePrintedEmailed)}));
  t.panel = transactionPanel();
  t.firstLine = 837;
  t.lastLine = 950;
  return t;
}

LayoutTable invoiceWithPayments() {
  LayoutTable t;
  t.exportType = "Invoice with Payments";
  // This is one layout, with no twoModes and no optional columns. Its header follows the invoice's
  // but has no "Memo" or "Other", and it names the account number "Customer Acct Number".
  t.base = {always(join(
      {{"TxnId", "Customer", "Customer Acct Number", "TxnDate", "RefNumber", "Class", "ARAccount", "BalanceRemaining"},
       documentAddress("Bill To"),
       documentAddress("Ship To"),
       {"PO Number", "Terms", "Sales Rep", "Ship Date", "Due Date", "Ship Method", "FOB", "Class"},
       salesTax(),
       {"SubTotal", "Payment Txn Date", "Payment TxnType", "Payment RefNumber", "Payment Amount"}}))};
  // Its retrieval searches by reference number or by date, so both options
  // are enabled as for every other type of its group; one layout only.
  t.panel = {enable(C::optFilter0), enable(C::optFilter1), disable(C::chkSuppress)};
  t.firstLine = 1066;
  t.lastLine = 1124;
  return t;
}

LayoutTable receivePayment() {
  // The payment has no document header or item lines: the suppressed layout is these nine
  // captions, and the line layout adds the four applied-to-invoice captions after them.
  const Captions payment{"TxnID",          "Customer",           "Date", "AR Account", "RefNumber", "Payment Method",
                         "Payment Amount", "Deposit To Account", "Memo"};
  LayoutTable t;
  t.exportType = "Receive Payment";
  t.twoModes = true;
  t.base = {suppressed(payment), lines(join({payment,
                                             {"Applied to Invoice Ref", "Applied to Invoice Amount",
                                              "Applied to Invoice Disc Account", "Applied to Invoice Disc Amount"}}))};
  // "Customer Account Number" comes only as the partner of "Customer Email", as one pair under the
  // same showEmail flag.
  t.optional = {pair("Customer Email", "Customer Account Number", {flag(&LayoutContext::showEmail)}), currencyPair()};
  t.panel = transactionPanel();
  t.firstLine = 1136;
  t.lastLine = 1168;
  return t;
}

LayoutTable statementCharge() {
  LayoutTable t;
  t.exportType = "Statement Charge";
  // This is a single layout with no optional columns.
  t.base = {always({"TxnID", "Customer", "RefNumber", "Item", "Description", "Quantity", "Rate", "Amount",
                    "Billed Date", "DueDate", "Class", "AR Account"})};
  // Only "Date" is enabled, and with no selectDate step the option selected before the layout
  // stays as it was.
  t.panel = {disable(C::optFilter0), enable(C::optFilter1), disable(C::chkSuppress)};
  t.firstLine = 1187;
  t.lastLine = 1201;
  return t;
}

}  // namespace

// Builds all eight tables anew on each call, in this fixed order.
std::vector<LayoutTable> salesLayouts() {
  return {invoice(),  salesOrder(),          salesReceipt(),   creditMemo(),
          estimate(), invoiceWithPayments(), receivePayment(), statementCharge()};
}

}  // namespace vxe::layout_parts
