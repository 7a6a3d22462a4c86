// The rows of the invoice retrieval: every fixed cell in its column and text
// form, one row per invoice or per line, the dates, the class columns and
// the progress. What every sales type shares is in sales_types_test.cpp.

#include <gtest/gtest.h>

#include "SalesTypes.h"

namespace vxe::test {
namespace {

const SalesType& kType = kInvoice;

// An invoice that fills every fixed cell, with one line that fills every
// line cell.
const std::string kFullInvoice = kType.record(
    "100-1", "1001",
    "<BillAddress><Addr1>Acme Ltd</Addr1><Addr2>Attn: Dana</Addr2><Addr3>1 Quay</Addr3><Addr4>Unit 4</Addr4>"
    "<City>Portland</City><State>ME</State><PostalCode>04101</PostalCode><Country>US</Country></BillAddress>"
    "<ShipAddress><Addr1>Pier 3</Addr1><City>Bath</City><State>ME</State><PostalCode>04530</PostalCode></ShipAddress>" +
        el("PONumber", "PO-7") + ref("TermsRef", "Net 30") + el("DueDate", "2024-02-04") + ref("SalesRepRef", "RT") +
        el("FOB", "Origin") + el("ShipDate", "2024-01-06") + ref("ShipMethodRef", "UPS") + el("Subtotal", "150.00") +
        ref("ItemSalesTaxRef", "State Tax") + el("SalesTaxPercentage", "6.25") + el("SalesTaxTotal", "9.38") +
        el("BalanceRemaining", "159.38") + el("Memo", "Cleats, \"rush\"\tand more") +
        ref("CustomerSalesTaxCodeRef", "Tax") + el("Other", "Dock 3") +
        kType.line("101-1", "Labor",
                   el("Desc", "Hourly labor") + el("Quantity", "2") + el("Rate", "75.00") +
                       ref("ClassRef", "Services") + el("Amount", "150.00") + el("ServiceDate", "2024-01-04") +
                       ref("SalesTaxCodeRef", "Tax") + el("Other1", "Lot 7") + el("Other2", "Bay 2")));

// Cells 1 to 38 of the full invoice.
const Cells kFullHeader = {"100-1",      "Acme",      "C-100",
                           "1/5/2024",   "1001",      "Retail",
                           "11000",      "159.38",    "Acme Ltd",
                           "Attn: Dana", "1 Quay",    "Unit 4",
                           "Portland",   "ME",        "04101",
                           "US",         "Pier 3",    "",
                           "",           "",          "Bath",
                           "ME",         "04530",     "",
                           "PO-7",       "Net 30",    "RT",
                           "1/6/2024",   "2/4/2024",  "UPS",
                           "Origin",     "Retail",    "Cleats, \"rush\"\tand more",
                           "Tax",        "State Tax", "6.25",
                           "9.38",       "Dock 3"};

// Supplies the lookups the full row needs: C-100 as Acme's account number (cell 3) and 11000 for
// the receivables account (cell 7), which is shown only when the host uses account numbers.
void withClassAndAccount(RetrievalFixture& x) {
  x.lookups.gCustomerTable.AddRow({"Acme", "C-100"});
  x.lookups.gAccountTable.AddRow({"Accounts Receivable", "11000"});
  x.host.usesAccountNumbers = true;
}

// Inserts after the first "</CustomerRef>", so the record must already hold a customer reference;
// both references go in together.
std::string withClass(std::string invoiceXml) {
  // ClassRef and ARAccountRef follow CustomerRef.
  const std::string after = "</CustomerRef>";
  invoiceXml.insert(invoiceXml.find(after) + after.size(),
                    ref("ClassRef", "Retail") + ref("ARAccountRef", "Accounts Receivable"));
  return invoiceXml;
}

// Line mode: the 51 fixed cells; header mode: the 38 and the subtotal, and
// no lines asked for.
INSTANTIATE_TEST_SUITE_P(
    Invoice, GoldenRows,
    ::testing::ValuesIn(inBothModes(kType, withClass(kFullInvoice), withClassAndAccount,
                                    {joined(joined(kFullHeader, {"1/4/2024", "2", "Labor", "Hourly labor", "Lot 7",
                                                                 "Bay 2", "75", "150", "Tax", "Services", "", ""}),
                                            {"150"})},
                                    {joined(kFullHeader, {"150"})}, {"<IncludeLineItems>"})),
    caseName<GoldenCase>);

// Line mode gives one row per line with the invoice's cells repeated; B has no lines and so no
// row, and 3 + 0 + 1 lines give four rows.
TEST(InvoiceRows, ARowPerLineRepeatingTheInvoiceAndNoneForAnInvoiceWithoutLines) {
  const std::string lines = kType.line("1", "Labor", el("Amount", "10.00")) +
                            kType.line("2", "Widget", el("Amount", "20.00")) +
                            kType.line("3", "Labor", el("Amount", "30.00"));
  SalesRun x(kType,
             kType.record("A", "1", el("Subtotal", "60.00") + lines) + kType.record("B", "2", el("Subtotal", "0.00")) +
                 kType.record("C", "3", el("Subtotal", "5.00") + kType.line("4", "Widget", el("Amount", "5.00"))));

  x.run();

  EXPECT_EQ(x.column("TxnId"), (Cells{"A", "A", "A", "C"}));
  EXPECT_EQ(x.column("RefNumber"), (Cells{"1", "1", "1", "3"}));
  EXPECT_EQ(x.column("SubTotal"), (Cells{"60", "60", "60", "5"}));
  EXPECT_EQ(x.column("TxnLine Amount"), (Cells{"10", "20", "30", "5"}));
  EXPECT_EQ(x.column("TxnLine Item"), (Cells{"Labor", "Widget", "Labor", "Widget"}));

  // Header mode: every invoice, with or without lines.
  SalesRun h(kType,
             kType.record("A", "1", el("Subtotal", "60.00") + lines) + kType.record("B", "2", el("Subtotal", "0.00")));
  // Header mode gives a row for B as well, though it has no lines.
  h.headerMode();
  h.run();
  EXPECT_EQ(h.column("TxnId"), (Cells{"A", "B"}));
}

// A ship date at the zero date, or none at all, reads as the time "12:00:00 AM", while a service
// date in the same cases is an empty cell; real dates, a leap day included, read as month/day/year
// without leading zeros.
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
    // The ship date is an invoice element and the service date a line element, so each case builds
    // one invoice with one line.
    SalesRun x(kType, kType.record("A", "1", c.shipDate + kType.line("1", "Labor", c.serviceDate)));
    x.run();
    EXPECT_EQ(x.column("Ship Date"), (Cells{c.shipCell}));
    EXPECT_EQ(x.column("TxnLine Service Date"), (Cells{c.serviceCell}));
  }
}

