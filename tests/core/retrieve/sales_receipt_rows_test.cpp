// The sales receipt retrieval: every cell in its column and text form, one
// row per receipt or per line ending with the payment's cells, GST and PST
// in the tax editions, the optional cells and the payment's cells on the
// rows of group lines. What every sales type shares is in
// sales_types_test.cpp.

#include <gtest/gtest.h>

#include "SalesTypes.h"

namespace vxe::test {
namespace {

// Every record, line and export type below is built through this one description, so the rows
// expected here are the sales receipt's own.
const SalesType& kType = kSalesReceipt;

const std::string kFullReceipt = kType.record(
    "SR-1", "701",
    ref("ClassRef", "Retail") +
        "<BillAddress><Addr1>Acme Ltd</Addr1><City>Portland</City><State>ME</State><PostalCode>04101</PostalCode>"
        "<Country>US</Country></BillAddress>"
        "<ShipAddress><Addr1>Pier 3</Addr1><City>Bath</City></ShipAddress>" +
        el("CheckNumber", "2231") + ref("PaymentMethodRef", "Check") + el("DueDate", "1899-12-30") +
        ref("SalesRepRef", "RT") + el("ShipDate", "2024-01-06") + ref("ShipMethodRef", "UPS") + el("FOB", "Origin") +
        el("Subtotal", "150.00") + ref("ItemSalesTaxRef", "GST/PST") + el("SalesTaxPercentage", "12") +
        el("SalesTaxTotal", "18.00") + el("Memo", "Paid at counter") + ref("CustomerSalesTaxCodeRef", "Tax") +
        ref("DepositToAccountRef", "Undeposited Funds") + el("Other", "Dock 3") +
        kType.line("1", "Labor",
                   el("Desc", "Hourly labor") + el("Quantity", "2") + el("Rate", "75.00") +
                       ref("ClassRef", "Services") + el("Amount", "150.00") + el("ServiceDate", "2024-01-04") +
                       ref("SalesTaxCodeRef", "S") + el("Other1", "Lot 7") + el("Other2", "Bay 2")) +
        kType.line("2", "Widget",
                   el("Amount", "0.00") + el("ServiceDate", "1899-12-30") + ref("SalesTaxCodeRef", "E")));

// The 32 header cells of the full receipt, on a US company.
const Cells kFullHeader = {"SR-1",     "Acme",     "1/5/2024",
                           "701",      "Retail",   "Acme Ltd",
                           "",         "",         "",
                           "Portland", "ME",       "04101",
                           "US",       "Pier 3",   "",
                           "",         "",         "Bath",
                           "",         "",         "",
                           "RT",       "1/6/2024", "12:00:00 AM",
                           "UPS",      "Origin",   "Paid at counter",
                           "Tax",      "GST/PST",  "12",
                           "18",       "Dock 3"};
// Subtotal, check number, payment method and deposit account. They follow the line cells on each
// line-mode row and follow the header cells directly in header mode.
const Cells kReceiptCells = {"150", "2231", "Check", "Undeposited Funds"};

// The first expectation is for line mode: two rows, each made of the 32 header cells, the line's
// 12 cells and the 4 payment cells, giving 48 in all. The second is for header mode: one row of 36
// cells.
INSTANTIATE_TEST_SUITE_P(SalesReceipt, GoldenRows,
                         ::testing::ValuesIn(inBothModes(
                             kType, kFullReceipt,
                             [](RetrievalFixture& x) {
                               acmeInCustomerTable(x);
                               x.gUseAccountNumbers = true;  // the deposit account is never shown by its number
                             },
                             {joined(joined(kFullHeader, {"1/4/2024", "2", "Labor", "Hourly labor", "Lot 7", "Bay 2",
                                                          "75", "150", "S", "Services", "", ""}),
                                     kReceiptCells),
                              joined(joined(kFullHeader, {"", "0", "Widget", "", "", "", "0", "0", "E", "", "", ""}),
                                     kReceiptCells)},
                             {joined(kFullHeader, kReceiptCells)})),
                         caseName<GoldenCase>);

// The full receipt in euros.
const std::string kEuroReceipt = kFullReceipt.substr(0, kFullReceipt.find("</SalesReceiptRet>")) +
                                 ref("CurrencyRef", "Euro") + el("ExchangeRate", "1.5") + "</SalesReceiptRet>\n";

// With tax set, columns 29 and 30 are expected under GST and PST, holding 7.5 and 10.5, and both
// line tax code columns carry each line's own code (S then E). Without it they keep the sales tax
// captions with 12 and 18, and the tax code columns are empty. Each column has two cells, one per
// line of the euro receipt.
TaxEditionCase taxEdition(const char* version, bool tax, const char* currency) {
  return {.name = std::string("version ") + version,
          .exportType = kType.exportType,
          .company = kType.company(kEuroReceipt),
          .setUp =
              [](RetrievalFixture& x) {
                acmeInCustomerTable(x);
                // Turns on the multi-currency layout, which the Currency and Exchange Rate
                // expectations rely on; the exchange rate is 1.5 in every edition.
                x.layout.multiCurrency = true;
              },
          .version = version,
          .captionsAt = {{29, tax ? "GST" : "SalesTaxPercentage"}, {30, tax ? "PST" : "SalesTaxTotal"}},
          .columns = {{tax ? "GST" : "SalesTaxPercentage", tax ? Cells{"7.5", "7.5"} : Cells{"12", "12"}},
                      {tax ? "PST" : "SalesTaxTotal", tax ? Cells{"10.5", "10.5"} : Cells{"18", "18"}},
                      {"TxnLine TaxCode", tax ? Cells{"S", "E"} : Cells{"", ""}},
                      {"TxnLine CDNTaxCode", tax ? Cells{"S", "E"} : Cells{"", ""}},
                      {"Currency", {currency, currency}},
                      {"Exchange Rate", {"1.5", "1.5"}}}};
}

// The numeric version keeps the sales tax captions and the record's Euro. CA3.0 shows Canadian
// Dollar in place of the record's currency, while UK2.0 changes only the captions.
INSTANTIATE_TEST_SUITE_P(SalesReceipt, SalesTaxEditions,
                         ::testing::Values(taxEdition("13.0", false, "Euro"),
                                           // A tax edition and a table-currency edition.
                                           taxEdition("CA3.0", true, "Canadian Dollar"),
                                           // A tax edition only.
                                           taxEdition("UK2.0", true, "Euro")),
                         caseName<TaxEditionCase>);

// One line carrying unit, site, lot and an item field. The record has a Region field and an empty
// Size field but no Tier field.
const std::string kOptionalReceipt =
    kType.record("SR-1", "701",
                 ref("TemplateRef", "Custom SR") + ref("CustomerMsgRef", "Thanks") + el("IsToBeEmailed", "true") +
                     kType.line("1", "Widget",
                                el("UnitOfMeasure", "Each") + ref("InventorySiteRef", "Main") + el("LotNumber", "L-9") +
                                    customField("Color", "Red")) +
                     customField("Region", "North") + customField("Size", ""));

// Every switch on; "Tier" is a field the receipt does not carry.
OptionalCellsCase optionalCells(bool header) {
  // Header mode expects only the record-level optional cells. Line mode adds the line's cells at
  // the end.
  OptionalCellsCase c{
      .name = header ? "header mode" : "line mode",
      .exportType = kType.exportType,
      .company = kType.company(kOptionalReceipt),
      .setUp =
          [](RetrievalFixture& x) {
            acmeInCustomerTable(x);
            // Names the line element read for the serial/lot cell, which is why "L-9" is expected
            // under Serial/Lot Number.
            x.host.serialLot = "LotNumber";
            x.layout.unitsOfMeasure = x.layout.inventorySites = x.layout.serialLotNumbers = true;
            // Tier is declared but missing from the record, so its column is expected to exist
            // with an empty cell, like Size, whose value is empty.
            x.customFields({{"Customer", "Region"}, {"Customer", "Size"}, {"Customer", "Tier"}, {"Item", "Color"}});
            x.layout.showEmail = x.layout.showTemplate = x.layout.showCustomerMessage = true;
            x.layout.showToBePrintedEmailed = true;
          },
      .header = header,
      .columns = {{"Region", {"North"}},
                  {"Size", {""}},
                  {"Tier", {""}},
                  {"Customer Email", {"ap@acme.test"}},
                  {"Template Name", {"Custom SR"}},
                  {"Customer Message", {"Thanks"}}}};
  // The record sets only IsToBeEmailed, so To Be Printed is expected as "False" and To Be E-Mailed
  // as "True".
  const Columns lineCells = {{"Unit of Measure", {"Each"}},  {"Inventory Site", {"Main"}},
                             {"Serial/Lot Number", {"L-9"}}, {"Color", {"Red"}},
                             {"To Be Printed", {"False"}},   {"To Be E-Mailed", {"True"}}};
  // Appended only in line mode, because these cells belong to the line rather than the header.
  if (!header) c.columns.insert(c.columns.end(), lineCells.begin(), lineCells.end());
  return c;
}

INSTANTIATE_TEST_SUITE_P(SalesReceipt, SalesOptionalCells, ::testing::Values(optionalCells(false), optionalCells(true)),
                         caseName<OptionalCellsCase>);

// Line 1, a group of two components, a description-only line 3.
const std::string kKitReceipt = kType.record(
    "SR-1", "701",
    el("CheckNumber", "88") + el("Subtotal", "95.00") + kType.line("1", "Widget", el("Amount", "10.00")) +
        kType.groupLine("2", el("Desc", "Starter kit") + el("TotalAmount", "80.00"),
                        kType.line("2a", "Labor", el("Amount", "50.00") + el("ServiceDate", "1899-12-30")) +
                            kType.line("2b", "Widget", el("Amount", "30.00"))) +
        kType.line("3", "", el("Desc", "Thank you")));

// The payment's cells stand on every row, component rows included.
GroupLineCase paymentCells(bool showGroup, const Cells& items, const Cells& amounts) {
  return {.name = showGroup ? "component rows carry the payments cells" : "the group line carries the payments cells",
          .exportType = kType.exportType,
          .company = kType.company(kKitReceipt),
          .showGroup = showGroup,
          .columns = {{"TxnLine Item", items},
                      {"TxnLine Amount", amounts},
                      {"Check Number", Cells(items.size(), "88")},
                      {"SubTotal", Cells(items.size(), "95")}}};
}

// Without show group there are three rows, and the group line shows its TotalAmount of 80. With it
// there are four, where the group's place is taken by its components' 50 and 30.
INSTANTIATE_TEST_SUITE_P(SalesReceipt, SalesGroupLines,
                         ::testing::Values(paymentCells(false, {"Widget", "Kit", ""}, {"10", "80", "0"}),
                                           paymentCells(true, {"Widget", "Labor", "Widget", ""},
                                                        {"10", "50", "30", "0"})),
                         caseName<GroupLineCase>);

}  // namespace
}  // namespace vxe::test
