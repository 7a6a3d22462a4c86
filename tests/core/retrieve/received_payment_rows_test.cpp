// The received payment retrieval: the payment's cells, a row per invoice,
// statement charge or journal entry it is applied to, the discount account,
// the e-mail pair and the currency, and the order of the rows.

#include <gtest/gtest.h>

#include "RetrievalSuites.h"
#include "support/TestSupport.h"

namespace vxe {
namespace {

using test::caseName;
using test::el;
using test::ErrorCase;
using test::PaidStatusCase;
using test::ref;
using test::RetrievalErrors;
using test::salesCompany;
using test::SalesPaidStatus;
using test::Table;
using V = std::vector<std::string>;

// A payment of `customer` dated 10 January 2024; `body` follows RefNumber.
std::string payment(const std::string& txnId, const std::string& refNumber, const std::string& body,
                    const std::string& customer = "Acme") {
  return "<ReceivePaymentRet>" + el("TxnID", txnId) + el("TimeCreated", "2024-01-10T10:00:00-05:00") +
         el("TimeModified", "2024-01-10T10:00:00-05:00") + el("EditSequence", "1") + ref("CustomerRef", customer) +
         ref("ARAccountRef", "Accounts Receivable") + el("TxnDate", "2024-01-10") + el("RefNumber", refNumber) +
         body + "</ReceivePaymentRet>\n";
}

std::string applied(const std::string& txnType, const std::string& refNumber, const std::string& amount,
                    const std::string& more = "") {
  return "<AppliedToTxnRet>" + el("TxnID", "T-" + refNumber) + el("TxnType", txnType) + el("TxnDate", "2024-01-05") +
         el("RefNumber", refNumber) + el("Amount", amount) + more + "</AppliedToTxnRet>";
}

struct PaymentRun : test::RetrievalFixture {
  explicit PaymentRun(const std::string& payments)
      : RetrievalFixture("Receive Payment", test::salesCompany("ReceivePayment", payments)) {}
};

const std::string kPaymentBody = el("TotalAmount", "1250.50") + ref("PaymentMethodRef", "Check") +
                                 el("Memo", "Thanks,\tpaid") + ref("DepositToAccountRef", "Undeposited Funds");

TEST(ReceivedPaymentRows, ARowPerAppliedInvoiceSortedByTheTxnId) {
  // The query answers B before A; the rows come out in TxnID order, each
  // payment's rows together.
  const std::string payments =
      payment("P-B", "2", kPaymentBody + applied("Invoice", "1001", "50.00")) +
      payment("P-A", "1",
              kPaymentBody +
                  applied("Invoice", "1002", "1000.00",
                          el("DiscountAmount", "20.00") + ref("DiscountAccountRef", "Discounts Given")) +
                  applied("Invoice", "1003", "230.50"));
  PaymentRun x(payments);

  ASSERT_TRUE(x.run().completed);

  ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
  const V payA = {"P-A", "Acme", "1/10/2024", "Accounts Receivable", "1", "Check", "1250.5", "Undeposited Funds",
                  "Thanks,\tpaid"};
  auto with = [](V cells, const V& more) {
    cells.insert(cells.end(), more.begin(), more.end());
    return cells;
  };
  V payB = payA;
  payB[0] = "P-B";
  payB[4] = "2";
  EXPECT_EQ(x.rows(), (Table{with(payA, {"1002", "1000", "Discounts Given", "20"}),
                             with(payA, {"1003", "230.5", "", "0"}), with(payB, {"1001", "50", "", "0"})}));

  // Header mode: one row of the payment's nine cells each, sorted too.
  PaymentRun h(payments);
  h.headerMode();
  h.run();
  EXPECT_EQ(h.rows(), (Table{payA, payB}));
}

TEST(ReceivedPaymentRows, WhichAppliedTransactionsGiveRows) {
  PaymentRun x(payment("P-1", "1",
                       applied("Invoice", "I-1", "1.00") + applied("CreditMemo", "CM-1", "2.00") +
                           applied("Charge", "SC-1", "3.00") + applied("JournalEntry", "JE-1", "4.00") +
                           applied("Check", "CK-1", "5.00")) +
               // Applied only to kinds that give no row: the payment is absent.
               payment("P-2", "2", applied("CreditMemo", "CM-2", "6.00")) +
               // Applied to nothing: one row with the four applied-to cells empty.
               payment("P-3", "3", el("TotalAmount", "7.00")));
  x.layout.showEmail = true;
  x.lookups.gCustomerTable.AddRow({"Acme", "C-100", "ap@acme.example"});

  x.run();

  EXPECT_EQ(x.column("TxnID"), (V{"P-1", "P-1", "P-1", "P-3"}));
  EXPECT_EQ(x.column("Applied to Invoice Ref"), (V{"I-1", "SC-1", "JE-1", ""}));
  EXPECT_EQ(x.column("Applied to Invoice Amount"), (V{"1", "3", "4", ""}));
  EXPECT_EQ(x.column("Applied to Invoice Disc Amount"), (V{"0", "0", "0", ""}));
  EXPECT_EQ(x.column("Customer Email"), (V(4, "ap@acme.example")));
  EXPECT_EQ(x.column("Customer Account Number"), (V(4, "C-100")));
}

TEST(ReceivedPaymentRows, TheDiscountAccountIsLookedUpWholeThenAfterItsFirstSpace) {
  const struct {
    bool numbers;
    const char* account;
    const char* expected;
  } cases[] = {
      {true, "Purchase Discounts", "59000"},   // the whole name, not "Discounts"
      {true, "4900 Discounts", "49000"},       // the text after the first space
      {true, "Fees", "49001"},                 // no space: the name itself
      {true, "1 Sales  Discounts ", "49002"},  // after the first space, trimmed
      {true, "9 Unknown", "9 Unknown"},        // no number: the whole name
      {false, "4900 Discounts", "4900 Discounts"},
      {false, "Purchase Discounts", "Purchase Discounts"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.account);
    PaymentRun x(payment("P-1", "1", applied("Invoice", "I-1", "1.00", ref("DiscountAccountRef", c.account))));
    x.lookups.gAccountTable.AddRow({"Discounts", "49000"});
    x.lookups.gAccountTable.AddRow({"Fees", "49001"});
    x.lookups.gAccountTable.AddRow({"Sales  Discounts", "49002"});
    x.lookups.gAccountTable.AddRow({"Purchase Discounts", "59000"});
    x.lookups.gAccountTable.AddRow({"Accounts Receivable", "11000"});
    x.host.usesAccountNumbers = c.numbers;

    x.run();

    EXPECT_EQ(x.column("Applied to Invoice Disc Account"), (V{c.expected}));
  }
}

TEST(ReceivedPaymentRows, TheEmailPairAndTheCurrencyFollowTheirSwitches) {
  const std::string payments =
      payment("P-1", "1", ref("CurrencyRef", "Euro") + el("ExchangeRate", "1.0825") + applied("Invoice", "I", "1"));
  const struct {
    const char* version;
    bool email;
    V tailCaptions, tail;
  } cases[] = {
      {"UK3.0", true, {"Customer Email", "Customer Account Number", "Currency", "Exchange Rate"},
       {"ap@acme.example", "C-100", "Pound", "1.0825"}},
      {"13.0", false, {"Applied to Invoice Disc Amount", "Currency", "Exchange Rate"}, {"0", "Euro", "1.0825"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    PaymentRun x(payments);
    x.qbxmlVersion = c.version;
    x.layout.multiCurrency = true;
    x.layout.showEmail = c.email;
    x.chkIncludeAcctNo.setValue(CheckBox::Checked);
    x.lookups.gCustomerTable.AddRow({"Acme", "C-100", "ap@acme.example", "Pound"});

    x.run();

    const V captions = x.captions();
    const V row = x.rows().at(0);
    ASSERT_EQ(row.size(), captions.size());
    const auto n = static_cast<std::ptrdiff_t>(c.tail.size());
    EXPECT_EQ(V(captions.end() - n, captions.end()), c.tailCaptions);
    EXPECT_EQ(V(row.end() - n, row.end()), c.tail);
  }
}

TEST(ReceivedPaymentRows, AccountsFollowTheAccountNumbers) {
  PaymentRun x(payment("P-1", "1", kPaymentBody + applied("Invoice", "I", "1")));
  x.lookups.gAccountTable.AddRow({"Accounts Receivable", "11000"});
  x.lookups.gAccountTable.AddRow({"Undeposited Funds", ""});
  x.host.usesAccountNumbers = true;

  x.run();

  EXPECT_EQ(x.column("AR Account"), (V{"11000"}));
  EXPECT_EQ(x.column("Deposit To Account"), (V{"Undeposited Funds"}));
}

INSTANTIATE_TEST_SUITE_P(
    ReceivedPayment, SalesPaidStatus,
    ::testing::Values(PaidStatusCase{
        .name = "the paid status is never asked for",
        .exportType = "Receive Payment",
        .company = salesCompany("ReceivePayment", payment("P-1", "1", kPaymentBody + applied("Invoice", "I", "1"))),
        .paidStatus = "Unpaid",
        .asked = {"<IncludeLineItems>true</IncludeLineItems>"},
        .notAsked = {"PaidStatus"},
        .columns = {{"TxnID", {"P-1"}}}}),
    caseName<PaidStatusCase>);

INSTANTIATE_TEST_SUITE_P(
    ReceivedPayment, RetrievalErrors,
    ::testing::Values(ErrorCase{
        .name = "a bad applied amount leaves the rows before it unsorted",
        .exportType = "Receive Payment",
        .company = salesCompany("ReceivePayment", payment("P-B", "1", applied("Invoice", "I-1", "1.00")) +
                                                      payment("P-A", "2", applied("Invoice", "I-2", "2.00")) +
                                                      payment("P-C", "3", applied("Invoice", "I-3", "many"))),
        .title = "Error in frmMain: Function GetRecPayments",
        .columns = {{"TxnID", {"P-B", "P-A"}}}}),
    caseName<ErrorCase>);

TEST(ReceivedPaymentRows, AGenuinePaymentAppliedToAnInvoice) {
  const std::string file = test::readFileBytes(std::string(VXE_TEST_DATA_DIR) +
                                               "/qb/samples/qbwc-qbxml/responses/receive_payment_query_rs.xml");
  const auto begin = file.find("<ReceivePaymentQueryRs");
  const auto end = file.find("</ReceivePaymentQueryRs>");
  ASSERT_NE(begin, std::string::npos);
  ASSERT_NE(end, std::string::npos);
  test::RetrievalFixture x(
      "Receive Payment",
      test::TestCompany().withSalesLists().withSection(
          file.substr(begin, end + std::string("</ReceivePaymentQueryRs>").size() - begin)));

  x.run();

  EXPECT_EQ(x.rows(), (Table{{"2484-1263499231", "Greg F", "10/2/2009", "Accounts Receivable - USD", "101", "Visa",
                              "112.35", "Undeposited Funds", "", "OP13988", "112.35", "", "0"}}));
}

}  // namespace
}  // namespace vxe
