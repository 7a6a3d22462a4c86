// The journal report rows: the report's rows copied cell by cell, the rows
// without an account dropped, a transaction's header carried down onto its
// further lines and the label column gone.

#include <gtest/gtest.h>

#include "core/retrieve/RetrievalFixture.h"
#include "core/retrieve/reports/ReportCompany.h"

namespace vxe {
namespace {

using test::reportRow;
using test::textRow;

TEST(JournalReport, RowsWithoutAnAccountGoAndTheHeaderComesDown) {
  const std::string rows =
      reportRow({"2=7", "3=Invoice", "4=01/10/2024", "5=1007", "6=Acme", "7=Rush job", "9=1200 · Accounts Receivable",
                 "10=300.00"}) +
      reportRow({"6=Acme:Job 1", "7=Labor", "8=Retail", "9=4000 · Sales", "11=200.00"}) +
      // A line that posts nothing (a description-only line).
      reportRow({"6=Acme", "7=Thank you"}) + reportRow({"7=Freight", "9=6100 · Supplies", "10=100.00"}) + textRow("") +
      reportRow({"2=8", "3=Bill", "4=01/12/2024", "5=B-8", "6=Beta", "9=2000 · Accounts Payable", "11=50.00"}) +
      reportRow({"1=TOTAL", "10=400.00", "11=250.00"}, "TotalRow");
  test::RetrievalFixture x("Journal Report", test::TestCompany().withSection(test::journalReport("Accrual", rows)));
  x.run();
  EXPECT_EQ(x.captions(), (std::vector<std::string>{"Trans #", "Type", "Date", "Num", "Name", "Memo", "Class",
                                                    "Account", "Debit", "Credit"}));
  const test::Table expected = {
      {"7", "Invoice", "1/10/2024", "1007", "Acme", "Rush job", "", "1200 · Accounts Receivable", "300.00", ""},
      // The line's own name gives way to the transaction's, as every carried cell does.
      {"7", "Invoice", "1/10/2024", "1007", "Acme", "Labor", "Retail", "4000 · Sales", "", "200.00"},
      {"7", "Invoice", "1/10/2024", "1007", "Acme", "Freight", "", "6100 · Supplies", "100.00", ""},
      {"8", "Bill", "1/12/2024", "B-8", "Beta", "", "", "2000 · Accounts Payable", "", "50.00"},
  };
  EXPECT_EQ(x.rows(), expected);
  EXPECT_EQ(x.sta.panelText(1), "Retrieving Journal");
  EXPECT_TRUE(x.boxTitles().empty());
}

TEST(JournalReport, AReportWithoutRowsLeavesTheCaptionsAlone) {
  test::RetrievalFixture x("Journal Report", test::TestCompany().withSection(test::journalReport("Accrual", "")));
  x.run();
  EXPECT_TRUE(x.rows().empty());
  EXPECT_EQ(x.captions().size(), 10u);
  EXPECT_EQ(x.captions().front(), "Trans #");
}

}  // namespace
}  // namespace vxe
