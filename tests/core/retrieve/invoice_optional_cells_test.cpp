// The optional cells of the invoice rows: each switch adds its cells under
// its own caption, in line mode after the subtotal and in header mode the
// ones the header tail has; custom fields of the invoice and of the line;
// the currency name by edition.

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "RetrievalFixture.h"

namespace vxe {
namespace {

using test::customField;
using test::el;
using test::invoice;
using test::line;
using test::ref;
using V = std::vector<std::string>;

struct InvoiceRun : test::RetrievalFixture {
  explicit InvoiceRun(const std::string& invoices)
      : RetrievalFixture("Invoice", test::salesCompany("Invoice", invoices)) {}
};

// An invoice in euros with a template, a message and both form flags, and
// two lines: a tracked part with unit, site, bin, serial and lot numbers
// and a colour, and a plain service line.
const std::string kInvoice = invoice(
    "A", "1",
    ref("TemplateRef", "Product Invoice") + el("Subtotal", "30.00") + ref("CurrencyRef", "Euro") +
        el("ExchangeRate", "1.0825") + ref("CustomerMsgRef", "Thank you for your business.") +
        el("IsToBePrinted", "true") + el("IsToBeEmailed", "false") +
        line("1", "Widget",
             el("Quantity", "2") + el("UnitOfMeasure", "Box") + el("Amount", "20.00") +
                 ref("InventorySiteRef", "Main") + ref("InventorySiteLocationRef", "Main:A1") +
                 el("SerialNumber", "SN-1") + customField("Color", "Red")) +
        line("2", "Labor", el("Amount", "10.00") + el("LotNumber", "LOT-7")) + customField("Region", "North") +
        customField("Tier", "Gold"));

struct FlagCase {
  const char* name;
  std::function<void(InvoiceRun&)> turnOn;
  std::vector<std::pair<std::string, V>> lineCells;   // caption -> cells of the two line rows
  std::vector<std::pair<std::string, V>> headerCells;  // caption -> cell of the header row
  std::vector<std::string> lineOnly;                   // captions header mode does not have
};

std::vector<FlagCase> flagCases() {
  return {
      {"units of measure", [](InvoiceRun& x) { x.layout.unitsOfMeasure = true; },
       {{"Unit of Measure", {"Box", ""}}}, {}, {"Unit of Measure"}},
      {"inventory sites", [](InvoiceRun& x) { x.layout.inventorySites = true; },
       {{"Inventory Site", {"Main", ""}}}, {}, {"Inventory Site"}},
      {"serial numbers", [](InvoiceRun& x) { x.layout.serialLotNumbers = true; },
       {{"Serial/Lot Number", {"SN-1", ""}}}, {}, {"Serial/Lot Number"}},
      {"lot numbers",
       [](InvoiceRun& x) {
         x.layout.serialLotNumbers = true;
         x.host.serialLot = "LotNumber";
       },
       {{"Serial/Lot Number", {"", "LOT-7"}}}, {}, {"Serial/Lot Number"}},
      {"inventory bins", [](InvoiceRun& x) { x.layout.inventoryBins = true; },
       {{"Inventory Bin", {"Main:A1", ""}}}, {}, {"Inventory Bin"}},
      {"multicurrency", [](InvoiceRun& x) { x.layout.multiCurrency = true; },
       {{"Currency", {"Euro", "Euro"}}, {"Exchange Rate", {"1.0825", "1.0825"}}},
       {{"Currency", {"Euro"}}, {"Exchange Rate", {"1.0825"}}}, {}},
      {"e-mail", [](InvoiceRun& x) { x.layout.showEmail = true; },
       {{"Customer Email", {"ap@acme.example", "ap@acme.example"}}}, {{"Customer Email", {"ap@acme.example"}}}, {}},
      {"template", [](InvoiceRun& x) { x.layout.showTemplate = true; },
       {{"Template Name", {"Product Invoice", "Product Invoice"}}}, {{"Template Name", {"Product Invoice"}}}, {}},
      {"customer message", [](InvoiceRun& x) { x.layout.showCustomerMessage = true; },
       {{"Customer Message", {"Thank you for your business.", "Thank you for your business."}}},
       {{"Customer Message", {"Thank you for your business."}}}, {}},
      {"to be printed and e-mailed", [](InvoiceRun& x) { x.layout.showToBePrintedEmailed = true; },
       {{"To Be Printed", {"True", "True"}}, {"To Be E-Mailed", {"False", "False"}}}, {},
       {"To Be Printed", "To Be E-Mailed"}},
  };
}

TEST(InvoiceOptionalCells, EachSwitchWritesItsCellsUnderItsOwnCaptions) {
  for (const FlagCase& c : flagCases()) {
    for (const bool header : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (header ? ", header mode" : ", line mode"));
      InvoiceRun x(kInvoice);
      x.lookups.gCustomerTable.AddRow({"Acme", "", "ap@acme.example"});
      c.turnOn(x);
      if (header) x.headerMode();

      x.run();

      ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
      for (const auto& [caption, cells] : header ? c.headerCells : c.lineCells)
        EXPECT_EQ(x.column(caption), cells) << caption;
      if (header) {
        for (const auto& caption : c.lineOnly) EXPECT_FALSE(x.hasColumn(caption)) << caption;
      }
      // The fixed cells stay where they were.
      EXPECT_EQ(x.column("SubTotal"), (header ? V{"30"} : V{"30", "30"}));
      if (!header) {
        EXPECT_EQ(x.column("TxnLine Amount"), (V{"20", "10"}));
      }
    }
  }
}

TEST(InvoiceOptionalCells, EverySwitchTogetherKeepsTheLayoutsOrder) {
  InvoiceRun x(kInvoice);
  x.lookups.gCustomerTable.AddRow({"Acme", "", "ap@acme.example"});
  for (const FlagCase& c : flagCases())
    if (std::string(c.name) != "lot numbers") c.turnOn(x);
  x.layout.customFieldsLoaded = true;
  x.layout.customFields = {{"Customer", "Region"}, {"Item", "Color"}};

  x.run();

  ASSERT_EQ(x.fg.Rows(), 3);
  const std::vector<std::string> first = x.rows()[0];
  const V tail(first.begin() + 51, first.end());
  EXPECT_EQ(tail, (V{"Box", "Main", "SN-1", "Main:A1", "North", "Red", "Euro", "1.0825", "ap@acme.example",
                     "Product Invoice", "Thank you for your business.", "True", "False"}));
  EXPECT_EQ(x.fg.Cols(), 51 + 13);
}

TEST(InvoiceOptionalCells, HeaderRowsCarryTheInvoicesFieldsAndLineRowsTheLinesToo) {
  for (const bool header : {false, true}) {
    SCOPED_TRACE(header ? "header mode" : "line mode");
    InvoiceRun x(kInvoice);
    x.layout.customFieldsLoaded = true;
    x.layout.customFields = {{"Customer", "Region"}, {"Customer", "Tier"}, {"Item", "Color"}};
    if (header) x.headerMode();

    x.run();

    EXPECT_NE(x.requests().find("<OwnerID>0</OwnerID>"), std::string::npos);
    EXPECT_EQ(x.column("Region"), (header ? V{"North"} : V{"North", "North"}));
    EXPECT_EQ(x.column("Tier"), (header ? V{"Gold"} : V{"Gold", "Gold"}));
    if (header) {
      EXPECT_FALSE(x.hasColumn("Color"));
      EXPECT_EQ(x.rows()[0].size(), 41u) << "39 fixed cells, then Region and Tier";
    } else {
      EXPECT_EQ(x.column("Color"), (V{"Red", ""}));
    }
  }
}

TEST(InvoiceOptionalCells, TheCurrencyNameComesFromTheCustomerTableInTheTableCurrencyEditions) {
  const struct {
    const char* version;
    V currency;
  } cases[] = {
      {"CA3.0", {"Canadian Dollar", ""}},  // Beta is not in the table
      {"UK3.0", {"Canadian Dollar", ""}},
      {"13.0", {"Euro", "US Dollar"}},
      {"CA", {"Euro", "US Dollar"}},       // a tax edition, but not one with currency tables
  };
  const std::string invoices =
      kInvoice + invoice("B", "2",
                         ref("CurrencyRef", "US Dollar") + el("ExchangeRate", "1") +
                             line("3", "Labor", el("Amount", "1.00")),
                         "Beta");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    InvoiceRun x(invoices);
    x.qbxmlVersion = c.version;
    x.layout.multiCurrency = true;
    x.lookups.gCustomerTable.AddRow({"Acme", "", "", "Canadian Dollar"});
    x.headerMode();

    x.run();

    EXPECT_EQ(x.column("Currency"), c.currency);
    EXPECT_EQ(x.column("Exchange Rate"), (V{"1.0825", "1"})) << "the rate is always the invoice's";
  }
}

TEST(InvoiceOptionalCells, CustomerLookupsFollowTheCustomersNameExactly) {
  InvoiceRun x(invoice("A", "1", line("1", "Labor", "")) + invoice("B", "2", line("2", "Labor", ""), "Beta") +
               invoice("C", "3", line("3", "Labor", ""), "acme"));
  x.layout.showEmail = true;
  x.lookups.gCustomerTable.AddRow({"Acme", "C-100", "ap@acme.example"});
  x.lookups.gCustomerTable.AddRow({"Beta"});

  x.run();

  EXPECT_EQ(x.column("Customer Account Number"), (V{"C-100", "", ""}));
  EXPECT_EQ(x.column("Customer Email"), (V{"ap@acme.example", "", ""}));
}

}  // namespace
}  // namespace vxe
