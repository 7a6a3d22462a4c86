// The sales receipt retrieval: every cell in its column and text form, one
// row per receipt or per line, GST and PST in the tax editions, group lines
// and what an error leaves behind.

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

std::string receipt(const std::string& txnId, const std::string& refNumber, const std::string& body,
                    const std::string& customer = "Acme") {
  return test::document("SalesReceipt", txnId, refNumber, body, customer);
}
std::string line(const std::string& id, const std::string& item, const std::string& body) {
  return test::documentLine("SalesReceipt", id, item, body);
}
std::string groupLine(const std::string& id, const std::string& body, const std::string& components) {
  return test::documentGroupLine("SalesReceipt", id, body, components);
}

void withAcme(RetrievalFixture& x) { x.lookups.gCustomerTable.AddRow({"Acme", "C-100", "ap@acme.test", "Canadian Dollar"}); }

struct ReceiptRun : RetrievalFixture {
  explicit ReceiptRun(const std::string& receipts)
      : RetrievalFixture("Sales Receipt", salesCompany("SalesReceipt", receipts)) {
    withAcme(*this);
  }
};

const std::string kFullReceipt = receipt(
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
        line("1", "Labor",
             el("Desc", "Hourly labor") + el("Quantity", "2") + el("Rate", "75.00") + ref("ClassRef", "Services") +
                 el("Amount", "150.00") + el("ServiceDate", "2024-01-04") + ref("SalesTaxCodeRef", "S") +
                 el("Other1", "Lot 7") + el("Other2", "Bay 2")) +
        line("2", "Widget", el("Amount", "0.00") + el("ServiceDate", "1899-12-30") + ref("SalesTaxCodeRef", "E")));

// The 32 header cells of the full receipt, on a US company.
const V kFullHeader = {"SR-1",   "Acme",   "1/5/2024", "701",         "Retail",          "Acme Ltd", "", "",
                       "",       "Portland", "ME",     "04101",       "US",              "Pier 3",   "", "",
                       "",       "Bath",   "",         "",            "",                "RT",       "1/6/2024",
                       "12:00:00 AM", "UPS", "Origin", "Paid at counter", "Tax",         "GST/PST",  "12", "18",
                       "Dock 3"};
const V kReceiptCells = {"150", "2231", "Check", "Undeposited Funds"};

