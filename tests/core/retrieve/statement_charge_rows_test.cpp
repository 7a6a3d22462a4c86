// The statement charge retrieval: the twelve cells of a charge, the period
// it searches whatever search option is left selected, the order of the
// rows, and where its errors go. What every sales type shares is in
// sales_types_test.cpp.

#include <gtest/gtest.h>

#include "SalesTypes.h"

namespace vxe::test {
namespace {

const SalesType& kType = kStatementCharge;

void byDate(RetrievalFixture& x) { x.optFilter.select(1); }

const std::string kFullCharge =
    ref("ItemRef", "Labor") + el("Quantity", "2.5") + el("Rate", "40.10") + el("Amount", "100.25") +
    el("BalanceRemaining", "100.25") + el("Desc", "Late fee,\tJanuary") + ref("ARAccountRef", "Accounts Receivable") +
    ref("ClassRef", "Retail") + el("BilledDate", "2024-01-31") + el("DueDate", "2024-02-29");

// The query answers 10-B before 09-A: the rows come out in TxnID order. A
// charge without billed or due date leaves both cells empty.
INSTANTIATE_TEST_SUITE_P(StatementCharge, GoldenRows,
                         ::testing::Values(GoldenCase{
                             .name = "twelve cells per charge sorted by the TxnID",
                             .exportType = kType.exportType,
                             .company = kType.company(charge("10-B", "SC-2", kFullCharge) +
                                                      charge("09-A", "SC-1",
                                                             ref("ARAccountRef", "Accounts Receivable"))),
                             .setUp =
                                 [](RetrievalFixture& x) {
                                   byDate(x);
                                   x.lookups.gAccountTable.AddRow({"Accounts Receivable", "11000"});
                                   x.host.usesAccountNumbers = true;
                                 },
                             .rows = {{"09-A", "Acme", "SC-1", "", "", "0", "0", "0", "", "", "", "11000"},
                                      {"10-B", "Acme", "SC-2", "Labor", "Late fee,\tJanuary", "2.5", "40.1", "100.25",
                                       "1/31/2024", "2/29/2024", "Retail", "11000"}}}),
                         caseName<GoldenCase>);

TEST(StatementChargeRows, AnAccountWithoutNumberKeepsItsName) {
  SalesRun x(kType, charge("1", "SC-1", ref("ARAccountRef", "Accounts Receivable")));
  byDate(x);
  x.lookups.gAccountTable.AddRow({"Accounts Receivable", ""});
  x.host.usesAccountNumbers = true;

  x.run();

  EXPECT_EQ(x.column("AR Account"), (Cells{"Accounts Receivable"}));
}

// No search asks for reference numbers or a paid status.
INSTANTIATE_TEST_SUITE_P(StatementCharge, TxnDateSearch,
                         ::testing::ValuesIn(dateSearches({.exportType = kType.exportType,
                                                           .kind = kType.kind,
                                                           .base = TestCompany().withSalesLists(),
                                                           .idCaption = kType.idCaption,
                                                           .record =
                                                               [](const std::string& id, const std::string& date,
                                                                  const std::string& modified) {
                                                                 return charge(id, "SC-" + id, "", date, modified);
                                                               },
                                                           .refNumber = "SC-3",
                                                           .notAsked = {"RefNumber", "PaidStatus"}})),
                         caseName<DateSearchCase>);

// The routine reports no error itself: the run does, under its own title.
INSTANTIATE_TEST_SUITE_P(StatementCharge, RetrievalErrors,
                         ::testing::Values(ErrorCase{
                             .name = "an error travels to the run with the rows added so far left unsorted",
                             .exportType = kType.exportType,
                             .company = kType.company(charge("2", "SC-2", el("Amount", "1.00")) +
                                                      charge("1", "SC-1", el("Amount", "a lot"))),
                             .setUp = byDate,
                             .title = "Error in frmMain: Sub cmdRetrieveTxns_Click",
                             .columns = {{"TxnID", {"2"}}}}),
                         caseName<ErrorCase>);

}  // namespace
}  // namespace vxe::test
