// Bill payments: checks and credit-card payments merged in date order with
// their method, one row per bill paid, the discount account named after its
// number, the bill's own memo under BILLPAY_USE_BILLMEMO, and the payee's
// currency from the vendor table on the table-currency editions.

#include <gtest/gtest.h>

#include "../RetrievalFixture.h"
#include "PurchaseCompany.h"
#include "retrieve/purchases/GetBillPayments.h"

namespace vxe {
namespace {

using test::el;
using test::ref;
using V = std::vector<std::string>;

// One bill paid by a payment, dated 8 February 2024 with nothing left to pay on it; `more` goes
// after Amount and carries the discount elements.
std::string applied(const std::string& txnId, const std::string& refNumber, const std::string& amount,
                    const std::string& more = "") {
  return "<AppliedToTxnRet>" + el("TxnID", txnId) + el("TxnType", "Bill") + el("TxnDate", "2024-02-08") +
         el("RefNumber", refNumber) + el("BalanceRemaining", "0.00") + el("Amount", amount) + more +
         "</AppliedToTxnRet>";
}

// A payment of 300.00 in Euro at rate 1.2, with reference P- and memo Payment each followed by its
// id; `bills` holds its AppliedToTxnRet elements and may be empty.
std::string payment(const std::string& kind, const std::string& txnId, const std::string& date,
                    const std::string& bills, const std::string& payee = "Harbor Supply") {
  // Any kind other than BillPaymentCheck is written with the Visa credit-card account instead of
  // the Checking bank account.
  const bool check = kind == "BillPaymentCheck";
  return "<" + kind + "Ret>" + el("TxnID", txnId) + el("TimeCreated", "2024-02-20T09:00:00-05:00") +
         el("TimeModified", "2024-02-20T09:00:00-05:00") + el("EditSequence", "1") + ref("PayeeEntityRef", payee) +
         ref("APAccountRef", "Accounts Payable") + el("TxnDate", date) +
         ref(check ? "BankAccountRef" : "CreditCardAccountRef", check ? "Checking" : "Visa") + el("Amount", "300.00") +
         ref("CurrencyRef", "Euro") + el("ExchangeRate", "1.2") + el("RefNumber", "P-" + txnId) +
         el("Memo", "Payment " + txnId) + bills + "</" + kind + "Ret>\n";
}

// Two bills in the company: B-1 with a memo, B-2 with none.
const std::string kBills =
    test::vendorTxn("Bill", "B-1",
                    ref("APAccountRef", "Accounts Payable") + el("TxnDate", "2024-02-08") + el("AmountDue", "200") +
                        el("RefNumber", "1001") + el("Memo", "Rope and cleats")) +
    test::vendorTxn("Bill", "B-2",
                    ref("APAccountRef", "Accounts Payable") + el("TxnDate", "2024-02-09") + el("AmountDue", "100") +
                        el("RefNumber", "1002"));

// The Bill Payment retrieval over the purchase company holding B-1 and B-2, with checks and card
// payments as separate sections; either text may be empty.
struct PaymentRun : test::RetrievalFixture {
  PaymentRun(const std::string& checks, const std::string& cards)
      : RetrievalFixture("Bill Payment", test::purchaseCompany("Bill", kBills)
                                             .with("BillPaymentCheck", checks)
                                             .with("BillPaymentCreditCard", cards)) {}
};

// K1, dated 20 February, pays B-1 190.00 with a 10.00 discount, and pays B-2 100.00.
const std::string kChecks =
    payment("BillPaymentCheck", "K1", "2024-02-20",
            applied("B-1", "1001", "190.00",
                    el("DiscountAmount", "10.00") + ref("DiscountAccountRef", "4900 Discounts Taken")) +
                applied("B-2", "1002", "100.00"));
// V1, dated 15 February, pays B-9, which is no bill of the company.
const std::string kCards = payment("BillPaymentCreditCard", "V1", "2024-02-15", applied("B-9", "1009", "300.00"));

// V1 is dated before K1, so the card payment comes first although the checks are handed over
// first. Header mode gives one row per payment. Line mode gives one row per bill paid and adds the
// bill's date, reference, amount, balance remaining, discount account and discount amount; a
// missing discount shows an empty account and 0.
TEST(BillPaymentRows, ChecksAndCardPaymentsMergeInDateOrderOneRowPerBillPaid) {
  const V check{"K1",        "Accounts Payable", "Checking", "",    "P-K1",
                "2/20/2024", "Harbor Supply",    "Check",    "300", "Payment K1"};
  const V card{"V1",  "Accounts Payable", "", "Visa", "P-V1", "2/15/2024", "Harbor Supply", "Credit Card",
               "300", "Payment V1"};
  // Copies the payment's cells and appends one bill's cells, so check and card stay unchanged for
  // the next row.
  const auto with = [](V cells, const V& more) {
    cells.insert(cells.end(), more.begin(), more.end());
    return cells;
  };
  const struct {
    bool header;
    test::Table rows;
  } cases[] = {
      {true, {card, check}},
      {false,
       {with(card, {"2/8/2024", "1009", "300", "0", "", "0"}),
        with(check, {"2/8/2024", "1001", "190", "0", "4900 Discounts Taken", "10"}),
        with(check, {"2/8/2024", "1002", "100", "0", "", "0"})}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.header ? "header mode" : "line mode");
    PaymentRun x(kChecks, kCards);
    if (c.header) x.headerMode();

    x.run();

    ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
    EXPECT_EQ(x.rows(), c.rows);
  }
}

// The whole name is looked up first, then what follows its first blank; a
// name that neither finds stays whole.
TEST(BillPaymentRows, TheDiscountAccountIsLookedUpWholeThenByWhatFollowsItsFirstBlank) {
  // Traced against the table: Purchase Discounts and Discounts each match a whole name. 4900
  // Discounts Taken matches no whole name, but Discounts Taken, after its first blank, gives 4900.
  // 9 Unknown matches neither way and is shown as written.
  const struct {
    const char* account;
    const char* expected;
  } cases[] = {
      {"Purchase Discounts", "5900"},
      {"Discounts", "5950"},
      {"4900 Discounts Taken", "4900"},
      {"9 Unknown", "9 Unknown"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.account);
    PaymentRun x(payment("BillPaymentCheck", "K1", "2024-02-20",
                         applied("B-1", "1001", "190.00",
                                 el("DiscountAmount", "10.00") + ref("DiscountAccountRef", c.account))) +
                     payment("BillPaymentCheck", "K2", "2024-02-21", applied("B-2", "1002", "100.00")),
                 "");
    // Each account table row is a name, then a number. K2 applies no discount, so its row's
    // Discount Account is empty.
    x.host.usesAccountNumbers = true;
    x.lookups.gAccountTable.AddRow({"Discounts Taken", "4900"});
    x.lookups.gAccountTable.AddRow({"Purchase Discounts", "5900"});
    x.lookups.gAccountTable.AddRow({"Discounts", "5950"});

    x.run();

    EXPECT_EQ(x.column("Discount Account"), (V{c.expected, ""}));
  }
}

TEST(BillPaymentRows, UnderBillPayUseBillMemoABillsRowShowsTheBillsOwnMemo) {
  // K2 pays B-1 a second time, so line mode lists V1/B-9, K1/B-1, K1/B-2 and K2/B-1, in that
  // order.
  const std::string checks = kChecks + payment("BillPaymentCheck", "K2", "2024-02-21", applied("B-1", "1001", "1.00"));
  // With the bill memo on, B-9 falls back to its payment's memo, but B-2's missing memo stays
  // empty instead of falling back. Header mode shows the payment memos whatever the setting.
  const struct {
    bool useBillMemo, header;
    V memos;
  } cases[] = {
      // B-1 has a memo, B-2 an empty one, B-9 is no bill of the company.
      {true, false, {"Payment V1", "Rope and cleats", "", "Rope and cleats"}},
      {false, false, {"Payment V1", "Payment K1", "Payment K1", "Payment K2"}},
      {true, true, {"Payment V1", "Payment K1", "Payment K2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.useBillMemo ? "bill memo" : "payment memo") + (c.header ? ", header mode" : ""));
    PaymentRun x(checks, kCards);
    x.gBillPayUseBillMemo = c.useBillMemo;
    if (c.header) x.headerMode();

    x.run();

    ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
    EXPECT_EQ(x.column("Memo"), c.memos);
    // Every bill is asked for once, however many payments pay it.
    const std::string requests = x.requests();
    // Counts each <BillQueryRq by searching again one character past the last hit. With the bill
    // memo on in line mode the count must be 3, one for each of B-9, B-1 and B-2, although B-1 is
    // paid twice; in every other case no bill is asked for.
    std::size_t billFinds = 0;
    for (std::size_t at = requests.find("<BillQueryRq"); at != std::string::npos;
         at = requests.find("<BillQueryRq", at + 1))
      ++billFinds;
    EXPECT_EQ(billFinds, c.useBillMemo && !c.header ? 3u : 0u) << requests;
  }
}

// On UK3.0 the payment's own Euro is not shown. The payee's currency is read from the vendor table
// instead: Canadian Dollar for Harbor Supply, and empty for Gone Vendor, which the table lacks. On
// 13.0 each row shows the payment's Euro, and the exchange rate reads 1.2 either way.
TEST(BillPaymentRows, TableCurrencyEditionsShowThePayeesCurrencyFromTheVendorTable) {
  const struct {
    const char* version;
    V currency;
  } cases[] = {{"UK3.0", {"", "Canadian Dollar"}}, {"13.0", {"Euro", "Euro"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    PaymentRun x(payment("BillPaymentCheck", "K1", "2024-02-20", ""),
                 payment("BillPaymentCreditCard", "V1", "2024-02-15", "", "Gone Vendor"));
    x.qbxmlVersion = c.version;
    x.layout.multiCurrency = true;
    x.lookups.gVendorTable.AddRow({"Harbor Supply", "Canadian Dollar", ""});
    x.headerMode();

    x.run();

    ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
    EXPECT_EQ(x.column("Currency"), c.currency);
    EXPECT_EQ(x.column("Exchange Rate"), (V{"1.2", "1.2"}));
  }
}

}  // namespace
}  // namespace vxe
