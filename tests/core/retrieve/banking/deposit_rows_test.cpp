// The deposit retrieval: one row per deposit line sorted on the deposit,
// the account cells, the currency of the editions that keep currencies in
// the name tables, the search it runs, and its error report.

#include <gtest/gtest.h>

#include "../RetrievalSuites.h"
#include "BankingRecords.h"

namespace vxe {
namespace {

using test::depositLine;
using test::el;
using test::ref;
using test::RetrievalErrors;
using test::Table;
using test::TxnDateSearch;
using V = std::vector<std::string>;

// Every deposit goes into "Checking". `body` holds the header memo and currency as well as the
// lines.
std::string deposit(const std::string& txnId, const std::string& body, const std::string& date = "2024-01-12",
                    const std::string& modified = "2024-01-12T10:00:00") {
  return test::txn("DepositRet", txnId, date, ref("DepositToAccountRef", "Checking") + body, modified);
}

// The company holds only deposits, so there are no customers or vendors beyond what a case adds to
// the lookup tables.
struct DepositRun : test::RetrievalFixture {
  explicit DepositRun(const std::string& deposits)
      : RetrievalFixture("Deposit", test::TestCompany().with("Deposit", deposits)) {}
};

// Deposit "9-B" is written first yet sorts after "10-A". Its two lines stay adjacent and in their
// written order.
TEST(DepositRows, OneRowPerLineSortedOnTheDepositKeepingItsLinesTogether) {
  const std::string full =
      depositLine("Acme", "1013.48",
                  ref("AccountRef", "Accounts Receivable") + el("Memo", "Invoice 1001") + el("CheckNumber", "4521") +
                      ref("PaymentMethodRef", "Check") + ref("ClassRef", "Retail"));
  // A line nobody paid (a cash sale) has no received-from name.
  const std::string cash = depositLine("", "60.00", ref("AccountRef", "Sales") + ref("PaymentMethodRef", "Cash"));
  // "10-A" is dated 2024-01-05, which shows as "1/5/2024".
  DepositRun x(deposit("9-B", el("Memo", "Weekly, Friday") + full + cash) +
               deposit("10-A", depositLine("Beta", "5.00", ref("AccountRef", "Accounts Receivable")), "2024-01-05"));
  x.lookups.gAccountTable.AddRow({"Checking", "1000"});
  x.lookups.gAccountTable.AddRow({"Accounts Receivable", "1200"});
  // "Sales" is mapped to an empty number, so its From Account cell shows the name "Sales" rather
  // than a blank.
  x.lookups.gAccountTable.AddRow({"Sales", ""});
  // With account numbers on, Deposit To shows "1000" and Accounts Receivable shows "1200".
  x.host.usesAccountNumbers = true;

  ASSERT_TRUE(x.run().completed);

  ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
  EXPECT_EQ(x.captions(), (V{"TxnID", "Deposit To", "Date", "Memo", "Received From", "From Account", "Memo Line",
                             "Chk No.", "Pmt Meth.", "Amount", "Class"}));
  // "10-A" sorts before "9-B": a TxnID is text.
  EXPECT_EQ(x.rows(), (Table{
                          {"10-A", "1000", "1/5/2024", "", "Beta", "1200", "", "", "", "5", ""},
                          {"9-B", "1000", "1/12/2024", "Weekly, Friday", "Acme", "1200", "Invoice 1001", "4521",
                           "Check", "1013.48", "Retail"},
                          {"9-B", "1000", "1/12/2024", "Weekly, Friday", "", "Sales", "", "", "Cash", "60", ""},
                      }));
}

// One deposit in Euro at 1.25 with four payers. "13.0" takes the deposit's currency; AU3.0 and
// CA3.0 look up each payer.
TEST(DepositRows, TheCurrencyOfTheDepositOrOfWhoeverPaidIt) {
  const std::string deposits =
      deposit("1", ref("CurrencyRef", "Euro") + el("ExchangeRate", "1.25") + depositLine("Acme", "1.00") +
                       depositLine("Søren", "2.00") + depositLine("Both", "3.00") + depositLine("Nobody", "4.00"));
  const struct {
    const char* qbxmlVersion;
    V currencies;
  } cases[] = {
      {"13.0", {"Euro", "Euro", "Euro", "Euro"}},
      // A vendor's currency first, then a customer's; a name in neither has none.
      {"AU3.0", {"AUD", "DKK", "GBP", ""}},
      {"CA3.0", {"AUD", "DKK", "GBP", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.qbxmlVersion);
    DepositRun x(deposits);
    x.qbxmlVersion = c.qbxmlVersion;
    x.layout.multiCurrency = true;
    // Acme's vendor entry holds a single space. The expected "AUD" shows that blank currency is
    // passed over for the customer's.
    x.lookups.gCustomerTable.AddRow({"Acme", "", "", "AUD"});
    x.lookups.gCustomerTable.AddRow({"Both", "", "", "USD"});
    x.lookups.gVendorTable.AddRow({"Søren", "DKK"});
    // "Both" is a vendor (GBP) and a customer (USD). GBP wins because the vendor is checked first.
    x.lookups.gVendorTable.AddRow({"Both", "GBP"});
    x.lookups.gVendorTable.AddRow({"Acme", " "});

    x.run();

    ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
    EXPECT_EQ(x.column("Currency"), c.currencies);
    // The exchange rate always comes from the deposit, never from the name tables.
    EXPECT_EQ(x.column("Exchange Rate"), (V{"1.25", "1.25", "1.25", "1.25"}));
  }
}

// The shared transaction-date search cases. Every request must also ask for line items.
INSTANTIATE_TEST_SUITE_P(Deposit, TxnDateSearch,
                         ::testing::ValuesIn(test::dateSearches(
                             {.exportType = "Deposit",
                              .kind = "Deposit",
                              .idCaption = "TxnID",
                              .record =
                                  [](const std::string& id, const std::string& date, const std::string& modified) {
                                    // One line per generated deposit, so each matching deposit
                                    // gives one row.
                                    return deposit(id, depositLine("Acme", "1.00"), date, modified);
                                  },
                              .asked = {"<IncludeLineItems>true</IncludeLineItems>"}})),
                         test::caseName<test::DateSearchCase>);
// Deposits come in as "2", "1", then "0" with a comma amount. The report keeps "2" and "1" in
// arrival order, not sorted to "1", "2".
INSTANTIATE_TEST_SUITE_P(Deposit, RetrievalErrors,
                         ::testing::Values(test::ErrorCase{
                             .name = "a bad amount keeps the deposits before unsorted",
                             .exportType = "Deposit",
                             .company = test::TestCompany().with("Deposit",
                                                                 deposit("2", depositLine("Acme", "1.00")) +
                                                                     deposit("1", depositLine("Acme", "1.00")) +
                                                                     deposit("0", depositLine("Acme", "1,00"))),
                             .title = "Error in frmMain: Function GetDeposits",
                             .columns = {{"TxnID", {"2", "1"}}}}),
                         test::caseName<test::ErrorCase>);

}  // namespace
}  // namespace vxe
