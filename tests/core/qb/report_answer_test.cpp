// A report request answered from the whole-history reports a company
// snapshot holds: the period, the name, account and class filters, the
// columns and the basis narrow the stored report as QuickBooks narrows a
// report.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/qb/QbFixtures.h"
#include "core/retrieve/reports/ReportCompany.h"
#include "platform/RuntimeError.h"
#include "qb/ReportQuery.h"

namespace vxe::qb {
namespace {

std::string dataRow(const std::vector<std::string>& cells, const std::string& kind = "DataRow") {
  return vxe::test::reportRow(cells, kind);
}
std::string journal(const std::string& basis, const std::string& rows) { return vxe::test::journalReport(basis, rows); }

const std::string kAccrualRows =
    // Invoice 7 of Acme, 10 Jan 2024: the receivable, then two income lines of two classes.
    dataRow({"2=7", "3=Invoice", "4=01/10/2024", "5=1007", "6=Acme", "9=1200 · Accounts Receivable", "10=300.00"}) +
    dataRow({"6=Acme", "7=Labor", "8=Retail", "9=4000 · Sales", "11=200.00"}) +
    dataRow({"6=Acme", "7=Install", "8=Marine", "9=4010 · Services", "11=100.00"}) +
    "<TextRow rowNumber=\"0\" value=\"\"/>" +
    // Bill 8 of Beta, 2 Feb 2024, in qbXML's date form.
    dataRow({"2=8", "3=Bill", "4=2024-02-02", "5=B-8", "6=Beta", "9=2000 · Accounts Payable", "11=50.00"}) +
    dataRow({"6=Beta", "8=Retail", "9=6100 · Supplies", "10=50.00"}) +
    dataRow({"1=TOTAL", "10=350.00", "11=350.00"}, "TotalRow");

const std::string kAccounts =
    vxe::test::response("Account",
                        "<AccountRet><ListID>1</ListID><Name>Sales</Name><FullName>Sales</"
                        "FullName><AccountNumber>4000</AccountNumber></AccountRet>"
                        "<AccountRet><ListID>2</ListID><Name>Services</Name><FullName>Sales:Services</"
                        "FullName><AccountNumber>4010</AccountNumber></AccountRet>");

std::shared_ptr<const CompanySnapshot> reportCompany() {
  return vxe::test::TestCompany()
      .withSection(kAccounts)
      .withSection(journal("Accrual", kAccrualRows))
      .withSection(journal(
          "Cash", dataRow({"2=8", "3=Bill", "4=02/20/2024", "5=B-8", "6=Beta", "9=1000 · Checking", "11=50.00"})))
      .snapshot();
}

// The rows of the answer: "D 2=7|3=Invoice", "T ", ...
std::vector<std::string> rowsOf(const ReportQuery& report) {
  std::vector<std::string> rows;
  for (int r = 1; r <= report.RowCount(); ++r) {
    const ReportRow& row = report.Row(r);
    std::string text = row.RowType == report::TextRow ? "T " : row.RowType == report::TotalRow ? "Total " : "D ";
    text += row.Text;
    for (int c = 1; c <= row.ColumnCount(); ++c) {
      if (c > 1) text += '|';
      text += std::to_string(row.Column(c).ID);
      text += '=';
      text += row.Column(c).Text;
    }
    rows.push_back(text);
  }
  return rows;
}

constexpr int kJournalColumns[] = {column::TransNumber, column::Type,  column::Date,    column::Num,   column::Name,
                                   column::Memo,        column::Class, column::Account, column::Debit, column::Credit};

TEST(ReportAnswer, PeriodFiltersAndBasisNarrowTheStoredReport) {
  struct Case {
    const char* what;
    Date from, to;
    std::vector<std::string> accounts, names, classes;
    std::string basis;
    std::vector<std::string> rows;
  } cases[] = {
      {"everything",
       {2024, 1, 1},
       {2024, 12, 31},
       {},
       {},
       {},
       "Accrual",
       {"D 2=7|3=Invoice|4=01/10/2024|5=1007|6=Acme|9=1200 · Accounts Receivable|10=300.00",
        "D 6=Acme|7=Labor|8=Retail|9=4000 · Sales|11=200.00", "D 6=Acme|7=Install|8=Marine|9=4010 · Services|11=100.00",
        "T ", "D 2=8|3=Bill|4=2024-02-02|5=B-8|6=Beta|9=2000 · Accounts Payable|11=50.00",
        "D 6=Beta|8=Retail|9=6100 · Supplies|10=50.00", "Total 1=TOTAL|10=350.00|11=350.00"}},
      {"a period of January only, ends included",
       {2024, 1, 10},
       {2024, 1, 10},
       {},
       {},
       {},
       "Accrual",
       {"D 2=7|3=Invoice|4=01/10/2024|5=1007|6=Acme|9=1200 · Accounts Receivable|10=300.00",
        "D 6=Acme|7=Labor|8=Retail|9=4000 · Sales|11=200.00", "D 6=Acme|7=Install|8=Marine|9=4010 · Services|11=100.00",
        "Total 1=TOTAL|10=300.00|11=300.00"}},
      {"a period without transactions", {2023, 1, 1}, {2023, 12, 31}, {}, {}, {}, "Accrual", {"Total 1=TOTAL"}},
      // The first line goes: its header comes down onto the first line kept.
      {"accounts by full name, a subaccount among them, shown by number",
       {2024, 1, 1},
       {2024, 12, 31},
       {"sales:services", "6100 · Supplies"},
       {},
       {},
       "Accrual",
       {"D 2=7|3=Invoice|4=01/10/2024|5=1007|6=Acme|7=Install|8=Marine|9=4010 · Services|11=100.00", "T ",
        "D 2=8|3=Bill|4=2024-02-02|5=B-8|6=Beta|8=Retail|9=6100 · Supplies|10=50.00",
        "Total 1=TOTAL|10=50.00|11=100.00"}},
      {"a name",
       {2024, 1, 1},
       {2024, 12, 31},
       {},
       {"BETA"},
       {},
       "Accrual",
       {"T ", "D 2=8|3=Bill|4=2024-02-02|5=B-8|6=Beta|9=2000 · Accounts Payable|11=50.00",
        "D 6=Beta|8=Retail|9=6100 · Supplies|10=50.00", "Total 1=TOTAL|10=50.00|11=50.00"}},
      {"a class and a name together",
       {2024, 1, 1},
       {2024, 12, 31},
       {},
       {"Acme", "Beta"},
       {"Retail"},
       "Accrual",
       {"D 2=7|3=Invoice|4=01/10/2024|5=1007|6=Acme|7=Labor|8=Retail|9=4000 · Sales|11=200.00", "T ",
        "D 2=8|3=Bill|4=2024-02-02|5=B-8|6=Beta|8=Retail|9=6100 · Supplies|10=50.00",
        "Total 1=TOTAL|10=50.00|11=200.00"}},
      {"the cash basis report",
       {2024, 1, 1},
       {2024, 12, 31},
       {},
       {},
       {},
       "Cash",
       {"D 2=8|3=Bill|4=02/20/2024|5=B-8|6=Beta|9=1000 · Checking|11=50.00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::OpenLibrary library(reportCompany());
    ReportQuery report(library.globals);
    report.SetReportKind(report::Journal);
    for (int code : kJournalColumns) report.Columns().Add(code);
    report.SetPeriod(report::PeriodFromTo, c.from, c.to);
    for (const std::string& a : c.accounts) report.Filter().Account.FullNames.Add(a);
    for (const std::string& n : c.names) report.Filter().Entity.Add(n);
    for (const std::string& k : c.classes) report.Filter().Class.Add(k);
    report.SetBasis(c.basis);
    report.Run();
    EXPECT_EQ(report.Columns().Count(), 11);
    EXPECT_EQ(rowsOf(report), c.rows);
  }
}

TEST(ReportAnswer, ColumnsComeInTheReportsOrderAndUnreadableSelectionsAreSaid) {
  test::OpenLibrary library(reportCompany());
  // Asked out of order, with one column the report does not have: the
  // report's order, the missing column last and empty.
  ReportQuery report(library.globals);
  report.SetReportKind(report::Journal);
  for (int code : {column::Account, column::TxnID, column::Date}) report.Columns().Add(code);
  report.Run();  // no period: every date
  EXPECT_EQ(report.Columns().Count(), 4);
  const std::vector<std::string> rows = rowsOf(report);
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[0], "D 2=01/10/2024|3=1200 · Accounts Receivable");
  EXPECT_EQ(rows[1], "D 3=4000 · Sales");
  EXPECT_NE(library.lastRequest().find("<IncludeColumn>TxnID</IncludeColumn>"), std::string::npos);

  // A selection a snapshot cannot make is left out and said (status 530),
  // never refused; an unreadable date is an error.
  const std::string macro = library.processor->processRequest(test::requestDocument(
      "<GeneralDetailReportQueryRq><GeneralDetailReportType>Journal</GeneralDetailReportType>"
      "<ReportDateMacro>ThisMonth</ReportDateMacro><ReportAccountFilter><AccountTypeFilter>Bank</AccountTypeFilter>"
      "</ReportAccountFilter></GeneralDetailReportQueryRq>"));
  EXPECT_NE(macro.find("statusCode=\"530\""), std::string::npos) << macro;
  EXPECT_NE(macro.find("<NumRows>7</NumRows>"), std::string::npos);
  const std::string badDate = library.processor->processRequest(test::requestDocument(
      "<GeneralDetailReportQueryRq><GeneralDetailReportType>Journal</GeneralDetailReportType>"
      "<ReportPeriod><FromReportDate>2024-02-30</FromReportDate></ReportPeriod></GeneralDetailReportQueryRq>"));
  EXPECT_NE(badDate.find("statusCode=\"3020\""), std::string::npos) << badDate;

  // A report the company does not hold: the requested columns, no rows.
  test::OpenLibrary bare(vxe::test::TestCompany().withSection(kAccounts).snapshot());
  ReportQuery payroll(bare.globals);
  payroll.SetReportKind(report::PayrollDetail);
  for (int code : {column::Date, column::PayrollItem}) payroll.Columns().Add(code);
  payroll.Run();
  EXPECT_EQ(payroll.RowCount(), 0);
  EXPECT_EQ(payroll.Columns().Count(), 3);
}

}  // namespace
}  // namespace vxe::qb
