// The received payment retrieval: the payment's cells, a row per invoice,
// statement charge or journal entry it is applied to, the discount account,
// the e-mail pair and the currency, and the order of the rows.

#include <gtest/gtest.h>

#include "SalesTypes.h"
#include "support/TestSupport.h"

namespace vxe::test {
namespace {

// Every helper and run in this file goes through this one sales type.
const SalesType& kType = kReceivePayment;

// Wraps a body in the type's record with the given TxnID and ref number.
std::string payment(const std::string& txnId, const std::string& refNumber, const std::string& body) {
  return kType.record(txnId, refNumber, body);
}

// One AppliedToTxnRet. Its TxnID is "T-" plus the ref number and its date is fixed; `more` is
// placed inside it, after Amount, for discount fields.
std::string applied(const std::string& txnType, const std::string& refNumber, const std::string& amount,
                    const std::string& more = "") {
  return "<AppliedToTxnRet>" + el("TxnID", "T-" + refNumber) + el("TxnType", txnType) + el("TxnDate", "2024-01-05") +
         el("RefNumber", refNumber) + el("Amount", amount) + more + "</AppliedToTxnRet>";
}

// Shared by most payments. The memo holds a tab, and the expected cells keep it unchanged
// ("Thanks,\tpaid").
const std::string kPaymentBody = el("TotalAmount", "1250.50") + ref("PaymentMethodRef", "Check") +
                                 el("Memo", "Thanks,\tpaid") + ref("DepositToAccountRef", "Undeposited Funds");

// The payment's nine cells: the query answers B before A.
const Cells kPaymentA = {"P-A",   "Acme",   "1/10/2024",         "Accounts Receivable", "1",
                         "Check", "1250.5", "Undeposited Funds", "Thanks,\tpaid"};
// Differs from kPaymentA only in its TxnID and ref number "2".
const Cells kPaymentB = {"P-B",   "Acme",   "1/10/2024",         "Accounts Receivable", "2",
                         "Check", "1250.5", "Undeposited Funds", "Thanks,\tpaid"};

// A row per applied invoice, the rows in TxnID order, each payment's rows
// together; in header mode one row of the payment's cells each, sorted too.
INSTANTIATE_TEST_SUITE_P(
    ReceivedPayment, GoldenRows,
    ::testing::ValuesIn(inBothModes(
        kType,
        payment("P-B", "2", kPaymentBody + applied("Invoice", "1001", "50.00")) +
            payment("P-A", "1",
                    kPaymentBody +
                        applied("Invoice", "1002", "1000.00",
                                el("DiscountAmount", "20.00") + ref("DiscountAccountRef", "Discounts Given")) +
                        applied("Invoice", "1003", "230.50")),
        {},
        {joined(kPaymentA, {"1002", "1000", "Discounts Given", "20"}), joined(kPaymentA, {"1003", "230.5", "", "0"}),
         joined(kPaymentB, {"1001", "50", "", "0"})},
        {kPaymentA, kPaymentB})),
    caseName<GoldenCase>);

// P-1 is applied to five kinds, of which only Invoice, Charge and JournalEntry give rows (three).
// CreditMemo and Check give none. P-2 drops out entirely, and P-3 adds one row, for four in all.
TEST(ReceivedPaymentRows, WhichAppliedTransactionsGiveRows) {
  SalesRun x(kType, payment("P-1", "1",
                            applied("Invoice", "I-1", "1.00") + applied("CreditMemo", "CM-1", "2.00") +
                                applied("Charge", "SC-1", "3.00") + applied("JournalEntry", "JE-1", "4.00") +
                                applied("Check", "CK-1", "5.00")) +
                        // Applied only to kinds that give no row: the payment is absent.
                        payment("P-2", "2", applied("CreditMemo", "CM-2", "6.00")) +
                        // Applied to nothing: one row with the four applied-to cells empty.
                        payment("P-3", "3", el("TotalAmount", "7.00")));
  // Adds the customer e-mail and account number pair, which both come from the customer table row
  // for Acme.
  x.layout.showEmail = true;
  // Cells are name, account number and e-mail, in that order.
  x.lookups.gCustomerTable.AddRow({"Acme", "C-100", "ap@acme.example"});

  x.run();

  EXPECT_EQ(x.column("TxnID"), (Cells{"P-1", "P-1", "P-1", "P-3"}));
  EXPECT_EQ(x.column("Applied to Invoice Ref"), (Cells{"I-1", "SC-1", "JE-1", ""}));
  EXPECT_EQ(x.column("Applied to Invoice Amount"), (Cells{"1", "3", "4", ""}));
  // With no DiscountAmount an applied row shows "0". P-3's row, applied to nothing, leaves the
  // cell empty.
  EXPECT_EQ(x.column("Applied to Invoice Disc Amount"), (Cells{"0", "0", "0", ""}));
  // The pair fills every row, P-3's included, since it comes from the customer, not from an
  // applied transaction.
  EXPECT_EQ(x.column("Customer Email"), (Cells(4, "ap@acme.example")));
  EXPECT_EQ(x.column("Customer Account Number"), (Cells(4, "C-100")));
}

// Trace: "Purchase Discounts" matches whole and gives 59000, though "Discounts" is also held.
// "4900 Discounts" does not match whole, so "Discounts" gives 49000. "1 Sales  Discounts " becomes
// "Sales  Discounts" after trimming, inner double space kept, and gives 49002. With account
// numbers off, the name stands as given.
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
    SalesRun x(kType, payment("P-1", "1", applied("Invoice", "I-1", "1.00", ref("DiscountAccountRef", c.account))));
    // A fresh table for each case, since every case builds its own fixture.
    x.lookups.gAccountTable.AddRow({"Discounts", "49000"});
    x.lookups.gAccountTable.AddRow({"Fees", "49001"});
    x.lookups.gAccountTable.AddRow({"Sales  Discounts", "49002"});
    x.lookups.gAccountTable.AddRow({"Purchase Discounts", "59000"});
    x.lookups.gAccountTable.AddRow({"Accounts Receivable", "11000"});
    // Only with this on is the discount account replaced by a number.
    x.host.usesAccountNumbers = c.numbers;

