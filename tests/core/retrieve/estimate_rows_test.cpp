// The estimate retrieval: every cell in its column and text form, the
// subtotal among the header cells and the markup ending the line cells, GST
// and PST in the tax editions, group lines and what an error leaves behind.

#include <gtest/gtest.h>

#include "RetrievalSuites.h"

namespace vxe {
namespace {

using test::caseName;
using test::customField;
using test::el;
using test::ErrorCase;
using test::GroupLineCase;
using test::PaidStatusCase;
using test::ref;
using test::RetrievalErrors;
using test::RetrievalFixture;
using test::salesCompany;
using test::SalesGroupLines;
using test::SalesPaidStatus;
using test::SalesTaxEditions;
using test::SetUp;
using test::TaxEditionCase;
using V = std::vector<std::string>;

std::string estimate(const std::string& txnId, const std::string& refNumber, const std::string& body,
                     const std::string& customer = "Acme") {
  return test::document("Estimate", txnId, refNumber, body, customer);
}
std::string line(const std::string& id, const std::string& item, const std::string& body) {
  return test::documentLine("Estimate", id, item, body);
}
std::string groupLine(const std::string& id, const std::string& body, const std::string& components) {
  return test::documentGroupLine("Estimate", id, body, components);
}

void withAcme(RetrievalFixture& x) { x.lookups.gCustomerTable.AddRow({"Acme", "C-100", "ap@acme.test", "Canadian Dollar"}); }

struct EstimateRun : RetrievalFixture {
  explicit EstimateRun(const std::string& estimates) : RetrievalFixture("Estimate", salesCompany("Estimate", estimates)) {
    withAcme(*this);
  }
};

const std::string kFullEstimate = estimate(
    "E-1", "301",
    ref("ClassRef", "Retail") +
        "<BillAddress><Addr1>Acme Ltd</Addr1><City>Portland</City><State>ME</State><PostalCode>04101</PostalCode>"
        "<Country>US</Country></BillAddress>"
        "<ShipAddress><Addr1>Pier 3</Addr1><City>Bath</City></ShipAddress>" +
        el("PONumber", "PO-7") + ref("TermsRef", "Net 30") + el("DueDate", "1899-12-30") + ref("SalesRepRef", "RT") +
        el("FOB", "Origin") + el("Subtotal", "150.00") + ref("ItemSalesTaxRef", "GST/PST") +
        el("SalesTaxPercentage", "12") + el("SalesTaxTotal", "18.00") + el("Memo", "not written") +
        ref("CustomerSalesTaxCodeRef", "Tax") + el("Other", "Dock 3") +
        line("1", "Labor",
             el("Desc", "Hourly labor") + el("Quantity", "2") + el("Rate", "75.00") + ref("ClassRef", "Services") +
                 el("Amount", "150.00") + ref("SalesTaxCodeRef", "S") + el("MarkupRatePercent", "12.5") +
                 el("Other1", "Lot 7") + el("Other2", "Bay 2")) +
        line("2", "Widget", el("Amount", "0.00") + ref("SalesTaxCodeRef", "E") + el("MarkupRate", "1.75")) +
        line("3", "", el("Desc", "Note only")));

// The 33 header cells of the full estimate, on a US company.
const V kFullHeader = {"E-1",    "Acme",   "1/5/2024", "301",    "Retail", "Acme Ltd", "",       "",
                       "",       "Portland", "ME",     "04101",  "US",     "Pier 3",   "",       "",
                       "",       "Bath",   "",         "",       "",       "PO-7",     "Net 30", "RT",
                       "12:00:00 AM", "Origin", "Retail", "Tax", "GST/PST", "12",      "18",     "Dock 3",
                       "150"};

V joined(V a, const V& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(EstimateRows, EveryCellStandsUnderItsCaptionInBothModes) {
  for (const bool header : {false, true}) {
    SCOPED_TRACE(header ? "header mode" : "line mode");
    EstimateRun x(kFullEstimate);
    if (header) x.headerMode();

    x.run();

    ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
    if (header) {
      EXPECT_EQ(x.rows(), (test::Table{kFullHeader}));
      continue;
    }
    EXPECT_EQ(x.rows(), (test::Table{
                            joined(kFullHeader, {"", "2", "Labor", "Hourly labor", "Lot 7", "Bay 2", "75", "150", "S",
                                                 "Services", "", "", "12.5", "True"}),
                            joined(kFullHeader, {"", "0", "Widget", "", "", "", "0", "0", "E", "", "", "", "1.75",
                                                 "False"}),
                            joined(kFullHeader, {"", "0", "", "Note only", "", "", "0", "0", "", "", "", "", "0",
                                                 "False"}),
                        }));
  }
}

// Whatever the paid status, every estimate, and the query never carries it.
PaidStatusCase neverAsked(const char* name, const SetUp& mode, std::size_t rows) {
  return {.name = name,
          .exportType = "Estimate",
          .company = salesCompany("Estimate", kFullEstimate),
          .setUp = mode,
          .paidStatus = "Paid",
          .notAsked = {"PaidStatus"},
          .columns = {{"RefNumber", V(rows, "301")}}};
}

INSTANTIATE_TEST_SUITE_P(Estimate, SalesPaidStatus,
                         ::testing::Values(neverAsked("line mode", withAcme, 3),
                                           neverAsked("header mode",
                                                      [](RetrievalFixture& x) {
                                                        withAcme(x);
                                                        x.headerMode();
                                                      },
                                                      1)),
                         caseName<PaidStatusCase>);

TaxEditionCase taxEdition(const char* version, bool tax) {
  return {.name = std::string("version ") + version,
          .exportType = "Estimate",
          .company = salesCompany("Estimate", kFullEstimate),
          .setUp = withAcme,
          .version = version,
          .captionsAt = {{29, tax ? "GST" : "SalesTaxPercentage"}, {30, tax ? "PST" : "SalesTaxTotal"}},
          .columns = {{tax ? "GST" : "SalesTaxPercentage", V(3, tax ? "7.5" : "12")},
                      {tax ? "PST" : "SalesTaxTotal", V(3, tax ? "10.5" : "18")},
                      {"TxnLine TaxCode", tax ? V{"S", "E", ""} : V{"", "", ""}},
                      {"TxnLine CDNTaxCode", tax ? V{"S", "E", ""} : V{"", "", ""}},
                      // The cells after the tax codes keep their columns.
                      {"Markup", {"12.5", "1.75", "0"}}}};
}

INSTANTIATE_TEST_SUITE_P(Estimate, SalesTaxEditions,
                         ::testing::Values(taxEdition("13.0", false), taxEdition("CA3.0", true),
                                           TaxEditionCase{.name = "a tax edition recaptions also when nothing matched",
                                                          .exportType = "Estimate",
                                                          .company = salesCompany("Estimate", ""),
                                                          .setUp = withAcme,
                                                          .version = "UK3.0",
                                                          .captionsAt = {{29, "GST"}, {30, "PST"}},
                                                          .columns = {{"GST", {}}}}),
                         caseName<TaxEditionCase>);

TEST(EstimateRows, HeaderRowsCarryCustomFieldsCurrencyAndEmailAfterTheSubtotal) {
  const std::string estimates =
      estimate("E-1", "301",
               el("Subtotal", "40.00") + ref("CurrencyRef", "Euro") + el("ExchangeRate", "0.9") +
                   line("1", "Widget", customField("Color", "Red")) + customField("Region", "North"));
  const struct {
    const char* name;
    std::vector<CustomFieldDef> fields;
    const char* version;
    V tail;  // the cells after "SubTotal"
  } cases[] = {
      {"customer fields", {{"Customer", "Region"}, {"Item", "Color"}}, "13.0", {"North", "Euro", "0.9", "ap@acme.test"}},
      {"no customer field", {{"Item", "Color"}}, "13.0", {"Euro", "0.9", "ap@acme.test"}},
      {"table currency", {{"Customer", "Region"}}, "AU3.0", {"North", "Canadian Dollar", "0.9", "ap@acme.test"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EstimateRun x(estimates);
    x.headerMode();
    x.qbxmlVersion = c.version;
    x.layout.unitsOfMeasure = true;  // no line in header mode: no column
    x.layout.customFieldsLoaded = true;
    x.layout.customFields = c.fields;
    x.layout.multiCurrency = x.layout.showEmail = true;

    x.run();

    ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
    ASSERT_EQ(x.rows().size(), 1u);
    const V row = x.rows()[0];
    EXPECT_EQ(row[32], "40");
    EXPECT_EQ(V(row.begin() + 33, row.end()), c.tail);
  }
}

// Line 1, a group of two components, line 3.
const std::string kKitEstimate = estimate(
    "E-1", "301",
    el("Subtotal", "95.00") + ref("CurrencyRef", "Euro") + el("ExchangeRate", "1.1") + ref("TemplateRef", "Quote") +
        line("1", "Widget", el("Amount", "10.00") + ref("SalesTaxCodeRef", "S") + el("MarkupRate", "2")) +
        groupLine("2", el("Desc", "Starter kit") + el("TotalAmount", "80.00"),
                  line("2a", "Labor", el("Amount", "50.00") + ref("SalesTaxCodeRef", "E") +
                                          el("MarkupRatePercent", "10") + el("UnitOfMeasure", "Hour")) +
                      line("2b", "Widget", el("Amount", "30.00") + ref("SalesTaxCodeRef", "S"))) +
        line("3", "Labor", el("Amount", "5.00")));

GroupLineCase groupLines(const char* version, bool showGroup, const V& items, const V& markups, const V& percents,
                         const V& taxCodes, const V& currencies) {
  GroupLineCase c{.name = std::string(version) + (showGroup ? " shown" : " not shown"),
                  .exportType = "Estimate",
                  .company = salesCompany("Estimate", kKitEstimate),
                  .setUp =
                      [version = std::string(version)](RetrievalFixture& x) {
                        withAcme(x);
                        x.qbxmlVersion = version;
                        x.layout.multiCurrency = x.layout.unitsOfMeasure = x.layout.showTemplate = true;
                      },
                  .showGroup = showGroup,
                  .columns = {{"TxnLine Item", items},
                              {"Markup", markups},
                              {"Markup Is Percent", percents},
                              {"TxnLine TaxCode", taxCodes},
                              {"TxnLine CDNTaxCode", taxCodes},
                              {"Currency", currencies},
                              {"SubTotal", V(items.size(), "95")},
                              {"Template Name", V(items.size(), "Quote")}}};
  if (showGroup) c.columns.push_back({"Unit of Measure", {"", "Hour", "", ""}});
  return c;
}

INSTANTIATE_TEST_SUITE_P(
    Estimate, SalesGroupLines,
    ::testing::Values(groupLines("13.0", false, {"Widget", "Kit", "Labor"}, {"2", "0", "0"},
                                 {"False", "False", "False"}, {"", "", ""}, {"Euro", "Euro", "Euro"}),
                      groupLines("13.0", true, {"Widget", "Labor", "Widget", "Labor"}, {"2", "10", "0", "0"},
                                 {"False", "True", "False", "False"}, {"", "", "", ""},
                                 {"Euro", "Euro", "Euro", "Euro"}),
                      groupLines("UK3.0", true, {"Widget", "Labor", "Widget", "Labor"}, {"2", "10", "0", "0"},
                                 {"False", "True", "False", "False"}, {"S", "E", "S", ""},
                                 {"Canadian Dollar", "Euro", "Euro", "Canadian Dollar"})),
    caseName<GroupLineCase>);

const std::string kBadComponents =
    line("2a", "Labor", el("Amount", "50.00")) + line("2b", "Widget", el("MarkupRate", "lots"));

ErrorCase error(const char* name, const std::string& estimates, const char* title, const V& refNumbers,
                const char* gstCaption) {
  return {.name = name,
          .exportType = "Estimate",
          .company = salesCompany("Estimate", estimates),
          .setUp =
              [](RetrievalFixture& x) {
                withAcme(x);
                x.gShowGroup = true;
                x.qbxmlVersion = "CA3.0";
              },
          .title = title,
          .columns = {{"RefNumber", refNumbers}},
          .captionsAt = {{29, gstCaption}}};
}

INSTANTIATE_TEST_SUITE_P(
    Estimate, RetrievalErrors,
    ::testing::Values(error("a bad amount ends the routine, the captions untouched",
                            estimate("A", "1", line("1", "Labor", el("Amount", "1.00"))) +
                                estimate("B", "2", line("2", "Labor", el("Amount", "x"))) +
                                estimate("C", "3", line("3", "Labor", "")),
                            "Error in frmMain: Function GetEstimates", {"1"}, "SalesTaxPercentage"),
                      error("a bad component ends the expansion and the estimate goes on",
                            estimate("A", "1",
                                     groupLine("2", el("TotalAmount", "1.00"), kBadComponents) +
                                         line("3", "Labor", "")) +
                                estimate("B", "2", line("4", "Labor", "")),
                            "Error in frmMain: Function EstimateItemGroup", {"1", "1", "2"}, "GST")),
    caseName<ErrorCase>);

}  // namespace
}  // namespace vxe
