// The statement charge retrieval: the twelve cells of a charge, the period
// it searches whatever search option is left selected, the order of the
// rows, and where its errors go.

#include <gtest/gtest.h>

#include "RetrievalSuites.h"

namespace vxe {
namespace {

using test::caseName;
using test::el;
using test::ErrorCase;
using test::ref;
using test::RetrievalErrors;
using test::RetrievalFixture;
using test::salesCompany;
using test::Table;
using V = std::vector<std::string>;

// A charge to Acme dated `date`, modified at `modified`; `body` follows RefNumber.
std::string charge(const std::string& txnId, const std::string& refNumber, const std::string& body,
                   const std::string& date = "2024-01-12", const std::string& modified = "2024-01-12T10:00:00") {
  return "<ChargeRet>" + el("TxnID", txnId) + el("TimeCreated", "2024-01-12T10:00:00-05:00") +
         el("TimeModified", modified + "-05:00") + el("EditSequence", "1") + ref("CustomerRef", "Acme") +
         el("TxnDate", date) + el("RefNumber", refNumber) + body + "</ChargeRet>\n";
}

struct ChargeRun : test::RetrievalFixture {
  explicit ChargeRun(const std::string& charges)
      : RetrievalFixture("Statement Charge", test::salesCompany("Charge", charges)) {
    optFilter.select(1);
  }
};

TEST(StatementChargeRows, TwelveCellsPerChargeSortedByTheTxnId) {
  const std::string full = ref("ItemRef", "Labor") + el("Quantity", "2.5") + el("Rate", "40.10") +
                           el("Amount", "100.25") + el("BalanceRemaining", "100.25") +
                           el("Desc", "Late fee,\tJanuary") + ref("ARAccountRef", "Accounts Receivable") +
                           ref("ClassRef", "Retail") + el("BilledDate", "2024-01-31") + el("DueDate", "2024-02-29");
  // The query answers 10-B before 09-A: the rows come out in TxnID order.
  ChargeRun x(charge("10-B", "SC-2", full) + charge("09-A", "SC-1", ref("ARAccountRef", "Accounts Receivable")));
  x.lookups.gAccountTable.AddRow({"Accounts Receivable", "11000"});
  x.host.usesAccountNumbers = true;

  ASSERT_TRUE(x.run().completed);

  ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
  ASSERT_EQ(x.fg.Cols(), 12);
  // A charge without billed or due date leaves both cells empty.
  EXPECT_EQ(x.rows(), (Table{{"09-A", "Acme", "SC-1", "", "", "0", "0", "0", "", "", "", "11000"},
                             {"10-B", "Acme", "SC-2", "Labor", "Late fee,\tJanuary", "2.5", "40.1", "100.25",
                              "1/31/2024", "2/29/2024", "Retail", "11000"}}));
}

TEST(StatementChargeRows, AnAccountWithoutNumberKeepsItsName) {
  ChargeRun x(charge("1", "SC-1", ref("ARAccountRef", "Accounts Receivable")));
  x.lookups.gAccountTable.AddRow({"Accounts Receivable", ""});
  x.host.usesAccountNumbers = true;

  x.run();

  EXPECT_EQ(x.column("AR Account"), (V{"Accounts Receivable"}));
}

TEST(StatementChargeRows, EverySearchOptionButSinceLastExportSearchesThePickersPeriod) {
  const std::string charges = charge("1", "SC-1", "", "2023-12-31", "2024-01-10T08:00:00") +
                              charge("2", "SC-2", "", "2024-01-12", "2024-01-10T09:00:00") +
                              charge("3", "SC-3", "", "2024-02-01", "2024-01-14T17:00:00");
  const struct {
    int option;
    int useDateModified;
    const char* filter;
    V ids;
  } cases[] = {
      {0, 0, "<TxnDateRangeFilter><FromTxnDate>2024-01-01</FromTxnDate><ToTxnDate>2024-01-31</ToTxnDate>", {"2"}},
      {1, 0, "<TxnDateRangeFilter><FromTxnDate>2024-01-01</FromTxnDate><ToTxnDate>2024-01-31</ToTxnDate>", {"2"}},
      {1, 1, "<ModifiedDateRangeFilter><FromModifiedDate>2024-01-01", {"1", "2", "3"}},
      {2, 0,
       "<ModifiedDateRangeFilter><FromModifiedDate>2024-01-10T08:30:00</FromModifiedDate>"
       "<ToModifiedDate>2024-01-15T09:30:00</ToModifiedDate>",
       {"2", "3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("option " + std::to_string(c.option) + ", date modified " + std::to_string(c.useDateModified));
    ChargeRun x(charges);
    x.optFilter.select(c.option);
    x.txtRefNoFrom.setText("SC-3");
    x.txtRefNoTo.setText("SC-3");
    x.chkUseDateModified.setValue(c.useDateModified);
    x.lblLastDate.setCaption("1/10/2024 8:30:00 AM");

    x.run();

    const std::string requests = x.requests();
    EXPECT_NE(requests.find(c.filter), std::string::npos) << requests;
    EXPECT_EQ(requests.find("RefNumber"), std::string::npos) << requests;
    EXPECT_EQ(requests.find("PaidStatus"), std::string::npos) << requests;
    EXPECT_EQ(x.column("TxnID"), c.ids);
  }
}

// The routine reports no error itself: the run does, under its own title.
INSTANTIATE_TEST_SUITE_P(
    StatementCharge, RetrievalErrors,
    ::testing::Values(ErrorCase{
        .name = "an error travels to the run with the rows added so far left unsorted",
        .exportType = "Statement Charge",
        .company = salesCompany("Charge", charge("2", "SC-2", el("Amount", "1.00")) +
                                              charge("1", "SC-1", el("Amount", "a lot"))),
        .setUp = [](RetrievalFixture& x) { x.optFilter.select(1); },
        .title = "Error in frmMain: Sub cmdRetrieveTxns_Click",
        .columns = {{"TxnID", {"2"}}}}),
    caseName<ErrorCase>);

}  // namespace
}  // namespace vxe
