// The rows of the invoice retrieval: every fixed cell in its column and text
// form, one row per invoice or per line, and what an error leaves behind.

#include <gtest/gtest.h>

#include "RetrievalSuites.h"

namespace vxe {
namespace {

using test::caseName;
using test::el;
using test::groupLine;
using test::ErrorCase;
using test::kNoRecordsBox;
using test::invoice;
using test::line;
using test::ref;
using test::RetrievalErrors;
using test::RetrievalFixture;
using test::salesCompany;
using test::Table;

struct InvoiceRun : test::RetrievalFixture {
  explicit InvoiceRun(const std::string& invoices)
      : RetrievalFixture("Invoice", test::salesCompany("Invoice", invoices)) {}
};

// An invoice that fills every fixed cell, with one line that fills every
// line cell.
const std::string kFullInvoice = invoice(
    "100-1", "1001",
    "<BillAddress><Addr1>Acme Ltd</Addr1><Addr2>Attn: Dana</Addr2><Addr3>1 Quay</Addr3><Addr4>Unit 4</Addr4>"
    "<City>Portland</City><State>ME</State><PostalCode>04101</PostalCode><Country>US</Country></BillAddress>"
    "<ShipAddress><Addr1>Pier 3</Addr1><City>Bath</City><State>ME</State><PostalCode>04530</PostalCode></ShipAddress>" +
        el("PONumber", "PO-7") + ref("TermsRef", "Net 30") + el("DueDate", "2024-02-04") + ref("SalesRepRef", "RT") +
        el("FOB", "Origin") + el("ShipDate", "2024-01-06") + ref("ShipMethodRef", "UPS") + el("Subtotal", "150.00") +
        ref("ItemSalesTaxRef", "State Tax") + el("SalesTaxPercentage", "6.25") + el("SalesTaxTotal", "9.38") +
        el("BalanceRemaining", "159.38") + el("Memo", "Cleats, \"rush\"\tand more") +
        ref("CustomerSalesTaxCodeRef", "Tax") + el("Other", "Dock 3") +
        line("101-1", "Labor",
             el("Desc", "Hourly labor") + el("Quantity", "2") + el("Rate", "75.00") + ref("ClassRef", "Services") +
                 el("Amount", "150.00") + el("ServiceDate", "2024-01-04") + ref("SalesTaxCodeRef", "Tax") +
                 el("Other1", "Lot 7") + el("Other2", "Bay 2")));

// Cells 1 to 38 of the full invoice.
const std::vector<std::string> kFullHeader = {
    "100-1", "Acme", "C-100", "1/5/2024", "1001", "Retail", "11000", "159.38",
    "Acme Ltd", "Attn: Dana", "1 Quay", "Unit 4", "Portland", "ME", "04101", "US",
    "Pier 3", "", "", "", "Bath", "ME", "04530", "",
    "PO-7", "Net 30", "RT", "1/6/2024", "2/4/2024", "UPS", "Origin", "Retail", "Cleats, \"rush\"\tand more",
    "Tax", "State Tax", "6.25", "9.38", "Dock 3"};

std::vector<std::string> join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

void withClassAndAccount(InvoiceRun& x) {
  x.lookups.gCustomerTable.AddRow({"Acme", "C-100"});
  x.lookups.gAccountTable.AddRow({"Accounts Receivable", "11000"});
  x.host.usesAccountNumbers = true;
}

std::string withClass(std::string invoiceXml) {
  // ClassRef and ARAccountRef follow CustomerRef.
  const std::string after = "</CustomerRef>";
  invoiceXml.insert(invoiceXml.find(after) + after.size(),
                    ref("ClassRef", "Retail") + ref("ARAccountRef", "Accounts Receivable"));
  return invoiceXml;
}

TEST(InvoiceRows, LineModeWritesEveryFixedCellInItsColumn) {
  InvoiceRun x(withClass(kFullInvoice));
  withClassAndAccount(x);

  ASSERT_TRUE(x.run().completed);

  ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
  ASSERT_EQ(x.fg.Cols(), 51);
  const std::vector<std::string> lineCells = {"1/4/2024", "2", "Labor", "Hourly labor", "Lot 7", "Bay 2", "75",
                                              "150", "Tax", "Services", "", ""};
  EXPECT_EQ(x.rows(), (Table{join(join(kFullHeader, lineCells), {"150"})}));
}

TEST(InvoiceRows, HeaderModeWritesTheFixedCellsAndTheSubtotalOnly) {
  InvoiceRun x(withClass(kFullInvoice));
  withClassAndAccount(x);
  x.headerMode();

  ASSERT_TRUE(x.run().completed);

  ASSERT_EQ(x.fg.Cols(), 39);
  EXPECT_EQ(x.rows(), (Table{join(kFullHeader, {"150"})}));
  EXPECT_EQ(x.requests().find("<IncludeLineItems>"), std::string::npos) << "header mode asks for no lines";
}

TEST(InvoiceRows, ARowPerLineRepeatingTheInvoiceAndNoneForAnInvoiceWithoutLines) {
  const std::string lines = line("1", "Labor", el("Amount", "10.00")) + line("2", "Widget", el("Amount", "20.00")) +
                            line("3", "Labor", el("Amount", "30.00"));
  InvoiceRun x(invoice("A", "1", el("Subtotal", "60.00") + lines) + invoice("B", "2", el("Subtotal", "0.00")) +
               invoice("C", "3", el("Subtotal", "5.00") + line("4", "Widget", el("Amount", "5.00"))));

  x.run();

  EXPECT_EQ(x.column("TxnId"), (std::vector<std::string>{"A", "A", "A", "C"}));
  EXPECT_EQ(x.column("RefNumber"), (std::vector<std::string>{"1", "1", "1", "3"}));
  EXPECT_EQ(x.column("SubTotal"), (std::vector<std::string>{"60", "60", "60", "5"}));
  EXPECT_EQ(x.column("TxnLine Amount"), (std::vector<std::string>{"10", "20", "30", "5"}));
  EXPECT_EQ(x.column("TxnLine Item"), (std::vector<std::string>{"Labor", "Widget", "Labor", "Widget"}));

  // Header mode: every invoice, with or without lines.
  InvoiceRun h(invoice("A", "1", el("Subtotal", "60.00") + lines) + invoice("B", "2", el("Subtotal", "0.00")));
  h.headerMode();
  h.run();
  EXPECT_EQ(h.column("TxnId"), (std::vector<std::string>{"A", "B"}));
}

TEST(InvoiceRows, AZeroServiceDateIsEmptyWhileAZeroShipDateReadsMidnight) {
  const struct {
    const char* name;
    std::string shipDate, serviceDate;  // elements, "" for none
    const char* shipCell;
    const char* serviceCell;
  } cases[] = {
      {"zero dates", el("ShipDate", "1899-12-30"), el("ServiceDate", "1899-12-30"), "12:00:00 AM", ""},
      {"no dates", "", "", "12:00:00 AM", ""},
      {"real dates", el("ShipDate", "2024-03-01"), el("ServiceDate", "2024-02-29"), "3/1/2024", "2/29/2024"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InvoiceRun x(invoice("A", "1", c.shipDate + line("1", "Labor", c.serviceDate)));
    x.run();
    EXPECT_EQ(x.column("Ship Date"), (std::vector<std::string>{c.shipCell}));
    EXPECT_EQ(x.column("TxnLine Service Date"), (std::vector<std::string>{c.serviceCell}));
  }
}

TEST(InvoiceRows, BothClassColumnsCarryTheInvoicesClass) {
  InvoiceRun x(withClass(invoice("A", "1", line("1", "Labor", ref("ClassRef", "Services")))));
  x.run();
  const std::vector<std::string> row = x.rows().at(0);
  EXPECT_EQ(row[5], "Retail");
  EXPECT_EQ(row[31], "Retail");
  EXPECT_EQ(x.column("TxnLine Class"), (std::vector<std::string>{"Services"}));
}

TEST(InvoiceRows, TheStatusBarCountsTheInvoicesAsTheyLoad) {
  InvoiceRun x(invoice("A", "1", line("1", "Labor", "")) + invoice("B", "2", line("2", "Labor", "")) +
               invoice("C", "3", line("3", "Labor", "")));

  x.run();

  std::vector<std::string> loading;
  for (const std::string& text : x.statusLog)
    if (text.rfind("Loading ", 0) == 0) loading.push_back(text);
  EXPECT_EQ(loading, (std::vector<std::string>{"Loading 1 of 3 transactions..", "Loading 2 of 3 transactions..",
                                               "Loading 3 of 3 transactions.."}));
}

TEST(InvoiceRows, AnInvoiceOfFortyThousandLinesExportsWhole) {
  std::string lines;
  for (int j = 1; j <= 40000; ++j) lines += line(std::to_string(j), "Labor", el("Amount", std::to_string(j) + ".00"));
  InvoiceRun x(invoice("A", "1", lines) + invoice("B", "2", line("x", "Widget", el("Amount", "1.00"))));

  x.run();

  EXPECT_TRUE(x.dialogs.boxes().empty());
  ASSERT_EQ(x.fg.Rows(), 40002);
  EXPECT_EQ(x.fg.TextMatrix(40000, x.fg.ColIndex("TxnLine Amount")), "40000");
  EXPECT_EQ(x.fg.TextMatrix(40001, x.fg.ColIndex("TxnId")), "B");
}

INSTANTIATE_TEST_SUITE_P(
    Invoice, RetrievalErrors,
    ::testing::Values(
        ErrorCase{
            .name = "a bad amount keeps the rows before it and leaves the captions",
            .exportType = "Invoice",
            .company = salesCompany(
                "Invoice", invoice("A", "1", line("1", "Labor", el("Amount", "1.00"))) +
                               invoice("B", "2",
                                       line("2", "Labor", el("Amount", "2.00")) +
                                           line("3", "Labor", el("Amount", "lots"))) +
                               invoice("C", "3", line("4", "Labor", el("Amount", "4.00")))),
            .setUp = [](RetrievalFixture& x) { x.qbxmlVersion = "UK3.0"; },
            .title = "Error in frmMain: Function GetInvoices",
            .columns = {{"TxnLine Amount", {"1", "2"}}},
            .captionsAt = {{35, "SalesTaxPercentage"}},
            .absentCaptions = {"GST"}},
        ErrorCase{
            .name = "a bad component is the expansions own and the invoice goes on",
            .exportType = "Invoice",
            .company = salesCompany(
                "Invoice", invoice("A", "1",
                                   line("1", "Widget", el("Amount", "10.00")) +
                                       groupLine("2", el("TotalAmount", "87.00"),
                                                 line("2a", "Labor", el("Amount", "50.00")) +
                                                     line("2b", "Widget", el("Amount", "thirty")) +
                                                     line("2c", "Widget", el("Amount", "7.00"))) +
                                       line("3", "Labor", el("Amount", "5.00"))) +
                               invoice("B", "2", line("4", "Labor", el("Amount", "1.00")))),
            .setUp = [](RetrievalFixture& x) { x.gShowGroup = true; },
            .title = "Error in frmMain: Function InvoiceItemGroup",
            .columns = {{"TxnLine Amount", {"10", "50", "5", "1"}}, {"TxnId", {"A", "A", "A", "B"}}}},
        ErrorCase{
            .name = "a last export time that is no date adds nothing",
            .exportType = "Invoice",
            .company = salesCompany("Invoice", invoice("A", "1", line("1", "Labor", ""))),
            .setUp =
                [](RetrievalFixture& x) {
                  x.optFilter.select(2);
                  x.lblLastDate.setCaption("never");
                },
            .title = "Error in frmMain: Function GetInvoices",
            .moreBoxes = {kNoRecordsBox},
            .columns = {{"TxnId", {}}}}),
    caseName<ErrorCase>);

}  // namespace
}  // namespace vxe
