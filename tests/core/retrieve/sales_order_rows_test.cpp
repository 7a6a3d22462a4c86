// The sales order retrieval: every cell in its column and text form, one
// row per order or per line, the line tax code of the US edition, group
// lines, the optional cells and what an error leaves behind.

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
using test::TaxEditionCase;
using V = std::vector<std::string>;

std::string order(const std::string& txnId, const std::string& refNumber, const std::string& body,
                  const std::string& customer = "Acme") {
  return test::document("SalesOrder", txnId, refNumber, body, customer);
}
std::string line(const std::string& id, const std::string& item, const std::string& body) {
  return test::documentLine("SalesOrder", id, item, body);
}
std::string groupLine(const std::string& id, const std::string& body, const std::string& components) {
  return test::documentGroupLine("SalesOrder", id, body, components);
}

void withAcme(RetrievalFixture& x) { x.lookups.gCustomerTable.AddRow({"Acme", "C-100", "ap@acme.test", "Canadian Dollar"}); }

struct OrderRun : RetrievalFixture {
  explicit OrderRun(const std::string& orders) : RetrievalFixture("Sales Order", salesCompany("SalesOrder", orders)) {
    withAcme(*this);
  }
};

const std::string kFullOrder = order(
    "SO-1", "501",
    ref("ClassRef", "Retail") +
        "<BillAddress><Addr1>Acme Ltd</Addr1><City>Portland</City><State>ME</State><PostalCode>04101</PostalCode>"
        "<Country>US</Country></BillAddress>"
        "<ShipAddress><Addr1>Pier 3</Addr1><City>Bath</City><State>ME</State><PostalCode>04530</PostalCode></ShipAddress>" +
        el("PONumber", "PO-7") + ref("TermsRef", "Net 30") + el("DueDate", "2024-02-04") + ref("SalesRepRef", "RT") +
        el("FOB", "Origin") + el("ShipDate", "2024-01-06") + ref("ShipMethodRef", "UPS") + el("Subtotal", "150.00") +
        ref("ItemSalesTaxRef", "State Tax") + el("SalesTaxPercentage", "6.25") + el("SalesTaxTotal", "9.38") +
        el("Memo", "Rush") + ref("CustomerSalesTaxCodeRef", "Tax") + el("Other", "Dock 3") +
        line("1", "Labor",
             el("Desc", "Hourly labor") + el("Quantity", "2") + el("Rate", "75.00") + ref("ClassRef", "Services") +
                 el("Amount", "150.00") + ref("SalesTaxCodeRef", "Tax") + el("Invoiced", "1") + el("Other1", "Lot 7") +
                 el("Other2", "Bay 2")) +
        line("2", "", el("Desc", "Note only")));

const V kFullHeader = {"SO-1",   "Acme",     "1/5/2024", "501",      "Retail", "Acme Ltd", "",         "",
                       "",       "Portland", "ME",       "04101",    "US",     "Pier 3",   "",         "",
                       "",       "Bath",     "ME",       "04530",    "",       "PO-7",     "Net 30",   "RT",
                       "1/6/2024", "2/4/2024", "UPS",    "Origin",   "Retail", "Tax",      "State Tax", "6.25",
                       "9.38",   "Rush",     "Dock 3"};

