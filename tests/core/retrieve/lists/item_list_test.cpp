// The item list rows: one shape per item type (sold and bought, sold or
// bought only, stock, discount, identity only), the cells that only later
// interface versions fill, the item custom fields of the types that carry
// them, figures in the precision the company keeps, and the include-inactive
// name range. What every list shares is in list_types_test.cpp.

#include <gtest/gtest.h>

#include <algorithm>

#include "ListTypes.h"

namespace vxe::test {
namespace {

// Every case below reads its export type, company builder, progress text and name caption from the
// item list's description through this alias.
const ListType& kType = kItemList;

// An item record; the types without a full name carry their name only.
std::string item(const std::string& element, const std::string& listId, const std::string& name,
                 const std::string& body, bool active = true, bool fullName = true) {
  // Every item gets the same modified time. With fullName false the record carries its name only,
  // as group, subtotal, payment, tax and fixed asset items do below.
  return test::entry(element, listId, name, body, active, "2024-01-05T10:00:00", fullName);
}

// Wraps the item records in a company whose list is the item list, so the export reads these
// records.
TestCompany items(const std::string& entries) { return kType.company(entries); }

// Each shape's cells hold 20 values: the type caption first, then the 19 cells from "Is Active" to
// "BarCodeValue". With the ListID and name that shapeRows adds, a row comes to 22 cells, the count
// the version 12.0 case below expects.
struct Shape {
  // The element is the record's tag, such as "ItemServiceRet". The body is the XML placed inside
  // the record after its identity members.
  std::string element, name, body;
  // False for the types whose record carries no FullName; it is passed straight to item().
  bool fullName;
  Cells cells;  // "Item Type" and every cell from "Is Active" to "BarCodeValue"
};

// One item of every type, each with the members the other types show too,
// so that a cell taken from the wrong view would show.
const std::vector<Shape>& shapes() {
  // The order matters to the tests below: rows 0 to 4 are inventory, assembly, service,
  // non-inventory and other charge, and only these five carry custom fields. Figures lose trailing
  // zeros but keep every digit the company holds: "24.50" shows as "24.5" and "12345678.91" stays
  // whole. The assembly's BuildPoint leaves the reorder cell empty. The discount shows its
  // ItemDesc as the sales description, its DiscountRate "7.50" as "7.5" in the price cell, and
  // never its PurchaseDesc.
  static const std::vector<Shape> all = {
      {"ItemInventoryRet",
       "Cleat",
       el("BarCodeValue", "0012") + el("Sublevel", "0") + el("ManufacturerPartNumber", "MP-1") +
           ref("UnitOfMeasureSetRef", "Each") + ref("SalesTaxCodeRef", "Tax") + el("SalesDesc", "Cleat, 8\"") +
           el("SalesPrice", "24.50") + ref("IncomeAccountRef", "Sales") + el("PurchaseDesc", "Cleat buy") +
           el("PurchaseCost", "12345678.91") + ref("COGSAccountRef", "COGS") + ref("PrefVendorRef", "Acme") +
           ref("AssetAccountRef", "Stock") + el("ReorderPoint", "20") + el("Max", "200") + el("QuantityOnHand", "0") +
           el("AverageCost", "0.1") + el("QuantityOnOrder", "48") + el("QuantityOnSalesOrder", "2.5"),
       true,
       {"Inventory", "Y",  "Cleat buy", "12345678.91", "Cleat, 8\"", "24.5", "Acme", "Tax",  "Sales", "COGS",
        "Stock",     "20", "0",         "48",          "2.5",        "0.1",  "200",  "MP-1", "Each",  "0012"}},
      {"ItemInventoryAssemblyRet",
       "Kit",
       el("BarCodeValue", "0099") + el("Sublevel", "0") + el("ManufacturerPartNumber", "MP-2") +
           ref("UnitOfMeasureSetRef", "Set") + ref("SalesTaxCodeRef", "Tax") + el("SalesDesc", "Kit") +
           el("SalesPrice", "39") + ref("IncomeAccountRef", "Sales") + el("PurchaseDesc", "Kit parts") +
           el("PurchaseCost", "16.1") + ref("COGSAccountRef", "COGS") + ref("PrefVendorRef", "Acme") +
           ref("AssetAccountRef", "Stock") + el("BuildPoint", "5") + el("Max", "10") + el("QuantityOnHand", "12") +
           el("AverageCost", "16.10") + el("QuantityOnOrder", "1") + el("QuantityOnSalesOrder", "3"),
       true,
       {"InventoryAssembly",
        "Y",
        "Kit parts",
        "16.1",
        "Kit",
        "39",
        "Acme",
        "Tax",
        "Sales",
        "COGS",
        "Stock",
        "",
        "12",
        "1",
        "3",
        "16.1",
        "10",
        "",
        "Set",
        "0099"}},
      {"ItemServiceRet",
       "Inspect",
       el("Sublevel", "0") + el("ManufacturerPartNumber", "SV-1") + ref("UnitOfMeasureSetRef", "Hour") +
           ref("SalesTaxCodeRef", "Non") + "<SalesAndPurchase>" + el("SalesDesc", "Inspection") +
           el("SalesPrice", "240.00") + ref("IncomeAccountRef", "Service") + el("PurchaseDesc", "Subcontracted") +
           el("PurchaseCost", "150") + ref("ExpenseAccountRef", "Subs") + ref("PrefVendorRef", "Rigger") +
           "</SalesAndPurchase>" + el("Max", "7"),
       true,
       {"Service",
        "Y",
        "Subcontracted",
        "150",
        "Inspection",
        "240",
        "Rigger",
        "Non",
        "Service",
        "Subs",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "SV-1",
        "",
        ""}},
      {"ItemNonInventoryRet",
       "Rope",
       el("Sublevel", "0") + el("ManufacturerPartNumber", "DLR") + ref("UnitOfMeasureSetRef", "Foot") +
           ref("SalesTaxCodeRef", "Tax") + "<SalesOrPurchase>" + el("Desc", "Dock line, per foot") +
           el("Price", "1.15") + ref("AccountRef", "Sales") + "</SalesOrPurchase>" + el("Max", "99"),
       true,
       {"NonInventory", "Y",   "", "", "Dock line, per foot", "1.15", "", "Tax", "Sales", "", "", "", "", "", "", "",
        "99",           "DLR", "", ""}},
      {"ItemOtherChargeRet",
       "Delivery",
       el("Sublevel", "0") + el("ManufacturerPartNumber", "OC-1") + ref("SalesTaxCodeRef", "Non") +
           "<SalesAndPurchase>" + el("SalesDesc", "Haul-out") + el("SalesPrice", "180") +
           ref("IncomeAccountRef", "Service") + el("PurchaseDesc", "Yard fee") + el("PurchaseCost", "120") +
           ref("ExpenseAccountRef", "Subs") + "</SalesAndPurchase>" + el("Max", "3"),
       true,
       {"OtherCharge",
        "Y",
        "Yard fee",
        "120",
        "Haul-out",
        "180",
        "",
        "Non",
        "Service",
        "Subs",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        ""}},
      {"ItemDiscountRet",
       "Dock Discount",
       el("Sublevel", "0") + el("ItemDesc", "Slip holder") + ref("SalesTaxCodeRef", "Non") +
           el("DiscountRate", "7.50") + ref("AccountRef", "Sales") + el("PurchaseDesc", "never shown"),
       true,
       {"Discount", "Y", "", "", "Slip holder", "7.5", "", "Non", "Sales", "", "", "", "", "", "", "", "", "", "", ""}},
      {"ItemGroupRet",
       "Bundle",
       el("ItemDesc", "Four cleats") + el("SalesDesc", "never shown"),
       false,
       {"Group", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}},
      {"ItemSubtotalRet", "Subtotal", el("ItemDesc", "Subtotal"), false, {"Subtotal", "", "", "", "", "", "",
                                                                          "",         "", "", "", "", "", "",
                                                                          "",         "", "", "", "", ""}},
      {"ItemPaymentRet",
       "Deposit",
       el("ItemDesc", "Deposit") + ref("DepositToAccountRef", "Checking"),
       false,
       {"Payment", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}},
      {"ItemSalesTaxRet",
       "Maine Tax",
       el("ItemDesc", "State tax") + el("TaxRate", "5.5"),
       false,
       {"SalesTax", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}},
      {"ItemSalesTaxGroupRet",
       "Maine + City",
       el("ItemDesc", "Both"),
       false,
       {"SalesTaxGroup", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}},
      {"ItemFixedAssetRet",
       "Forklift",
       el("AcquiredAs", "Old") + el("PurchaseDesc", "Used forklift") + el("PurchaseDate", "2021-08-16") +
           el("PurchaseCost", "9800.00"),
       false,
       {"FixedAsset", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}},
  };
  // Groups, subtotals, payments, sales tax, tax groups and fixed assets show their type only.
  // Their "Is Active" cell stays empty even though item() marks them active, and their
  // descriptions, rates and costs never reach a cell.
  return all;
}

// ListIDs run from 1 in shape order, which is the same numbering shapeRows gives with i + 1. Every
// entry is active.
std::string everyShape() {
  std::string entries;
  int id = 1;
  for (const Shape& s : shapes()) entries += item(s.element, std::to_string(id++), s.name, s.body, true, s.fullName);
  return entries;
}

// The row of each shape: its ListID, type and name, then the shape's cells.
Table shapeRows() {
  Table rows;
  for (std::size_t i = 0; i < shapes().size(); ++i) {
    const Shape& s = shapes()[i];
    // The type caption goes between the ListID and the name, so cells[0] is taken apart from the
    // rest. For the first shape the row starts "1", "Inventory", "Cleat", "Y".
    Cells row{std::to_string(i + 1), s.cells[0], s.name};
    // The rest of the shape's cells, from "Is Active" on, follow the name.
    row.insert(row.end(), s.cells.begin() + 1, s.cells.end());
    rows.push_back(row);
  }
  return rows;
}

// The twelve shapes give twelve rows, so the progress text is built from 12. The golden case is
// passed through withAndWithoutInactive before it is instantiated.
INSTANTIATE_TEST_SUITE_P(ItemList, GoldenRows,
                         ::testing::ValuesIn(withAndWithoutInactive(GoldenCase{.name = "every item type in its shape",
                                                                               .exportType = kType.exportType,
                                                                               .company = items(everyShape()),
                                                                               .rows = shapeRows(),
                                                                               .progress = kType.progress(12)})),
                         caseName<GoldenCase>);

TEST(ItemList, LaterInterfaceVersionsFillTheirCells) {
  struct Case {
    float version;
    std::size_t cells;
    std::string inventoryPart, inventoryUnit, nonInventoryMax, nonInventoryPart, servicePart, barCode;
  };
  // The cases sit on both sides of each boundary. Up to 6.9 there is no part number, unit or
  // non-inventory max. From 7.0 through 11.9 these fill, still with 21 cells. At 12.0 the bar code
  // becomes the 22nd cell.
  const Case cases[] = {
      {6.9f, 21, "", "", "", "", "", "<none>"},
      {7.0f, 21, "MP-1", "Each", "99", "DLR", "SV-1", "<none>"},
      {11.9f, 21, "MP-1", "Each", "99", "DLR", "SV-1", "<none>"},
      {12.0f, 22, "MP-1", "Each", "99", "DLR", "SV-1", "0012"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    // Each version gets its own fixture and company.
    RetrievalFixture x(kType.exportType, items(everyShape()));
    x.interfaceVersion = c.version;
    x.run();
    ASSERT_EQ(x.rows().size(), shapes().size());
    for (const auto& row : x.rows()) EXPECT_EQ(row.size(), c.cells);
    // Row indexes follow the shape order: 0 inventory, 1 assembly, 2 service, 3 non-inventory, 4
    // other charge.
    EXPECT_EQ(x.cell(0, "MFG Part No"), c.inventoryPart);
    EXPECT_EQ(x.cell(0, "Unit of Measure"), c.inventoryUnit);
    // The assembly's unit ("Set") appears and disappears together with the inventory item's.
    EXPECT_EQ(x.cell(1, "Unit of Measure"), c.inventoryUnit.empty() ? "" : "Set");
    EXPECT_EQ(x.cell(3, "Max"), c.nonInventoryMax);
    EXPECT_EQ(x.cell(3, "MFG Part No"), c.nonInventoryPart);
    // The non-inventory item's UnitOfMeasureSetRef "Foot" never shows, whatever the version.
    EXPECT_EQ(x.cell(3, "Unit of Measure"), "");
    EXPECT_EQ(x.cell(2, "MFG Part No"), c.servicePart);
    // The service item's Max 7 never shows, and the other charge's part number OC-1 never does
    // either.
    EXPECT_EQ(x.cell(2, "Max"), "");
    EXPECT_EQ(x.cell(4, "MFG Part No"), "");
    // The inventory part's max is no later addition.
    EXPECT_EQ(x.cell(0, "Max"), "200");
    if (c.barCode == "<none>") {
      const Cells captions = x.captions();
      // Before 12.0 the caption must be missing altogether.
      EXPECT_EQ(std::count(captions.begin(), captions.end(), "BarCodeValue"), 0);
    } else {
      // At 12.0 every one of the twelve rows has the cell, but only the inventory and assembly
      // items, the two bodies with a BarCodeValue, fill it.
      EXPECT_EQ(x.column("BarCodeValue"), (Cells{"0012", "0099", "", "", "", "", "", "", "", "", "", ""}));
    }
  }
}

TEST(ItemList, CustomFieldsBelongToTheTypesThatCarryThem) {
  std::string entries;
  int id = 1;
  // The same two values are appended to every shape, so any row that leaves them empty does so
  // because of its type.
  const std::string values = customField("Color", "Red") + customField("Size", "L");
  for (const Shape& s : shapes())
    entries += item(s.element, std::to_string(id++), s.name, s.body + values, true, s.fullName);
  for (const float version : {11.9f, 12.0f}) {
    SCOPED_TRACE(version);
    RetrievalFixture x(kType.exportType, items(entries));
    x.interfaceVersion = version;
    // The Customer "Color" field must not add a column to the item list. Only the two Item fields
    // do, so each row grows by exactly 2.
    x.customFields({{"Customer", "Color"}, {"Item", "Color"}, {"Item", "Size"}});
    x.run();
    const auto rows = x.rows();
    ASSERT_EQ(rows.size(), shapes().size());
    // The custom cells follow the fixed ones: at index 21 below 12.0 and at index 22 once the bar
    // code cell exists.
    const std::size_t first = version < 12.0f ? 21 : 22;
    EXPECT_EQ(x.captions()[first], "Color");
    const Cells carried{"Red", "L"}, none{"", ""};
    for (std::size_t i = 0; i < shapes().size(); ++i) {
      SCOPED_TRACE(shapes()[i].element);
      const Cells& row = rows[i];
      ASSERT_EQ(row.size(), first + 2);
      // The discount and the identity-only types get two empty cells, even though their bodies
      // carry the values.
      const bool carries = i < 5;  // inventory, assembly, service, non-inventory, other charge
      EXPECT_EQ(Cells(row.begin() + static_cast<long>(first), row.end()), carries ? carried : none);
    }
  }
}

TEST(ItemList, SoldOrBoughtOnlyItemsKeepTheirOneAccountAndPrice) {
  // A price given as a percentage leaves no price to show.
  const std::string entries =
      item("ItemServiceRet", "1", "Labor",
           el("Sublevel", "0") + ref("SalesTaxCodeRef", "Non") + "<SalesOrPurchase>" + el("Desc", "Labor") +
               el("PricePercent", "10") + ref("AccountRef", "Service") + "</SalesOrPurchase>") +
      item("ItemOtherChargeRet", "2", "Fuel",
           el("Sublevel", "0") + "<SalesOrPurchase>" + el("Desc", "Fuel surcharge") + el("Price", "0.0001") +
               ref("AccountRef", "Freight") + "</SalesOrPurchase>");
  // No interface version is set, so the fixture's own default applies.
  RetrievalFixture x(kType.exportType, items(entries));
  x.run();
  ASSERT_EQ(x.rows().size(), 2u);
  // The one-sided "Desc" lands in the sales description and the single AccountRef in
  // "Account/Income Account", whether the item is a service or an other charge.
  EXPECT_EQ(x.column("Sales Description"), (Cells{"Labor", "Fuel surcharge"}));
  // A PricePercent gives no price, so the cell shows "0". The price 0.0001 keeps all four decimal
  // places.
  EXPECT_EQ(x.column("Sales Cost"), (Cells{"0", "0.0001"}));
  EXPECT_EQ(x.column("Account/Income Account"), (Cells{"Service", "Freight"}));
  // Fuel has no SalesTaxCodeRef, so its code is empty, not carried over from the row before.
  EXPECT_EQ(x.column("Sales Tax Code"), (Cells{"Non", ""}));
  // A one-sided item has no purchase side: its purchase description and Expense/COGS account stay
  // empty.
  EXPECT_EQ(x.column("Purchase Description"), (Cells{"", ""}));
  EXPECT_EQ(x.column("Expense/COGS Account"), (Cells{"", ""}));
}

// In the first case the names are tested upper-cased. "C-ITEM" sorts after the bound "C" and so
// drops out, while "BSUB" falls inside B..C. Rows keep list order. The inactive B-Item shows "N"
// and the subtotal shows an empty "Is Active". No FromName is sent, and the progress text counts
// all five entries. In the second case the library is asked for B..D. Anchor sorts before B, Bolt
// is inactive and "Dock set" sorts after "D", which leaves Cleat and the subtotal.
INSTANTIATE_TEST_SUITE_P(
    ItemList, ListNameRange,
    ::testing::Values(
        // A subtotal has no full name: its name stands in the range test.
        NameRangeCase{.name = "include inactive tests the upper cased full name",
                      .exportType = kType.exportType,
                      .company = items(item("ItemServiceRet", "1", "B-Item", el("Sublevel", "0"), false) +
                                       item("ItemServiceRet", "2", "C", el("Sublevel", "0")) +
                                       item("ItemServiceRet", "3", "C-Item", el("Sublevel", "0")) +
                                       item("ItemServiceRet", "4", "A", el("Sublevel", "0")) +
                                       item("ItemSubtotalRet", "5", "Bsub", "", false, false)),
                      .includeInactive = true,
                      .from = "b",
                      .to = "c",
                      .columns = {{kType.nameCaption, {"B-Item", "C", "Bsub"}}, {"Is Active", {"N", "Y", ""}}},
                      .notAsked = {"<FromName>"},
                      .progress = kType.progress(5)},
        NameRangeCase{.name = "the plain form asks the name range of active items of every type",
                      .exportType = kType.exportType,
                      .company = items(item("ItemServiceRet", "1", "Anchor", el("Sublevel", "0")) +
                                       item("ItemInventoryRet", "2", "Bolt", el("Sublevel", "0"), false) +
                                       item("ItemInventoryRet", "3", "Cleat", el("Sublevel", "0")) +
                                       item("ItemSubtotalRet", "4", "Chain subtotal", "", true, false) +
                                       item("ItemGroupRet", "5", "Dock set", "", true, false)),
                      .from = "B",
                      .to = "D",
                      .columns = {{kType.nameCaption, {"Cleat", "Chain subtotal"}}},
                      .asked = {"<FromName>B</FromName>", "ItemQueryRq"}}),
    caseName<NameRangeCase>);

}  // namespace
}  // namespace vxe::test