V joined(V a, const V& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(SalesReceiptRows, EveryCellStandsUnderItsCaptionInBothModes) {
  for (const bool header : {false, true}) {
    SCOPED_TRACE(header ? "header mode" : "line mode");
    ReceiptRun x(kFullReceipt);
    x.gUseAccountNumbers = true;  // the deposit account is never shown by its number
    if (header) x.headerMode();

    x.run();

    ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
    if (header) {
      EXPECT_EQ(x.rows(), (test::Table{joined(kFullHeader, kReceiptCells)}));
      continue;
    }
    ASSERT_EQ(x.rows().size(), 2u);
    EXPECT_EQ(x.rows()[0], joined(joined(kFullHeader, {"1/4/2024", "2", "Labor", "Hourly labor", "Lot 7", "Bay 2",
                                                       "75", "150", "S", "Services", "", ""}),
                                  kReceiptCells));
    EXPECT_EQ(x.rows()[1], joined(joined(kFullHeader, {"", "0", "Widget", "", "", "", "0", "0", "E", "", "", ""}),
                                  kReceiptCells));
  }
}

// Whatever the paid status, every receipt, and the query never carries it.
PaidStatusCase neverAsked(const char* name, const SetUp& mode, std::size_t rows) {
  return {.name = name,
          .exportType = "Sales Receipt",
          .company = salesCompany("SalesReceipt", kFullReceipt),
          .setUp = mode,
          .paidStatus = "Unpaid",
          .notAsked = {"PaidStatus"},
          .columns = {{"RefNumber", V(rows, "701")}}};
}

INSTANTIATE_TEST_SUITE_P(SalesReceipt, SalesPaidStatus,
                         ::testing::Values(neverAsked("line mode", withAcme, 2),
                                           neverAsked("header mode",
                                                      [](RetrievalFixture& x) {
                                                        withAcme(x);
                                                        x.headerMode();
                                                      },
                                                      1)),
                         caseName<PaidStatusCase>);

// The full receipt in euros.
const std::string kEuroReceipt = kFullReceipt.substr(0, kFullReceipt.find("</SalesReceiptRet>")) +
                                 ref("CurrencyRef", "Euro") + el("ExchangeRate", "1.5") + "</SalesReceiptRet>\n";

TaxEditionCase taxEdition(const char* version, bool tax, const char* currency) {
  return {.name = std::string("version ") + version,
          .exportType = "Sales Receipt",
          .company = salesCompany("SalesReceipt", kEuroReceipt),
          .setUp =
              [](RetrievalFixture& x) {
                withAcme(x);
                x.layout.multiCurrency = true;
              },
          .version = version,
          .captionsAt = {{29, tax ? "GST" : "SalesTaxPercentage"}, {30, tax ? "PST" : "SalesTaxTotal"}},
          .columns = {{tax ? "GST" : "SalesTaxPercentage", tax ? V{"7.5", "7.5"} : V{"12", "12"}},
                      {tax ? "PST" : "SalesTaxTotal", tax ? V{"10.5", "10.5"} : V{"18", "18"}},
                      {"TxnLine TaxCode", tax ? V{"S", "E"} : V{"", ""}},
                      {"TxnLine CDNTaxCode", tax ? V{"S", "E"} : V{"", ""}},
                      {"Currency", {currency, currency}},
                      {"Exchange Rate", {"1.5", "1.5"}}}};
}

INSTANTIATE_TEST_SUITE_P(
    SalesReceipt, SalesTaxEditions,
    ::testing::Values(taxEdition("13.0", false, "Euro"),
                      // A tax edition and a table-currency edition.
                      taxEdition("CA3.0", true, "Canadian Dollar"),
                      // A tax edition only.
                      taxEdition("UK2.0", true, "Euro"),
                      TaxEditionCase{.name = "a tax edition recaptions also when nothing matched",
                                     .exportType = "Sales Receipt",
                                     .company = salesCompany("SalesReceipt", ""),
                                     .setUp = withAcme,
                                     .version = "AU3.0",
                                     .captionsAt = {{29, "GST"}, {30, "PST"}},
                                     .columns = {{"GST", {}}}}),
    caseName<TaxEditionCase>);

TEST(SalesReceiptRows, OptionalCellsStandUnderTheirCaptions) {
  const std::string receipts =
      receipt("SR-1", "701",
              ref("TemplateRef", "Custom SR") + ref("CustomerMsgRef", "Thanks") + el("IsToBeEmailed", "true") +
                  line("1", "Widget",
                       el("UnitOfMeasure", "Each") + ref("InventorySiteRef", "Main") + el("LotNumber", "L-9") +
                           customField("Color", "Red")) +
                  customField("Region", "North") + customField("Size", ""));
  for (const bool header : {false, true}) {
    SCOPED_TRACE(header ? "header mode" : "line mode");
    ReceiptRun x(receipts);
    x.host.serialLot = "LotNumber";
    if (header) x.headerMode();
    x.layout.unitsOfMeasure = x.layout.inventorySites = x.layout.serialLotNumbers = true;
    x.layout.customFieldsLoaded = true;
    x.layout.customFields = {{"Customer", "Region"}, {"Customer", "Size"}, {"Customer", "Tier"}, {"Item", "Color"}};
    x.layout.showEmail = x.layout.showTemplate = x.layout.showCustomerMessage = true;
    x.layout.showToBePrintedEmailed = true;

    x.run();

    ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
    EXPECT_EQ(x.column("Region"), V{"North"});
    EXPECT_EQ(x.column("Size"), V{""});
    EXPECT_EQ(x.column("Tier"), V{""}) << "a field the receipt does not carry";
    EXPECT_EQ(x.column("Customer Email"), V{"ap@acme.test"});
    EXPECT_EQ(x.column("Template Name"), V{"Custom SR"});
    EXPECT_EQ(x.column("Customer Message"), V{"Thanks"});
    if (!header) {
      EXPECT_EQ(x.column("Unit of Measure"), V{"Each"});
      EXPECT_EQ(x.column("Inventory Site"), V{"Main"});
      EXPECT_EQ(x.column("Serial/Lot Number"), V{"L-9"});
      EXPECT_EQ(x.column("Color"), V{"Red"});
      EXPECT_EQ(x.column("To Be Printed"), V{"False"});
      EXPECT_EQ(x.column("To Be E-Mailed"), V{"True"});
    }
  }
}

// Line 1, a group of two components, line 3.
const std::string kKitReceipt = receipt(
    "SR-1", "701",
    el("CheckNumber", "88") + el("Subtotal", "95.00") + ref("CurrencyRef", "Euro") + el("ExchangeRate", "1.1") +
        line("1", "Widget", el("Amount", "10.00") + ref("SalesTaxCodeRef", "S")) +
        groupLine("2", el("Desc", "Starter kit") + el("TotalAmount", "80.00"),
                  line("2a", "Labor", el("Amount", "50.00") + ref("SalesTaxCodeRef", "E") +
                                          el("ServiceDate", "1899-12-30")) +
                      line("2b", "Widget", el("Amount", "30.00") + ref("SalesTaxCodeRef", "S"))) +
        line("3", "", el("Desc", "Thank you")));

GroupLineCase groupLines(const char* version, bool showGroup, const V& items, const V& amounts, const V& taxCodes,
                         const V& currencies) {
  return {.name = std::string(version) + (showGroup ? " shown" : " not shown"),
          .exportType = "Sales Receipt",
          .company = salesCompany("SalesReceipt", kKitReceipt),
          .setUp =
              [version = std::string(version)](RetrievalFixture& x) {
                withAcme(x);
                x.qbxmlVersion = version;
                x.layout.multiCurrency = true;
              },
          .showGroup = showGroup,
          .columns = {{"TxnLine Item", items},
                      {"TxnLine Amount", amounts},
                      {"TxnLine TaxCode", taxCodes},
                      {"TxnLine CDNTaxCode", taxCodes},
                      {"Currency", currencies},
                      {"Check Number", V(items.size(), "88")},
                      {"SubTotal", V(items.size(), "95")}}};
}

INSTANTIATE_TEST_SUITE_P(
    SalesReceipt, SalesGroupLines,
    ::testing::Values(groupLines("13.0", false, {"Widget", "Kit", ""}, {"10", "80", "0"}, {"", "", ""},
                                 {"Euro", "Euro", "Euro"}),
                      groupLines("13.0", true, {"Widget", "Labor", "Widget", ""}, {"10", "50", "30", "0"},
                                 {"", "", "", ""}, {"Euro", "Euro", "Euro", "Euro"}),
                      groupLines("AU3.0", true, {"Widget", "Labor", "Widget", ""}, {"10", "50", "30", "0"},
                                 {"S", "E", "S", ""}, {"Canadian Dollar", "Euro", "Euro", "Canadian Dollar"})),
    caseName<GroupLineCase>);

const std::string kBadComponents =
    line("2a", "Labor", el("Amount", "50.00")) + line("2b", "Widget", el("Quantity", "three"));

ErrorCase error(const char* name, const std::string& receipts, const char* title, const V& refNumbers,
                const char* gstCaption) {
  return {.name = name,
          .exportType = "Sales Receipt",
          .company = salesCompany("SalesReceipt", receipts),
          .setUp =
              [](RetrievalFixture& x) {
                withAcme(x);
                x.gShowGroup = true;
                x.qbxmlVersion = "UK3.0";
              },
          .title = title,
          .columns = {{"RefNumber", refNumbers}},
          .captionsAt = {{29, gstCaption}}};
}

INSTANTIATE_TEST_SUITE_P(
    SalesReceipt, RetrievalErrors,
    ::testing::Values(error("a bad amount ends the routine, the captions untouched",
                            receipt("A", "1", line("1", "Labor", el("Amount", "1.00"))) +
                                receipt("B", "2", line("2", "Labor", el("Amount", "x"))) +
                                receipt("C", "3", line("3", "Labor", "")),
                            "Error in frmMain: Function GetSalesReceipts", {"1"}, "SalesTaxPercentage"),
                      error("a bad component ends the expansion and the receipt goes on",
                            receipt("A", "1",
                                    groupLine("2", el("TotalAmount", "1.00"), kBadComponents) +
                                        line("3", "Labor", "")) +
                                receipt("B", "2", line("4", "Labor", "")),
                            "Error in frmMain: Function SalesReceiptItemGroup", {"1", "1", "2"}, "GST")),
    caseName<ErrorCase>);

}  // namespace
}  // namespace vxe
