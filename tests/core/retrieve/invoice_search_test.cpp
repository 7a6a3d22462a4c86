// Which invoices the retrieval asks for: the search mode's query with the
// paid status, and Since Last Export from the time the last export stored.

#include <gtest/gtest.h>

#include "RetrievalFixture.h"

namespace vxe {
namespace {

using test::el;
using test::invoice;
using test::line;
using V = std::vector<std::string>;

struct InvoiceRun : test::RetrievalFixture {
  explicit InvoiceRun(const std::string& invoices)
      : RetrievalFixture("Invoice", test::salesCompany("Invoice", invoices)) {}
};

TEST(InvoiceSearch, ThePaidStatusReachesTheQueryOfEverySearchMode) {
  const struct {
    const char* entry;
    const char* inRequest;  // "" for no paid-status filter (all invoices)
  } statuses[] = {{"Paid", "<PaidStatus>PaidOnly</PaidStatus>"},
                  {"Unpaid", "<PaidStatus>NotPaidOnly</PaidStatus>"},
                  {"All", ""}};
  const struct {
    int option;
    const char* filter;
  } modes[] = {{0, "<RefNumberRangeFilter>"}, {1, "<TxnDateRangeFilter>"}, {2, "<ModifiedDateRangeFilter>"}};
  for (const auto& status : statuses) {
    for (const auto& mode : modes) {
      SCOPED_TRACE(std::string(status.entry) + ", search mode " + std::to_string(mode.option));
      InvoiceRun x(invoice("A", "1", line("1", "Labor", "")));
      x.optFilter.select(mode.option);
      x.lblLastDate.setCaption("1/1/2024 8:30:00 AM");
      x.choosePaidStatus(status.entry);

      x.run();

      const std::string requests = x.requests();
      EXPECT_NE(requests.find(mode.filter), std::string::npos) << requests;
      if (*status.inRequest)
        EXPECT_NE(requests.find(status.inRequest), std::string::npos) << requests;
      else
        EXPECT_EQ(requests.find("<PaidStatus>"), std::string::npos) << requests;
    }
  }
}

TEST(InvoiceSearch, PaidAndUnpaidInvoicesAreToldApart) {
  const std::string invoices = invoice("A", "1", el("IsPaid", "true") + line("1", "Labor", "")) +
                               invoice("B", "2", el("BalanceRemaining", "5.00") + el("IsPaid", "false") +
                                                     line("2", "Labor", ""));
  const struct {
    const char* entry;
    V ids;
  } cases[] = {{"Paid", {"A"}}, {"Unpaid", {"B"}}, {"All", {"A", "B"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    InvoiceRun x(invoices);
    x.choosePaidStatus(c.entry);
    x.run();
    EXPECT_EQ(x.column("TxnId"), c.ids);
  }
}

TEST(InvoiceSearch, SinceLastExportListsWhatChangedFromTheStoredTimeWhateverUseDateModifiedShows) {
  // Modified before, at and after the stored time, and after the present.
  const std::string invoices = invoice("A", "1", line("1", "Labor", ""), "Acme", "2024-01-10T08:29:59") +
                               invoice("B", "2", line("2", "Labor", ""), "Acme", "2024-01-10T08:30:00") +
                               invoice("C", "3", line("3", "Labor", ""), "Acme", "2024-01-14T17:00:00") +
                               invoice("D", "4", line("4", "Labor", ""), "Acme", "2024-01-15T09:30:01");
  for (const int useDateModified : {0, 1}) {
    SCOPED_TRACE(useDateModified);
    InvoiceRun x(invoices);
    x.optFilter.select(2);
    x.lblLastDate.setCaption("1/10/2024 8:30:00 AM");
    x.chkUseDateModified.setValue(useDateModified);

    const RetrievalOutcome outcome = x.run();

    EXPECT_NE(x.requests().find("<FromModifiedDate>2024-01-10T08:30:00</FromModifiedDate>"
                                "<ToModifiedDate>2024-01-15T09:30:00</ToModifiedDate>"),
              std::string::npos)
        << x.requests();
    EXPECT_EQ(x.column("TxnId"), (V{"B", "C"}));
    EXPECT_EQ(outcome.retrievedAt, x.clock.now()) << "the next export starts where this one's data ends";
  }
}

TEST(InvoiceSearch, ALastExportTimeThatIsNoDateIsReportedAndNothingIsAdded) {
  InvoiceRun x(invoice("A", "1", line("1", "Labor", "")));
  x.optFilter.select(2);
  x.lblLastDate.setCaption("never");

  const RetrievalOutcome outcome = x.run();

  EXPECT_TRUE(outcome.errorReported);
  ASSERT_FALSE(x.dialogs.boxes().empty());
  EXPECT_EQ(x.dialogs.boxes()[0].title, "Error in frmMain: Function GetInvoices");
  EXPECT_NE(x.dialogs.boxes()[0].text.find("(Error #13)"), std::string::npos);
  EXPECT_EQ(x.fg.Rows(), 1);
}

}  // namespace
}  // namespace vxe
