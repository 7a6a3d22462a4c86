// The optional cells of the invoice rows: each switch adds its cells under
// its own caption, in line mode after the subtotal and in header mode the
// ones the header tail has; custom fields of the invoice and of the line;
// the currency name by edition.

#include <gtest/gtest.h>

#include <functional>

#include "SalesTypes.h"

namespace vxe::test {
namespace {

const SalesType& kType = kInvoice;

// An invoice in euros with a template, a message and both form flags, and
// two lines: a tracked part with unit, site, bin, serial and lot numbers
// and a colour, and a plain service line.
const std::string kOptionalInvoice =
    kType.record("A", "1",
                 ref("TemplateRef", "Product Invoice") + el("Subtotal", "30.00") + ref("CurrencyRef", "Euro") +
                     el("ExchangeRate", "1.0825") + ref("CustomerMsgRef", "Thank you for your business.") +
                     el("IsToBePrinted", "true") + el("IsToBeEmailed", "false") +
                     kType.line("1", "Widget",
                                el("Quantity", "2") + el("UnitOfMeasure", "Box") + el("Amount", "20.00") +
                                    ref("InventorySiteRef", "Main") + ref("InventorySiteLocationRef", "Main:A1") +
                                    el("SerialNumber", "SN-1") + customField("Color", "Red")) +
                     kType.line("2", "Labor", el("Amount", "10.00") + el("LotNumber", "LOT-7")) +
                     customField("Region", "North") + customField("Tier", "Gold"));

// One layout switch with the cells it should add: lineCells for the two line rows, headerCells for
// the single header row, and lineOnly for captions that must be absent in header mode; an empty
// headerCells with lineOnly set means the switch adds nothing to header rows.
struct FlagCase {
  const char* name;
  std::function<void(RetrievalFixture&)> turnOn;
  Columns lineCells;    // caption -> cells of the two line rows
  Columns headerCells;  // caption -> cell of the header row
  Cells lineOnly;       // captions header mode does not have
};

std::vector<FlagCase> flagCases() {
  return {
      {"units of measure",
       [](RetrievalFixture& x) { x.layout.unitsOfMeasure = true; },
       {{"Unit of Measure", {"Box", ""}}},
       {},
       {"Unit of Measure"}},
      {"inventory sites",
       [](RetrievalFixture& x) { x.layout.inventorySites = true; },
       {{"Inventory Site", {"Main", ""}}},
       {},
       {"Inventory Site"}},
      {"serial numbers",
       [](RetrievalFixture& x) { x.layout.serialLotNumbers = true; },
       {{"Serial/Lot Number", {"SN-1", ""}}},
       {},
       {"Serial/Lot Number"}},
      {"lot numbers",
       [](RetrievalFixture& x) {
         // Serial and lot numbers share one caption and host.serialLot picks the element that
         // fills it, so here the Widget line's SN-1 is not read and the Labor line's LOT-7 is.
         x.layout.serialLotNumbers = true;
         x.host.serialLot = "LotNumber";
       },
       {{"Serial/Lot Number", {"", "LOT-7"}}},
       {},
       {"Serial/Lot Number"}},
      {"inventory bins",
       [](RetrievalFixture& x) { x.layout.inventoryBins = true; },
       {{"Inventory Bin", {"Main:A1", ""}}},
       {},
       {"Inventory Bin"}},
      {"multicurrency",
       [](RetrievalFixture& x) { x.layout.multiCurrency = true; },
       {{"Currency", {"Euro", "Euro"}}, {"Exchange Rate", {"1.0825", "1.0825"}}},
       {{"Currency", {"Euro"}}, {"Exchange Rate", {"1.0825"}}},
       {}},
      {"e-mail",
       [](RetrievalFixture& x) { x.layout.showEmail = true; },
       {{"Customer Email", {"ap@acme.example", "ap@acme.example"}}},
       {{"Customer Email", {"ap@acme.example"}}},
       {}},
      {"template",
       [](RetrievalFixture& x) { x.layout.showTemplate = true; },
       {{"Template Name", {"Product Invoice", "Product Invoice"}}},
       {{"Template Name", {"Product Invoice"}}},
       {}},
      {"customer message",
       [](RetrievalFixture& x) { x.layout.showCustomerMessage = true; },
       {{"Customer Message", {"Thank you for your business.", "Thank you for your business."}}},
       {{"Customer Message", {"Thank you for your business."}}},
       {}},
      {"to be printed and e-mailed",
       [](RetrievalFixture& x) { x.layout.showToBePrintedEmailed = true; },
       {{"To Be Printed", {"True", "True"}}, {"To Be E-Mailed", {"False", "False"}}},
       {},
       {"To Be Printed", "To Be E-Mailed"}},
  };
}

// Each switch by itself, in both modes; the fixed cells stay where they were.
std::vector<OptionalCellsCase> eachSwitch() {
  // Ten switches, each in line and header mode, give twenty cases.
  std::vector<OptionalCellsCase> cases;
  for (const FlagCase& f : flagCases()) {
    for (const bool header : {false, true}) {
      OptionalCellsCase c{.name = std::string(f.name) + (header ? " in header mode" : " in line mode"),
                          .exportType = kType.exportType,
                          .company = kType.company(kOptionalInvoice),
                          .setUp =
                              [turnOn = f.turnOn](RetrievalFixture& x) {
                                // The customer row supplies the e-mail as its third field; it is
                                // added in every case so that only turnOn differs between cases.
                                x.lookups.gCustomerTable.AddRow({"Acme", "", "ap@acme.example"});
                                turnOn(x);
                              },
                          .header = header,
                          .columns = header ? f.headerCells : f.lineCells,
                          .absentCaptions = header ? f.lineOnly : Cells{}};
      // The subtotal, and in line mode the line amounts, are checked in every case to show the
      // switch did not shift the fixed cells.
      c.columns.push_back({"SubTotal", header ? Cells{"30"} : Cells{"30", "30"}});
      if (!header) c.columns.push_back({"TxnLine Amount", {"20", "10"}});
      cases.push_back(std::move(c));
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Invoice, SalesOptionalCells, ::testing::ValuesIn(eachSwitch()), caseName<OptionalCellsCase>);

TEST(InvoiceOptionalCells, EverySwitchTogetherKeepsTheLayoutsOrder) {
  SalesRun x(kType, kOptionalInvoice);
  x.lookups.gCustomerTable.AddRow({"Acme", "", "ap@acme.example"});
  // The lot numbers case is skipped: it shares the Serial/Lot Number column with serial numbers
  // and would switch it to lot numbers, while the tail below expects SN-1.
  for (const FlagCase& c : flagCases())
    if (std::string(c.name) != "lot numbers") c.turnOn(x);
  // Custom fields are set here directly rather than through a FlagCase; the customer's Region and
  // the item's Color give two of the tail's cells.
  x.layout.customFieldsLoaded = true;
  x.layout.customFields = {{"Customer", "Region"}, {"Item", "Color"}};

  x.run();

  // Three rows: the caption row and one per line of the invoice.
  ASSERT_EQ(x.fg.Rows(), 3);
  const std::vector<std::string> first = x.rows()[0];
  // The 51 fixed line-mode cells come first (38 invoice cells, 12 line cells, the subtotal); what
  // follows is the optional tail in layout order: unit, site, serial, bin, customer then item
  // custom fields, currency and rate, e-mail, template, message and the two form flags.
  const Cells tail(first.begin() + 51, first.end());
  EXPECT_EQ(tail, (Cells{"Box", "Main", "SN-1", "Main:A1", "North", "Red", "Euro", "1.0825", "ap@acme.example",
                         "Product Invoice", "Thank you for your business.", "True", "False"}));
  // Exactly the 13 tail cells follow the fixed ones, so no switch adds a column beyond those
  // checked above.
  EXPECT_EQ(x.fg.Cols(), 51 + 13);
}

TEST(InvoiceOptionalCells, HeaderRowsCarryTheInvoicesFieldsAndLineRowsTheLinesToo) {
  for (const bool header : {false, true}) {
    SCOPED_TRACE(header ? "header mode" : "line mode");
    SalesRun x(kType, kOptionalInvoice);
    x.layout.customFieldsLoaded = true;
    x.layout.customFields = {{"Customer", "Region"}, {"Customer", "Tier"}, {"Item", "Color"}};
    if (header) x.headerMode();

    x.run();

    // In both modes the query carries an OwnerID of 0, which is what the custom fields are asked
    // with.
    EXPECT_NE(x.requests().find("<OwnerID>0</OwnerID>"), std::string::npos);
    EXPECT_EQ(x.column("Region"), (header ? Cells{"North"} : Cells{"North", "North"}));
    EXPECT_EQ(x.column("Tier"), (header ? Cells{"Gold"} : Cells{"Gold", "Gold"}));
    // Header rows have no line, so the item field Color gets no column at all rather than an empty
    // one.
    if (header) {
      EXPECT_FALSE(x.hasColumn("Color"));
      EXPECT_EQ(x.rows()[0].size(), 41u) << "39 fixed cells, then Region and Tier";
    } else {
      EXPECT_EQ(x.column("Color"), (Cells{"Red", ""}));
    }
  }
}

// In CA3.0 and UK3.0 the Currency cell comes from the customer table's fourth field; in 13.0 and
// the plain CA edition it comes from the invoice's CurrencyRef.
TEST(InvoiceOptionalCells, TheCurrencyNameComesFromTheCustomerTableInTheTableCurrencyEditions) {
  const struct {
    const char* version;
    Cells currency;
  } cases[] = {
      {"CA3.0", {"Canadian Dollar", ""}},  // Beta is not in the table
      {"UK3.0", {"Canadian Dollar", ""}},
      {"13.0", {"Euro", "US Dollar"}},
      {"CA", {"Euro", "US Dollar"}},  // a tax edition, but not one with currency tables
  };
  // A second invoice, for Beta in US dollars at rate 1, so the table and the invoice give
  // different names for each customer.
  const std::string invoices =
      kOptionalInvoice + kType.record("B", "2",
                                      ref("CurrencyRef", "US Dollar") + el("ExchangeRate", "1") +
                                          kType.line("3", "Labor", el("Amount", "1.00")),
                                      "Beta");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    SalesRun x(kType, invoices);
    x.qbxmlVersion = c.version;
    x.layout.multiCurrency = true;
    // Only Acme is in the table, and its currency differs from the invoice's Euro, so the cell
    // shows which source was read.
    x.lookups.gCustomerTable.AddRow({"Acme", "", "", "Canadian Dollar"});
    x.headerMode();

    x.run();

    EXPECT_EQ(x.column("Currency"), c.currency);
    EXPECT_EQ(x.column("Exchange Rate"), (Cells{"1.0825", "1"})) << "the rate is always the invoice's";
  }
}

// Lookup is by exact, case-sensitive name: "acme" finds no row, and Beta's row has no account
// number or e-mail, so both give empty cells.
TEST(InvoiceOptionalCells, CustomerLookupsFollowTheCustomersNameExactly) {
  SalesRun x(kType, kType.record("A", "1", kType.line("1", "Labor", "")) +
                        kType.record("B", "2", kType.line("2", "Labor", ""), "Beta") +
                        kType.record("C", "3", kType.line("3", "Labor", ""), "acme"));
  x.layout.showEmail = true;
  x.lookups.gCustomerTable.AddRow({"Acme", "C-100", "ap@acme.example"});
  x.lookups.gCustomerTable.AddRow({"Beta"});

  x.run();

  EXPECT_EQ(x.column("Customer Account Number"), (Cells{"C-100", "", ""}));
  EXPECT_EQ(x.column("Customer Email"), (Cells{"ap@acme.example", "", ""}));
}

}  // namespace
}  // namespace vxe::test
