// The three reports under German regional settings: their dates take the
// short date and their amounts the decimal comma, as every other export's
// do, whatever form the report wrote them in; other cells, and amount cells
// that are no plain decimal, stay as the report wrote them.

#include <gtest/gtest.h>

#include "core/retrieve/RetrievalFixture.h"
#include "core/retrieve/reports/ReportCompany.h"

namespace vxe {
namespace {

using test::reportRow;

// One report under test: the export type the fixture runs, the company section that answers its
// query, and the expected cells of some of its columns, keyed by caption, one cell per grid row in
// order; columns not listed are not compared.
struct Case {
  std::string exportType;
  std::string section;
  std::vector<std::pair<std::string, std::vector<std::string>>> columns;  // caption, cells
};

// The journal keeps each amount's digits after the comma ("1300.50" gives "1300,50", "1300.5"
// gives "1300,5"), while Num "8.1" and Memo "Pier 3.5" keep their dot because they are no amount
// columns. The transaction detail date "1/10/2024 3:15 PM" loses its time, and the payroll row
// without a date shows the date of the row before it.
TEST(ReportRegionalSettings, DatesAndAmountsFollowTheLocale) {
  const Case cases[] = {
      {"Journal Report",
       test::journalReport("Accrual", reportRow({"2=7", "3=Invoice", "4=01/10/2024", "5=1007", "6=Acme",
                                                 "9=1200 · Accounts Receivable", "10=1300.50"}) +
                                          reportRow({"7=Pier 3.5", "9=4000 · Sales", "11=1300.5"}) +
                                          reportRow({"2=8", "3=Bill", "4=2024-01-12", "5=8.1", "6=Beta",
                                                     "9=2000 · Accounts Payable", "10=-50.00"}) +
                                          reportRow({"9=6100 · Supplies", "11=n/a"})),
       {{"Date", {"10.01.2024", "10.01.2024", "12.01.2024", "12.01.2024"}},
        {"Debit", {"1300,50", "", "-50,00", ""}},
        {"Credit", {"", "1300,5", "", "n/a"}},
        {"Num", {"1007", "1007", "8.1", "8.1"}},
        {"Memo", {"", "Pier 3.5", "", ""}}}},
      {"Transaction Detail Report",
       test::transactionDetailReport(
           reportRow({"2=Invoice", "3=1/10/2024 3:15 PM", "4=1007", "5=Acme", "7=1200 · Accounts Receivable",
                      "10=-SPLIT-", "11=100.00", "13=1A-7"}) +
           reportRow({"7=4000 · Sales", "10=1200 · Accounts Receivable", "12= 75.50 ", "13=1A-7"}) +
           reportRow({"7=4010 · Services", "10=1200 · Accounts Receivable", "12=12", "13=1A-7"})),
       {{"Date", {"10.01.2024", "10.01.2024", "10.01.2024"}}, {"Debit/Credit", {"100,00", "75,50-", "12-"}}}},
      {"Payroll Detail Report",
       test::payrollDetailReport(
           reportRow(
               {"2=2023-12-15", "3=5120", "4=Paycheck", "5=Riley Tran", "6=Hourly Rate", "8=Checking", "9=1600.00"}) +
           reportRow({"5=Riley Tran", "6=Federal Withholding", "7=1600.00", "8=Payroll Liabilities", "9=-192.00"}) +
           reportRow({"2=12/29/2023", "3=5121", "4=Paycheck", "5=Riley Tran", "8=Checking", "9=-1408.00"})),
       {{"Date", {"15.12.2023", "15.12.2023", "29.12.2023"}},
        {"Wage Base", {"", "1600,00", ""}},
        {"Amount", {"1600,00", "-192,00", "-1408,00"}}}},
  };
  // Each case builds a fresh fixture, so the locale and the picker settings of one case never
  // reach the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exportType);
    test::RetrievalFixture x(c.exportType, test::TestCompany().withSection(c.section));
    // The short date "dd.MM.yyyy" and the comma as decimal sign are what the expected cells show.
    x.locale = Locale::fromRegionalSettings("dd.MM.yyyy", "HH:mm:ss", ',', '.', "", "", "€");
    // The period from 1 Dec 2023 to 31 Jan 2024 holds every date of the three cases, the earliest
    // being 15.12.2023 and the latest 12.01.2024.
    x.optFilter.select(1);
    x.dtpFrom.setValue(Date{2023, 12, 1});
    x.dtpTo.setValue(Date{2024, 1, 31});
    x.run();
    // Each listed column is compared whole, and the caption goes into the failure message.
    for (const auto& [caption, cells] : c.columns) EXPECT_EQ(x.column(caption), cells) << caption;
    // No box at all, so an amount cell such as "n/a" is passed through rather than raised as an
    // error.
    EXPECT_TRUE(x.boxTitles().empty());
  }
}

}  // namespace
}  // namespace vxe
