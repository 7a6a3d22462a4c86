// The transfer retrieval: one row per transfer sorted on the TxnID, the two
// account cells each decided by itself, a transfer without a date or memo,
// the search it runs, and its error report.

#include <gtest/gtest.h>

#include "../RetrievalSuites.h"
#include "BankingRecords.h"

namespace vxe {
namespace {

using test::el;
using test::ref;
using test::RetrievalErrors;
using test::Table;
using test::TxnDateSearch;
using V = std::vector<std::string>;

// One TransferRet with no RefNumber element. An empty date string is passed through as-is, which
// the date test relies on.
std::string transfer(const std::string& txnId, const std::string& date, const std::string& body,
                     const std::string& modified = "2024-01-12T10:00:00") {
  return test::txn("TransferRet", txnId, date, body, modified);
}

// Both account refs plus two balances. The balances have no caption in the expected output, so
// they add no cells.
std::string accounts(const std::string& from, const std::string& to) {
  return ref("TransferFromAccountRef", from) + el("FromAccountBalance", "10.00") + ref("TransferToAccountRef", to) +
         el("ToAccountBalance", "20.00");
}

// Fixture for the "Transfer" export type.
struct TransferRun : test::RetrievalFixture {
  explicit TransferRun(const std::string& transfers)
      : RetrievalFixture("Transfer", test::TestCompany().with("Transfer", transfers)) {
    // Each TransferRun starts with filter option 1 selected. The error case builds a plain
    // fixture, so it selects option 1 in its setUp instead.
    optFilter.select(1);
  }
};

// The sort is on the TxnID as text, so "10-A" comes before "9-B" because '1' is less than '9'. The
// dates 1/5 and 1/12 happen to give the same order.
TEST(TransferRows, OneRowPerTransferSortedOnTheTxnId) {
  TransferRun x(transfer("9-B", "2024-01-12",
                         accounts("Checking", "Savings") + ref("ClassRef", "Retail") + el("Amount", "1500.00") +
                             el("Memo", "Move to reserve, Q1")) +
                // Without a memo the row ends with an empty cell.
                transfer("10-A", "2024-01-05", accounts("Savings", "Reserve") + el("Amount", "200.75")));
  // Each account cell by itself: a number, an empty number, no entry.
  x.lookups.gAccountTable.AddRow({"Checking", "1000"});
  // Savings has an empty number, so it shows by name both as the source of 10-A and as the target
  // of 9-B. Reserve is not in the table and also keeps its name.
  x.lookups.gAccountTable.AddRow({"Savings", ""});
  x.host.usesAccountNumbers = true;

  ASSERT_TRUE(x.run().completed);

  ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
  EXPECT_EQ(x.captions(), (V{"TxnID", "TxnDate", "Transfer from Acct", "Transfer to Acct", "Class", "Amount", "Memo"}));
  // The amount "1500.00" shows as "1500", and "200.75" keeps its decimals.
  EXPECT_EQ(x.rows(), (Table{
                          {"10-A", "1/5/2024", "Savings", "Reserve", "", "200.75", ""},
                          {"9-B", "1/12/2024", "1000", "Savings", "Retail", "1500", "Move to reserve, Q1"},
                      }));
}

TEST(TransferRows, ATransferWithoutADateHasAnEmptyDateCell) {
  TransferRun x(transfer("1", "", accounts("Checking", "Savings") + el("Amount", "5.00")));
  // The row must keep an empty date cell even with option 2 selected and a last-date caption set.
  x.optFilter.select(2);
  x.lblLastDate.setCaption("1/10/2024 8:30:00 AM");

  x.run();

  ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
  EXPECT_EQ(x.rows(), (Table{{"1", "", "Checking", "Savings", "", "5", ""}}));
}

// Each record has an empty body, so a transfer with only an id and dates still gives one row.
INSTANTIATE_TEST_SUITE_P(Transfer, TxnDateSearch,
                         ::testing::ValuesIn(test::dateSearches(
                             {.exportType = "Transfer",
                              .kind = "Transfer",
                              .idCaption = "TxnID",
                              .record = [](const std::string& id, const std::string& date,
                                           const std::string& modified) { return transfer(id, date, "", modified); },
                              .refNumber = "1"})),
                         test::caseName<test::DateSearchCase>);
// The third transfer's amount "one" fails. The rows of ids 2 and 1 remain in query order, not
// sorted on the TxnID.
INSTANTIATE_TEST_SUITE_P(Transfer, RetrievalErrors,
                         ::testing::Values(test::ErrorCase{
                             .name = "a bad amount keeps the transfers before unsorted",
                             .exportType = "Transfer",
                             .company = test::TestCompany().with("Transfer",
                                                                 transfer("2", "2024-01-12", el("Amount", "1.00")) +
                                                                     transfer("1", "2024-01-12", el("Amount", "1.00")) +
                                                                     transfer("0", "2024-01-12", el("Amount", "one"))),
                             .setUp = [](test::RetrievalFixture& x) { x.optFilter.select(1); },
                             .title = "Error in frmMain: Function GetTransfer",
                             .columns = {{"TxnID", {"2", "1"}}}}),
                         test::caseName<test::ErrorCase>);

}  // namespace
}  // namespace vxe
