// Vendor credits: the credit's cells and amounts with its vendor's address
// (found once per vendor; a vendor the company no longer holds leaves the
// address empty and the run goes on), its lines side by side.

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

// Builds one VendorCredit record whose header cells are the same for every test, so rows compare
// against kCreditCells. The txnId names the credit and forms its ref number: "C1" gives "VC-C1".
// The caller supplies the lines and, optionally, the vendor. The amounts lose their trailing zeros
// in the grid ("-45.50" becomes "-45.5"), and the date 2024-02-12 shows as "2/12/2024".
std::string credit(const std::string& txnId, const std::string& lines, const std::string& vendor = "Harbor Supply") {
  return test::vendorTxn("VendorCredit", txnId,
                         ref("APAccountRef", "Accounts Payable") + el("TxnDate", "2024-02-12") +
                             el("CreditAmount", "-45.50") + ref("CurrencyRef", "Euro") + el("ExchangeRate", "1.1") +
                             el("RefNumber", "VC-" + txnId) + el("Memo", "Returned") + lines + el("OpenAmount", "12.5"),
                         vendor);
}

// A retrieval fixture for the "Vendor Credit" export, over a purchase company whose VendorCredit
// section holds the given credit records.
struct CreditRun : test::RetrievalFixture {
  explicit CreditRun(const std::string& credits)
      : RetrievalFixture("Vendor Credit", test::purchaseCompany("VendorCredit", credits)) {}
};

// The sixteen cells every row of credit C1 starts with, in grid order: id, ref, date, vendor, then
// the eight address cells the run finds for Harbor Supply, then the credit amount, open amount,
// memo and AP account.
const V kCreditCells{"C1",
                     "VC-C1",
                     "2/12/2024",
                     "Harbor Supply",
                     "Harbor Supply Ltd",
                     "Dock 4",
                     "Pier Road",
                     "Unit 9",
                     "Halifax",
                     "NS",
                     "B3H 1A1",
                     "Canada",
                     "-45.5",
                     "12.5",
                     "Returned",
                     "Accounts Payable"};

// `a` is taken by value, so the appended copy is returned and neither argument changes.
V join(V a, const V& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(VendorCreditRows, BothModesCarryTheCreditsAmountsAndTheVendorsAddress) {
  const std::string credits = credit(
      "C1", expenseLine("E1", "Fuel", "-5.00", el("Memo", "Refund")) + expenseLine("E2", "Freight", "-1.00") +
                expenseLine("E3", "Fuel", "-2.00") +
                itemLine("I1", "Widget", el("Quantity", "-1") + el("UnitOfMeasure", "Box") + el("Amount", "-37.50")));
  // These come last on every row because multiCurrency is switched on below.
  const V currency{"Euro", "1.1"};
  // Header mode gives one row per credit. Line mode gives one row per line position: expense lines
  // E1..E3 fill three rows, and the single item line I1 sits beside E1 on the first row. The item
  // cells of rows two and three stay empty.
  const struct {
    bool header;
    test::Table rows;
  } cases[] = {
      {true, {join(kCreditCells, currency)}},
      {false,
       {join(join(kCreditCells,
                  {"Fuel", "-5", "Refund", "", "", "", "Widget", "", "-1", "0", "-37.5", "", "", "", "Box"}),
             currency),
        join(join(kCreditCells, {"Freight", "-1", "", "", "", "", "", "", "", "", "", "", "", "", ""}), currency),
        join(join(kCreditCells, {"Fuel", "-2", "", "", "", "", "", "", "", "", "", "", "", "", ""}), currency)}},
  };
  // Each case builds a fresh fixture, so header mode set in one case cannot leak into the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.header ? "header mode" : "line mode");
    CreditRun x(credits);
    // Both switches are on, so the currency pair and the item line's unit "Box" get columns.
    x.layout.multiCurrency = x.layout.unitsOfMeasure = true;
    if (c.header) x.headerMode();

    x.run();

    // ASSERT rather than EXPECT, so a case that raised a dialog stops before its rows are
    // compared.
    ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
    EXPECT_EQ(x.rows(), c.rows);
  }
}

TEST(VendorCreditRows, AVendorTheCompanyNoLongerHoldsLeavesTheAddressEmptyAndTheRunGoesOn) {
  // C1 and C3 name a vendor the company does not hold. C2 has two expense lines, so the rows run
  // C1, C2, C2, C3.
  CreditRun x(credit("C1", expenseLine("E1", "Fuel", "-5.00"), "Gone Vendor") +
              credit("C2", expenseLine("E1", "Fuel", "-5.00") + expenseLine("E2", "Fuel", "-5.00")) +
              credit("C3", expenseLine("E1", "Fuel", "-5.00"), "Gone Vendor"));

  x.run();

  EXPECT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
  EXPECT_EQ(x.column("TxnId"), (V{"C1", "C2", "C2", "C3"}));
  EXPECT_EQ(x.column("Address Line 1"), (V{"", "Harbor Supply Ltd", "Harbor Supply Ltd", ""}));
  EXPECT_EQ(x.column("Address Country"), (V{"", "Canada", "Canada", ""}));
  // Each vendor is looked up once, not once per row or per credit.
  const std::string requests = x.requests();
  // Counts every start of a VendorQueryRq by searching again from one past each hit. Gone Vendor
  // appears on two credits and Harbor Supply on two rows, yet the count is two.
  std::size_t vendorQueries = 0;
  for (std::size_t at = requests.find("<VendorQueryRq"); at != std::string::npos;
       at = requests.find("<VendorQueryRq", at + 1))
    ++vendorQueries;
  EXPECT_EQ(vendorQueries, 2u) << requests;
}

// C1 has no lines and gives no row in the default line mode. C2's single item line with no extra
// fields still gives one.
TEST(VendorCreditRows, ACreditWithoutLinesGivesNoLineRow) {
  CreditRun x(credit("C1", "") + credit("C2", itemLine("I1", "Widget", "")));
  x.run();
  EXPECT_EQ(x.column("TxnId"), (V{"C2"}));
}

// A group line with its component beside an expense line. Every column holds a single value, so
// the expense line and the group share one row. The group's own description, quantity 1 and amount
// 40 appear, and the component G2 gives no row of its own.
INSTANTIATE_TEST_SUITE_P(
    VendorCredit, PurchaseGroupLines,
    ::testing::Values(test::GroupLineCase{
        .name = "a group line beside an expense line",
        .exportType = "Vendor Credit",
        .company = test::purchaseCompany(
            "VendorCredit",
            credit("C1", expenseLine("E1", "Fuel", "5.50") +
                             test::itemGroupLine("G1", el("Desc", "A kit") + el("Quantity", "1"), "40.00",
                                                 itemLine("G2", "Widget", el("Amount", "40.00"))))),
        .columns = {{"TxnExpLine Amount", {"5.5"}},
                    {"TxnItemLine Item", {"Kit"}},
                    {"TxnItemLine Description", {"A kit"}},
                    {"TxnItemLine Quantity", {"1"}},
                    {"TxnItemLine Amount", {"40"}}}}),
    test::caseName<test::GroupLineCase>);

}  // namespace
}  // namespace vxe
