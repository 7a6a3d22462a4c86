// Which invoices the retrieval asks for: the search mode's query with the
// paid status, and Since Last Export from the time the last export stored.

#include <gtest/gtest.h>

#include "SalesTypes.h"

namespace vxe::test {
namespace {

const SalesType& kType = kInvoice;

// The paid status reaches the query of every search mode.
std::vector<PaidStatusCase> paidStatusInEverySearchMode() {
  const struct {
    const char* entry;
    const char* inRequest;  // "" for no paid-status filter (all invoices)
  } statuses[] = {
      {"Paid", "<PaidStatus>PaidOnly</PaidStatus>"}, {"Unpaid", "<PaidStatus>NotPaidOnly</PaidStatus>"}, {"All", ""}};
  const struct {
    int option;
    const char* name;
    const char* filter;
  } modes[] = {{0, "by reference number", "<RefNumberRangeFilter>"},
               {1, "by date", "<TxnDateRangeFilter>"},
               {2, "since last export", "<ModifiedDateRangeFilter>"}};
  std::vector<PaidStatusCase> cases;
  for (const auto& status : statuses) {
    for (const auto& mode : modes) {
      PaidStatusCase c{.name = std::string(status.entry) + " " + mode.name,
                       .exportType = kType.exportType,
                       .company = kType.company(kType.record("A", "1", kType.line("1", "Labor", ""))),
                       .setUp =
                           [option = mode.option](RetrievalFixture& x) {
                             x.optFilter.select(option);
                             x.lblLastDate.setCaption("1/1/2024 8:30:00 AM");
                           },
                       .paidStatus = status.entry,
                       .asked = {mode.filter}};
      if (*status.inRequest)
        c.asked.push_back(status.inRequest);
      else
        c.notAsked.push_back("<PaidStatus>");
      cases.push_back(c);
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(InvoiceQuery, SalesPaidStatus, ::testing::ValuesIn(paidStatusInEverySearchMode()),
                         caseName<PaidStatusCase>);

// Paid and unpaid invoices are told apart.
const std::string kPaidAndUnpaid =
    kType.record("A", "1", el("IsPaid", "true") + kType.line("1", "Labor", "")) +
    kType.record("B", "2", el("BalanceRemaining", "5.00") + el("IsPaid", "false") + kType.line("2", "Labor", ""));

INSTANTIATE_TEST_SUITE_P(InvoiceRecords, SalesPaidStatus,
                         ::testing::Values(PaidStatusCase{.name = "paid only",
                                                          .exportType = kType.exportType,
                                                          .company = kType.company(kPaidAndUnpaid),
                                                          .paidStatus = "Paid",
                                                          .columns = {{"TxnId", {"A"}}}},
                                           PaidStatusCase{.name = "unpaid only",
                                                          .exportType = kType.exportType,
                                                          .company = kType.company(kPaidAndUnpaid),
                                                          .paidStatus = "Unpaid",
                                                          .columns = {{"TxnId", {"B"}}}},
                                           PaidStatusCase{.name = "all",
                                                          .exportType = kType.exportType,
                                                          .company = kType.company(kPaidAndUnpaid),
                                                          .paidStatus = "All",
                                                          .columns = {{"TxnId", {"A", "B"}}}}),
                         caseName<PaidStatusCase>);

TEST(InvoiceSearch, SinceLastExportListsWhatChangedFromTheStoredTimeWhateverUseDateModifiedShows) {
  // Modified before, at and after the stored time, and after the present.
  const std::string invoices =
      document(kType.kind, "A", "1", kType.line("1", "Labor", ""), "Acme", "2024-01-10T08:29:59") +
      document(kType.kind, "B", "2", kType.line("2", "Labor", ""), "Acme", "2024-01-10T08:30:00") +
      document(kType.kind, "C", "3", kType.line("3", "Labor", ""), "Acme", "2024-01-14T17:00:00") +
      document(kType.kind, "D", "4", kType.line("4", "Labor", ""), "Acme", "2024-01-15T09:30:01");
  for (const int useDateModified : {0, 1}) {
    SCOPED_TRACE(useDateModified);
    SalesRun x(kType, invoices);
    x.optFilter.select(2);
    x.lblLastDate.setCaption("1/10/2024 8:30:00 AM");
    x.chkUseDateModified.setValue(useDateModified);

    const RetrievalOutcome outcome = x.run();

    EXPECT_NE(x.requests().find("<FromModifiedDate>2024-01-10T08:30:00</FromModifiedDate>"
                                "<ToModifiedDate>2024-01-15T09:30:00</ToModifiedDate>"),
              std::string::npos)
        << x.requests();
    EXPECT_EQ(x.column("TxnId"), (Cells{"B", "C"}));
    EXPECT_EQ(outcome.retrievedAt, x.clock.now()) << "the next export starts where this one's data ends";
  }
}

TEST(InvoiceSearch, AChangeInTheVerySecondARunAsksIsInThatRunAndTheNext) {
  // Times have whole seconds: "B" was changed in the second the first run
  // asks (9:30:00), before or after it asked. The run includes it, and the
  // next, starting from where this one's data ends, includes it again.
  const std::string invoices =
      document(kType.kind, "A", "1", kType.line("1", "Labor", ""), "Acme", "2024-01-15T09:29:59") +
      document(kType.kind, "B", "2", kType.line("2", "Labor", ""), "Acme", "2024-01-15T09:30:00") +
      document(kType.kind, "C", "3", kType.line("3", "Labor", ""), "Acme", "2024-01-15T09:30:01");
  SalesRun first(kType, invoices);
  first.optFilter.select(2);
  first.lblLastDate.setCaption("1/15/2024 9:00:00 AM");
  const RetrievalOutcome asked = first.run();
  EXPECT_EQ(first.column("TxnId"), (Cells{"A", "B"}));
  ASSERT_EQ(asked.retrievedAt, (DateTime{{2024, 1, 15}, 9, 30, 0}));

  SalesRun next(kType, invoices);
  next.optFilter.select(2);
  next.lblLastDate.setCaption("1/15/2024 9:30:00 AM");
  next.clock.setNow(DateTime{{2024, 1, 15}, 10, 0, 0});
  next.run();
  EXPECT_EQ(next.column("TxnId"), (Cells{"B", "C"}));
}

TEST(InvoiceSearch, ALastExportTimeAheadOfTheClockStopsTheSearchAndSaysWhyAndTheWayOn) {
  // Stored while the clock ran ahead (or put back since): what changed
  // between the real export and the stored time is in no range from it.
  // A time equal to the present still searches (the second of the query).
  const std::string invoices =
      document(kType.kind, "A", "1", kType.line("1", "Labor", ""), "Acme", "2024-01-15T09:30:00");
  SalesRun atThePresent(kType, invoices);
  atThePresent.optFilter.select(2);
  atThePresent.lblLastDate.setCaption("1/15/2024 9:30:00 AM");
  EXPECT_FALSE(atThePresent.run().errorReported);
  EXPECT_EQ(atThePresent.column("TxnId"), (Cells{"A"}));

  SalesRun x(kType, invoices);
  x.optFilter.select(2);
  x.lblLastDate.setCaption("1/15/2024 9:30:01 AM");

  const RetrievalOutcome outcome = x.run();

  EXPECT_TRUE(outcome.errorReported);
  EXPECT_EQ(x.requests().find("<InvoiceQueryRq"), std::string::npos) << x.requests();
  EXPECT_EQ(x.fg.Rows(), 1);
  // The refusal is the one box: no "No matching records found" after it.
  ASSERT_EQ(x.dialogs.boxes().size(), 1u) << x.dialogs.lastBox().text;
  EXPECT_EQ(x.dialogs.boxes()[0].title, "Error in frmMain: Function GetInvoices");
  EXPECT_EQ(x.dialogs.boxes()[0].text,
            "Line: 2 The last export time 1/15/2024 9:30:01 AM is later than the present time 1/15/2024 9:30:00 AM: "
            "the clock ran ahead at that export or has been put back since, and \"Since Last Export\" cannot tell "
            "which changes came after that export. Nothing was retrieved and the stored time stays as it is (the "
            "setting \"Invoice\" in section \"FilterLastDate\"). Export the days since that export with the Date "
            "search instead (unattended: /FILTER=DATE with /RANGEFROM and /RANGETO); that export stores a new last "
            "export time.\r\r(Error #5)");
}

}  // namespace
}  // namespace vxe::test
