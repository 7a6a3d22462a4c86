// The invoice-with-payments retrieval: the invoice's cells, a row per
// linked payment, credit memo or deposit, the query it runs whatever the
// panel shows, the tax editions' GST and PST, and the error report.

#include <gtest/gtest.h>

#include "SalesTypes.h"

namespace vxe::test {
namespace {

// Every case below goes through this alias for the invoice-with-payments sales type.
const SalesType& kType = kInvoiceWithPayments;

// A linked transaction whose TxnID is derived from its reference number, so "P-1" becomes "L-P-1".
// The TxnType decides whether the link makes a payment row.
std::string link(const std::string& txnType, const std::string& date, const std::string& refNumber,
                 const std::string& amount) {
  return "<LinkedTxn>" + el("TxnID", "L-" + refNumber) + el("TxnType", txnType) + el("TxnDate", date) +
         el("RefNumber", refNumber) + el("LinkType", "AMTTYPE") + el("Amount", amount) + "</LinkedTxn>";
}

// An invoice body carrying the elements whose cells kInvoiceCells expects. The memo appears
// nowhere in those cells.
const std::string kInvoiceBody =
    "<BillAddress><Addr1>Acme Ltd</Addr1><City>Portland</City><PostalCode>04101</PostalCode></BillAddress>"
    "<ShipAddress><Addr4>Dock</Addr4><Country>US</Country></ShipAddress>" +
    el("PONumber", "PO-7") + ref("TermsRef", "Net 30") + el("DueDate", "2024-02-04") + ref("SalesRepRef", "RT") +
    el("FOB", "Origin") + el("ShipDate", "2024-01-06") + ref("ShipMethodRef", "UPS") + el("Subtotal", "150.00") +
    ref("ItemSalesTaxRef", "State Tax") + el("SalesTaxPercentage", "6.25") + el("SalesTaxTotal", "9.38") +
    el("BalanceRemaining", "0.00") + el("Memo", "not exported") + ref("CustomerSalesTaxCodeRef", "Tax");

// Inserts the class and A/R account references right after the first CustomerRef, where they
// belong in the protocol order. The record must therefore already hold a CustomerRef.
std::string withClassAndAccount(std::string invoiceXml) {
  const std::string after = "</CustomerRef>";
  invoiceXml.insert(invoiceXml.find(after) + after.size(),
                    ref("ClassRef", "Retail") + ref("ARAccountRef", "Accounts Receivable"));
  return invoiceXml;
}

// The invoice's cells in column order, repeated at the start of every payment row. Dates show as
// M/D/YYYY and amounts lose trailing zeros, so 150.00 shows as "150". C-100 and 11000 come from
// the customer and account tables that setUp fills.
const Cells kInvoiceCells = {"A",        "Acme",      "C-100", "1/5/2024", "1",        "Retail", "11000",  "0",
                             "Acme Ltd", "",          "",      "",         "Portland", "",       "04101",  "",
                             "",         "",          "",      "Dock",     "",         "",       "",       "US",
                             "PO-7",     "Net 30",    "RT",    "1/6/2024", "2/4/2024", "UPS",    "Origin", "Retail",
                             "Tax",      "State Tax", "6.25",  "9.38",     "150"};

// Each ReceivePayment link gives its own row, which ends with the payment's date, type, reference
// and amount after the invoice's cells.
INSTANTIATE_TEST_SUITE_P(InvoiceWithPayments, GoldenRows,
                         ::testing::Values(GoldenCase{
                             .name = "a row per payment repeating the invoices cells",
                             .exportType = kType.exportType,
                             .company = kType.company(withClassAndAccount(
                                 kType.record("A", "1",
                                              kInvoiceBody + link("ReceivePayment", "2024-01-20", "P-1", "100.00") +
                                                  link("ReceivePayment", "2024-01-25", "P-2", "59.38")))),
                             .setUp =
                                 [](RetrievalFixture& x) {
                                   // Supplies the customer account number "C-100" for Acme.
                                   x.lookups.gCustomerTable.AddRow({"Acme", "C-100"});
                                   x.lookups.gAccountTable.AddRow({"Accounts Receivable", "11000"});
                                   // Account numbers are shown only when the host uses them.
                                   // Without this line the account cell would be empty instead of
                                   // "11000".
                                   x.host.usesAccountNumbers = true;
                                 },
                             .rows = {joined(kInvoiceCells, {"1/20/2024", "ReceivePayment", "P-1", "100"}),
                                      joined(kInvoiceCells, {"1/25/2024", "ReceivePayment", "P-2", "59.38"})}}),
                         caseName<GoldenCase>);

// Only credit memo, payment and deposit links give rows. The sales order link on B is dropped, so
// B keeps three rows out of its four links. An invoice with no qualifying link still gets one row,
// with its payment cells empty.
TEST(InvoiceWithPaymentsRows, OnlyPaymentsCreditMemosAndDepositsGiveRowsInTheInvoicesOrder) {
  SalesRun x(kType, kType.record("B", "2",
                                 link("CreditMemo", "2024-01-07", "CM-1", "-20.00") +
                                     link("SalesOrder", "2024-01-01", "SO-1", "0.00") +
                                     link("ReceivePayment", "2024-01-09", "P-1", "80.00") +
                                     link("Deposit", "2024-01-10", "D-1", "5.00")) +
                        // Only a link of another kind: one row without payment cells.
                        kType.record("C", "3", link("Estimate", "2024-01-02", "E-1", "0.00")) +
                        // No link at all: the same.
                        kType.record("A", "1", ""));

  x.run();

  // Rows follow the order the query returned the invoices, B then C then A. They are not sorted by
  // TxnId.
  EXPECT_EQ(x.column("TxnId"), (Cells{"B", "B", "B", "C", "A"})) << "the query's order, unsorted";
  EXPECT_EQ(x.column("Payment TxnType"), (Cells{"CreditMemo", "ReceivePayment", "Deposit", "", ""}));
  EXPECT_EQ(x.column("Payment RefNumber"), (Cells{"CM-1", "P-1", "D-1", "", ""}));
  EXPECT_EQ(x.column("Payment Amount"), (Cells{"-20", "80", "5", "", ""}));
  EXPECT_EQ(x.column("Payment Txn Date"), (Cells{"1/7/2024", "1/9/2024", "1/10/2024", "", ""}));
  // Without ship and due dates the zero date shows; without a customer
  // table the account number is empty.
  EXPECT_EQ(x.column("Ship Date"), (Cells(5, "12:00:00 AM")));
  // No customer table rows are added in this run, so every account number cell is empty.
  EXPECT_EQ(x.column("Customer Acct Number"), (Cells(5, "")));
}

// The paid status and the suppress checkbox are both set, yet both invoices come back. The request
// asks only for the linked transactions and sends no PaidStatus or line items.
INSTANTIATE_TEST_SUITE_P(
    InvoiceWithPayments, SalesPaidStatus,
    ::testing::Values(PaidStatusCase{
        .name = "all invoices with their links whatever the paid status and suppress show",
        .exportType = kType.exportType,
        .company = kType.company(
            kType.record("A", "1", el("IsPaid", "false") + link("ReceivePayment", "2024-01-20", "P-1", "1.00")) +
            kType.record("B", "2", el("IsPaid", "true"))),
        .setUp = [](RetrievalFixture& x) { x.chkSuppress.setValue(CheckBox::Checked); },
        .paidStatus = "Paid",
        .asked = {"<IncludeLinkedTxns>true</IncludeLinkedTxns>"},
        .notAsked = {"PaidStatus", "<IncludeLineItems>true"},
        .columns = {{"TxnId", {"A", "B"}}, {"Payment RefNumber", {"P-1", ""}}}}),
    caseName<PaidStatusCase>);

// A taxed invoice with no lines, so the document has a single row whose tax cells are checked
// below.
const std::string kTaxed = kType.record(
    "A", "1", ref("ItemSalesTaxRef", "GST/PST") + el("SalesTaxPercentage", "12") + el("SalesTaxTotal", "12.00"));

// The captions sit at grid columns 34 and 35 in this type, not at the invoice's 35 and 36. The
// CA3.0 edition replaces them with GST and PST.
INSTANTIATE_TEST_SUITE_P(InvoiceWithPayments, SalesTaxEditions,
                         ::testing::Values(TaxEditionCase{.name = "GST and PST under their own captions",
                                                          .exportType = kType.exportType,
                                                          .company = kType.company(kTaxed),
                                                          .version = "CA3.0",
                                                          .captionsAt = {{34, "GST"}, {35, "PST"}},
                                                          .columns = {{"GST", {"5"}}, {"PST", {"7"}}}},
                                           TaxEditionCase{
                                               .name = "a numeric version keeps the sales tax cells",
                                               .exportType = kType.exportType,
                                               .company = kType.company(kTaxed),
                                               .version = "13.0",
                                               .captionsAt = {{34, "SalesTaxPercentage"}, {35, "SalesTaxTotal"}},
                                               .columns = {{"SalesTaxPercentage", {"12"}}, {"SalesTaxTotal", {"12"}}}}),
                         caseName<TaxEditionCase>);

// The amount "plenty" cannot be read, so the run reports an error under this routine's title. Only
// invoice A's row is left. Even with AU3.0 set, column 34 keeps its US sales tax caption.
INSTANTIATE_TEST_SUITE_P(
    InvoiceWithPayments, RetrievalErrors,
    ::testing::Values(ErrorCase{
        .name = "a bad payment amount is reported without the tax captions",
        .exportType = kType.exportType,
        .company = kType.company(kType.record("A", "1", link("ReceivePayment", "2024-01-20", "P-1", "1.00")) +
                                 kType.record("B", "2", link("ReceivePayment", "2024-01-20", "P-2", "plenty"))),
        .setUp = [](RetrievalFixture& x) { x.qbxmlVersion = "AU3.0"; },
        .title = "Error in frmMain: Function GetInvoicesWithPayments",
        .columns = {{"TxnId", {"A"}}},
        .captionsAt = {{34, "SalesTaxPercentage"}}}),
    caseName<ErrorCase>);

}  // namespace
}  // namespace vxe::test
