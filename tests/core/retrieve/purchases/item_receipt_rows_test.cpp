// Item receipts: the receipt's cells with its vendor's address, its lines
// side by side, and the currency of the vendor table only in header mode.

#include <gtest/gtest.h>

#include "../RetrievalSuites.h"
#include "PurchaseCompany.h"

namespace vxe {
namespace {

using test::el;
using test::expenseLine;
using test::itemLine;
using test::PurchaseGroupLines;
using test::ref;
using V = std::vector<std::string>;

// Every receipt carries the same header fields, including currency Euro and rate 1.1. Only the
// TxnID, the derived RefNumber "R-"+txnId, the lines and the vendor differ; the vendor defaults to
// Harbor Supply.
std::string receipt(const std::string& txnId, const std::string& lines, const std::string& vendor = "Harbor Supply") {
  return test::vendorTxn("ItemReceipt", txnId,
                         ref("APAccountRef", "Accounts Payable") + el("TxnDate", "2024-02-10") +
                             el("TotalAmount", "80.00") + ref("CurrencyRef", "Euro") + el("ExchangeRate", "1.1") +
                             el("RefNumber", "R-" + txnId) + el("Memo", "Dock delivery") + lines,
                         vendor);
}

// The constructor adds Harbor Supply with Canadian Dollar to the vendor table, so every receipt
// test has a table currency that differs from the receipts' own Euro.
struct ReceiptRun : test::RetrievalFixture {
  explicit ReceiptRun(const std::string& receipts)
      : RetrievalFixture("Item Receipt", test::purchaseCompany("ItemReceipt", receipts)) {
    lookups.gVendorTable.AddRow({"Harbor Supply", "Canadian Dollar", ""});
  }
};

// These are the 14 header cells of IR-1. The date 2024-02-10 prints as 2/10/2024. The total amount
// and currency have no cell here; currency and rate come at the row's end.
const V kReceiptCells{"IR-1",    "R-IR-1",    "2/10/2024",     "Harbor Supply",   "Harbor Supply Ltd",
                      "Dock 4",  "Pier Road", "Unit 9",        "Halifax",         "NS",
                      "B3H 1A1", "Canada",    "Dock delivery", "Accounts Payable"};

// Same as the bill file: a copy of a with b appended, used to build expected rows.
V join(V a, const V& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Two expense lines against three item lines give three rows, because the item list is longer. The
// third row's expense cells are empty. Only I3 carries a serial number.
const std::string kTwoExpensesThreeItems =
    receipt("IR-1", expenseLine("E1", "Freight", "20.00", el("Memo", "Crating") + el("BillableStatus", "NotBillable")) +
                        expenseLine("E2", "Fuel", "5.00") +
                        itemLine("I1", "Widget",
                                 el("Desc", "Blue") + el("Quantity", "2") + el("Cost", "10") + el("Amount", "20.00") +
                                     ref("CustomerRef", "Acme") + ref("ClassRef", "Retail") +
                                     el("BillableStatus", "Billable")) +
                        itemLine("I2", "Labor", el("Amount", "30.00")) +
                        itemLine("I3", "Widget", el("SerialNumber", "SN-9") + el("Amount", "5.00")));

// After the 14 receipt cells come 6 expense cells and 9 item cells, with the serial number last,
// then currency and rate. NotBillable prints "1" and Billable prints "0". A missing billable
// status prints "", while a missing item quantity or cost prints "0".
TEST(ItemReceiptRows, LineRowsCarryBothLinesSideBySideAndTheLongerListDecides) {
  ReceiptRun x(kTwoExpensesThreeItems);
  x.layout.multiCurrency = x.layout.serialLotNumbers = true;

  x.run();

  ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
  EXPECT_EQ(
      x.rows(),
      (test::Table{
          join(kReceiptCells, {"Freight", "20", "Crating", "", "1", "", "Widget", "Blue", "2", "10", "20", "Acme", "0",
                               "Retail", "", "Euro", "1.1"}),
          join(kReceiptCells,
               {"Fuel", "5", "", "", "", "", "Labor", "", "0", "0", "30", "", "", "", "", "Euro", "1.1"}),
          join(kReceiptCells, {"", "", "", "", "", "", "Widget", "", "0", "0", "5", "", "", "", "SN-9", "Euro", "1.1"}),
      }));
}

TEST(ItemReceiptRows, TheVendorTablesCurrencyStandsOnlyInHeaderRowsOfTableCurrencyEditions) {
  const struct {
    const char* version;
    bool header;
    V currency;
  } cases[] = {
      {"AU3.0", true, {"Canadian Dollar", ""}},
      {"AU3.0", false, {"Euro", "Euro"}},
      {"13.0", true, {"Euro", "Euro"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.version) + (c.header ? " header mode" : " line mode"));
    ReceiptRun x(receipt("IR-1", expenseLine("E1", "Fuel", "5.00")) +
                 receipt("IR-2", expenseLine("E1", "Fuel", "5.00"), "Lakeside Tools"));
    x.qbxmlVersion = c.version;
    x.layout.multiCurrency = true;
    if (c.header) x.headerMode();

    x.run();

    ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
    EXPECT_EQ(x.column("Currency"), c.currency);
    EXPECT_EQ(x.column("Exchange Rate"), (V{"1.1", "1.1"}));
    if (c.header) {
      // A header row is the 14 receipt cells followed by just currency and rate, with no line
      // cells.
      EXPECT_EQ(x.rows()[0], join(kReceiptCells, {c.currency[0], "1.1"}));
    }
  }
}

// Choosing Paid puts no PaidStatus element into the item receipt request, and the receipt is still
// retrieved.
TEST(ItemReceiptRows, ThePaidStatusIsNeverAskedFor) {
  ReceiptRun x(receipt("IR-1", expenseLine("E1", "Fuel", "5.00")));
  x.choosePaidStatus("Paid");
  x.run();
  EXPECT_EQ(x.requests().find("<PaidStatus>"), std::string::npos);
  EXPECT_EQ(x.column("TxnId"), (V{"IR-1"}));
}

// This case leaves setUp and showGroup at their GroupLineCase defaults. The item line gives row 1
// with no description and quantity "0". The group gives row 2 with its own description, quantity 3
// and total 60. Component G2 adds no row.
INSTANTIATE_TEST_SUITE_P(
    ItemReceipt, PurchaseGroupLines,
    ::testing::Values(test::GroupLineCase{
        .name = "a group line after an item line",
        .exportType = "Item Receipt",
        .company = test::purchaseCompany(
            "ItemReceipt",
            receipt("IR-1", itemLine("I1", "Widget", el("Amount", "20.00")) +
                                test::itemGroupLine("G1", el("Desc", "A kit") + el("Quantity", "3"), "60.00",
                                                    itemLine("G2", "Labor", el("Amount", "60.00"))))),
        .columns = {{"TxnItemLine Item", {"Widget", "Kit"}},
                    {"TxnItemLine Description", {"", "A kit"}},
                    {"TxnItemLine Quantity", {"0", "3"}},
                    {"TxnItemLine Amount", {"20", "60"}}}}),
    test::caseName<test::GroupLineCase>);

}  // namespace
}  // namespace vxe