    x.run();

    EXPECT_EQ(x.column("Applied to Invoice Disc Account"), (Cells{c.expected}));
  }
}

// The UK3.0 case, with e-mail on, ends in the e-mail pair and the customer's currency "Pound"
// rather than the payment's "Euro". The 13.0 case, with e-mail off, ends in the discount amount,
// then the payment's own Euro and rate.
TEST(ReceivedPaymentRows, TheEmailPairAndTheCurrencyFollowTheirSwitches) {
  const std::string payments =
      payment("P-1", "1", ref("CurrencyRef", "Euro") + el("ExchangeRate", "1.0825") + applied("Invoice", "I", "1"));
  const struct {
    const char* version;
    bool email;
    Cells tailCaptions, tail;
  } cases[] = {
      {"UK3.0",
       true,
       {"Customer Email", "Customer Account Number", "Currency", "Exchange Rate"},
       {"ap@acme.example", "C-100", "Pound", "1.0825"}},
      {"13.0", false, {"Applied to Invoice Disc Amount", "Currency", "Exchange Rate"}, {"0", "Euro", "1.0825"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    SalesRun x(kType, payments);
    x.qbxmlVersion = c.version;
    x.layout.multiCurrency = true;
    x.layout.showEmail = c.email;
    // Checked in both cases. In the 13.0 case the tail still has no account number column, so that
    // column comes only with showEmail.
    x.chkIncludeAcctNo.setValue(CheckBox::Checked);
    x.lookups.gCustomerTable.AddRow({"Acme", "C-100", "ap@acme.example", "Pound"});

    x.run();

    expectRowEnds(x, c.tailCaptions, c.tail);
  }
}

// Accounts Receivable has a number and shows "11000". Undeposited Funds has an empty number, so
// its name stays.
TEST(ReceivedPaymentRows, AccountsFollowTheAccountNumbers) {
  SalesRun x(kType, payment("P-1", "1", kPaymentBody + applied("Invoice", "I", "1")));
  x.lookups.gAccountTable.AddRow({"Accounts Receivable", "11000"});
  x.lookups.gAccountTable.AddRow({"Undeposited Funds", ""});
  x.host.usesAccountNumbers = true;

  x.run();

  EXPECT_EQ(x.column("AR Account"), (Cells{"11000"}));
  EXPECT_EQ(x.column("Deposit To Account"), (Cells{"Undeposited Funds"}));
}

// Even with paidStatus set to "Unpaid", the request asks for line items and never carries
// PaidStatus.
INSTANTIATE_TEST_SUITE_P(ReceivedPayment, SalesPaidStatus,
                         ::testing::Values(PaidStatusCase{
                             .name = "the applied transactions are asked for and the paid status never",
                             .exportType = kType.exportType,
                             .company = kType.company(payment("P-1", "1", kPaymentBody + applied("Invoice", "I", "1"))),
                             .paidStatus = "Unpaid",
                             .asked = {"<IncludeLineItems>true</IncludeLineItems>"},
                             .notAsked = {"PaidStatus"},
                             .columns = {{"TxnID", {"P-1"}}}}),
                         caseName<PaidStatusCase>);

// The third payment's amount "many" is not a number, which raises the GetRecPayments error. The
// two rows already built stay in query order, P-B before P-A, instead of the sorted P-A, P-B.
INSTANTIATE_TEST_SUITE_P(ReceivedPayment, RetrievalErrors,
                         ::testing::Values(ErrorCase{
                             .name = "a bad applied amount leaves the rows before it unsorted",
                             .exportType = kType.exportType,
                             .company = kType.company(payment("P-B", "1", applied("Invoice", "I-1", "1.00")) +
                                                      payment("P-A", "2", applied("Invoice", "I-2", "2.00")) +
                                                      payment("P-C", "3", applied("Invoice", "I-3", "many"))),
                             .title = "Error in frmMain: Function GetRecPayments",
                             .columns = {{"TxnID", {"P-B", "P-A"}}}}),
                         caseName<ErrorCase>);

// Runs a sample response file through the retrieval, cut from the opening tag through the end of
// the closing tag.
TEST(ReceivedPaymentRows, AGenuinePaymentAppliedToAnInvoice) {
  const std::string file =
      readFileBytes(std::string(VXE_TEST_DATA_DIR) + "/qb/samples/qbwc-qbxml/responses/receive_payment_query_rs.xml");
  // Both ends must be found before substr is used, or the length worked out from npos would be
  // meaningless.
  const auto begin = file.find("<ReceivePaymentQueryRs");
  const auto end = file.find("</ReceivePaymentQueryRs>");
  ASSERT_NE(begin, std::string::npos);
  ASSERT_NE(end, std::string::npos);
  RetrievalFixture x("Receive Payment", TestCompany().withSalesLists().withSection(file.substr(
                                            begin, end + std::string("</ReceivePaymentQueryRs>").size() - begin)));

  x.run();

  // Thirteen cells: the nine payment cells, then the invoice ref, its amount, an empty discount
  // account and a discount of "0".
  EXPECT_EQ(x.rows(), (Table{{"2484-1263499231", "Greg F", "10/2/2009", "Accounts Receivable - USD", "101", "Visa",
                              "112.35", "Undeposited Funds", "", "OP13988", "112.35", "", "0"}}));
}

}  // namespace
}  // namespace vxe::test
