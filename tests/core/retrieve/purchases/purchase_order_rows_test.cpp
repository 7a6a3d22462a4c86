// Purchase orders: the order's cells with its vendor and ship-to addresses,
// one row per line with the tail cells under their switches, group lines
// expanded under SHOW_GROUP, and key and value pairs spread into their
// columns after the last order.

#include <gtest/gtest.h>

#include "../RetrievalFixture.h"
#include "PurchaseCompany.h"
#include "retrieve/purchases/GetPurchaseOrders.h"

namespace vxe {
namespace {

using test::el;
using test::ref;
using V = std::vector<std::string>;

// This builds one complete PurchaseOrderRet. The vendor address has only Addr1 and City, and the
// ship address has Addr1, Addr2 and Country, so the other address cells come out empty. The more
// argument lands before the lines, for header-level elements such as custom fields.
std::string order(const std::string& txnId, const std::string& lines, const std::string& more = "") {
  return "<PurchaseOrderRet>" + el("TxnID", txnId) + el("TimeCreated", "2024-02-08T11:30:00-05:00") +
         el("TimeModified", "2024-02-08T11:30:00-05:00") + el("EditSequence", "1") + ref("VendorRef", "Harbor Supply") +
         ref("ClassRef", "Ops") + ref("ShipToEntityRef", "Acme") + ref("TemplateRef", "Custom PO") +
         el("TxnDate", "2024-02-08") + el("RefNumber", "PO-" + txnId) +
         "<VendorAddress><Addr1>Harbor Supply Ltd</Addr1><City>Halifax</City></VendorAddress>"
         "<ShipAddress><Addr1>Acme Dock</Addr1><Addr2>Pier 3</Addr2><Country>US</Country></ShipAddress>" +
         ref("TermsRef", "Net 30") + el("DueDate", "2024-03-09") + el("FOB", "Halifax") + el("TotalAmount", "150.00") +
         el("IsFullyReceived", "false") + el("Memo", "Spring stock") + el("VendorMsg", "Crate it") +
         el("IsToBePrinted", "true") + el("Other1", "o1") + more + lines + "</PurchaseOrderRet>\n";
}
// With an empty item name the ItemRef is left out, which gives a line with no item, such as a
// description-only note.
std::string poLine(const std::string& id, const std::string& item, const std::string& body) {
  return "<PurchaseOrderLineRet>" + el("TxnLineID", id) + (item.empty() ? "" : ref("ItemRef", item)) + body +
         "</PurchaseOrderLineRet>";
}
// Every group has item group Kit, quantity 1 and total 90.00, wrapped around the component lines
// passed in, which may be none.
std::string poGroup(const std::string& id, const std::string& components) {
  return "<PurchaseOrderLineGroupRet>" + el("TxnLineID", id) + ref("ItemGroupRef", "Kit") + el("Desc", "A kit") +
         el("Quantity", "1") + el("TotalAmount", "90.00") + components + "</PurchaseOrderLineGroupRet>";
}

struct OrderRun : test::RetrievalFixture {
  explicit OrderRun(const std::string& orders)
      : RetrievalFixture("Purchase Order", test::purchaseCompany("PurchaseOrder", orders)) {}
};

// These are the 35 header cells of order A. The vendor and ship-to address blocks have eight cells
// each, and parts the XML lacks are empty. Booleans print as "False" or "True", and the total
// 150.00 prints as "150".
const V kOrderCells{"A",
                    "Net 30",
                    "PO-A",
                    "2/8/2024",
                    "Harbor Supply",
                    "Harbor Supply Ltd",
                    "",
                    "",
                    "",
                    "Halifax",
                    "",
                    "",
                    "",
                    "Acme",
                    "Acme Dock",
                    "Pier 3",
                    "",
                    "",
                    "",
                    "",
                    "",
                    "US",
                    "Ops",
                    "3/9/2024",
                    "12:00:00 AM",
                    "Halifax",
                    "False",
                    "False",
                    "True",
                    "Spring stock",
                    "",
                    "150",
                    "Crate it",
                    "o1",
                    ""};

V join(V a, const V& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// This line fills every line field, including a custom field named Color, so each line cell can be
// checked at its position.
const std::string kLine =
    poLine("1", "Widget",
           el("ManufacturerPartNumber", "W-77") + el("Desc", "Blue widget") + el("Quantity", "3") +
               el("UnitOfMeasure", "Box") + el("Rate", "12.5") + ref("ClassRef", "Retail") + el("Amount", "37.50") +
               ref("CustomerRef", "Beta") + el("ServiceDate", "2024-02-20") + ref("SalesTaxCodeRef", "Non") +
               el("ReceivedQuantity", "1") + el("IsManuallyClosed", "true") + el("Other1", "l1") + el("Other2", "l2") +
               test::customField("Color", "Red"));

// Line mode adds 19 line cells and a tail that includes the part number W-77, the unit Box, the
// order's Region and the line's Color. Header mode drops the line cells and keeps only North, "",
// "0" and Custom PO in its tail. Interface version 13.0 with serialLotNumbersPO turns on the
// part-number column.
TEST(PurchaseOrderRows, EveryCellStandsUnderItsCaptionInBothModes) {
  const V line{"37.5",   "",  "Retail", "12.5", "False", "Beta", "Blue widget", "0",   "-1",       "False",
               "Widget", "0", "False",  "l1",   "l2",    "3",    "1",           "Non", "2/20/2024"};
  for (const bool header : {false, true}) {
    SCOPED_TRACE(header ? "header mode" : "line mode");
    OrderRun x(order("A", kLine, test::customField("Region", "North")));
    x.customFields({{"Vendor", "Region"}, {"Item", "Color"}});
    x.layout.multiCurrency = x.layout.showTemplate = x.layout.unitsOfMeasure = x.layout.serialLotNumbersPO = true;
    x.interfaceVersion = 13.0f;
    if (header) x.headerMode();

    x.run();

    ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
    const V tail =
        header ? V{"North", "", "0", "Custom PO"} : V{"W-77", "Box", "", "North", "Red", "", "0", "Custom PO"};
    EXPECT_EQ(x.rows(), (test::Table{join(header ? kOrderCells : join(kOrderCells, line), tail)}));
  }
}

// The order is a plain line, a two-component group, an empty group, and an itemless note line.
// With SHOW_GROUP the components stand in for the group, with their own amounts (40, 50) and unit
// (Hour), and the empty group yields no row. Without it, the middle rows carry the group's item
// Kit and total 90 with no unit. The note gives item "" and amount "0" in both cases.
TEST(PurchaseOrderRows, GroupLinesExpandUnderShowGroupOnly) {
  const std::string orders =
      order("A", poLine("1", "Labor", el("Amount", "10.00")) +
                     poGroup("2", poLine("3", "Labor", el("Amount", "40.00") + el("UnitOfMeasure", "Hour")) +
                                      poLine("4", "Widget", el("Amount", "50.00"))) +
                     poGroup("5", "") + poLine("6", "", el("Desc", "A note")));
  const struct {
    bool showGroup;
    V items, amounts, units;
  } cases[] = {
      {true, {"Labor", "Labor", "Widget", ""}, {"10", "40", "50", "0"}, {"", "Hour", "", ""}},
      {false, {"Labor", "Kit", "Kit", ""}, {"10", "90", "90", "0"}, {"", "", "", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.showGroup ? "SHOW_GROUP" : "groups as lines");
    OrderRun x(orders);
    x.gShowGroup = c.showGroup;
    x.layout.unitsOfMeasure = true;

    x.run();

    ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
    EXPECT_EQ(x.column("TxnLine Item"), c.items);
    EXPECT_EQ(x.column("TxnLine Amount"), c.amounts);
    EXPECT_EQ(x.column("Unit of Measure"), c.units);
    // Memo is a header cell, so it repeats on every row, whatever the row count.
    EXPECT_EQ(x.column("Memo"), V(c.items.size(), "Spring stock"));
  }
}

// In the 13.0 case with serialLotNumbersPO on, both columns appear. In the 6.0 case only the
// general serialLotNumbers switch is on, and neither column appears.
TEST(PurchaseOrderRows, TheManufacturerPartNumberAndSerialNumbersFollowTheirOwnSwitches) {
  const struct {
    float version;
    bool serialPO, serial;
    bool partColumn, serialColumn;
  } cases[] = {{13.0f, true, false, true, true}, {6.0f, false, true, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    OrderRun x(order("A", poLine("1", "Widget", el("ManufacturerPartNumber", "W-77") + el("SerialNumber", "S1"))));
    x.interfaceVersion = c.version;
    x.layout.serialLotNumbersPO = c.serialPO;
    x.layout.serialLotNumbers = c.serial;

    x.run();

    EXPECT_EQ(x.hasColumn("TxnLine Manuf Part Number"), c.partColumn);
    EXPECT_EQ(x.hasColumn("Serial/Lot Number"), c.serialColumn);
    if (c.partColumn) {
      EXPECT_EQ(x.column("TxnLine Manuf Part Number"), (V{"W-77"}));
    }
    if (c.serialColumn) {
      EXPECT_EQ(x.column("Serial/Lot Number"), (V{"S1"}));
    }
  }
}

// Each pair is a key and a value joined by € and ended by U+0081. In the sales tax code cell, the
// pairs write "x" into Memo and "y" into FOB, replacing Spring stock and Halifax, and the cell
// itself is emptied. The same text in Description is left as it is.
TEST(PurchaseOrderRows, PairsFromColumnFiftyOneOnMoveIntoTheColumnsTheyName) {
  const std::string pairs = "Memo\u20ACx\u0081FOB\u20ACy";
  OrderRun x(order("A", poLine("1", "Widget", el("Desc", pairs) + ref("SalesTaxCodeRef", pairs))));

  x.run();

  ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
  EXPECT_EQ(x.column("TxnLine Description"), (V{pairs})) << "column 41 is never examined";
  EXPECT_EQ(x.column("TxnLine Sales Tax Code"), (V{""}));
  EXPECT_EQ(x.column("Memo"), (V{"x"}));
  EXPECT_EQ(x.column("FOB"), (V{"y"}));
}

// One key names no column, and the other text has no € separator. Either ends the run in a single
// GetPurchaseOrders error box, while order A's row is kept.
TEST(PurchaseOrderRows, APairWithoutAColumnEndsTheRetrievalInItsErrorBox) {
  for (const char* pairs : {"Nowhere\u20ACx\u0081", "no separator\u0081"}) {
    SCOPED_TRACE(pairs);
    OrderRun x(order("A", poLine("1", "Widget", ref("SalesTaxCodeRef", pairs))));
    x.run();
    EXPECT_EQ(x.boxTitles(), (V{"Error in frmMain: Function GetPurchaseOrders"}));
    EXPECT_EQ(x.column("TxnId"), (V{"A"})) << "the row stays";
  }
}

}  // namespace
}  // namespace vxe
