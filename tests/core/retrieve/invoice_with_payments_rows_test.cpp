// The invoice-with-payments retrieval: the invoice's cells, a row per
// linked payment, credit memo or deposit, the query it runs whatever the
// panel shows, the tax editions' GST and PST, and the error report.

#include <gtest/gtest.h>

#include "RetrievalFixture.h"

namespace vxe {
namespace {

using test::el;
using test::invoice;
using test::ref;
using test::Table;
using V = std::vector<std::string>;

std::string link(const std::string& txnType, const std::string& date, const std::string& refNumber,
                 const std::string& amount) {
  return "<LinkedTxn>" + el("TxnID", "L-" + refNumber) + el("TxnType", txnType) + el("TxnDate", date) +
         el("RefNumber", refNumber) + el("LinkType", "AMTTYPE") + el("Amount", amount) + "</LinkedTxn>";
}

struct PaymentsRun : test::RetrievalFixture {
  explicit PaymentsRun(const std::string& invoices)
      : RetrievalFixture("Invoice with Payments", test::salesCompany("Invoice", invoices)) {}
};

V join(V a, const V& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const std::string kInvoiceBody =
    "<BillAddress><Addr1>Acme Ltd</Addr1><City>Portland</City><PostalCode>04101</PostalCode></BillAddress>"
    "<ShipAddress><Addr4>Dock</Addr4><Country>US</Country></ShipAddress>" +
    el("PONumber", "PO-7") + ref("TermsRef", "Net 30") + el("DueDate", "2024-02-04") + ref("SalesRepRef", "RT") +
    el("FOB", "Origin") + el("ShipDate", "2024-01-06") + ref("ShipMethodRef", "UPS") + el("Subtotal", "150.00") +
    ref("ItemSalesTaxRef", "State Tax") + el("SalesTaxPercentage", "6.25") + el("SalesTaxTotal", "9.38") +
    el("BalanceRemaining", "0.00") + el("Memo", "not exported") + ref("CustomerSalesTaxCodeRef", "Tax");

std::string withClassAndAccount(std::string invoiceXml) {
  const std::string after = "</CustomerRef>";
  invoiceXml.insert(invoiceXml.find(after) + after.size(),
                    ref("ClassRef", "Retail") + ref("ARAccountRef", "Accounts Receivable"));
  return invoiceXml;
}

const V kInvoiceCells = {"A", "Acme", "C-100", "1/5/2024", "1", "Retail", "11000", "0",
                         "Acme Ltd", "", "", "", "Portland", "", "04101", "",
                         "", "", "", "Dock", "", "", "", "US",
                         "PO-7", "Net 30", "RT", "1/6/2024", "2/4/2024", "UPS", "Origin", "Retail",
                         "Tax", "State Tax", "6.25", "9.38", "150"};

TEST(InvoiceWithPaymentsRows, ARowPerPaymentRepeatingTheInvoicesCells) {
  PaymentsRun x(withClassAndAccount(invoice(
      "A", "1",
      kInvoiceBody + link("ReceivePayment", "2024-01-20", "P-1", "100.00") +
          link("ReceivePayment", "2024-01-25", "P-2", "59.38"))));
  x.lookups.gCustomerTable.AddRow({"Acme", "C-100"});
  x.lookups.gAccountTable.AddRow({"Accounts Receivable", "11000"});
  x.host.usesAccountNumbers = true;

  ASSERT_TRUE(x.run().completed);

  ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
  ASSERT_EQ(x.fg.Cols(), 41);
  EXPECT_EQ(x.rows(), (Table{join(kInvoiceCells, {"1/20/2024", "ReceivePayment", "P-1", "100"}),
                             join(kInvoiceCells, {"1/25/2024", "ReceivePayment", "P-2", "59.38"})}));
}

TEST(InvoiceWithPaymentsRows, OnlyPaymentsCreditMemosAndDepositsGiveRowsInTheInvoicesOrder) {
  PaymentsRun x(invoice("B", "2",
                        link("CreditMemo", "2024-01-07", "CM-1", "-20.00") +
                            link("SalesOrder", "2024-01-01", "SO-1", "0.00") +
                            link("ReceivePayment", "2024-01-09", "P-1", "80.00") +
                            link("Deposit", "2024-01-10", "D-1", "5.00")) +
                // Only a link of another kind: one row without payment cells.
                invoice("C", "3", link("Estimate", "2024-01-02", "E-1", "0.00")) +
                // No link at all: the same.
                invoice("A", "1", ""));

  x.run();

  EXPECT_EQ(x.column("TxnId"), (V{"B", "B", "B", "C", "A"})) << "the query's order, unsorted";
  EXPECT_EQ(x.column("Payment TxnType"), (V{"CreditMemo", "ReceivePayment", "Deposit", "", ""}));
  EXPECT_EQ(x.column("Payment RefNumber"), (V{"CM-1", "P-1", "D-1", "", ""}));
  EXPECT_EQ(x.column("Payment Amount"), (V{"-20", "80", "5", "", ""}));
  EXPECT_EQ(x.column("Payment Txn Date"), (V{"1/7/2024", "1/9/2024", "1/10/2024", "", ""}));
  // Without ship and due dates the zero date shows; without a customer
  // table the account number is empty.
  EXPECT_EQ(x.column("Ship Date"), (V(5, "12:00:00 AM")));
  EXPECT_EQ(x.column("Customer Acct Number"), (V(5, "")));
}

TEST(InvoiceWithPaymentsRows, AllInvoicesWithTheirLinksWhateverThePaidStatusAndSuppressShow) {
  PaymentsRun x(invoice("A", "1", el("IsPaid", "false") + link("ReceivePayment", "2024-01-20", "P-1", "1.00")) +
                invoice("B", "2", el("IsPaid", "true")));
  x.choosePaidStatus("Paid");
  x.chkSuppress.setValue(CheckBox::Checked);

  x.run();

  const std::string requests = x.requests();
  EXPECT_NE(requests.find("<IncludeLinkedTxns>true</IncludeLinkedTxns>"), std::string::npos) << requests;
  EXPECT_EQ(requests.find("PaidStatus"), std::string::npos) << requests;
  EXPECT_EQ(requests.find("<IncludeLineItems>true"), std::string::npos) << requests;
  EXPECT_EQ(x.column("TxnId"), (V{"A", "B"}));
  EXPECT_EQ(x.column("Payment RefNumber"), (V{"P-1", ""}));
}

TEST(InvoiceWithPaymentsRows, TaxEditionsWriteGstAndPstUnderTheirOwnCaptions) {
  const std::string taxed = invoice("A", "1",
                                    ref("ItemSalesTaxRef", "GST/PST") + el("SalesTaxPercentage", "12") +
                                        el("SalesTaxTotal", "12.00"));
  const struct {
    const char* version;
    std::string invoices;
    V captions;
    V cells;  // under the two columns, per row
  } cases[] = {
      {"CA3.0", taxed, {"GST", "PST"}, {"5", "7"}},
      {"UK", "", {"GST", "PST"}, {}},  // re-captioned even when nothing matched
      {"13.0", taxed, {"SalesTaxPercentage", "SalesTaxTotal"}, {"12", "12"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    PaymentsRun x(c.invoices);
    x.qbxmlVersion = c.version;

    EXPECT_FALSE(x.run().errorReported);

    EXPECT_EQ((V{x.fg.TextMatrix(0, 34), x.fg.TextMatrix(0, 35)}), c.captions);
    if (c.cells.empty()) {
      EXPECT_EQ(x.fg.Rows(), 1);
    } else {
      EXPECT_EQ((V{x.fg.TextMatrix(1, 34), x.fg.TextMatrix(1, 35)}), c.cells);
    }
  }
}

TEST(InvoiceWithPaymentsRows, AnErrorIsReportedUnderTheRoutinesTitleWithoutTheTaxCaptions) {
  PaymentsRun x(invoice("A", "1", link("ReceivePayment", "2024-01-20", "P-1", "1.00")) +
                invoice("B", "2", link("ReceivePayment", "2024-01-20", "P-2", "plenty")));
  x.qbxmlVersion = "AU3.0";

  x.run();

  EXPECT_EQ(x.boxTitles(), (V{"Error in frmMain: Function GetInvoicesWithPayments"}));
  EXPECT_EQ(x.column("TxnId"), (V{"A"}));
  EXPECT_EQ(x.fg.TextMatrix(0, 34), "SalesTaxPercentage");
}

}  // namespace
}  // namespace vxe
