// The check family -- checks in the US and the tax-code editions, credit
// card charges and credits: header rows, line rows with expense line j and
// item line j side by side, the item line's optional cells, the tax code
// cells, the currency of each member and edition, and the error reports.

#include <gtest/gtest.h>

#include "../RetrievalSuites.h"
#include "BankingRecords.h"

namespace vxe {
namespace {

using test::el;
using test::PurchaseGroupLines;
using test::ref;
using test::RetrievalErrors;
using test::Table;
using V = std::vector<std::string>;

// A check, charge or credit (`element` "CheckRet", ...) paid to `payee`.
std::string familyTxn(const std::string& element, const std::string& txnId, const std::string& body,
                      const std::string& payee = "Acme Marine") {
  // Only "CheckRet" counts as a check and draws on "Checking"; a charge or a credit always draws
  // on "Visa". Every record of the family is dated 2024-01-12 for 410.00.
  const bool check = element == "CheckRet";
  const std::string account = ref("AccountRef", check ? "Checking" : "Visa");
  // Checks carry the reference number before the date, charges and credits after the amount.
  const std::string head =
      check ? account + ref("PayeeEntityRef", payee) + el("RefNumber", "R-" + txnId) + el("TxnDate", "2024-01-12") +
                  el("Amount", "410.00")
            : account + ref("PayeeEntityRef", payee) + el("TxnDate", "2024-01-12") + el("Amount", "410.00");
  const std::string tail = check ? "" : el("RefNumber", "R-" + txnId);
  // Each record gets the same fixed creation and modification times and EditSequence "1". `body`
  // (memo, address, lines) follows the reference number in every member.
  return "<" + element + ">" + el("TxnID", txnId) + el("TimeCreated", "2024-01-12T10:00:00-05:00") +
         el("TimeModified", "2024-01-12T10:00:00-05:00") + el("EditSequence", "1") + head + tail + body + "</" +
         element + ">\n";
}

// Every expense line carries TxnLineID "E", so line IDs repeat within a transaction. `more` lands
// after the amount, where memo, class, customer and billable status go.
std::string expenseLine(const std::string& account, const std::string& amount, const std::string& more = "") {
  return "<ExpenseLineRet>" + el("TxnLineID", "E") + ref("AccountRef", account) + el("Amount", amount) + more +
         "</ExpenseLineRet>";
}
// `inventory` goes between the item and the description, `more` after the amount.
std::string itemLine(const std::string& item, const std::string& amount, const std::string& more = "",
                     const std::string& inventory = "") {
  // Quantity 2 and cost 12.50 are fixed whatever `amount` says. Rope at 2.00 is not 2 × 12.50, so
  // the rows show the amount as given and do not derive it from quantity and cost.
  return "<ItemLineRet>" + el("TxnLineID", "I") + ref("ItemRef", item) + inventory + el("Desc", item + ", each") +
         el("Quantity", "2") + el("Cost", "12.50") + el("Amount", amount) + more + "</ItemLineRet>";
}

// The address has two street lines and no third or fourth. The header cells between "88 Foundry
// Road" and "New Bedford" therefore stay empty.
const std::string kAddress = "<Address>" + el("Addr1", "Acme Marine") + el("Addr2", "88 Foundry Road") +
                             el("City", "New Bedford") + el("State", "MA") + el("PostalCode", "02740") +
                             el("Country", "US") + "</Address>";

// Builds a test company holding only the records of the kind the export type maps to, so one
// fixture serves checks, charges and credits.
struct FamilyRun : test::RetrievalFixture {
  FamilyRun(const std::string& exportType, const std::string& records)
      : RetrievalFixture(exportType, test::TestCompany().with(kindOf(exportType), records)) {}

