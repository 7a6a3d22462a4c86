// The sales receipt retrieval: every cell in its column and text form, one
// row per receipt or per line, GST and PST in the tax editions, group lines
// and what an error leaves behind.

#include <gtest/gtest.h>

#include "RetrievalFixture.h"

namespace vxe {
namespace {

using test::customField;
using test::el;
using test::ref;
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

struct ReceiptRun : test::RetrievalFixture {
  explicit ReceiptRun(const std::string& receipts)
      : RetrievalFixture("Sales Receipt", test::salesCompany("SalesReceipt", receipts)) {
    lookups.gCustomerTable.AddRow({"Acme", "C-100", "ap@acme.test", "Canadian Dollar"});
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
    x.choosePaidStatus("Unpaid");
    if (header) x.headerMode();

    x.run();

    ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
    EXPECT_EQ(x.requests().find("PaidStatus"), std::string::npos);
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

TEST(SalesReceiptRows, TaxEditionsWriteGstPstAndTheLineTaxCodes) {
  const struct {
    const char* version;
    bool tax;
    const char* currency;  // with multicurrency on
  } cases[] = {
      {"13.0", false, "Euro"},
      {"CA3.0", true, "Canadian Dollar"},   // a tax edition and a table-currency edition
      {"UK2.0", true, "Euro"},              // a tax edition only
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    ReceiptRun x(kFullReceipt.substr(0, kFullReceipt.find("</SalesReceiptRet>")) + ref("CurrencyRef", "Euro") +
                 el("ExchangeRate", "1.5") + "</SalesReceiptRet>\n");
    x.qbxmlVersion = c.version;
    x.layout.multiCurrency = true;

    x.run();

    ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
    const V captions = x.captions();
    EXPECT_EQ(captions[29], c.tax ? "GST" : "SalesTaxPercentage");
    EXPECT_EQ(captions[30], c.tax ? "PST" : "SalesTaxTotal");
    EXPECT_EQ(x.rows()[0][29], c.tax ? "7.5" : "12");
    EXPECT_EQ(x.rows()[0][30], c.tax ? "10.5" : "18");
    EXPECT_EQ(x.column("TxnLine TaxCode"), (c.tax ? V{"S", "E"} : V{"", ""}));
    EXPECT_EQ(x.column("TxnLine CDNTaxCode"), (c.tax ? V{"S", "E"} : V{"", ""}));
    EXPECT_EQ(x.column("Currency"), (V{c.currency, c.currency}));
    EXPECT_EQ(x.column("Exchange Rate"), (V{"1.5", "1.5"}));
  }
}

TEST(SalesReceiptRows, ATaxEditionRecaptionsAlsoWhenNothingMatched) {
  ReceiptRun x("");
  x.qbxmlVersion = "AU3.0";

  x.run();

  EXPECT_TRUE(x.rows().empty());
  EXPECT_EQ(x.captions()[29], "GST");
  EXPECT_EQ(x.captions()[30], "PST");
}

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

TEST(SalesReceiptRows, GroupLinesGiveTheirComponentsRowsInPlaceWhenShown) {
  const struct {
    const char* version;
    bool showGroup;
    V items, amounts, taxCodes, currencies, checkNumbers;
  } cases[] = {
      {"13.0", false, {"Widget", "Kit", ""}, {"10", "80", "0"}, {"", "", ""}, {"Euro", "Euro", "Euro"}, {"88", "88", "88"}},
      {"13.0", true, {"Widget", "Labor", "Widget", ""}, {"10", "50", "30", "0"}, {"", "", "", ""},
       {"Euro", "Euro", "Euro", "Euro"}, {"88", "88", "88", "88"}},
      {"AU3.0", true, {"Widget", "Labor", "Widget", ""}, {"10", "50", "30", "0"}, {"S", "E", "S", ""},
       {"Canadian Dollar", "Euro", "Euro", "Canadian Dollar"}, {"88", "88", "88", "88"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.version) + (c.showGroup ? " shown" : " not shown"));
    ReceiptRun x(kKitReceipt);
    x.gShowGroup = c.showGroup;
    x.qbxmlVersion = c.version;
    x.layout.multiCurrency = true;

    x.run();

    ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
    EXPECT_EQ(x.column("TxnLine Item"), c.items);
    EXPECT_EQ(x.column("TxnLine Amount"), c.amounts);
    EXPECT_EQ(x.column("TxnLine TaxCode"), c.taxCodes);
    EXPECT_EQ(x.column("TxnLine CDNTaxCode"), c.taxCodes);
    EXPECT_EQ(x.column("Currency"), c.currencies);
    EXPECT_EQ(x.column("Check Number"), c.checkNumbers);
    EXPECT_EQ(x.column("SubTotal"), V(c.items.size(), "95"));
  }
}

TEST(SalesReceiptRows, ErrorsAreReportedUnderTheRoutinesOwnTitles) {
  const std::string components =
      line("2a", "Labor", el("Amount", "50.00")) + line("2b", "Widget", el("Quantity", "three"));
  const struct {
    const char* name;
    std::string receipts;
    const char* version;
    const char* title;
    V refNumbers;
    const char* gstCaption;
  } cases[] = {
      {"a bad amount ends the routine, the captions untouched",
       receipt("A", "1", line("1", "Labor", el("Amount", "1.00"))) +
           receipt("B", "2", line("2", "Labor", el("Amount", "x"))) + receipt("C", "3", line("3", "Labor", "")),
       "UK3.0", "Error in frmMain: Function GetSalesReceipts", V{"1"}, "SalesTaxPercentage"},
      {"a bad component ends the expansion; the receipt goes on",
       receipt("A", "1", groupLine("2", el("TotalAmount", "1.00"), components) + line("3", "Labor", "")) +
           receipt("B", "2", line("4", "Labor", "")),
       "UK3.0", "Error in frmMain: Function SalesReceiptItemGroup", V{"1", "1", "2"}, "GST"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ReceiptRun x(c.receipts);
    x.gShowGroup = true;
    x.qbxmlVersion = c.version;

    const RetrievalOutcome outcome = x.run();

    EXPECT_EQ(x.boxTitles(), V{c.title});
    EXPECT_TRUE(outcome.errorReported);
    EXPECT_EQ(x.column("RefNumber"), c.refNumbers);
    EXPECT_EQ(x.captions()[29], c.gstCaption);
  }
}

}  // namespace
}  // namespace vxe
