// The estimate retrieval: every cell in its column and text form, the
// subtotal among the header cells and the markup ending the line cells, GST
// and PST in the tax editions and the markups of group lines. What every
// sales type shares is in sales_types_test.cpp.

#include <gtest/gtest.h>

#include "SalesTypes.h"

namespace vxe::test {
namespace {

// Binds the shared sales-type helpers to the estimate type for every record, line and company
// below.
const SalesType& kType = kEstimate;

const std::string kFullEstimate = kType.record(
    "E-1", "301",
    ref("ClassRef", "Retail") +
        "<BillAddress><Addr1>Acme Ltd</Addr1><City>Portland</City><State>ME</State><PostalCode>04101</PostalCode>"
        "<Country>US</Country></BillAddress>"
        "<ShipAddress><Addr1>Pier 3</Addr1><City>Bath</City></ShipAddress>" +
        el("PONumber", "PO-7") + ref("TermsRef", "Net 30") + el("DueDate", "1899-12-30") + ref("SalesRepRef", "RT") +
        el("FOB", "Origin") + el("Subtotal", "150.00") + ref("ItemSalesTaxRef", "GST/PST") +
        el("SalesTaxPercentage", "12") + el("SalesTaxTotal", "18.00") + el("Memo", "not written") +
        ref("CustomerSalesTaxCodeRef", "Tax") + el("Other", "Dock 3") +
        kType.line("1", "Labor",
                   el("Desc", "Hourly labor") + el("Quantity", "2") + el("Rate", "75.00") +
                       ref("ClassRef", "Services") + el("Amount", "150.00") + ref("SalesTaxCodeRef", "S") +
                       el("MarkupRatePercent", "12.5") + el("Other1", "Lot 7") + el("Other2", "Bay 2")) +
        kType.line("2", "Widget", el("Amount", "0.00") + ref("SalesTaxCodeRef", "E") + el("MarkupRate", "1.75")) +
        kType.line("3", "", el("Desc", "Note only")));

// The 33 header cells of the full estimate, on a US company.
const Cells kFullHeader = {
    "E-1",    "Acme", "1/5/2024",    "301",    "Retail", "Acme Ltd", "",        "",   "",   "Portland", "ME",
    "04101",  "US",   "Pier 3",      "",       "",       "",         "Bath",    "",   "",   "",         "PO-7",
    "Net 30", "RT",   "12:00:00 AM", "Origin", "Retail", "Tax",      "GST/PST", "12", "18", "Dock 3",   "150"};

INSTANTIATE_TEST_SUITE_P(
    Estimate, GoldenRows,
    ::testing::ValuesIn(
        inBothModes(kType, kFullEstimate, acmeInCustomerTable,
                    {joined(kFullHeader, {"", "2", "Labor", "Hourly labor", "Lot 7", "Bay 2", "75", "150", "S",
                                          "Services", "", "", "12.5", "True"}),
                     joined(kFullHeader, {"", "0", "Widget", "", "", "", "0", "0", "E", "", "", "", "1.75", "False"}),
                     joined(kFullHeader, {"", "0", "", "Note only", "", "", "0", "0", "", "", "", "", "0", "False"})},
                    {kFullHeader})),
    caseName<GoldenCase>);

// In CA3.0, columns 29 and 30 become GST and PST, reading 7.5 and 10.5 on all three rows, and the
// line tax codes are filled. In 13.0 they stay SalesTaxPercentage 12 and SalesTaxTotal 18, with
// empty tax codes.
TaxEditionCase taxEdition(const char* version, bool tax) {
  return {.name = std::string("version ") + version,
          .exportType = kType.exportType,
          .company = kType.company(kFullEstimate),
          .setUp = acmeInCustomerTable,
          .version = version,
          .captionsAt = {{29, tax ? "GST" : "SalesTaxPercentage"}, {30, tax ? "PST" : "SalesTaxTotal"}},
          .columns = {{tax ? "GST" : "SalesTaxPercentage", Cells(3, tax ? "7.5" : "12")},
                      {tax ? "PST" : "SalesTaxTotal", Cells(3, tax ? "10.5" : "18")},
                      {"TxnLine TaxCode", tax ? Cells{"S", "E", ""} : Cells{"", "", ""}},
                      {"TxnLine CDNTaxCode", tax ? Cells{"S", "E", ""} : Cells{"", "", ""}},
                      // The cells after the tax codes keep their columns.
                      {"Markup", {"12.5", "1.75", "0"}}}};
}

INSTANTIATE_TEST_SUITE_P(Estimate, SalesTaxEditions,
                         ::testing::Values(taxEdition("13.0", false), taxEdition("CA3.0", true)),
                         caseName<TaxEditionCase>);

TEST(EstimateRows, HeaderRowsCarryCustomFieldsCurrencyAndEmailAfterTheSubtotal) {
  const std::string estimates =
      kType.record("E-1", "301",
                   el("Subtotal", "40.00") + ref("CurrencyRef", "Euro") + el("ExchangeRate", "0.9") +
                       kType.line("1", "Widget", customField("Color", "Red")) + customField("Region", "North"));
  const struct {
    const char* name;
    std::vector<CustomFieldDef> fields;
    const char* version;
    Cells tail;  // the cells after "SubTotal"
  } cases[] = {
      {"customer fields",
       {{"Customer", "Region"}, {"Item", "Color"}},
       "13.0",
       {"North", "Euro", "0.9", "ap@acme.test"}},
      {"no customer field", {{"Item", "Color"}}, "13.0", {"Euro", "0.9", "ap@acme.test"}},
      {"table currency", {{"Customer", "Region"}}, "AU3.0", {"North", "Canadian Dollar", "0.9", "ap@acme.test"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SalesRun x(kType, estimates);
    acmeInCustomerTable(x);
    x.headerMode();
    x.qbxmlVersion = c.version;
    x.layout.unitsOfMeasure = true;  // no line in header mode: no column
    x.customFields(c.fields);
    // The chained assignment turns on both the multicurrency cells and the e-mail column.
    x.layout.multiCurrency = x.layout.showEmail = true;

    x.run();

    ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
    ASSERT_EQ(x.rows().size(), 1u);
    const Cells row = x.rows()[0];
    // Index 32 is the 33rd cell, where the subtotal sits, as it does at the end of kFullHeader.
    // The tail starts just after it.
    EXPECT_EQ(row[32], "40");
    EXPECT_EQ(Cells(row.begin() + 33, row.end()), c.tail);
  }
}

// Line 1, a group of two components with their own markups, line 3.
const std::string kKitEstimate = kType.record(
    "E-1", "301",
    el("Subtotal", "95.00") + ref("TemplateRef", "Quote") +
        kType.line("1", "Widget", el("Amount", "10.00") + el("MarkupRate", "2")) +
        kType.groupLine(
            "2", el("Desc", "Starter kit") + el("TotalAmount", "80.00"),
            kType.line("2a", "Labor",
                       el("Amount", "50.00") + el("MarkupRatePercent", "10") + el("UnitOfMeasure", "Hour")) +
                kType.line("2b", "Widget", el("Amount", "30.00"))) +
        kType.line("3", "Labor", el("Amount", "5.00")));

GroupLineCase markups(bool showGroup, const Cells& markups, const Cells& percents) {
  GroupLineCase c{
      .name = showGroup ? "component rows carry their own markups" : "the group line has no markup",
      .exportType = kType.exportType,
      .company = kType.company(kKitEstimate),
      .setUp = [](RetrievalFixture& x) { x.layout.unitsOfMeasure = x.layout.showTemplate = true; },
      .showGroup = showGroup,
      .columns = {
          {"Markup", markups}, {"Markup Is Percent", percents}, {"Template Name", Cells(markups.size(), "Quote")}}};
  // The "Hour" unit of measure appears only on component 2a's row, the second of the four.
  if (showGroup) c.columns.push_back({"Unit of Measure", {"", "Hour", "", ""}});
  return c;
}

INSTANTIATE_TEST_SUITE_P(Estimate, SalesGroupLines,
                         ::testing::Values(markups(false, {"2", "0", "0"}, {"False", "False", "False"}),
                                           markups(true, {"2", "10", "0", "0"}, {"False", "True", "False", "False"})),
                         caseName<GroupLineCase>);

}  // namespace
}  // namespace vxe::test
