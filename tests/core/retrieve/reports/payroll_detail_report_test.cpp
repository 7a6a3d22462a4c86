// The payroll detail rows: one per paycheck line that names its employee,
// the paycheck's date, number and type carried onto its further lines, and
// the payroll item's expense and liability accounts beside the amount. By
// name, the report covers the employees of the range.

#include <gtest/gtest.h>

#include "core/retrieve/RetrievalSuites.h"
#include "core/retrieve/reports/ReportCompany.h"

namespace vxe {
namespace {

using test::el;
using test::reportRow;
using test::textRow;

// Two paychecks of Riley Tran; the second line of each carries no date,
// number or type; a net-pay line names no payroll item.
const std::string kPaychecks =
    reportRow({"2=2023-12-15", "3=5120", "4=Paycheck", "5=Riley Tran", "6=Hourly Rate", "8=Checking", "9=1600.00"}) +
    reportRow({"5=Riley Tran", "6= Federal Withholding ", "7=1600.00", "8=Payroll Liabilities", "9=-192.00"}) +
    reportRow({"5=Riley Tran", "6=Bonus Plan", "8=Checking", "9=50.00"}) +
    reportRow({"5=Riley Tran", "8=Checking", "9=-1458.00"}) + textRow("") +
    reportRow({"2=01/12/2024", "3=5121", "4=Paycheck", "5=Adams, John", "6=Hourly Rate", "8=Checking", "9=800.00"}) +
    reportRow({"1=TOTAL", "7=1600.00", "9=800.00"}, "TotalRow");

// Six employees whose ids are "E-" plus the name. Case variants and "Bakers" sit around the range
// ends, so the by-name test can show which names a range takes.
test::TestCompany payrollCompany() {
  std::string employees;
  for (const char* name : {"Adams, John", "adams, john", "Baker", "BAKER", "Bakers", "Riley Tran"})
    employees += test::entry("EmployeeRet", std::string("E-") + name, name, "");
  return test::TestCompany().with("Employee", employees).withSection(test::payrollDetailReport(kPaychecks));
}

// Hourly Rate has expense account Wages. Federal Withholding has an empty expense account and
// liability account Payroll Liabilities. Each account gets a number for the account-number case.
void payrollItems(Lookups& lookups) {
  lookups.gPayrollItemTable.AddRow({"Hourly Rate", "Wages"});
  lookups.gPayrollItemTable.AddRow({"Federal Withholding", "", "Payroll Liabilities"});
  lookups.gAccountTable.AddRow({"Wages", "6560"});
  lookups.gAccountTable.AddRow({"Payroll Liabilities", "2100"});
  lookups.gAccountTable.AddRow({"Checking", "1000"});
}

// Five rows come from the five data lines; the text and total rows give none. " Federal
// Withholding " keeps its spaces in the cell yet finds its table row. The date 2023-12-15 shows as
// "12/15/2023", and amounts keep their ".00".
TEST(PayrollDetailReport, PaycheckLinesWithTheirPayrollItemsAccounts) {
  struct Case {
    bool numbers;
    test::Table rows;
  } cases[] = {
      {false,
       {{"12/15/2023", "5120", "Paycheck", "Riley Tran", "Hourly Rate", "", "Checking", "1600.00", "Wages", ""},
        {"12/15/2023", "5120", "Paycheck", "Riley Tran", " Federal Withholding ", "1600.00", "Payroll Liabilities",
         "-192.00", "", "Payroll Liabilities"},
        // An item the table does not hold leaves both accounts empty.
        {"12/15/2023", "5120", "Paycheck", "Riley Tran", "Bonus Plan", "", "Checking", "50.00", "", ""},
        {"12/15/2023", "5120", "Paycheck", "Riley Tran", "", "", "Checking", "-1458.00", "", ""},
        {"1/12/2024", "5121", "Paycheck", "Adams, John", "Hourly Rate", "", "Checking", "800.00", "Wages", ""}}},
      {true,
       {{"12/15/2023", "5120", "Paycheck", "Riley Tran", "Hourly Rate", "", "1000", "1600.00", "6560", ""},
        {"12/15/2023", "5120", "Paycheck", "Riley Tran", " Federal Withholding ", "1600.00", "2100", "-192.00", "",
         "2100"},
        {"12/15/2023", "5120", "Paycheck", "Riley Tran", "Bonus Plan", "", "1000", "50.00", "", ""},
        {"12/15/2023", "5120", "Paycheck", "Riley Tran", "", "", "1000", "-1458.00", "", ""},
        {"1/12/2024", "5121", "Paycheck", "Adams, John", "Hourly Rate", "", "1000", "800.00", "6560", ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.numbers ? "account numbers" : "account names");
    test::RetrievalFixture x("Payroll Detail Report", payrollCompany());
    x.host.usesAccountNumbers = c.numbers;
    payrollItems(x.lookups);
    // Filter option 1 takes the date range, which goes into ReportPeriod with no
    // ReportEntityFilter.
    x.optFilter.select(1);
    x.dtpFrom.setValue(Date{2023, 12, 1});
    x.dtpTo.setValue(Date{2024, 1, 31});
    x.run();
    EXPECT_EQ(x.captions(),
              (std::vector<std::string>{"Date", "Num", "Type", "Source Name", "Payroll Item", "Wage Base", "Split",
                                        "Amount", "Payroll Item Expense Account", "Payroll Item Liability Account"}));
    EXPECT_EQ(x.rows(), c.rows);
    EXPECT_NE(x.requests().find("<ReportPeriod><FromReportDate>2023-12-01</FromReportDate>"
                                "<ToReportDate>2024-01-31</ToReportDate></ReportPeriod>"),
              std::string::npos);
    EXPECT_EQ(x.requests().find("ReportEntityFilter"), std::string::npos);
    EXPECT_EQ(x.sta.panelText(1), "Retrieving Payroll Detail");
    EXPECT_TRUE(x.boxTitles().empty());
  }
}

// "Adams".."Baker" takes both Adams spellings and both Baker spellings but not "Bakers". "riley
// tran".."RILEY TRAN" takes Riley Tran regardless of case. "C".."D" takes no one.
TEST(PayrollDetailReport, ByNameTheRangesEmployeesWithoutAPeriod) {
  struct Case {
    const char* from;
    const char* to;
    std::string filter;  // "" : no report is asked for
    std::vector<std::string> names;
  } cases[] = {
      {"Adams",
       "Baker",
       "<ReportEntityFilter><FullName>Adams, John</FullName><FullName>adams, john</FullName>"
       "<FullName>Baker</FullName><FullName>BAKER</FullName></ReportEntityFilter>",
       {"Adams, John"}},
      {"riley tran",
       "RILEY TRAN",
       "<ReportEntityFilter><FullName>Riley Tran</FullName></ReportEntityFilter>",
       {"Riley Tran", "Riley Tran", "Riley Tran", "Riley Tran"}},
      // No employee in the range: nobody's pay is reported.
      {"C", "D", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + ".." + c.to);
    test::RetrievalFixture x("Payroll Detail Report", payrollCompany());
    payrollItems(x.lookups);
    x.gAutoRun = true;  // no empty-grid warning
    // Option 0 filters by name, using the two ref-number boxes as the name range.
    x.optFilter.select(0);
    x.txtRefNoFrom.setText(c.from);
    x.txtRefNoTo.setText(c.to);
    x.run();
    const std::string requests = x.requests();
    EXPECT_NE(requests.find("EmployeeQueryRq"), std::string::npos);
    // With no employee in range, the report request is never sent.
    if (c.filter.empty()) {
      EXPECT_EQ(requests.find("PayrollDetailReportQueryRq"), std::string::npos) << requests;
    } else {
      EXPECT_NE(requests.find(c.filter), std::string::npos) << requests;
      EXPECT_EQ(requests.find("ReportPeriod"), std::string::npos);
    }
    EXPECT_EQ(x.column("Source Name"), c.names);
    EXPECT_EQ(x.captions().size(), 10u);
    // The employee list is fetched first for the filter, in every case, the empty range included.
    EXPECT_NE(std::find(x.statusLog.begin(), x.statusLog.end(), "Getting employees for filter..."), x.statusLog.end());
    EXPECT_TRUE(x.boxTitles().empty());
  }
}

}  // namespace
}  // namespace vxe

namespace vxe::test {
namespace {

// Three more amount columns: twelve in all, one more than the grid has.
std::vector<ReportColumn> moreAmountColumns() {
  std::vector<ReportColumn> columns = kPayrollReportColumns;
  for (const char* title : {"Employer Amount", "Year to Date", "Adjusted"})
    columns.push_back({"AMTTYPE", title, "Amount"});
  return columns;
}

// A report with more columns than the grid has: the cell beyond the last
// column stops the copy; the rows copied before it stay, untidied.
INSTANTIATE_TEST_SUITE_P(PayrollDetailReport, RetrievalErrors,
                         ::testing::Values(ErrorCase{
                             .name = "a cell beyond the grids columns",
                             .exportType = "Payroll Detail Report",
                             .company = TestCompany().withSection(payrollDetailReport(
                                 reportRow({"2=12/15/2023", "3=5120", "4=Paycheck", "5=Riley Tran", "9=100.00"}) +
                                     reportRow({"5=Riley Tran", "9=5.00", "12=7.00"}),
                                 moreAmountColumns())),
                             .setUp =
                                 [](RetrievalFixture& x) {
                                   // The date-range filter makes the report get asked for. The
                                   // second row's "12=7.00" lies beyond the grid and raises error
                                   // 30010. The rows before it stay without the carried-down date
                                   // (its Date cell is ""), and the label column is still at index
                                   // 0.
                                   x.optFilter.select(1);
                                   x.dtpFrom.setValue(Date{2023, 12, 1});
                                   x.dtpTo.setValue(Date{2023, 12, 31});
                                 },
                             .title = "Error in frmMain: Function GetPayrollDetail",
                             .columns = {{"Date", {"12/15/2023", ""}}, {"Amount", {"100.00", "5.00"}}},
                             .errorNumber = 30010,
                             .captionsAt = {{0, ""}, {1, "Date"}}}),
                         caseName<ErrorCase>);

}  // namespace
}  // namespace vxe::test
