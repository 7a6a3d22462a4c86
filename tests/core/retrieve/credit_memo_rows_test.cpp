// The credit memo retrieval: every fixed cell in its column and text form,
// the rows of each mode, the line tax codes of the tax editions and the
// cells that follow the fixed ones. What every sales type shares is in
// sales_types_test.cpp.

#include <gtest/gtest.h>

#include "SalesTypes.h"

namespace vxe::test {
namespace {

// Binds the shared sales-type helpers to the credit memo type for every record, line and company
// built below.
const SalesType& kType = kCreditMemo;

// Every header value filled, with one line that fills every line cell.
const std::string kFullMemo = kType.record(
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
        kType.line("L-1", "Labor",
                   el("Desc", "Refund of labor") + el("Quantity", "2") + el("Rate", "75.25") +
                       ref("ClassRef", "Services") + el("Amount", "150.50") + el("ServiceDate", "2024-01-04") +
                       ref("SalesTaxCodeRef", "Tax") + el("Other1", "Lot 7") + el("Other2", "Bay 2")));

// The 37 header cells of the full memo in line mode. "Acme" and "C-100" come from the customer
// table and "11000" from the receivables account number. Missing ship address parts are blank, and
// subtotal -150.50 ends the row after the line cells. TotalAmount, CreditRemaining and the two
// print and e-mail flags have no header cell here.
const Cells kFullHeader = {
    "CM-1",       "Acme",      "C-100",    "1/8/2024", "5001",  "Retail", "11000",  "Acme Ltd",
    "Attn: Dana", "1 Quay",    "Unit 4",   "Portland", "ME",    "04101",  "US",     "Pier 3",
    "",           "",          "",         "Bath",     "",      "",       "",       "PO-7",
    "Net 30",     "RT",        "1/9/2024", "2/7/2024", "UPS",   "Origin", "Retail", "Returned\tgoods",
    "Tax",        "State Tax", "6.25",     "9.41",     "Dock 3"};
// Twelve line cells. The amount "150.50" shows as "150.5", and the last two cells are empty
// because the line does not fill them.
const Cells kLineCells = {"1/4/2024", "2",     "Labor", "Refund of labor", "Lot 7", "Bay 2",
                          "75.25",    "150.5", "Tax",   "Services",        "",      ""};

// Line mode expects the header, then the line cells, then the subtotal. Header mode expects the
// header directly followed by the subtotal. Both modes use the same customer and account setup.
std::vector<GoldenCase> golden() {
  std::vector<GoldenCase> cases =
      inBothModes(kType, kFullMemo,
                  [](RetrievalFixture& x) {
                    // Adds Acme to the customer table, which supplies "C-100" in the header. In
                    // other tests this row also supplies the e-mail and the table currency.
                    x.lookups.gCustomerTable.AddRow({"Acme", "C-100", "ap@acme.example", "Canadian Dollar"});
                    x.lookups.gAccountTable.AddRow({"Accounts Receivable", "11000"});
                    x.host.usesAccountNumbers = true;
                  },
                  {joined(joined(kFullHeader, kLineCells), {"-150.5"})}, {joined(kFullHeader, {"-150.5"})});
  // The subtotal ends the row.
  for (GoldenCase& c : cases) c.columns = {{"SubTotal", {"-150.5"}}};
  return cases;
}

INSTANTIATE_TEST_SUITE_P(CreditMemo, GoldenRows, ::testing::ValuesIn(golden()), caseName<GoldenCase>);

// A line, a group of two components, and two more memos, one without lines.
const std::string kMemos =
    kType.record("A", "1",
                 el("Subtotal", "30.00") + kType.line("1", "Labor", el("Amount", "10.00")) +
                     "<CreditMemoLineGroupRet>" + el("TxnLineID", "2") + ref("ItemGroupRef", "Kit") +
                     el("Desc", "Kit refund") + el("IsPrintItemsInGroup", "true") + el("TotalAmount", "20.00") +
                     kType.line("3", "Labor", el("Amount", "8.00")) + kType.line("4", "Widget", el("Amount", "12.00")) +
                     "</CreditMemoLineGroupRet>") +
    kType.record("B", "2", el("Subtotal", "0.00")) +
    kType.record("C", "3", el("Subtotal", "5.00") + kType.line("5", "Widget", el("Amount", "5.00")));

// Header mode gives B a row even though it has no lines, and keeps the query order A, B, C.
TEST(CreditMemoRows, HeaderModeGivesEveryCreditMemoWithOrWithoutLines) {
  SalesRun h(kType, kMemos);
  h.headerMode();
  h.run();
  EXPECT_EQ(h.column("TxnId"), (Cells{"A", "B", "C"}));
}

// Group lines are not expanded, whatever the group switch says; a memo
// without lines gives no row.
INSTANTIATE_TEST_SUITE_P(CreditMemo, SalesGroupLines,
                         ::testing::Values(GroupLineCase{
                             .name = "one row per line and the group line is never expanded",
                             .exportType = kType.exportType,
                             .company = kType.company(kMemos),
                             .columns = {{"TxnId", {"A", "A", "C"}},
                                         {"TxnLine Item", {"Labor", "Kit", "Widget"}},
                                         {"TxnLine Amount", {"10", "20", "5"}},
                                         {"SubTotal", {"30", "30", "5"}}},
                             .items = GroupLineCase::Items::NotLookedUp}),
                         caseName<GroupLineCase>);

TEST(CreditMemoRows, ZeroDatesAndAccountsWithoutNumbers) {
  // No ship or due date: both read as the zero date; the service date of
  // the zero date is blanked.
  SalesRun x(kType, kType.record("A", "1", kType.line("1", "Labor", el("ServiceDate", "1899-12-30"))));
  // The receivables account has an empty number, so the ARAccount cell keeps its name.
  x.lookups.gAccountTable.AddRow({"Accounts Receivable", ""});
  x.host.usesAccountNumbers = true;

  x.run();

  // The zero date shows only its time text, "12:00:00 AM". The line's service date of 1899-12-30,
  // by contrast, is blanked.
  EXPECT_EQ(x.column("Ship Date"), (Cells{"12:00:00 AM"}));
  EXPECT_EQ(x.column("Due Date"), (Cells{"12:00:00 AM"}));
  EXPECT_EQ(x.column("TxnLine Service Date"), (Cells{""}));
  EXPECT_EQ(x.column("ARAccount"), (Cells{"Accounts Receivable"}));
  EXPECT_EQ(x.column("Customer Account Number"), (Cells{""})) << "Acme is not in the customer table";
}

// The tax editions repeat the line's tax code and keep the plain sales tax
// cells: credit memos have no GST and PST.
TaxEditionCase lineTaxCode(const char* version, const char* taxCode) {
  // Under CA3.0 and UK, the line's tax code "G" is repeated in columns 47 and 48. Under 13.0 both
  // cells are empty. The plain sales tax cells keep 5 and 1.5 (from 1.50) in every edition, and no
  // GST or PST caption appears.
  return {.name = std::string("version ") + version,
          .exportType = kType.exportType,
          .company = kType.company(kType.record("A", "1",
                                                el("SalesTaxPercentage", "5") + el("SalesTaxTotal", "1.50") +
                                                    kType.line("1", "Labor", ref("SalesTaxCodeRef", "G")))),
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
  const std::string memo =
      kType.record("A", "1",
                   el("Subtotal", "12.00") + ref("CurrencyRef", "Euro") + el("ExchangeRate", "1.0825") +
                       el("IsToBePrinted", "true") + el("IsToBeEmailed", "false") +
                       kType.line("1", "Widget",
                                  el("UnitOfMeasure", "Box") + el("Amount", "12.00") + ref("InventorySiteRef", "Main") +
                                      el("SerialNumber", "SN-1") + customField("Color", "Red")) +
                       customField("Region", "North"));
  // Each case is either header mode or line mode, with or without the e-mail column. It lists the
  // captions and values expected at the end of the row.
  const struct {
    bool header, email;
    Cells captions, cells;
  } cases[] = {
      {false,
       true,
       {"SubTotal", "Unit of Measure", "Inventory Site", "Serial/Lot Number", "Region", "Color", "Currency",
        "Exchange Rate", "Customer Email", "To Be Printed", "To Be E-Mailed", "Template Name"},
       {"12", "Box", "Main", "SN-1", "North", "Red", "Euro", "1.0825", "ap@acme.example", "True", "False",
        "Credit Form"}},
      // Without the e-mail the two flags follow the currency directly.
      {false,
       false,
       {"SubTotal", "Unit of Measure", "Inventory Site", "Serial/Lot Number", "Region", "Color", "Currency",
        "Exchange Rate", "To Be Printed", "To Be E-Mailed", "Template Name"},
       {"12", "Box", "Main", "SN-1", "North", "Red", "Euro", "1.0825", "True", "False", "Credit Form"}},
      // Header rows: no line columns; the template name is written too.
      {true,
       true,
       {"SubTotal", "Region", "Currency", "Exchange Rate", "Customer Email", "Template Name"},
       {"12", "North", "Euro", "1.0825", "ap@acme.example", "Credit Form"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.header ? "header" : "line") + (c.email ? " with e-mail" : ""));
    SalesRun x(kType, memo);
    x.lookups.gCustomerTable.AddRow({"Acme", "C-100", "ap@acme.example", "Canadian Dollar"});
    x.layout.unitsOfMeasure = true;
    x.layout.inventorySites = true;
    x.layout.serialLotNumbers = true;
    // One customer field and one item field. In line rows, Region comes before Color.
    x.customFields({{"Customer", "Region"}, {"Item", "Color"}});
    x.layout.multiCurrency = true;
    // showEmail alone adds or removes the Customer Email column, which sits between Exchange Rate
    // and the print flags.
    x.layout.showEmail = c.email;
    x.layout.showToBePrintedEmailed = true;
    x.layout.showTemplate = true;
    // In header mode, the line columns and the two print flags both drop out, even though
    // showToBePrintedEmailed is on. Only Template Name stays after the e-mail.
    if (c.header) x.headerMode();

    x.run();

    ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
    expectRowEnds(x, c.captions, c.cells);
    // The request sent must contain an OwnerID of 0 in every case.
    EXPECT_NE(x.requests().find("<OwnerID>0</OwnerID>"), std::string::npos);
  }
}

TEST(CreditMemoRows, TableCurrencyEditionsTakeTheCurrencyFromTheCustomerTable) {
  const std::string memo =
      kType.record("A", "1", ref("CurrencyRef", "Euro") + el("ExchangeRate", "1.0825") + kType.line("1", "Labor", ""));
  // AU3.0 takes the currency from the customer table's fourth cell, "Canadian Dollar". 13.0 takes
  // "Euro" from the record. The exchange rate comes from the record in both.
  for (const auto& [version, currency] : {std::pair{"AU3.0", "Canadian Dollar"}, {"13.0", "Euro"}}) {
    SCOPED_TRACE(version);
    SalesRun x(kType, memo);
    x.qbxmlVersion = version;
    x.layout.multiCurrency = true;
    x.lookups.gCustomerTable.AddRow({"Acme", "C-100", "", "Canadian Dollar"});

    x.run();

    EXPECT_EQ(x.column("Currency"), (Cells{currency}));
    EXPECT_EQ(x.column("Exchange Rate"), (Cells{"1.0825"}));
  }
}

}  // namespace
}  // namespace vxe::test
