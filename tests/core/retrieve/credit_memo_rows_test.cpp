// The credit memo retrieval: every fixed cell in its column and text form,
// the rows of each mode, the cells that follow the fixed ones, and what an
// error leaves behind.

#include <gtest/gtest.h>

#include "RetrievalSuites.h"

namespace vxe {
namespace {

using test::caseName;
using test::el;
using test::ErrorCase;
using test::GroupLineCase;
using test::PaidStatusCase;
using test::ref;
using test::RetrievalErrors;
using test::salesCompany;
using test::SalesGroupLines;
using test::SalesPaidStatus;
using test::SalesTaxEditions;
using test::Table;
using test::TaxEditionCase;
using V = std::vector<std::string>;

// A credit memo of `customer` dated 8 January 2024; `body` follows RefNumber.
std::string creditMemo(const std::string& txnId, const std::string& refNumber, const std::string& body,
                       const std::string& customer = "Acme") {
  return "<CreditMemoRet>" + el("TxnID", txnId) + el("TimeCreated", "2024-01-08T10:00:00-05:00") +
         el("TimeModified", "2024-01-08T10:00:00-05:00") + el("EditSequence", "1") + ref("CustomerRef", customer) +
         ref("ClassRef", "Retail") + ref("ARAccountRef", "Accounts Receivable") + ref("TemplateRef", "Credit Form") +
         el("TxnDate", "2024-01-08") + el("RefNumber", refNumber) + body + "</CreditMemoRet>\n";
}

std::string memoLine(const std::string& txnLineId, const std::string& item, const std::string& body) {
  return "<CreditMemoLineRet>" + el("TxnLineID", txnLineId) + (item.empty() ? "" : ref("ItemRef", item)) + body +
         "</CreditMemoLineRet>";
}

struct CreditMemoRun : test::RetrievalFixture {
  explicit CreditMemoRun(const std::string& memos)
      : RetrievalFixture("Credit Memo", test::salesCompany("CreditMemo", memos)) {}
};

// Every header value filled, with one line that fills every line cell.
const std::string kFullMemo = creditMemo(
    "CM-1", "5001",
    "<BillAddress><Addr1>Acme Ltd</Addr1><Addr2>Attn: Dana</Addr2><Addr3>1 Quay</Addr3><Addr4>Unit 4</Addr4>"
    "<City>Portland</City><State>ME</State><PostalCode>04101</PostalCode><Country>US</Country></BillAddress>"
    "<ShipAddress><Addr1>Pier 3</Addr1><City>Bath</City></ShipAddress>" +
        el("PONumber", "PO-7") + ref("TermsRef", "Net 30") + el("DueDate", "2024-02-07") + ref("SalesRepRef", "RT") +
        el("FOB", "Origin") + el("ShipDate", "2024-01-09") + ref("ShipMethodRef", "UPS") + el("Subtotal", "-150.50") +
        ref("ItemSalesTaxRef", "State Tax") + el("SalesTaxPercentage", "6.25") + el("SalesTaxTotal", "9.41") +
        el("TotalAmount", "159.91") + el("CreditRemaining", "159.91") + el("Memo", "Returned\tgoods") +
        ref("CustomerMsgRef", "Thanks") + el("IsToBePrinted", "true") + el("IsToBeEmailed", "false") +
        ref("CustomerSalesTaxCodeRef", "Tax") + el("Other", "Dock 3") +
        memoLine("L-1", "Labor",
                 el("Desc", "Refund of labor") + el("Quantity", "2") + el("Rate", "75.25") +
                     ref("ClassRef", "Services") + el("Amount", "150.50") + el("ServiceDate", "2024-01-04") +
                     ref("SalesTaxCodeRef", "Tax") + el("Other1", "Lot 7") + el("Other2", "Bay 2")));

const V kFullHeader = {"CM-1", "Acme", "C-100", "1/8/2024", "5001", "Retail", "11000",
                       "Acme Ltd", "Attn: Dana", "1 Quay", "Unit 4", "Portland", "ME", "04101", "US",
                       "Pier 3", "", "", "", "Bath", "", "", "",
                       "PO-7", "Net 30", "RT", "1/9/2024", "2/7/2024", "UPS", "Origin", "Retail",
                       "Returned\tgoods", "Tax", "State Tax", "6.25", "9.41", "Dock 3"};

V join(V a, const V& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

void withAccountNumbers(CreditMemoRun& x) {
  x.lookups.gCustomerTable.AddRow({"Acme", "C-100", "ap@acme.example", "Canadian Dollar"});
  x.lookups.gAccountTable.AddRow({"Accounts Receivable", "11000"});
  x.host.usesAccountNumbers = true;
}

TEST(CreditMemoRows, EveryFixedCellStandsInItsColumnInBothModes) {
  const V lineCells = {"1/4/2024", "2", "Labor", "Refund of labor", "Lot 7", "Bay 2", "75.25", "150.5",
                       "Tax",      "Services", "", ""};
  for (const bool header : {false, true}) {
    SCOPED_TRACE(header ? "header mode" : "line mode");
    CreditMemoRun x(kFullMemo);
    withAccountNumbers(x);
    if (header) x.headerMode();

    ASSERT_TRUE(x.run().completed);

    ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
    const V expected = header ? join(kFullHeader, {"-150.5"}) : join(join(kFullHeader, lineCells), {"-150.5"});
    ASSERT_EQ(x.fg.Cols(), static_cast<int>(expected.size()));
    EXPECT_EQ(x.rows(), (Table{expected}));
    EXPECT_EQ(x.captions().back(), "SubTotal");
  }
}

// A line, a group of two components, and two more memos, one without lines.
const std::string kMemos =
    creditMemo("A", "1",
               el("Subtotal", "30.00") + memoLine("1", "Labor", el("Amount", "10.00")) + "<CreditMemoLineGroupRet>" +
                   el("TxnLineID", "2") + ref("ItemGroupRef", "Kit") + el("Desc", "Kit refund") +
                   el("IsPrintItemsInGroup", "true") + el("TotalAmount", "20.00") +
                   memoLine("3", "Labor", el("Amount", "8.00")) + memoLine("4", "Widget", el("Amount", "12.00")) +
                   "</CreditMemoLineGroupRet>") +
    creditMemo("B", "2", el("Subtotal", "0.00")) +
    creditMemo("C", "3", el("Subtotal", "5.00") + memoLine("5", "Widget", el("Amount", "5.00")));

TEST(CreditMemoRows, HeaderModeGivesEveryCreditMemoWithOrWithoutLines) {
  CreditMemoRun h(kMemos);
  h.headerMode();
  h.run();
  EXPECT_EQ(h.column("TxnId"), (V{"A", "B", "C"}));
}

// Group lines are not expanded, whatever the group switch says; a memo
// without lines gives no row.
INSTANTIATE_TEST_SUITE_P(CreditMemo, SalesGroupLines,
                         ::testing::Values(GroupLineCase{
                             .name = "one row per line and the group line is never expanded",
                             .exportType = "Credit Memo",
                             .company = salesCompany("CreditMemo", kMemos),
                             .columns = {{"TxnId", {"A", "A", "C"}},
                                         {"TxnLine Item", {"Labor", "Kit", "Widget"}},
                                         {"TxnLine Amount", {"10", "20", "5"}},
                                         {"SubTotal", {"30", "30", "5"}}},
                             .items = GroupLineCase::Items::NotLookedUp}),
                         caseName<GroupLineCase>);

PaidStatusCase neverAsked(const char* paidStatus) {
  return {.name = std::string(paidStatus) + " is never asked for",
          .exportType = "Credit Memo",
          .company = salesCompany("CreditMemo", creditMemo("A", "1", memoLine("1", "Labor", ""))),
          .paidStatus = paidStatus,
          .asked = {"<CreditMemoQueryRq"},
          .notAsked = {"PaidStatus"},
          .columns = {{"TxnId", {"A"}}}};
}

INSTANTIATE_TEST_SUITE_P(CreditMemo, SalesPaidStatus, ::testing::Values(neverAsked("Paid"), neverAsked("Unpaid")),
                         caseName<PaidStatusCase>);

TEST(CreditMemoRows, ZeroDatesAndAccountsWithoutNumbers) {
  // No ship or due date: both read as the zero date; the service date of
  // the zero date is blanked.
  CreditMemoRun x(creditMemo("A", "1", memoLine("1", "Labor", el("ServiceDate", "1899-12-30"))));
  x.lookups.gAccountTable.AddRow({"Accounts Receivable", ""});
  x.host.usesAccountNumbers = true;

  x.run();

  EXPECT_EQ(x.column("Ship Date"), (V{"12:00:00 AM"}));
  EXPECT_EQ(x.column("Due Date"), (V{"12:00:00 AM"}));
  EXPECT_EQ(x.column("TxnLine Service Date"), (V{""}));
  EXPECT_EQ(x.column("ARAccount"), (V{"Accounts Receivable"}));
  EXPECT_EQ(x.column("Customer Account Number"), (V{""})) << "Acme is not in the customer table";
}

// The tax editions repeat the line's tax code and keep the plain sales tax
// cells: credit memos have no GST and PST.
TaxEditionCase lineTaxCode(const char* version, const char* taxCode) {
  return {.name = std::string("version ") + version,
          .exportType = "Credit Memo",
          .company = salesCompany("CreditMemo", creditMemo("A", "1",
                                                           el("SalesTaxPercentage", "5") + el("SalesTaxTotal", "1.50") +
                                                               memoLine("1", "Labor", ref("SalesTaxCodeRef", "G")))),
          .version = version,
          .captionsAt = {{47, "TxnLine TaxCode"}, {48, "TxnLine CDNTaxCode"}},
          .columns = {{"TxnLine TaxCode", {taxCode}},
                      {"TxnLine CDNTaxCode", {taxCode}},
                      {"SalesTaxPercentage", {"5"}},
                      {"SalesTaxTotal", {"1.5"}}},
          .absentCaptions = {"GST", "PST"}};
}

INSTANTIATE_TEST_SUITE_P(CreditMemo, SalesTaxEditions,
                         ::testing::Values(lineTaxCode("CA3.0", "G"), lineTaxCode("UK", "G"), lineTaxCode("13.0", "")),
                         caseName<TaxEditionCase>);

TEST(CreditMemoRows, TheCellsAfterTheSubtotalFollowTheirCaptions) {
  const std::string memo = creditMemo(
      "A", "1",
      el("Subtotal", "12.00") + ref("CurrencyRef", "Euro") + el("ExchangeRate", "1.0825") +
          el("IsToBePrinted", "true") + el("IsToBeEmailed", "false") +
          memoLine("1", "Widget",
                   el("UnitOfMeasure", "Box") + el("Amount", "12.00") + ref("InventorySiteRef", "Main") +
                       el("SerialNumber", "SN-1") + test::customField("Color", "Red")) +
          test::customField("Region", "North"));
  const struct {
    bool header, email;
    V captions, cells;
  } cases[] = {
      {false, true,
       {"SubTotal", "Unit of Measure", "Inventory Site", "Serial/Lot Number", "Region", "Color", "Currency",
        "Exchange Rate", "Customer Email", "To Be Printed", "To Be E-Mailed", "Template Name"},
       {"12", "Box", "Main", "SN-1", "North", "Red", "Euro", "1.0825", "ap@acme.example", "True", "False",
        "Credit Form"}},
      // Without the e-mail the two flags follow the currency directly.
      {false, false,
       {"SubTotal", "Unit of Measure", "Inventory Site", "Serial/Lot Number", "Region", "Color", "Currency",
        "Exchange Rate", "To Be Printed", "To Be E-Mailed", "Template Name"},
       {"12", "Box", "Main", "SN-1", "North", "Red", "Euro", "1.0825", "True", "False", "Credit Form"}},
      // Header rows: no line columns; the template name is written too.
      {true, true,
       {"SubTotal", "Region", "Currency", "Exchange Rate", "Customer Email", "Template Name"},
       {"12", "North", "Euro", "1.0825", "ap@acme.example", "Credit Form"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.header ? "header" : "line") + (c.email ? " with e-mail" : ""));
    CreditMemoRun x(memo);
    x.lookups.gCustomerTable.AddRow({"Acme", "C-100", "ap@acme.example", "Canadian Dollar"});
    x.layout.unitsOfMeasure = true;
    x.layout.inventorySites = true;
    x.layout.serialLotNumbers = true;
    x.layout.customFieldsLoaded = true;
    x.layout.customFields = {{"Customer", "Region"}, {"Item", "Color"}};
    x.layout.multiCurrency = true;
    x.layout.showEmail = c.email;
    x.layout.showToBePrintedEmailed = true;
    x.layout.showTemplate = true;
    if (c.header) x.headerMode();

    x.run();

    ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
    const V captions = x.captions();
    const V row = x.rows().at(0);
    ASSERT_EQ(row.size(), captions.size());
    const auto tail = static_cast<std::ptrdiff_t>(c.captions.size());
    EXPECT_EQ(V(captions.end() - tail, captions.end()), c.captions);
    EXPECT_EQ(V(row.end() - tail, row.end()), c.cells);
    EXPECT_NE(x.requests().find("<OwnerID>0</OwnerID>"), std::string::npos);
  }
}

TEST(CreditMemoRows, TableCurrencyEditionsTakeTheCurrencyFromTheCustomerTable) {
  const std::string memo = creditMemo(
      "A", "1", ref("CurrencyRef", "Euro") + el("ExchangeRate", "1.0825") + memoLine("1", "Labor", ""));
  for (const auto& [version, currency] : {std::pair{"AU3.0", "Canadian Dollar"}, {"13.0", "Euro"}}) {
    SCOPED_TRACE(version);
    CreditMemoRun x(memo);
    x.qbxmlVersion = version;
    x.layout.multiCurrency = true;
    x.lookups.gCustomerTable.AddRow({"Acme", "C-100", "", "Canadian Dollar"});

    x.run();

    EXPECT_EQ(x.column("Currency"), (V{currency}));
    EXPECT_EQ(x.column("Exchange Rate"), (V{"1.0825"}));
  }
}

INSTANTIATE_TEST_SUITE_P(CreditMemo, RetrievalErrors,
                         ::testing::Values(ErrorCase{
                             .name = "a bad amount keeps the memos before it",
                             .exportType = "Credit Memo",
                             .company = salesCompany(
                                 "CreditMemo", creditMemo("A", "1", memoLine("1", "Labor", el("Amount", "5.00"))) +
                                                   creditMemo("B", "2", memoLine("2", "Labor", el("Amount", "lots")))),
                             .title = "Error in frmMain: Function GetCreditMemos",
                             .columns = {{"TxnId", {"A"}}}}),
                         caseName<ErrorCase>);

}  // namespace
}  // namespace vxe
