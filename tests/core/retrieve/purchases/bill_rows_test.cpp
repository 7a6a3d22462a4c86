// Bills: the bill's cells with its vendor's address, then its expense and
// item lines side by side; the tax-code editions' sales tax codes and
// vendor-table currency; the paid status in every search mode.

#include <gtest/gtest.h>

#include "../RetrievalSuites.h"
#include "PurchaseCompany.h"

namespace vxe {
namespace {

using test::bill;
using test::el;
using test::expenseLine;
using test::GroupLineCase;
using test::itemLine;
using test::PurchaseGroupLines;
using test::ref;
using V = std::vector<std::string>;

// Each BillRun runs the "Bill" export against a purchase company whose bill section is the XML
// passed in, so a test varies only the bills and the settings it changes before run().
struct BillRun : test::RetrievalFixture {
  explicit BillRun(const std::string& bills) : RetrievalFixture("Bill", test::purchaseCompany("Bill", bills)) {}
};

// These are the 18 header cells of bill B-1 as test::bill builds it, in caption order. Every line
// row of B-1 starts with them, so a header cell repeats on each line row. Amounts print without
// trailing zeros.
const V kBillCells{"B-1",
                   "Net 30",
                   "1001",
                   "2/8/2024",
                   "Harbor Supply",
                   "Harbor Supply Ltd",
                   "Dock 4",
                   "Pier Road",
                   "Unit 9",
                   "Halifax",
                   "NS",
                   "B3H 1A1",
                   "Canada",
                   "1250.5",
                   "250.5",
                   "February stock",
                   "Accounts Payable",
                   "3/9/2024"};

// The first vector is taken by value, so the shared kBillCells stays unchanged; b is appended to
// the copy, which builds an expected row as header cells followed by line or tail cells.
V join(V a, const V& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Lines pair by index, so two expense lines and one item line give two rows. The longer list
// decides the count, and the second row's item cells are empty. The three billable statuses are
// Billable, NotBillable and HasBeenBilled.
const std::string kTwoExpensesOneItem = bill(
    "B-1", "1001",
    expenseLine("E1", "Fuel", "100.00",
                el("Memo", "Diesel") + ref("CustomerRef", "Acme") + ref("ClassRef", "Ops") +
                    ref("SalesTaxCodeRef", "S") + el("BillableStatus", "Billable")) +
        expenseLine("E2", "Freight", "50.25", el("BillableStatus", "NotBillable")) +
        itemLine("I1", "Widget",
                 el("Desc", "Widget, blue") + el("Quantity", "4") + el("UnitOfMeasure", "Box") + el("Cost", "12.5") +
                     el("Amount", "50.00") + ref("CustomerRef", "Beta") + ref("ClassRef", "Retail") +
                     ref("SalesTaxCodeRef", "E") + el("BillableStatus", "HasBeenBilled")));

// Expected rows show Billable as "0", NotBillable as "1" and HasBeenBilled as "2". The sales tax
// codes S and E and the unit Box have no column here, because neither the edition nor the layout
// switches them on. That gives 32 captions: 18 header cells plus 14 line cells.
TEST(BillRows, LineRowsPairTheExpenseAndItemLinesUnderTheVendorsAddress) {
  BillRun x(kTwoExpensesOneItem);

  x.run();

  // Any message box means the retrieval reported an error, so its text is printed to show which
  // one.
  ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
  ASSERT_EQ(x.captions().size(), 32u);
  EXPECT_EQ(x.rows(), (test::Table{
                          join(kBillCells, {"Fuel", "100", "Diesel", "Acme", "0", "Ops", "Widget", "Widget, blue", "4",
                                            "12.5", "50", "Beta", "2", "Retail"}),
                          join(kBillCells, {"Freight", "50.25", "", "", "1", "", "", "", "", "", "", "", "", ""}),
                      }));
}

// In header mode with multiCurrency, B-1's row is its 18 cells plus two. Those two are "" and "0"
// here because this bill carries no currency or exchange rate. B-2 has an empty line list and the
// vendor Lakeside Tools.
TEST(BillRows, HeaderModeGivesOneRowPerBillWithItsCurrencyLast) {
  BillRun x(bill("B-1", "1001", expenseLine("E1", "Fuel", "1.00")) + bill("B-2", "1002", "", "Lakeside Tools"));
  x.layout.multiCurrency = true;
  x.headerMode();

  x.run();

  ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
  const test::Table rows = x.rows();
  ASSERT_EQ(rows.size(), 2u) << "a bill without lines still gives its header row";
  EXPECT_EQ(rows[0], join(kBillCells, {"", "0"}));
  EXPECT_EQ(rows[1][4], "Lakeside Tools");
  // Cells 5 to 12 are the vendor's address block. B-2 shows Lakeside Tools' address rather than
  // Harbor Supply's, so the address follows each bill's own vendor.
  EXPECT_EQ(V(rows[1].begin() + 5, rows[1].begin() + 13),
            (V{"Lakeside Tools", "12 Shore Dr", "", "", "Duluth", "MN", "55802", ""}));
}

// In line mode a bill with no lines yields no row at all, unlike header mode above, so only B-2
// reaches the sheet.
TEST(BillRows, ABillWithoutLinesGivesNoLineRow) {
  BillRun x(bill("B-1", "1001", "") + bill("B-2", "1002", expenseLine("E1", "Fuel", "1.00")));
  x.run();
  EXPECT_EQ(x.column("TxnId"), (V{"B-2"}));
}

// B-1 has one expense line and two item lines, giving two rows; B-2 gives one row. Its vendor,
// Gone Vendor, is not in the vendor table and it names no currency. On the US edition the currency
// is the bill's own Euro. The UK edition and a non-US country on a numeric version both take
// Harbor Supply's currency from the vendor table instead, and add two sales-tax-code columns (37
// captions instead of 35). B-2 stays empty in every case.
TEST(BillRows, TheCurrencyIsTheBillsOwnOrTheVendorTablesOnTheTaxCodeEditions) {
  const std::string bills =
      bill("B-1", "1001",
           ref("CurrencyRef", "Euro") + el("ExchangeRate", "1.25") + expenseLine("E1", "Fuel", "1.00") +
               itemLine("I1", "Widget", el("UnitOfMeasure", "Box") + ref("SalesTaxCodeRef", "E")) +
               itemLine("I2", "Widget", el("UnitOfMeasure", "Each"))) +
      bill("B-2", "1002", expenseLine("E1", "Fuel", "1.00"), "Gone Vendor");
  const struct {
    const char* name;
    std::string version, country;
    bool salesTaxCodeColumns;
    V currency;  // of the three rows
  } cases[] = {
      {"US", "13.0", "US", false, {"Euro", "Euro", ""}},
      {"UK", "UK3.0", "UK", true, {"Canadian Dollar", "Canadian Dollar", ""}},
      {"a non-US company on a numeric version", "13.0", "CA", true, {"Canadian Dollar", "Canadian Dollar", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BillRun x(bills);
    x.qbxmlVersion = c.version;
    x.country = c.country;
    x.layout.multiCurrency = x.layout.unitsOfMeasure = true;
    // This adds Harbor Supply to the vendor table with Canadian Dollar in its second cell, the
    // value the tax-code editions are expected to show.
    x.lookups.gVendorTable.AddRow({"Harbor Supply", "Canadian Dollar", ""});

    x.run();

    ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
    EXPECT_EQ(x.captions().size(), c.salesTaxCodeColumns ? 37u : 35u);
    EXPECT_EQ(x.column("Currency"), c.currency);
    // The exchange rate always comes from the bill in every case: 1.25 on both B-1 rows, and "0"
    // for B-2, which has none.
    EXPECT_EQ(x.column("Exchange Rate"), (V{"1.25", "1.25", "0"}));
    EXPECT_EQ(x.column("Unit of Measure"), (V{"Box", "Each", ""}));
    if (c.salesTaxCodeColumns) {
      EXPECT_EQ(x.column("TxnItemLine Sales Tax Code"), (V{"E", "", ""}));
      // The expense line names no sales tax code, so its column is empty even where the column
      // exists.
      EXPECT_EQ(x.column("TxnExpLine Sales Tax Code"), (V{"", "", ""}));
    }
  }
}

// With account numbers in use, an account cell shows the number from gAccountTable. Freight's
// number is empty, so its cell keeps the name. The AP account is a header cell, so "20000" repeats
// on both line rows.
TEST(BillRows, AccountCellsShowTheAccountNumberWhereTheAccountHasOne) {
  BillRun x(kTwoExpensesOneItem);
  x.host.usesAccountNumbers = true;
  x.lookups.gAccountTable.AddRow({"Accounts Payable", "20000"});
  x.lookups.gAccountTable.AddRow({"Fuel", "6100"});
  x.lookups.gAccountTable.AddRow({"Freight", ""});

  x.run();

  EXPECT_EQ(x.column("AP Account"), (V{"20000", "20000"}));
  EXPECT_EQ(x.column("TxnExpLine Account"), (V{"6100", "Freight"}));
}

// This checks 3 paid-status choices in each of search modes 0, 1 and 2, nine runs in all. Each
// request must still be a BillQueryRq. Paid must become PaidOnly, Unpaid must become NotPaidOnly,
// and All must add no PaidStatus element.
TEST(BillRows, ThePaidStatusReachesTheQueryOfEverySearchMode) {
  const struct {
    const char* entry;
    const char* inRequest;  // "" for no paid-status filter (all bills)
  } statuses[] = {
      {"Paid", "<PaidStatus>PaidOnly</PaidStatus>"}, {"Unpaid", "<PaidStatus>NotPaidOnly</PaidStatus>"}, {"All", ""}};
  for (const auto& status : statuses) {
    for (const int mode : {0, 1, 2}) {
      SCOPED_TRACE(std::string(status.entry) + ", search mode " + std::to_string(mode));
      BillRun x(bill("B-1", "1001", expenseLine("E1", "Fuel", "1.00")));
      x.optFilter.select(mode);
      // The last-date label gets a stored time so that the mode reading it has one to use.
      x.lblLastDate.setCaption("1/1/2024 8:30:00 AM");
      x.choosePaidStatus(status.entry);

      x.run();

      const std::string requests = x.requests();
      ASSERT_NE(requests.find("<BillQueryRq"), std::string::npos) << requests;
      // A non-empty inRequest means a filter is expected. The All entry has an empty string and
      // checks only that no PaidStatus element is present.
      if (*status.inRequest)
        EXPECT_NE(requests.find(status.inRequest), std::string::npos) << requests;
      else
        EXPECT_EQ(requests.find("<PaidStatus>"), std::string::npos) << requests;
    }
  }
}

TEST(BillRows, ABillOfFortyThousandLinesExportsEveryLine) {
  std::string lines;
  for (int j = 1; j <= 40000; ++j) lines += expenseLine(std::to_string(j), "Fuel", std::to_string(j) + ".00");
  BillRun x(bill("B-1", "1001", lines + itemLine("I1", "Widget", el("Amount", "7.00"))));

  x.run();

  ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
  const V amounts = x.column("TxnExpLine Amount");
  ASSERT_EQ(amounts.size(), 40000u);
  EXPECT_EQ(amounts.back(), "40000");
  EXPECT_EQ(x.cell(0, "TxnItemLine Amount"), "7");
  EXPECT_EQ(x.cell(39999, "TxnItemLine Amount"), "");
}

// For both the numeric edition and the UK edition, the unparsable amount on B-2 must end the run
// in a single error box titled with GetBills. The row already written for B-1 stays.
TEST(BillRows, BothRoutinesReportUnderTheBillTitle) {
  for (const char* version : {"13.0", "UK3.0"}) {
    SCOPED_TRACE(version);
    BillRun x(bill("B-1", "1001", expenseLine("E1", "Fuel", "1.00")) +
              bill("B-2", "1002", expenseLine("E1", "Fuel", "not a number")));
    x.qbxmlVersion = version;

    x.run();

    EXPECT_EQ(x.boxTitles(), (V{"Error in frmMain: Function GetBills"}));
    EXPECT_EQ(x.column("TxnId"), (V{"B-1"})) << "the rows before the error stay";
  }
}

// A group line beside an expense line: the group's name, description,
// quantity, unit and total on its row, its components not listed.
const std::string kGroupLineBill =
    bill("B-1", "1001",
         expenseLine("E1", "Fuel", "100.00") +
             itemLine("I1", "Widget",
                      el("Desc", "Blue") + el("Quantity", "4") + el("Cost", "12.5") + el("Amount", "50.00")) +
             test::itemGroupLine("G1", el("Desc", "A kit") + el("Quantity", "2") + el("UnitOfMeasure", "Set"), "90.00",
                                 itemLine("G2", "Labor", el("Quantity", "4") + el("Amount", "40.00")) +
                                     itemLine("G3", "Widget", el("Quantity", "6") + el("Amount", "50.00"))));

// Each case exports kGroupLineBill as a Bill. Row 1 is expense E1 beside item I1, and row 2 is the
// group Kit on its own, with an empty expense amount. The group shows its own description,
// quantity 2, unit Set and total 90. Cost is "0" because the group has none, and components G2 and
// G3 add no rows. Both instantiations expect the same columns whatever showGroup they carry.
GroupLineCase groupLineBill(const std::string& name, const std::string& version, bool showGroup) {
  return GroupLineCase{.name = name,
                       .exportType = "Bill",
                       .company = test::purchaseCompany("Bill", kGroupLineBill),
                       .setUp =
                           [version](test::RetrievalFixture& x) {
                             // The lambda captures version by value because setUp runs later, when
                             // the suite builds its fixture, after this function has returned.
                             x.qbxmlVersion = version;
                             x.layout.unitsOfMeasure = true;
                           },
                       .showGroup = showGroup,
                       .columns = {{"TxnExpLine Amount", {"100", ""}},
                                   {"TxnItemLine Item", {"Widget", "Kit"}},
                                   {"TxnItemLine Description", {"Blue", "A kit"}},
                                   {"TxnItemLine Quantity", {"4", "2"}},
                                   {"TxnItemLine Cost", {"12.5", "0"}},
                                   {"TxnItemLine Amount", {"50", "90"}},
                                   {"Unit of Measure", {"", "Set"}}}};
}

// Two cases run: a US bill on 13.0 and a UK3.0 bill. Each test name comes from test::caseName.
INSTANTIATE_TEST_SUITE_P(Bill, PurchaseGroupLines,
                         ::testing::Values(groupLineBill("a US bill with group lines shown", "13.0", true),
                                           groupLineBill("a tax code edition bill", "UK3.0", false)),
                         test::caseName<GroupLineCase>);

}  // namespace
}  // namespace vxe