// Columns 6 and 32 (indexes 5 and 31) both show the invoice's ClassRef Retail, while the line's
// own ClassRef Services goes only to TxnLine Class.
TEST(InvoiceRows, BothClassColumnsCarryTheInvoicesClass) {
  SalesRun x(kType, withClass(kType.record("A", "1", kType.line("1", "Labor", ref("ClassRef", "Services")))));
  x.run();
  const Cells row = x.rows().at(0);
  EXPECT_EQ(row[5], "Retail");
  EXPECT_EQ(row[31], "Retail");
  EXPECT_EQ(x.column("TxnLine Class"), (Cells{"Services"}));
}

TEST(InvoiceRows, TheStatusBarCountsTheInvoicesAsTheyLoad) {
  SalesRun x(kType, kType.record("A", "1", kType.line("1", "Labor", "")) +
                        kType.record("B", "2", kType.line("2", "Labor", "")) +
                        kType.record("C", "3", kType.line("3", "Labor", "")));

  x.run();

  Cells loading;
  // Only texts starting with "Loading " are kept, since rfind at position 0 tests the prefix; for
  // three invoices the count runs from 1 to 3.
  for (const std::string& text : x.statusLog)
    if (text.rfind("Loading ", 0) == 0) loading.push_back(text);
  EXPECT_EQ(loading,
            (Cells{"Loading 1 of 3 transactions..", "Loading 2 of 3 transactions..", "Loading 3 of 3 transactions.."}));
}

// An invoice of forty thousand lines followed by a second invoice checks that a large record is
// neither cut short nor reported as an error, and that the next record still follows it.
TEST(InvoiceRows, AnInvoiceOfFortyThousandLinesExportsWhole) {
  std::string lines;
  for (int j = 1; j <= 40000; ++j)
    lines += kType.line(std::to_string(j), "Labor", el("Amount", std::to_string(j) + ".00"));
  SalesRun x(kType,
             kType.record("A", "1", lines) + kType.record("B", "2", kType.line("x", "Widget", el("Amount", "1.00"))));

  x.run();

  EXPECT_TRUE(x.dialogs.boxes().empty());
  // 40000 line rows for A, one row for B, plus the caption row.
  ASSERT_EQ(x.fg.Rows(), 40002);
  // Row 0 holds the captions, so row 40000 is A's last line, whose amount 40000.00 reads as
  // "40000".
  EXPECT_EQ(x.fg.TextMatrix(40000, x.fg.ColIndex("TxnLine Amount")), "40000");
  EXPECT_EQ(x.fg.TextMatrix(40001, x.fg.ColIndex("TxnId")), "B");
}

}  // namespace
}  // namespace vxe::test
