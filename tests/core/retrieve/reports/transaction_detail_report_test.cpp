// The transaction detail rows: one per posting line, the transaction id in
// the first column and the debit or the credit (marked "-") in the last,
// "Debit/Credit", a currency column.

#include <gtest/gtest.h>

#include "core/retrieve/RetrievalFixture.h"
#include "core/retrieve/reports/ReportCompany.h"

namespace vxe {
namespace {

using test::reportRow;
using test::textRow;

TEST(TransactionDetailReport, OneRowPerPostingLineWithItsDebitOrCredit) {
  const std::string rows =
      reportRow({"2=Invoice", "3=01/10/2024", "4=1007", "5=Acme", "6=Rush job", "7=1200 · Accounts Receivable",
                 "10=-SPLIT-", "11=100.00", "13=1A-7"}) +
      reportRow({"7=4000 · Sales", "8=Retail", "9=X", "10=1200 · Accounts Receivable", "12=75.50", "13=1A-7"}) +
      // Neither a debit nor a credit, and blanks around a credit.
      reportRow({"7=4010 · Services", "10=1200 · Accounts Receivable", "13=1A-7"}) +
      reportRow({"7=2200 · Sales Tax", "10=1200 · Accounts Receivable", "12= 24.50 ", "13=1A-7"}) +
      // A heading and a line without a split do not post.
      textRow("Acme") + reportRow({"2=Invoice", "3=01/11/2024", "5=Acme", "7=Note only", "13=1A-9"}) +
      reportRow({"1=TOTAL", "11=100.00", "12=100.00"}, "TotalRow");
  test::RetrievalFixture x("Transaction Detail Report",
                           test::TestCompany().withSection(test::transactionDetailReport(rows)));
  x.run();
  EXPECT_EQ(x.captions(), (std::vector<std::string>{"TxnId", "Type", "Date", "Num", "Name", "Memo", "Account", "Class",
                                                    "Clr", "Debit/Credit"}));
  const test::Table expected = {
      {"1A-7", "Invoice", "1/10/2024", "1007", "Acme", "Rush job", "1200 · Accounts Receivable", "", "", "100.00"},
      {"1A-7", "Invoice", "1/10/2024", "1007", "Acme", "Rush job", "4000 · Sales", "Retail", "X", "75.50-"},
      {"1A-7", "Invoice", "1/10/2024", "1007", "Acme", "Rush job", "4010 · Services", "", "", "-"},
      {"1A-7", "Invoice", "1/10/2024", "1007", "Acme", "Rush job", "2200 · Sales Tax", "", "", "24.50-"},
  };
  EXPECT_EQ(x.rows(), expected);
  EXPECT_EQ(x.fg.ColDataType(9), coltype::Currency);
  EXPECT_EQ(x.sta.panelText(1), "Retrieving Transaction Detail Report");
  EXPECT_TRUE(x.boxTitles().empty());
}

}  // namespace
}  // namespace vxe