  // Any export type other than the two credit card names falls through to "Check".
  static std::string kindOf(const std::string& exportType) {
    if (exportType == "Credit Card Charge") return "CreditCardCharge";
    if (exportType == "Credit Card Credit") return "CreditCardCredit";
    return "Check";
  }
  // For example, "Credit Card Charge" gives "CreditCardChargeRet", the element familyTxn must be
  // given.
  static std::string elementOf(const std::string& exportType) { return kindOf(exportType) + "Ret"; }
};

// Check 1 has two expense lines and one item line, so it gives 2 rows. Check 2 has one expense
// line and two item lines, also 2 rows. Check 3 has none, so 4 rows in all.
TEST(CheckRows, ExpenseAndItemLinesSideBySideWhicheverListIsLonger) {
  const std::string moreExpenses =
      el("Memo", "Rigging, December") + kAddress + el("IsToBePrinted", "true") +
      expenseLine("Office Supplies", "35.00",
                  el("Memo", "Paper") + ref("ClassRef", "Retail") + el("BillableStatus", "NotBillable")) +
      expenseLine("Freight", "75.00", ref("CustomerRef", "Harbor") + el("BillableStatus", "Billable")) +
      itemLine("Shackle", "25.00",
               ref("CustomerRef", "Harbor") + ref("ClassRef", "Marine") + el("BillableStatus", "HasBeenBilled"));
  const std::string moreItems =
      expenseLine("Office Supplies", "1.00") + itemLine("Rope", "2.00") + itemLine("Cleat", "3.00");
  FamilyRun x("Check", familyTxn("CheckRet", "1", moreExpenses) + familyTxn("CheckRet", "2", moreItems) +
                           familyTxn("CheckRet", "3", el("Memo", "no lines")));
  // With account numbers on, a mapped account shows its number. "Freight" has no row here and so
  // keeps its name.
  x.lookups.gAccountTable.AddRow({"Checking", "1000"});
  x.lookups.gAccountTable.AddRow({"Office Supplies", "6100"});
  x.host.usesAccountNumbers = true;

  // The run must reach its end before the rows are read.
  ASSERT_TRUE(x.run().completed);

  ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
  // 16 header cells, repeated on every line row. The date shows as 1/12/2024, the amount 410.00
  // shows as "410", and IsToBePrinted shows as "True".
  const V header{"1",           "1000", "R-1",   "1/12/2024", "Acme Marine", "Acme Marine", "88 Foundry Road",  "", "",
                 "New Bedford", "MA",   "02740", "US",        "410",         "True",        "Rigging, December"};
  // Eight blanks for a row whose line index has no item line.
  const V emptyItem(8, "");
  // A line row is the 16 header cells, then 6 expense cells, then 8 item cells, 30 in all.
  auto row = [](V cells, const V& expense, const V& item) {
    cells.insert(cells.end(), expense.begin(), expense.end());
    cells.insert(cells.end(), item.begin(), item.end());
    return cells;
  };
  const Table rows = x.rows();
  ASSERT_EQ(rows.size(), 4u) << "the check without lines gives no row";
  // Billable status becomes a number: NotBillable "1", Billable "0" (next row), HasBeenBilled "2".
  // Trailing zeros drop, so 35.00 shows as "35" and 12.50 as "12.5".
  EXPECT_EQ(rows[0], row(header, {"6100", "35", "Paper", "", "1", "Retail"},
                         {"Shackle", "Shackle, each", "2", "12.5", "25", "Harbor", "2", "Marine"}));
  // Index 1 of check 1 has an expense line but no item line, so its item cells are blank.
  EXPECT_EQ(rows[1], row(header, {"Freight", "75", "", "Harbor", "0", ""}, emptyItem));
  // The second check: its second item line stands beside empty expense cells.
  EXPECT_EQ(V(rows[3].begin() + 16, rows[3].end()),
            (V{"", "", "", "", "", "", "Cleat", "Cleat, each", "2", "12.5", "3", "", "", ""}));
  // Check 2's single expense line is also Office Supplies, hence "6100" again. The fourth row has
  // no expense line.
  EXPECT_EQ(x.column("TxnExpLine Account"), (V{"6100", "Freight", "6100", ""}));
  EXPECT_EQ(x.column("TxnItemLine Item"), (V{"Shackle", "", "Rope", "Cleat"}));
}

// Check has two expense lines and one item line. The site, bin and serial cells appear only on row
// 0, where the item line stands.
TEST(CheckRows, TheItemLinesOptionalCellsBelongToTheItemLine) {
  const std::string inventory =
      ref("InventorySiteRef", "Main") + ref("InventorySiteLocationRef", "Main:A1") + el("SerialNumber", "S-1");
  const std::string check = familyTxn("CheckRet", "1",
                                      expenseLine("Office Supplies", "1.00") + expenseLine("Freight", "2.00") +
                                          itemLine("Shackle", "3.00", "", inventory));
  const struct {
    const char* mode;
    V first, second;  // Unit of Measure, Inventory Site, Serial/Lot Number, Inventory Bin
  } cases[] = {
      {"SerialNumber", {"", "Main", "S-1", "Main:A1"}, {"", "", "", ""}},
      // A company tracking lot numbers shows the line's lot number, here none.
      {"LotNumber", {"", "Main", "", "Main:A1"}, {"", "", "", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    FamilyRun x("Check", check);
    // All four optional layouts add four cells after the 30, giving the 34 asserted below.
    x.layout.unitsOfMeasure = x.layout.inventorySites = x.layout.serialLotNumbers = x.layout.inventoryBins = true;
    // Under "LotNumber" the line's SerialNumber S-1 is not shown, and the serial/lot cell stays
    // blank.
    x.host.serialLot = c.mode;

    x.run();

    ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
    ASSERT_EQ(x.fg.Cols(), 34);
    const Table rows = x.rows();
    ASSERT_EQ(rows.size(), 2u);
    // Cells 30 to 33 hold the optional cells.
    EXPECT_EQ(V(rows[0].begin() + 30, rows[0].end()), c.first);
    EXPECT_EQ(V(rows[1].begin() + 30, rows[1].end()), c.second);
  }
}

// In header mode a check row has 16 cells ending in IsToBePrinted ("False" when absent). A charge
// or credit row has 15. Multicurrency appends currency and exchange rate.
TEST(CheckRows, SuppressedLinesGiveOneRowPerTransaction) {
  const struct {
    const char* exportType;
    bool multiCurrency;
    V row;
  } cases[] = {
      {"Check",
       false,
       {"1", "Checking", "R-1", "1/12/2024", "Acme Marine", "", "", "", "", "", "", "", "", "410", "False", ""}},
      {"Check",
       true,
       {"1", "Checking", "R-1", "1/12/2024", "Acme Marine", "", "", "", "", "", "", "", "", "410", "False", "", "Euro",
        "1.1"}},
      {"Credit Card Charge",
       false,
       {"1", "Visa", "R-1", "1/12/2024", "Acme Marine", "", "", "", "", "", "", "", "", "410", ""}},
      {"Credit Card Credit",
       true,
       {"1", "Visa", "R-1", "1/12/2024", "Acme Marine", "", "", "", "", "", "", "", "", "410", "", "Euro", "1.1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.exportType) + (c.multiCurrency ? ", multicurrency" : ""));
    // A transaction without lines still has its header row.
    FamilyRun x(c.exportType, familyTxn(FamilyRun::elementOf(c.exportType), "1",
                                        ref("CurrencyRef", "Euro") + el("ExchangeRate", "1.1")));
    x.layout.multiCurrency = c.multiCurrency;
    x.headerMode();

    x.run();

    ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
    EXPECT_EQ(x.rows(), (Table{c.row}));
    // Header mode must not ask the service for line items.
    EXPECT_EQ(x.requests().find("<IncludeLineItems>true</IncludeLineItems>"), std::string::npos) << x.requests();
  }
}

// One expense line against two item lines gives two rows. The second row's expense tax code is
// blank.
TEST(CheckRows, TaxCodeEditionsGiveEachLineItsTaxCode) {
  const std::string check = familyTxn("CheckRet", "1",
                                      expenseLine("Office Supplies", "1.00", ref("SalesTaxCodeRef", "S")) +
                                          itemLine("Rope", "2.00", ref("SalesTaxCodeRef", "Z")) +
                                          itemLine("Cleat", "3.00", ref("SalesTaxCodeRef", "E")));
  const struct {
    const char* exportType;
    const char* qbxmlVersion;
    const char* country;
    V expenseCodes, itemCodes;
  } cases[] = {
      {"Check", "UK3.0", "UK", {"S", ""}, {"Z", "E"}},
      {"Check", "CA3.0", "CA", {"S", ""}, {"Z", "E"}},
      {"Check", "AU3.0", "AU", {"S", ""}, {"Z", "E"}},
      // A tax-code edition by its country and interface version.
      {"Check", "13.0", "CA", {"S", ""}, {"Z", "E"}},
      {"Credit Card Charge", "UK3.0", "UK", {"S", ""}, {"Z", "E"}},
      {"Credit Card Credit", "13.0", "AU", {"S", ""}, {"Z", "E"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.exportType) + " " + c.qbxmlVersion + " " + c.country);
    // familyTxn always writes "CheckRet". The opening and closing tags are the first and last
    // occurrences, and 8 is the length of "CheckRet". The body contains no other occurrence.
    std::string records = check;
    const std::string element = FamilyRun::elementOf(c.exportType);
    records.replace(records.find("CheckRet"), 8, element);
    records.replace(records.rfind("CheckRet"), 8, element);
    FamilyRun x(c.exportType, records);
    // "13.0" with country CA or AU also counts as a tax-code edition, as does a version named for
    // an edition.
    x.qbxmlVersion = c.qbxmlVersion;
    x.country = c.country;
    // The credit card rows of these editions carry no inventory cells.
    x.layout.unitsOfMeasure = true;

    x.run();

    ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
    // The expense tax code caption is prefixed "TxnExpLine" for checks and "ExpLine" for charges
    // and credits. The item caption is shared.
    const std::string prefix = c.exportType == std::string("Check") ? "TxnExpLine" : "ExpLine";
    EXPECT_EQ(x.column(prefix + " Sales Tax Code"), c.expenseCodes);
    EXPECT_EQ(x.column("TxnItemLine Sales Tax Code"), c.itemCodes);
    // With units of measure requested, only the check has the column, and as its last caption. A
    // charge or credit ends at the item tax code.
    EXPECT_EQ(x.hasColumn("Unit of Measure"), c.exportType == std::string("Check"));
    EXPECT_EQ(x.captions().back(),
              c.exportType == std::string("Check") ? "Unit of Measure" : "TxnItemLine Sales Tax Code");
  }
}

// The record's own CurrencyRef is "Euro". Cases expecting another value show the edition reading
// the payee's currency from the name tables instead.
TEST(CheckRows, TheCurrencyOfEachMemberAndEdition) {
  const struct {
    const char* exportType;
    const char* qbxmlVersion;
    const char* country;
    const char* payee;
    const char* currency;
  } cases[] = {
      // The transaction's own currency where the editions keep it there.
      {"Check", "13.0", "US", "Vendor Co", "Euro"},
      {"Credit Card Charge", "13.0", "US", "Vendor Co", "Euro"},
      {"Credit Card Credit", "13.0", "CA", "Vendor Co", "Euro"},
      // The name tables in the editions that keep currencies there.
      {"Credit Card Charge", "UK3.0", "UK", "Vendor Co", "GBP"},
      {"Credit Card Credit", "AU3.0", "AU", "Customer Co", "AUD"},
      {"Credit Card Charge", "CA3.0", "CA", "Nobody", ""},
      // Tax-code checks always take the payee's from the tables.
      {"Check", "UK3.0", "UK", "Vendor Co", "GBP"},
      {"Check", "13.0", "CA", "Vendor Co", "GBP"},
      {"Check", "13.0", "CA", "Customer Co", "AUD"},
      {"Check", "CA3.0", "CA", "Nobody", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.exportType) + " " + c.qbxmlVersion + " " + c.country + " " + c.payee);
    FamilyRun x(
        c.exportType,
        familyTxn(FamilyRun::elementOf(c.exportType), "1",
                  ref("CurrencyRef", "Euro") + el("ExchangeRate", "1.1") + expenseLine("Office", "1.00"), c.payee));
    x.qbxmlVersion = c.qbxmlVersion;
    x.country = c.country;
    x.layout.multiCurrency = true;
    // "Vendor Co" is both a vendor (GBP) and a customer (USD). The expected GBP shows the vendor
    // table is consulted first. "Nobody" is in neither table and gets "".
    x.lookups.gVendorTable.AddRow({"Vendor Co", "GBP"});
    x.lookups.gCustomerTable.AddRow({"Customer Co", "", "", "AUD"});
    x.lookups.gCustomerTable.AddRow({"Vendor Co", "", "", "USD"});

    x.run();

    ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
    // One expense line gives exactly one row. The exchange rate always comes from the record.
    EXPECT_EQ(x.column("Currency"), (V{c.currency}));
    EXPECT_EQ(x.column("Exchange Rate"), (V{"1.1"}));
  }
}

// The same body under both elements must give identical captions and rows.
TEST(CheckRows, ChargesAndCreditsWithTheSameDataGiveTheSameRows) {
  const std::string body = el("Memo", "Online order") + kAddress + expenseLine("Office Supplies", "14.20") +
                           itemLine("Cleat", "50.00") + itemLine("Rope", "5.00");
  FamilyRun charge("Credit Card Charge", familyTxn("CreditCardChargeRet", "1", body));
  FamilyRun credit("Credit Card Credit", familyTxn("CreditCardCreditRet", "1", body));

  charge.run();
  credit.run();

  ASSERT_TRUE(charge.dialogs.boxes().empty()) << charge.dialogs.lastBox().text;
  // 15 header cells + 6 expense + 8 item = 29, one fewer than a check's 30. The single expense
  // line and the two item lines give max(1, 2) = 2 rows.
  EXPECT_EQ(charge.fg.Cols(), 29);
  EXPECT_EQ(charge.rows().size(), 2u);
  EXPECT_EQ(charge.captions(), credit.captions());
  EXPECT_EQ(charge.rows(), credit.rows());
}

// Each member reports under its own name; the check with a bad item amount
// follows one that is kept.
test::ErrorCase familyError(const std::string& name, const std::string& exportType, const std::string& version,
                            const std::string& routine) {
  // Transaction 2's item amount "2,00" has a comma. The expected report keeps only TxnId "1", the
  // transaction before it.
  const std::string element = FamilyRun::elementOf(exportType);
  return test::ErrorCase{.name = name,
                         .exportType = exportType,
                         .company = test::TestCompany().with(
                             FamilyRun::kindOf(exportType),
                             familyTxn(element, "1", expenseLine("Office", "1.00")) +
                                 familyTxn(element, "2", expenseLine("Office", "1.00") + itemLine("Rope", "2,00"))),
                         .setUp = [version](test::RetrievalFixture& x) { x.qbxmlVersion = version; },
                         .title = "Error in frmMain: Function " + routine,
                         .columns = {{"TxnId", {"1"}}}};
}

// Each member reports under its own routine name. A check of a tax-code edition reports under
// GetChecks_NON_US.
INSTANTIATE_TEST_SUITE_P(
    CheckFamily, RetrievalErrors,
    ::testing::Values(familyError("a bad check", "Check", "13.0", "GetChecks"),
                      familyError("a bad check of a tax code edition", "Check", "UK3.0", "GetChecks_NON_US"),
                      familyError("a bad charge", "Credit Card Charge", "13.0", "GetCreditCardCharges"),
                      familyError("a bad credit", "Credit Card Credit", "13.0", "GetCreditCardCredits")),
    test::caseName<test::ErrorCase>);

// A group line after an item line, beside the expense lines: the group's
// name, description, quantity and total on its row.
test::GroupLineCase familyGroupLine(const std::string& name, const std::string& exportType,
                                    const std::string& version) {
  // Two expense lines beside Shackle and one group line give 2 rows. The group's inner Cleat and
  // Installation lines add none. Its row shows cost 0 and amount 275, which is 75 + 200.
  const std::string lines = expenseLine("Office Supplies", "35.00") + expenseLine("Freight", "75.00") +
                            itemLine("Shackle", "25.00") +
                            test::itemGroupLine("G1", el("Desc", "Dock kit") + el("Quantity", "2"), "275.00",
                                                itemLine("Cleat", "75.00") + itemLine("Installation", "200.00"));
  return test::GroupLineCase{
      .name = name,
      .exportType = exportType,
      .company = test::TestCompany().with(FamilyRun::kindOf(exportType),
                                          familyTxn(FamilyRun::elementOf(exportType), "1", lines)),
      .setUp = [version](test::RetrievalFixture& x) { x.qbxmlVersion = version; },
      .columns = {{"TxnItemLine Item", {"Shackle", "Kit"}},
                  {"TxnItemLine Description", {"Shackle, each", "Dock kit"}},
                  {"TxnItemLine Quantity", {"2", "2"}},
                  {"TxnItemLine Cost", {"12.5", "0"}},
                  {"TxnItemLine Amount", {"25", "275"}}}};
}

// The same group-line case runs for every member and for the tax-code check.
INSTANTIATE_TEST_SUITE_P(CheckFamily, PurchaseGroupLines,
                         ::testing::Values(familyGroupLine("a check", "Check", "13.0"),
                                           familyGroupLine("a check of a tax code edition", "Check", "UK3.0"),
                                           familyGroupLine("a charge", "Credit Card Charge", "13.0"),
                                           familyGroupLine("a credit", "Credit Card Credit", "13.0")),
                         test::caseName<test::GroupLineCase>);

}  // namespace
}  // namespace vxe