V joined(V a, const V& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(SalesOrderRows, LineModeWritesEveryCellUnderItsCaption) {
  OrderRun x(kFullOrder);

  x.run();

  ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
  ASSERT_EQ(x.rows().size(), 2u) << "one row per line, a description-only line included";
  EXPECT_EQ(x.rows()[0], joined(kFullHeader, {"", "2", "Labor", "Hourly labor", "Lot 7", "Bay 2", "75", "150", "Tax",
                                              "Services", "", "150", "1", "C-100"}));
  EXPECT_EQ(x.rows()[1], joined(kFullHeader, {"", "0", "", "Note only", "", "", "0", "0", "", "", "", "150", "0",
                                              "C-100"}));
}

TEST(SalesOrderRows, HeaderModeEndsWithTheSubtotalAndTheAccountNumber) {
  OrderRun x(kFullOrder + order("SO-2", "502", "", "Beta"));
  x.headerMode();

  x.run();

  ASSERT_EQ(x.rows().size(), 2u);
  EXPECT_EQ(x.rows()[0], joined(kFullHeader, {"150", "C-100"}));
  EXPECT_EQ(x.column("Customer Account Number"), (V{"C-100", ""})) << "a customer the table lacks has none";
  EXPECT_EQ(x.requests().find("ItemQueryRq"), std::string::npos);
}

// The line tax code is left out on the US edition only; sales orders have
// no GST and PST.
TaxEditionCase lineTaxCode(const char* version, const char* country, const char* taxCode) {
  return {.name = std::string(version) + " in " + country,
          .exportType = "Sales Order",
          .company = salesCompany("SalesOrder", kFullOrder),
          .setUp = withAcme,
          .version = version,
          .country = country,
          .captionsAt = {{31, "SalesTaxPercentage"}},
          .columns = {{"TxnLine TaxCode", {taxCode, ""}},
                      // The cells after it keep their columns.
                      {"TxnLine Qty Invoiced", {"1", "0"}},
                      {"SalesTaxPercentage", {"6.25", "6.25"}}}};
}

INSTANTIATE_TEST_SUITE_P(SalesOrder, SalesTaxEditions,
                         ::testing::Values(lineTaxCode("13.0", "US", ""), lineTaxCode("13.0", "CA", "Tax"),
                                           lineTaxCode("UK3.0", "UK", "Tax"), lineTaxCode("CA3.0", "US", "Tax")),
                         caseName<TaxEditionCase>);

INSTANTIATE_TEST_SUITE_P(SalesOrder, SalesPaidStatus,
                         ::testing::Values(PaidStatusCase{.name = "no paid status reaches the query",
                                                          .exportType = "Sales Order",
                                                          .company = salesCompany("SalesOrder", kFullOrder),
                                                          .setUp = withAcme,
                                                          .paidStatus = "Paid",
                                                          .asked = {"SalesOrderQueryRq"},
                                                          .notAsked = {"PaidStatus"},
                                                          .columns = {{"RefNumber", {"501", "501"}}}}),
                         caseName<PaidStatusCase>);

TEST(SalesOrderRows, OptionalCellsStandUnderTheirCaptions) {
  const std::string orders =
      order("SO-1", "501",
            ref("CurrencyRef", "Euro") + el("ExchangeRate", "1.25") + ref("CustomerMsgRef", "Thanks") +
                el("IsToBePrinted", "true") + ref("TemplateRef", "Custom SO") +
                line("1", "Widget",
                     el("Quantity", "3") + el("UnitOfMeasure", "Each") + ref("InventorySiteRef", "Main") +
                         el("SerialNumber", "SN-1") + customField("Color", "Red")) +
                customField("Region", "North"));
  for (const bool header : {false, true}) {
    for (const char* version : {"13.0", "CA3.0"}) {
      SCOPED_TRACE(std::string(header ? "header mode " : "line mode ") + version);
      OrderRun x(orders);
      x.qbxmlVersion = version;
      if (header) x.headerMode();
      x.layout.unitsOfMeasure = x.layout.inventorySites = x.layout.serialLotNumbers = true;
      x.layout.customFieldsLoaded = true;
      x.layout.customFields = {{"Customer", "Region"}, {"Item", "Color"}};
      x.layout.multiCurrency = x.layout.showEmail = x.layout.showTemplate = true;
      x.layout.showCustomerMessage = x.layout.showToBePrintedEmailed = true;

      x.run();

      ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
      EXPECT_EQ(x.column("Region"), V{"North"});
      EXPECT_EQ(x.column("Currency"), V{std::string(version) == "CA3.0" ? "Canadian Dollar" : "Euro"});
      EXPECT_EQ(x.column("Exchange Rate"), V{"1.25"});
      EXPECT_EQ(x.column("Customer Email"), V{"ap@acme.test"});
      EXPECT_EQ(x.column("Template Name"), V{"Custom SO"});
      EXPECT_EQ(x.column("Customer Message"), V{"Thanks"});
      if (!header) {
        EXPECT_EQ(x.column("Unit of Measure"), V{"Each"});
        EXPECT_EQ(x.column("Inventory Site"), V{"Main"});
        EXPECT_EQ(x.column("Serial/Lot Number"), V{"SN-1"});
        EXPECT_EQ(x.column("Color"), V{"Red"});
        EXPECT_EQ(x.column("To Be Printed"), V{"True"});
        EXPECT_EQ(x.column("To Be E-Mailed"), V{"False"});
      }
    }
  }
}

// Line 1, a group of two components, line 3.
const std::string kKitOrder = order(
    "SO-1", "501",
    el("Subtotal", "95.00") + ref("CurrencyRef", "Euro") + el("ExchangeRate", "1.1") +
        line("1", "Widget", el("Amount", "10.00") + ref("SalesTaxCodeRef", "S") + el("Invoiced", "1")) +
        groupLine("2", el("Desc", "Starter kit") + el("TotalAmount", "80.00"),
                  line("2a", "Labor", el("Amount", "50.00") + ref("SalesTaxCodeRef", "E") + el("Invoiced", "2") +
                                          customField("Color", "Blue")) +
                      line("2b", "Widget", el("Amount", "30.00") + ref("SalesTaxCodeRef", "S") + el("Invoiced", "3"))) +
        line("3", "Labor", el("Amount", "5.00") + ref("SalesTaxCodeRef", "S")) + customField("Region", "North"));

INSTANTIATE_TEST_SUITE_P(
    SalesOrder, SalesGroupLines,
    ::testing::Values(
        GroupLineCase{.name = "a group line gives a row per component in its place",
                      .exportType = "Sales Order",
                      .company = salesCompany("SalesOrder", kKitOrder),
                      .setUp =
                          [](RetrievalFixture& x) {
                            withAcme(x);
                            x.customFields({{"Customer", "Region"}, {"Item", "Color"}});
                          },
                      .columns = {{"TxnLine Item", {"Widget", "Labor", "Widget", "Labor"}},
                                  {"TxnLine Amount", {"10", "50", "30", "5"}},
                                  {"TxnLine Qty Invoiced", {"1", "2", "3", "0"}},
                                  {"SubTotal", {"95", "95", "95", "95"}},
                                  {"Customer Account Number", {"C-100", "C-100", "C-100", "C-100"}},
                                  {"Region", {"North", "North", "North", "North"}},
                                  {"Color", {"", "Blue", "", ""}}}},
        GroupLineCase{.name = "without show group the group line is an ordinary row",
                      .exportType = "Sales Order",
                      .company = salesCompany("SalesOrder", kKitOrder),
                      .setUp = withAcme,
                      .showGroup = false,
                      .columns = {{"TxnLine Item", {"Widget", "Kit", "Labor"}},
                                  {"TxnLine Amount", {"10", "80", "5"}}}},
        // A numeric version in Canada: no tax edition, yet not the US edition.
        GroupLineCase{.name = "component rows follow the tax edition where ordinary rows follow the US edition",
                      .exportType = "Sales Order",
                      .company = salesCompany("SalesOrder", kKitOrder),
                      .setUp =
                          [](RetrievalFixture& x) {
                            withAcme(x);
                            x.country = "CA";
                            x.qbxmlVersion = "13.0";
                            x.layout.multiCurrency = true;
                          },
                      .columns = {{"TxnLine TaxCode", {"S", "", "", "S"}},
                                  {"Currency", {"Euro", "Euro", "Euro", "Euro"}}}},
        GroupLineCase{.name = "component rows show the orders own currency on a table currency edition",
                      .exportType = "Sales Order",
                      .company = salesCompany("SalesOrder", kKitOrder),
                      .setUp =
                          [](RetrievalFixture& x) {
                            withAcme(x);
                            x.qbxmlVersion = "UK3.0";
                            x.layout.multiCurrency = true;
                          },
                      .columns = {{"Currency", {"Canadian Dollar", "Euro", "Euro", "Canadian Dollar"}},
                                  {"TxnLine TaxCode", {"S", "E", "S", "S"}}}}),
    caseName<GroupLineCase>);

const std::string kBadComponents =
    line("2a", "Labor", el("Amount", "50.00")) + line("2b", "Widget", el("Amount", "thirty"));

INSTANTIATE_TEST_SUITE_P(
    SalesOrder, RetrievalErrors,
    ::testing::Values(
        ErrorCase{.name = "a bad amount ends the routine and the orders before stay",
                  .exportType = "Sales Order",
                  .company = salesCompany("SalesOrder", order("A", "1", line("1", "Labor", el("Amount", "1.00"))) +
                                                            order("B", "2", line("2", "Labor", el("Amount", "x"))) +
                                                            order("C", "3", line("3", "Labor", ""))),
                  .setUp =
                      [](RetrievalFixture& x) {
                        withAcme(x);
                        x.gShowGroup = true;
                      },
                  .title = "Error in frmMain: Function GetSalesOrders",
                  .columns = {{"RefNumber", {"1"}}}},
        ErrorCase{.name = "a bad component ends the expansion and the order goes on",
                  .exportType = "Sales Order",
                  .company = salesCompany(
                      "SalesOrder",
                      order("A", "1", groupLine("2", el("TotalAmount", "1.00"), kBadComponents) + line("3", "Labor", "")) +
                          order("B", "2", line("4", "Labor", ""))),
                  .setUp =
                      [](RetrievalFixture& x) {
                        withAcme(x);
                        x.gShowGroup = true;
                      },
                  .title = "Error in frmMain: Function SalesOrderItemGroup",
                  .columns = {{"RefNumber", {"1", "1", "2"}}}}),
    caseName<ErrorCase>);

}  // namespace
}  // namespace vxe
