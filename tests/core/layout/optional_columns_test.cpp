// The optional columns each layout appends after its base columns: which
// flag, mode, version, country or edition gates them, and their order.

#include <gtest/gtest.h>

#include "layout/ColumnLayout.h"
#include "support/FakeForm.h"

namespace vxe {
namespace {

using test::FakeForm;
using test::turnEverythingOn;
using Captions = std::vector<std::string>;

// Marks the table as loaded and replaces its contents; a filled but unloaded table adds no column,
// as the "not loaded" cases below show.
void useCustomFields(FakeForm& form, std::vector<CustomFieldDef> defs) {
  form.context.customFieldsLoaded = true;
  form.context.customFields = std::move(defs);
}

// Two customer fields, a vendor field and an item field.
const std::vector<CustomFieldDef> kABVI{{"Customer", "A"}, {"Customer", "B"}, {"Vendor", "V"}, {"Item", "I"}};

// Sets the mode before choose() lays the form out: 1 gives the captions of LayoutMode::Suppressed,
// 0 those of LayoutMode::Line. Each call lays the form out afresh, so one form can be laid out
// several times in a row.
Captions laidOut(FakeForm& form, const std::string& type, int suppress) {
  form.suppress = suppress;
  form.choose(type);
  return form.captions;
}

TEST(SalesOptionalColumns, InvoiceSalesOrderAndSalesReceiptAppendTheSameColumnsInTheSameOrder) {
  const Captions line{"Unit of Measure",
                      "Inventory Site",
                      "Serial/Lot Number",
                      "Inventory Bin",
                      "A",
                      "B",
                      "I",
                      "Currency",
                      "Exchange Rate",
                      "Customer Email",
                      "Template Name",
                      "Customer Message",
                      "To Be Printed",
                      "To Be E-Mailed"};
  const Captions suppressed{
      "A", "B", "Currency", "Exchange Rate", "Customer Email", "Template Name", "Customer Message"};
  struct Case {
    const char* type;
    int suppress;
    int base;
    const Captions& optional;
  };
  const Case cases[] = {
      {"Invoice", 0, 51, line},           {"Invoice", 1, 39, suppressed}, {"Sales Order", 0, 49, line},
      {"Sales Order", 1, 37, suppressed}, {"Sales Receipt", 0, 48, line}, {"Sales Receipt", 1, 36, suppressed},
  };
  for (const auto& c : cases) {
    FakeForm form;
    turnEverythingOn(form.context);
    useCustomFields(form, kABVI);
    const Captions all = laidOut(form, c.type, c.suppress);
    // Pins the base count, so the tail compared next is not shifted. ASSERT ends the whole test at
    // the first bad case.
    ASSERT_EQ(all.size(), c.base + c.optional.size()) << c.type << " " << c.suppress;
    EXPECT_EQ(form.captionsFrom(c.base), c.optional) << c.type << " " << c.suppress;
  }
}

// A default context with an unloaded table must give exactly what columnsFor builds from a fresh
// default context, in both modes, and every line column must be ColumnSource::Base. A default
// FakeForm context therefore adds no optional column.
TEST(SalesOptionalColumns, NoFlagNoCustomFieldNoColumn) {
  for (const char* type : {"Invoice", "Sales Order", "Sales Receipt", "Credit Memo", "Estimate"}) {
    FakeForm form;
    form.context.customFields = kABVI;  // present but not loaded
    EXPECT_EQ(laidOut(form, type, 1), columnsFor(type, LayoutMode::Suppressed, FakeForm().context).captions());
    const auto table = columnsFor(type, LayoutMode::Line, FakeForm().context);
    EXPECT_EQ(laidOut(form, type, 0), table.captions()) << type;
    for (const auto& c : table.columns) EXPECT_EQ(c.source, ColumnSource::Base) << type;
  }
}

// Credit Memo puts the print and e-mail flags before Template Name and has no Customer Message in
// either mode, while Estimate keeps the invoice order, message included. Only the tail is checked
// here, not the total size.
TEST(SalesOptionalColumns, CreditMemoPrintsBeforeItsTemplateAndHasNoMessageEstimateTheOtherWayRound) {
  struct Case {
    const char* type;
    int suppress;
    int base;
    Captions optional;
  };
  const Case cases[] = {
      {"Credit Memo",
       0,
       50,
       {"Unit of Measure", "Inventory Site", "Serial/Lot Number", "Inventory Bin", "A", "B", "I", "Currency",
        "Exchange Rate", "Customer Email", "To Be Printed", "To Be E-Mailed", "Template Name"}},
      {"Credit Memo", 1, 38, {"A", "B", "Currency", "Exchange Rate", "Customer Email", "Template Name"}},
      {"Estimate",
       0,
       47,
       {"Unit of Measure", "Inventory Site", "Serial/Lot Number", "Inventory Bin", "A", "B", "I", "Currency",
        "Exchange Rate", "Customer Email", "Template Name", "Customer Message", "To Be Printed", "To Be E-Mailed"}},
      {"Estimate",
       1,
       33,
       {"A", "B", "Currency", "Exchange Rate", "Customer Email", "Template Name", "Customer Message"}},
  };
  for (const auto& c : cases) {
    FakeForm form;
    turnEverythingOn(form.context);
    useCustomFields(form, kABVI);
    laidOut(form, c.type, c.suppress);
    EXPECT_EQ(form.captionsFrom(c.base), c.optional) << c.type << " " << c.suppress;
  }
}

// Receive Payment ignores the loaded custom fields and the inventory switches. Both modes end with
// the same four columns: after 9 base columns when suppressed (13 in all) and after 13 in line
// layout (17 in all).
TEST(ReceivablesOptionalColumns, ReceivePaymentAddsEmailAndCurrencyPairsInBothModesOthersNothing) {
  FakeForm form;
  turnEverythingOn(form.context);
  useCustomFields(form, kABVI);
  const Captions pairs{"Customer Email", "Customer Account Number", "Currency", "Exchange Rate"};
  laidOut(form, "Receive Payment", 1);
  EXPECT_EQ(form.cols(), 13);
  EXPECT_EQ(form.captionsFrom(9), pairs);
  laidOut(form, "Receive Payment", 0);
  EXPECT_EQ(form.cols(), 17);
  EXPECT_EQ(form.captionsFrom(13), pairs);
}

// Every setting that adds columns elsewhere is on: all switches, country CA, qbXML "UK3.0" and
// fields for all four owners. Each listed type must still give one fixed count, the same in both
// modes.
TEST(OptionalColumns, TypesWithoutOptionalColumnsIgnoreEveryFlagVersionAndCountry) {
  struct Case {
    const char* type;
    int cols;
  };
  const Case cases[] = {{"Invoice with Payments", 41},
                        {"Statement Charge", 12},
                        {"Deposit ABA", 4},
                        {"Transfer", 7},
                        {"Time Tracking", 14},
                        {"Payroll Detail Report", 11},
                        {"Journal Report", 13},
                        {"Transaction Detail Report", 13},
                        {"Other Name List", 24},
                        {"Account List", 8},
                        {"Price Level List", 7}};
  for (const auto& c : cases) {
    for (int suppress : {0, 1}) {
      FakeForm form;
      turnEverythingOn(form.context);
      form.connection.country = "CA";
      form.connection.qbxml = "UK3.0";
      useCustomFields(form, {{"Customer", "A"}, {"Vendor", "V"}, {"Employee", "E"}, {"Item", "I"}});
      laidOut(form, c.type, suppress);
      EXPECT_EQ(form.cols(), c.cols) << c.type;
    }
  }
}

// Both bill types must lay out alike from index 18. When suppressed, only the currency pair
// follows. In line layout the order is the expense-line run, the item-line run, the inventory
// columns if the line flags are on, then the currency pair. A sales tax code follows each run for
// "UK3.0" at 3.0 and for CA at 13.0.
TEST(PurchaseOptionalColumns, BillsAndTheirQuendleTwin) {
  struct Case {
    const char* qbxml;
    const char* country;
    float version;
    int suppress;
    bool lineFlags;
    Captions expectedFrom18;
  };
  const Captions expLine{"TxnExpLine Account",  "TxnExpLine Amount",          "TxnExpLine Memo",
                         "TxnExpLine Customer", "TxnExpLine Billable Status", "TxnExpLine Class"};
  const Captions itemLine{
      "TxnItemLine Item",   "TxnItemLine Description", "TxnItemLine Quantity",        "TxnItemLine Cost",
      "TxnItemLine Amount", "TxnItemLine Customer",    "TxnItemLine Billable Status", "TxnItemLine Class"};
  auto join = [](std::initializer_list<Captions> runs) {
    Captions all;
    for (const auto& r : runs) all.insert(all.end(), r.begin(), r.end());
    return all;
  };
  const Captions inventory{"Unit of Measure", "Inventory Site", "Serial/Lot Number", "Inventory Bin"};
  const Captions currency{"Currency", "Exchange Rate"};
  const Case cases[] = {
      // The line flags add nothing to the suppressed layout.
      {"13.0", "US", 13.0f, 1, true, currency},
      {"13.0", "US", 13.0f, 0, false, join({expLine, itemLine, currency})},
      {"13.0", "US", 13.0f, 0, true, join({expLine, itemLine, inventory, currency})},
      {"UK3.0", "US", 3.0f, 0, false,
       join({expLine, {"TxnExpLine Sales Tax Code"}, itemLine, {"TxnItemLine Sales Tax Code"}, currency})},
      {"13.0", "CA", 13.0f, 0, true,
       join({expLine, {"TxnExpLine Sales Tax Code"}, itemLine, {"TxnItemLine Sales Tax Code"}, inventory, currency})},
      // Below 6.0 the company's country does not count.
      {"5.0", "CA", 5.0f, 0, false, join({expLine, itemLine, currency})},
  };
  for (const char* type : {"Bill", "Quendle Bill"}) {
    for (const auto& c : cases) {
      FakeForm form;
      form.connection.qbxml = c.qbxml;
      form.connection.country = c.country;
      form.connection.version = c.version;
      turnEverythingOn(form.context);  // the display switches and custom fields do not apply to bills
      // Assigned after turnEverythingOn, so a false lineFlags turns the four inventory switches
      // back off and leaves the rest on.
      form.context.unitsOfMeasure = form.context.inventorySites = form.context.serialLotNumbers =
          form.context.inventoryBins = c.lineFlags;
      useCustomFields(form, kABVI);
      laidOut(form, type, c.suppress);
      EXPECT_EQ(form.captionsFrom(18), c.expectedFrom18) << type << " " << c.qbxml << " " << c.country;
    }
  }
}

// One form is laid out again as its version and flags change. Going from 6.0 to 7.0 takes the
// count from 54 to 55, with the sales tax code at 52 and the manufacturer part number last at 54.
TEST(PurchaseOptionalColumns, PurchaseOrderPartNumberSerialFlagCustomFieldsAndTemplate) {
  FakeForm form;
  form.connection.version = 6.0f;
  EXPECT_EQ(laidOut(form, "Purchase Order", 0).size(), 54u);
  form.connection.version = 7.0f;
  const Captions at7 = laidOut(form, "Purchase Order", 0);
  ASSERT_EQ(at7.size(), 55u);
  EXPECT_EQ(at7[52], "TxnLine Sales Tax Code");
  EXPECT_EQ(at7[54], "TxnLine Manuf Part Number");

  // Serial and lot numbers on purchases have their own flag.
  form.context.serialLotNumbers = true;
  EXPECT_EQ(laidOut(form, "Purchase Order", 0).size(), 55u);
  // The general serial switch added nothing at 55 columns. It is switched back off here, so the
  // column checked next can come only from serialLotNumbersPO, which appends it last.
  form.context.serialLotNumbers = false;
  form.context.serialLotNumbersPO = true;
  EXPECT_EQ(laidOut(form, "Purchase Order", 0).back(), "Serial/Lot Number");
  // ... and that flag plays no part elsewhere.
  EXPECT_EQ(laidOut(form, "Item Receipt", 0).size(), 28u);

  // A fresh form with only multi-currency and the template switch on. When suppressed, just the
  // vendor fields follow the 35 base columns. The line layout adds the item field after them,
  // following the part number. The customer field never appears on a purchase order.
  FakeForm po;
  po.connection.version = 7.0f;
  useCustomFields(po, {{"Customer", "Region"}, {"Vendor", "Rating"}, {"Vendor", "Buyer"}, {"Item", "Colour"}});
  po.context.multiCurrency = po.context.showTemplate = true;
  laidOut(po, "Purchase Order", 1);
  EXPECT_EQ(po.captionsFrom(35), (Captions{"Rating", "Buyer", "Currency", "Exchange Rate", "Template Name"}));
  laidOut(po, "Purchase Order", 0);
  EXPECT_EQ(po.captionsFrom(54), (Captions{"TxnLine Manuf Part Number", "Rating", "Buyer", "Colour", "Currency",
                                           "Exchange Rate", "Template Name"}));
}

// Even with custom fields loaded, these types take no custom-field column. Item Receipt and Vendor
// Credit add the inventory columns only in line layout. Bill Payment has just the currency pair,
// after 10 or 16 base columns.
TEST(PurchaseOptionalColumns, ItemReceiptVendorCreditAndBillPayment) {
  struct Case {
    const char* type;
    int suppress;
    bool lineFlags;
    int base;
    Captions optional;
  };
  const Case cases[] = {
      {"Item Receipt", 1, true, 14, {"Currency", "Exchange Rate"}},
      {"Item Receipt",
       0,
       true,
       28,
       {"Unit of Measure", "Inventory Site", "Serial/Lot Number", "Inventory Bin", "Currency", "Exchange Rate"}},
      {"Vendor Credit", 1, true, 16, {"Currency", "Exchange Rate"}},
      {"Vendor Credit",
       0,
       true,
       30,
       {"Unit of Measure", "Inventory Site", "Serial/Lot Number", "Inventory Bin", "Currency", "Exchange Rate"}},
      {"Bill Payment", 1, true, 10, {"Currency", "Exchange Rate"}},
      {"Bill Payment", 0, true, 16, {"Currency", "Exchange Rate"}},
  };
  for (const auto& c : cases) {
    FakeForm form;
    turnEverythingOn(form.context);
    useCustomFields(form, kABVI);
    laidOut(form, c.type, c.suppress);
    EXPECT_EQ(form.captionsFrom(c.base), c.optional) << c.type << " " << c.suppress;
  }
}

// From the counts, the US line layout has 30 base columns with Class last at 29. The two sales tax
// code columns bring CA and "UK3.0" to 32. CA with everything on adds the four inventory columns
// and the currency pair, for 38. The suppressed check has 16 base columns.
TEST(BankingOptionalColumns, ChecksAppendTheInventoryColumnsAfterEitherLineLayout) {
  FakeForm suppressed;
  turnEverythingOn(suppressed.context);
  laidOut(suppressed, "Check", 1);
  EXPECT_EQ(suppressed.cols(), 18);
  EXPECT_EQ(suppressed.captionsFrom(16), (Captions{"Currency", "Exchange Rate"}));
  EXPECT_TRUE(suppressed.connection.asked.empty());  // the edition is not asked when suppressed

  FakeForm canada;
  canada.connection.country = "CA";
  turnEverythingOn(canada.context);
  laidOut(canada, "Check", 0);
  ASSERT_EQ(canada.cols(), 38);
  EXPECT_EQ(canada.captionsFrom(31), (Captions{"TxnItemLine Sales Tax Code", "Unit of Measure", "Inventory Site",
                                               "Serial/Lot Number", "Inventory Bin", "Currency", "Exchange Rate"}));

  FakeForm us;
  us.context.inventorySites = us.context.inventoryBins = true;
  laidOut(us, "Check", 0);
  EXPECT_EQ(us.captionsFrom(29), (Captions{"TxnItemLine Class", "Inventory Site", "Inventory Bin"}));

  FakeForm uk;
  uk.connection.qbxml = "UK3.0";
  // Version 2.0 is below the 6.0 bound, yet with "UK3.0" both sales tax code columns appear: the
  // expense-line code at 22 and the item-line code last.
  uk.connection.version = 2.0f;
  laidOut(uk, "Check", 0);
  ASSERT_EQ(uk.cols(), 32);
  EXPECT_EQ(uk.captions[22], "TxnExpLine Sales Tax Code");
  EXPECT_EQ(uk.captions[31], "TxnItemLine Sales Tax Code");
}

// With qbXML "6.0", CA at exactly 6.0 gets the two tax code columns (32), while CA at 5.99 gets
// none (30). US at 6.0 gets none, and an empty country gets them as CA does. Credit Card Charge
// follows the same rule one column shorter, at 31 or 29.
TEST(BankingOptionalColumns, TheEditionBoundIsInclusive) {
  struct Case {
    float version;
    const char* country;
    int cols;
  };
  const Case cases[] = {{6.0f, "CA", 32}, {5.99f, "CA", 30}, {6.0f, "US", 30}, {6.0f, "", 32}};
  for (const auto& c : cases) {
    FakeForm form;
    form.connection.qbxml = "6.0";
    form.connection.version = c.version;
    form.connection.country = c.country;
    EXPECT_EQ(laidOut(form, "Check", 0).size(), static_cast<std::size_t>(c.cols)) << c.version << c.country;
    EXPECT_EQ(laidOut(form, "Credit Card Charge", 0).size(), static_cast<std::size_t>(c.cols - 1));
  }
}

// On the US form, Class is the last base column at 28, followed by Unit of Measure and the
// currency pair. With CA and every switch on, only the item-line tax code at 30 and the currency
// pair follow. The inventory columns are left out although their switches are on.
TEST(BankingOptionalColumns, CreditCardsCarryTheInventoryColumnsOnlyWithoutSalesTaxCodes) {
  for (const char* type : {"Credit Card Charge", "Credit Card Credit"}) {
    FakeForm us;
    us.context.unitsOfMeasure = us.context.multiCurrency = true;
    laidOut(us, type, 0);
    EXPECT_EQ(us.captionsFrom(28), (Captions{"TxnItemLine Class", "Unit of Measure", "Currency", "Exchange Rate"}));

    FakeForm canada;
    canada.connection.country = "CA";
    turnEverythingOn(canada.context);
    laidOut(canada, type, 0);
    EXPECT_EQ(canada.captionsFrom(30), (Captions{"TxnItemLine Sales Tax Code", "Currency", "Exchange Rate"}));
  }
}

// Per the cases, the currency pair needs multi-currency and comes at 8.0 but not at 7.0. The
// home-currency pair comes from 7.0 (not at 6.0) for AU, CA and an empty country, but not for US.
// Both pairs follow the 11 suppressed base columns, currency pair first.
TEST(BankingOptionalColumns, JournalEntryCurrencyAndHomeCurrencyPairs) {
  struct Case {
    float version;
    const char* country;
    bool multiCurrency;
    Captions optional;
  };
  const Case cases[] = {
      {7.0f, "AU", true, {"Home Currency Adjustment", "Amounts In Home Currency"}},
      {8.0f, "US", true, {"Currency", "Exchange Rate"}},
      {8.0f, "US", false, {}},
      {12.0f, "CA", true, {"Currency", "Exchange Rate", "Home Currency Adjustment", "Amounts In Home Currency"}},
      {6.0f, "CA", true, {}},
      {7.0f, "", false, {"Home Currency Adjustment", "Amounts In Home Currency"}},  // a failed country lookup
  };
  for (const auto& c : cases) {
    FakeForm form;
    form.connection.version = c.version;
    form.connection.country = c.country;
    form.context.multiCurrency = c.multiCurrency;
    laidOut(form, "Journal Entry", 1);
    EXPECT_EQ(form.captionsFrom(11), c.optional) << c.version << " " << c.country;
    // The version for the currency pair, then the country before the version
    // for the home-currency pair, each asked every time.
    EXPECT_EQ(form.connection.asked, (Captions{"version", "country", "version"}));
  }
}

// A deposit's line layout ends its 11 base columns with Class and then takes only the currency
// pair, though every switch is on.
TEST(BankingOptionalColumns, DepositHasTheCurrencyPairOnly) {
  FakeForm form;
  turnEverythingOn(form.context);
  laidOut(form, "Deposit", 0);
  EXPECT_EQ(form.captionsFrom(10), (Captions{"Class", "Currency", "Exchange Rate"}));
}

// Each list takes only its own owner's fields, placed after any currency or version-gated column.
// Currency appears only with multi-currency, and never on the Employee list. Prefill Account
// appears at 8.0 and 12.0 but not 7.0. BarCodeValue appears at 12.0 but not 11.0.
TEST(ListOptionalColumns, CurrencyPrefillAccountBarCodeAndCustomFieldsOfTheListsOwner) {
  const std::vector<CustomFieldDef> everyOwner{{"Customer", "C1"}, {"Customer", "C2"}, {"Vendor", "V1"},
                                               {"Vendor", "V2"},   {"Employee", "E1"}, {"Item", "I1"}};
  struct Case {
    const char* type;
    float version;
    bool multiCurrency;
    int base;
    Captions optional;
  };
  const Case cases[] = {
      {"Customer List", 13.0f, true, 50, {"Currency", "C1", "C2"}},
      {"Customer List", 13.0f, false, 50, {"C1", "C2"}},
      {"Vendor List", 12.0f, true, 32, {"Currency", "Prefill Account", "V1", "V2"}},
      {"Vendor List", 7.0f, true, 32, {"Currency", "V1", "V2"}},
      {"Vendor List", 8.0f, false, 32, {"Prefill Account", "V1", "V2"}},
      {"Employee List", 13.0f, true, 33, {"E1"}},
      {"Item List", 11.0f, true, 21, {"I1"}},
      {"Item List", 12.0f, true, 21, {"BarCodeValue", "I1"}},
      {"Group Item List", 13.0f, true, 6, {"I1"}},
      {"Assembly Item List", 13.0f, true, 14, {"I1"}},
  };
  for (const auto& c : cases) {
    FakeForm form;
    turnEverythingOn(form.context);
    form.context.multiCurrency = c.multiCurrency;
    form.connection.version = c.version;
    useCustomFields(form, everyOwner);
    laidOut(form, c.type, 0);
    EXPECT_EQ(form.captionsFrom(c.base), c.optional) << c.type << " " << c.version;
  }
}

// User fields follow the vendor fields, numbered from 1, and the customer field is left out.
TEST(ListOptionalColumns, VendorListWithEverythingAndTwoUserFields) {
  FakeForm form;
  form.context.multiCurrency = true;
  form.connection.version = 12.0f;
  useCustomFields(form, {{"Customer", "Region"}, {"Vendor", "Rating"}, {"Vendor", "Buyer"}});
  form.context.userFields = true;
  form.context.userFieldCount = 2;
  laidOut(form, "Vendor List", 0);
  EXPECT_EQ(form.captionsFrom(32),
            (Captions{"Currency", "Prefill Account", "Rating", "Buyer", "User Defined 1", "User Defined 2"}));
}

// The walk ends at the first row with an empty owner, whatever its name. Owners must match
// exactly, so case differences and a trailing blank both fail. A name equal to a base caption is
// still appended. The Credit Memo line layout has 50 base columns and takes customer and item
// fields, skipping vendor B.
TEST(CustomFieldColumns, TheWalkStopsAtTheFirstEmptyOwnerAndMatchesOwnersExactly) {
  struct Case {
    const char* what;
    bool loaded;
    std::vector<CustomFieldDef> table;
    Captions columns;
  };
  const Case cases[] = {
      {"in table order", true, {{"Customer", "A"}, {"Vendor", "B"}, {"Item", "C"}, {"", ""}}, {"A", "C"}},
      {"empty first row", true, {{"", ""}, {"Customer", "A"}, {"Item", "C"}}, {}},
      {"empty row in between", true, {{"Customer", "A"}, {"", "X"}, {"Item", "C"}}, {"A"}},
      {"owner word compared with case", true, {{"customer", "A"}, {"ITEM", "C"}, {"Customer ", "D"}}, {}},
      {"not loaded", false, {{"Customer", "A"}, {"Item", "C"}}, {}},
      {"named like a base column", true, {{"Customer", "Class"}}, {"Class"}},
  };
  for (const auto& c : cases) {
    FakeForm form;
    form.context.customFieldsLoaded = c.loaded;
    form.context.customFields = c.table;
    laidOut(form, "Credit Memo", 0);
    EXPECT_EQ(form.captionsFrom(50), c.columns) << c.what;
  }
}

// The count has no cap: 60 customer fields follow the Customer List's 50 base columns, at indexes
// 50 to 109, for 110 columns in all.
TEST(CustomFieldColumns, EveryDefinitionBeforeTheFirstEmptyOwnerCountsHoweverMany) {
  FakeForm form;
  std::vector<CustomFieldDef> many;
  for (int i = 0; i < 60; ++i) many.push_back({"Customer", "Field " + std::to_string(i)});
  useCustomFields(form, many);
  laidOut(form, "Customer List", 0);
  ASSERT_EQ(form.cols(), 110);
  EXPECT_EQ(form.captions[50], "Field 0");
  EXPECT_EQ(form.captions[109], "Field 59");
}

// In the suppressed invoice (39 base columns), the caption keeps the blanks around " Region " but
// its key is trimmed.
TEST(CustomFieldColumns, CaptionKeepsItsBlanksTheKeyDoesNot) {
  FakeForm form;
  useCustomFields(form, {{"Customer", " Region "}, {"Customer", "Class"}});
  laidOut(form, "Invoice", 1);
  EXPECT_EQ(form.captionsFrom(39), (Captions{" Region ", "Class"}));
  EXPECT_EQ(form.keys[39], "Region");
  // Base "Class" twice and the custom field: three columns keyed "Class".
  EXPECT_EQ(std::count(form.keys.begin(), form.keys.end(), "Class"), 3);
}

// With the switch on, userFieldCount columns go last, captioned and keyed from "User Defined 1"
// upward. A count of 0 adds none, and all 100 are added to the account list. Three are added even
// to the one-column layout of the type "nothing".
TEST(UserDefinedColumns, AppendedLastOnceAndNumberedFromOne) {
  struct Case {
    const char* type;
    int count;
    int base;
  };
  const Case cases[] = {{"Invoice", 0, 51}, {"Deposit ABA", 2, 4}, {"Account List", 100, 8}, {"nothing", 3, 1}};
  for (const auto& c : cases) {
    FakeForm form;
    form.context.userFields = true;
    form.context.userFieldCount = c.count;
    laidOut(form, c.type, 0);
    ASSERT_EQ(form.cols(), c.base + c.count) << c.type;
    for (int i = 1; i <= c.count; ++i) {
      EXPECT_EQ(form.captions[c.base + i - 1], "User Defined " + std::to_string(i));
      EXPECT_EQ(form.keys[c.base + i - 1], "User Defined " + std::to_string(i));  // keyed like every column
    }
  }
  FakeForm off;
  off.context.userFieldCount = 5;  // without the switch the count means nothing
  laidOut(off, "Deposit ABA", 0);
  EXPECT_EQ(off.cols(), 4);
}

}  // namespace
}  // namespace vxe
