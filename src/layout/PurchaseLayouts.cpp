// Layouts of the purchases and payables types: bills, purchase orders, item
// receipts, vendor credits and bill payments.

#include "layout/LayoutTableParts.h"

namespace vxe::layout_parts {

namespace {

// "Bill" and "Quendle Bill" share one layout; the tax-code editions add a
// sales-tax-code column to the expense lines and one to the item lines.
LayoutTable bill(const std::string& exportType) {
  // These eighteen header captions are the whole suppressed layout. The tax-code line layout adds
  // six expense, one tax-code, eight item and one tax-code caption for 34; the other line layout
  // has 32.
  const Captions header = join({{"TxnId", "Terms", "RefNumber", "TxnDate", "Vendor"},
                                payeeAddress(""),
                                {"Amount", "Open Amount", "Memo", "AP Account", "Due Date"}});
  LayoutTable t;
  t.exportType = exportType;
  t.twoModes = true;
  t.base = {suppressed(header),
            linesTaxCode(join({header,
                               expenseLine("TxnExpLine"),
                               {"TxnExpLine Sales Tax Code"},
                               itemLine(),
                               {"TxnItemLine Sales Tax Code"}})),
            linesNoTaxCode(join({header, expenseLine("TxnExpLine"), itemLine()}))};
  // The four inventory columns are line-only; the currency pair follows them in both modes.
  t.optional = inventoryColumns(&LayoutContext::serialLotNumbers);
  t.optional.push_back(currencyPair());
  t.panel = transactionPanel();
  // No statement numbers are set, because errors in this block are reported at the statement that
  // calls `lstTxnTooLarge`.
  t.inTooLarge = true;
  return t;
}

LayoutTable purchaseOrder() {
  // 35 header captions: five fields, the vendor address, the ship-to entity with its eight-part
  // address, and thirteen more. The line layout appends the 19 line captions, for 54.
  const Captions header =
      join({{"TxnId", "Terms", "RefNumber", "TxnDate", "Vendor"},
            payeeAddress("Vendor "),
            {"Ship To Entity"},
            documentAddress("Ship To"),
            {"Class", "Due Date", "Expected Date", "FOB", "Is Fully Received", "Is Manually Closed", "Is To Be Printed",
             "Memo", "Ship Method", "Total Amount", "Vendor Message", "Other1", "Other2"}});
  const Captions line{"TxnLine Amount",
                      "TxnLine Billable Status",
                      "TxnLine Class",
                      "TxnLine Cost",
                      "TxnLine Cost Is Percent",
                      "TxnLine Customer",
                      "TxnLine Description",
                      "TxnLine Invoiced",
                      "TxnLine Is Manually Closed",
                      "TxnLine Is Taxable",
                      "TxnLine Item",
                      "TxnLine Markup",
                      "TxnLine Markup Is Percent",
                      "TxnLine Other1",
                      "TxnLine Other2",
                      "TxnLine Quantity",
                      "TxnLine Received Quantity",
                      "TxnLine Sales Tax Code",
                      "TxnLine Service Date"};
  LayoutTable t;
  t.exportType = "Purchase Order";
  t.twoModes = true;
  t.base = {suppressed(header), lines(join({header, line}))};
  // Appended in this order: the part number (line mode, version 7.0 or more), the four inventory
  // columns, the custom fields, the currency pair, and "Template Name" when the template switch is
  // set.
  t.optional = {column("TxnLine Manuf Part Number", {lineOnly(), versionAtLeast(7.0f)})};
  // Serial and lot numbers on purchases have a flag of their own.
  for (auto& c : inventoryColumns(&LayoutContext::serialLotNumbersPO)) t.optional.push_back(c);
  // Suppressed rows carry only "Vendor" custom fields; line rows add those owned by "Item".
  t.optional.push_back(customFieldColumns({"Vendor"}, {"Vendor", "Item"}));
  t.optional.push_back(currencyPair());
  t.optional.push_back(column("Template Name", {flag(&LayoutContext::showTemplate)}));
  t.panel = transactionPanel();
  t.firstLine = 1721;
  t.lastLine = 1831;
  return t;
}

// Item receipts and vendor credits follow the bill without its edition
// variants; the vendor credit has the two amounts of the bill.
LayoutTable receiptOrCredit(const std::string& exportType, const Captions& amounts, int firstLine, int lastLine) {
  // Item Receipt passes no amounts, giving 14 header and 28 line captions; Vendor Credit's
  // "Amount" and "Open Amount" make them 16 and 30.
  const Captions header =
      join({{"TxnId", "RefNumber", "TxnDate", "Vendor"}, payeeAddress(""), amounts, {"Memo", "AP Account"}});
  LayoutTable t;
  t.exportType = exportType;
  t.twoModes = true;
  // Unlike the bill, one line layout serves every edition, so these types never get sales-tax-code
  // columns.
  t.base = {suppressed(header), lines(join({header, expenseLine("TxnExpLine"), itemLine()}))};
  t.optional = inventoryColumns(&LayoutContext::serialLotNumbers);
  t.optional.push_back(currencyPair());
  t.panel = transactionPanel();
  t.firstLine = firstLine;
  t.lastLine = lastLine;
  return t;
}

LayoutTable billPayment() {
  const Captions payment{"TxnID",   "AP Account", "Bank Account",   "Credit Card Account", "RefNumber",
                         "TxnDate", "Payee",      "Payment Method", "Payment Amount",      "Memo"};
  LayoutTable t;
  t.exportType = "Bill Payment";
  t.twoModes = true;
  // The ten payment captions alone make the suppressed layout; the line layout appends six
  // applied-bill captions for 16. Only the currency pair is optional.
  t.base = {suppressed(payment), lines(join({payment,
                                             {"Bill TxnDate", "Applied to Bill Ref Number", "Amount",
                                              "Balance Remaining", "Discount Account", "Discount Amount"}}))};
  t.optional = {currencyPair()};
  t.panel = transactionPanel();
  t.firstLine = 1202;
  t.lastLine = 1231;
  return t;
}

}  // namespace

std::vector<LayoutTable> purchaseLayouts() {
  // Both bill texts get identical tables from one builder, and each is laid out in
  // `lstTxnTooLarge`.
  return {bill("Bill"),
          bill("Quendle Bill"),
          purchaseOrder(),
          receiptOrCredit("Item Receipt", {}, 1543, 1600),
          receiptOrCredit("Vendor Credit", {"Amount", "Open Amount"}, 1482, 1541),
          billPayment()};
}

}  // namespace vxe::layout_parts
