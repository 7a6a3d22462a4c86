// The sales order retrieval: every cell in its column and text form, one
// row per order or per line, the line tax code of the US edition, the
// invoiced quantities and the optional cells, on group lines too. What
// every sales type shares is in sales_types_test.cpp.

#include <gtest/gtest.h>

#include "SalesTypes.h"

namespace vxe::test {
namespace {

// Every record, line and company below is built through this type, so all of the file's XML is
// sales order XML.
const SalesType& kType = kSalesOrder;

// One order with every header value filled in and two lines: an item line whose amount 150.00 is
// its quantity 2 times its rate 75.00, and a description-only line with no item.
const std::string kFullOrder = kType.record(
    "SO-1", "501",
    ref("ClassRef", "Retail") +
        "<BillAddress><Addr1>Acme Ltd</Addr1><City>Portland</City><State>ME</State><PostalCode>04101</PostalCode>"
        "<Country>US</Country></BillAddress>"
        "<ShipAddress><Addr1>Pier "
        "3</Addr1><City>Bath</City><State>ME</State><PostalCode>04530</PostalCode></ShipAddress>" +
        el("PONumber", "PO-7") + ref("TermsRef", "Net 30") + el("DueDate", "2024-02-04") + ref("SalesRepRef", "RT") +
        el("FOB", "Origin") + el("ShipDate", "2024-01-06") + ref("ShipMethodRef", "UPS") + el("Subtotal", "150.00") +
        ref("ItemSalesTaxRef", "State Tax") + el("SalesTaxPercentage", "6.25") + el("SalesTaxTotal", "9.38") +
        el("Memo", "Rush") + ref("CustomerSalesTaxCodeRef", "Tax") + el("Other", "Dock 3") +
        kType.line("1", "Labor",
                   el("Desc", "Hourly labor") + el("Quantity", "2") + el("Rate", "75.00") +
                       ref("ClassRef", "Services") + el("Amount", "150.00") + ref("SalesTaxCodeRef", "Tax") +
                       el("Invoiced", "1") + el("Other1", "Lot 7") + el("Other2", "Bay 2")) +
        kType.line("2", "", el("Desc", "Note only")));

// In grid order the ship date "1/6/2024" comes before the due date "2/4/2024", though the XML
// gives the due date first. Each address takes eight cells: Addr1, three empty cells, city, state,
// postal code and country. The ship address has no country, so its country cell is "".
const Cells kFullHeader = {"SO-1",   "Acme",   "1/5/2024",  "501",      "Retail",   "Acme Ltd", "",
                           "",       "",       "Portland",  "ME",       "04101",    "US",       "Pier 3",
                           "",       "",       "",          "Bath",     "ME",       "04530",    "",
                           "PO-7",   "Net 30", "RT",        "1/6/2024", "2/4/2024", "UPS",      "Origin",
                           "Retail", "Tax",    "State Tax", "6.25",     "9.38",     "Rush",     "Dock 3"};

// An order of Beta, whom the customer table lacks, without lines: no row in
// line mode, a row without account number in header mode.
const std::string kBetaOrder = kType.record("SO-2", "502", "", "Beta");
// This row lines up with kFullHeader plus the subtotal and the account number, 37 cells in all.
// The unset ship and due dates show "12:00:00 AM", and the unset tax percentage, tax total and
// subtotal show "0". The last cell, the account number, is "" because Beta is not in the customer
// table.
const Cells kBetaHeader = {"SO-2",
                           "Beta",
                           "1/5/2024",
                           "502",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "12:00:00 AM",
                           "12:00:00 AM",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "0",
                           "0",
                           "",
                           "",
                           "0",
                           ""};

// Line mode: one row per line, a description-only line included; header
// mode ends with the subtotal and the account number, and looks no item up.
INSTANTIATE_TEST_SUITE_P(
    SalesOrder, GoldenRows,
    ::testing::ValuesIn(inBothModes(kType, kFullOrder + kBetaOrder, acmeInCustomerTable,
                                    {joined(kFullHeader, {"", "2", "Labor", "Hourly labor", "Lot 7", "Bay 2", "75",
                                                          "150", "Tax", "Services", "", "150", "1", "C-100"}),
                                     joined(kFullHeader, {"", "0", "", "Note only", "", "", "0", "0", "", "", "", "150",
                                                          "0", "C-100"})},
                                    {joined(kFullHeader, {"150", "C-100"}), kBetaHeader}, {"ItemQueryRq"})),
    caseName<GoldenCase>);

// The line tax code is left out on the US edition only; sales orders have
// no GST and PST.
TaxEditionCase lineTaxCode(const char* version, const char* country, const char* taxCode) {
  // Column 31 is "SalesTaxPercentage" in every edition, so whether or not the tax code cell is
  // written, the header cells keep their columns. On the description-only line both the tax code
  // and the invoiced quantity stay empty or zero.
  return {.name = std::string(version) + " in " + country,
          .exportType = kType.exportType,
          .company = kType.company(kFullOrder),
          .setUp = acmeInCustomerTable,
          .version = version,
          .country = country,
          .captionsAt = {{31, "SalesTaxPercentage"}},
          .columns = {{"TxnLine TaxCode", {taxCode, ""}},
                      // The cells after it keep their columns.
                      {"TxnLine Qty Invoiced", {"1", "0"}},
                      {"SalesTaxPercentage", {"6.25", "6.25"}}}};
}

// Of these four, only version "13.0" with country "US" leaves the cell empty. "13.0" in Canada and
// "CA3.0" in the US both keep "Tax", so both the version and the country decide.
INSTANTIATE_TEST_SUITE_P(SalesOrder, SalesTaxEditions,
                         ::testing::Values(lineTaxCode("13.0", "US", ""), lineTaxCode("13.0", "CA", "Tax"),
                                           lineTaxCode("UK3.0", "UK", "Tax"), lineTaxCode("CA3.0", "US", "Tax")),
                         caseName<TaxEditionCase>);

// A single-line order that carries a value for each optional cell: currency, exchange rate,
// customer message, print flag and template on the order; unit, site, serial number and the item
// field "Color" on its line; and the order's own field "Region".
const std::string kOptionalOrder =
    kType.record("SO-1", "501",
                 ref("CurrencyRef", "Euro") + el("ExchangeRate", "1.25") + ref("CustomerMsgRef", "Thanks") +
                     el("IsToBePrinted", "true") + ref("TemplateRef", "Custom SO") +
                     kType.line("1", "Widget",
                                el("Quantity", "3") + el("UnitOfMeasure", "Each") + ref("InventorySiteRef", "Main") +
                                    el("SerialNumber", "SN-1") + customField("Color", "Red")) +
                     customField("Region", "North"));

// Every switch on; the tax edition takes the currency from the customer table.
OptionalCellsCase optionalCells(bool header, const std::string& version) {
  // With a single line there is one row, so each expected column holds one cell. "Customer Email"
  // has no element in the order, so its value has to come from the setup.
  OptionalCellsCase c{.name = std::string(header ? "header mode " : "line mode ") + version,
                      .exportType = kType.exportType,
                      .company = kType.company(kOptionalOrder),
                      .setUp =
                          [version](RetrievalFixture& x) {
                            // This runs before the switches so that the customer table is in
                            // place.
                            acmeInCustomerTable(x);
                            // The version picks the edition: under "CA3.0" the currency is taken
                            // from the customer table, not from the order's "Euro".
                            x.qbxmlVersion = version;
                            // A chained assignment that turns all three line switches on together.
                            x.layout.unitsOfMeasure = x.layout.inventorySites = x.layout.serialLotNumbers = true;
                            // Each custom field is given with its owner: "Region" belongs to the
                            // customer and "Color" to the item.
                            x.customFields({{"Customer", "Region"}, {"Item", "Color"}});
                            x.layout.multiCurrency = x.layout.showEmail = x.layout.showTemplate = true;
                            x.layout.showCustomerMessage = x.layout.showToBePrintedEmailed = true;
                          },
                      .header = header,
                      .columns = {{"Region", {"North"}},
                                  {"Currency", {version == "CA3.0" ? "Canadian Dollar" : "Euro"}},
                                  {"Exchange Rate", {"1.25"}},
                                  {"Customer Email", {"ap@acme.test"}},
                                  {"Template Name", {"Custom SO"}},
                                  {"Customer Message", {"Thanks"}}}};
  // These cells appear only in line mode. "To Be Printed" shows the order's "true" as "True", and
  // "To Be E-Mailed" shows "False" although the order has no such element.
  const Columns lineCells = {{"Unit of Measure", {"Each"}},   {"Inventory Site", {"Main"}},
                             {"Serial/Lot Number", {"SN-1"}}, {"Color", {"Red"}},
                             {"To Be Printed", {"True"}},     {"To Be E-Mailed", {"False"}}};
  // In header mode only the header cells are expected, and the absence of the line cells is not
  // checked here.
  if (!header) c.columns.insert(c.columns.end(), lineCells.begin(), lineCells.end());
  return c;
}

// Both modes, each with a numeric version and with the "CA3.0" tax edition.
INSTANTIATE_TEST_SUITE_P(SalesOrder, SalesOptionalCells,
                         ::testing::Values(optionalCells(false, "13.0"), optionalCells(false, "CA3.0"),
                                           optionalCells(true, "13.0"), optionalCells(true, "CA3.0")),
                         caseName<OptionalCellsCase>);

// Line 1, a group of two components, line 3.
const std::string kKitOrder = kType.record(
    "SO-1", "501",
    el("Subtotal", "95.00") + ref("CurrencyRef", "Euro") + el("ExchangeRate", "1.1") +
        kType.line("1", "Widget", el("Amount", "10.00") + ref("SalesTaxCodeRef", "S") + el("Invoiced", "1")) +
        kType.groupLine(
            "2", el("Desc", "Starter kit") + el("TotalAmount", "80.00"),
            kType.line("2a", "Labor",
                       el("Amount", "50.00") + ref("SalesTaxCodeRef", "E") + el("Invoiced", "2") +
                           customField("Color", "Blue")) +
                kType.line("2b", "Widget", el("Amount", "30.00") + ref("SalesTaxCodeRef", "S") + el("Invoiced", "3"))) +
        kType.line("3", "Labor", el("Amount", "5.00") + ref("SalesTaxCodeRef", "S")) + customField("Region", "North"));

INSTANTIATE_TEST_SUITE_P(
    SalesOrder, SalesGroupLines,
    ::testing::Values(GroupLineCase{.name = "component rows carry their invoiced quantities and the orders cells",
                                    .exportType = kType.exportType,
                                    .company = kType.company(kKitOrder),
                                    .setUp =
                                        [](RetrievalFixture& x) {
                                          acmeInCustomerTable(x);
                                          // Only "Color", the item field, differs between rows;
                                          // "Region" repeats the order's value on every row.
                                          x.customFields({{"Customer", "Region"}, {"Item", "Color"}});
                                        },
                                    .columns = {{"TxnLine Item", {"Widget", "Labor", "Widget", "Labor"}},
                                                {"TxnLine Amount", {"10", "50", "30", "5"}},
                                                {"TxnLine Qty Invoiced", {"1", "2", "3", "0"}},
                                                {"SubTotal", {"95", "95", "95", "95"}},
                                                {"Customer Account Number", {"C-100", "C-100", "C-100", "C-100"}},
                                                {"Region", {"North", "North", "North", "North"}},
                                                {"Color", {"", "Blue", "", ""}}}},
                      // A numeric version in Canada: no tax edition, yet not the US edition.
                      GroupLineCase{
                          .name = "component rows follow the tax edition where ordinary rows follow the US edition",
                          .exportType = kType.exportType,
                          .company = kType.company(kKitOrder),
                          .setUp =
                              [](RetrievalFixture& x) {
                                acmeInCustomerTable(x);
                                // Version "13.0" in Canada is no tax edition, so ordinary lines
                                // keep "S" while the component rows leave the tax code empty.
                                x.country = "CA";
                                x.qbxmlVersion = "13.0";
                                // Without a tax edition every row takes the order's currency,
                                // "Euro".
                                x.layout.multiCurrency = true;
                              },
                          .columns = {{"TxnLine TaxCode", {"S", "", "", "S"}},
                                      {"Currency", {"Euro", "Euro", "Euro", "Euro"}}}},
                      GroupLineCase{.name = "ordinary rows keep their tax codes beside the components in a tax edition",
                                    .exportType = kType.exportType,
                                    .company = kType.company(kKitOrder),
                                    .setUp =
                                        [](RetrievalFixture& x) {
                                          acmeInCustomerTable(x);
                                          // In the "UK3.0" edition ordinary rows take "Canadian
                                          // Dollar" from the customer table, while component rows
                                          // keep the order's "Euro". Every row keeps its tax code,
                                          // "S" or "E".
                                          x.qbxmlVersion = "UK3.0";
                                          x.layout.multiCurrency = true;
                                        },
                                    .columns = {{"Currency", {"Canadian Dollar", "Euro", "Euro", "Canadian Dollar"}},
                                                {"TxnLine TaxCode", {"S", "E", "S", "S"}}}}),
    caseName<GroupLineCase>);

}  // namespace
}  // namespace vxe::test
