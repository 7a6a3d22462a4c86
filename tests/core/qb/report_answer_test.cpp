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

// Each case twice: answered in text, and with the rows handed over packed
// as the program's own sessions take them. Both must read the same.
template <class Case, std::size_t N>
std::vector<std::pair<const Case&, bool>> casesBothWays(const Case (&cases)[N]) {
  std::vector<std::pair<const Case&, bool>> both;
  for (const Case& c : cases)
    for (bool parsed : {false, true}) both.emplace_back(c, parsed);
  return both;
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
  for (const auto& [c, parsed] : casesBothWays(cases)) {
    SCOPED_TRACE(std::string(c.what) + (parsed ? ", rows handed over" : ", rows in text"));
    test::OpenLibrary library(reportCompany());
    if (parsed) library.answerParsed();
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

namespace vxe::qb {
namespace {

// A stored report with what XML allows between and inside its rows
// (comments and instructions holding tags, values holding ">" and quotes,
// RowData), a text row whose section begins after a total, and more rows
// than the client reads at once.
std::string awkwardRows() {
  std::string first = dataRow({"2=1", "3=Invoice", "4=01/02/2024", "6=Acme &amp; Sons", "9=4000 · Sales", "10=1.00"});
  first.insert(first.find('>') + 1, "<RowData rowType=\"account\" value='a > b'/>");
  std::string rows = "<!-- </ReportData> <DataRow> --><?note </DataRow>?>" + first +
                     "<TextRow rowNumber=\"0\" value=\"Lead &quot;&gt;&quot;\"/>" +
                     dataRow({"1=TOTAL", "10=1.00"}, "TotalRow") +
                     dataRow({"2=2", "3=Bill", "4=01/03/2024", "6=Beta", "9=2000 · Accounts Payable", "11=2.00"}) +
                     dataRow({"1=Sub", "11=2.00"}, "SubtotalRow");
  for (int i = 0; i < 5000; ++i)
    rows += dataRow({"2=" + std::to_string(100 + i), "3=Check", "4=01/04/2024", "6=Cole",
                     // A line break and a tab, which the answer's text must keep.
                     "7=Memo " + std::to_string(i) + (i == 4095 ? "&#13;&#10;and&#9;more" : ""), "9=1000 · Checking",
                     "10=" + std::to_string(i) + ".25"}) +
            "\n";
  return rows + dataRow({"1=TOTAL", "10=1.00", "11=2.00"}, "TotalRow");
}

// Read in pieces of a few bytes or of megabytes, the stored report gives
// the same answer, and its rows come back whole across the client's
// batches, in text or handed over.
TEST(ReportAnswer, AStoredReportReadInPiecesOfAnySizeAnswersTheSame) {
  const std::string company = vxe::test::TestCompany().withSection(journal("Accrual", awkwardRows())).text();
  const std::string request = test::requestDocument(
      "<GeneralDetailReportQueryRq requestID=\"1\"><GeneralDetailReportType>Journal</GeneralDetailReportType>"
      "<IncludeColumn>TxnNumber</IncludeColumn><IncludeColumn>Date</IncludeColumn><IncludeColumn>Name</IncludeColumn>"
      "<IncludeColumn>Memo</IncludeColumn><IncludeColumn>Debit</IncludeColumn><IncludeColumn>Credit</IncludeColumn>"
      "</GeneralDetailReportQueryRq>");
  std::string first;
  for (std::uint64_t piece : {std::uint64_t{4} << 20, std::uint64_t{4096}, std::uint64_t{7}, std::uint64_t{1}}) {
    SCOPED_TRACE(piece);
    SnapshotScale scale;
    scale.reportPieceBytes = piece;
    SnapshotProcessor processor(CompanySnapshot::fromText(company, "pieces", scale));
    const std::string answer = processor.processRequest(request);
    if (first.empty()) first = answer;
    EXPECT_EQ(answer, first);
  }
  EXPECT_NE(first.find("<NumRows>5006</NumRows>"), std::string::npos);

  // Handed over, the rows are left out of the text.
  ParsedAnswer handed;
  SnapshotProcessor processor(CompanySnapshot::fromText(company, "handed over"));
  ASSERT_TRUE(processor.processRequestParsed(request, handed));
  EXPECT_TRUE(handed.reportRowsHandedOver);
  EXPECT_EQ(handed.reportRows.count(), 5006u);
  EXPECT_NE(handed.envelope.find("<NumRows>5006</NumRows>"), std::string::npos);
  EXPECT_EQ(handed.envelope.find("ReportData"), std::string::npos);

  for (bool parsed : {false, true}) {
    SCOPED_TRACE(parsed ? "rows handed over" : "rows in text");
    test::OpenLibrary library(vxe::test::TestCompany().withSection(journal("Accrual", awkwardRows())).snapshot());
    if (parsed) library.answerParsed();
    ReportQuery report(library.globals);
    report.SetReportKind(report::Journal);
    for (int code : {column::TransNumber, column::Date, column::Name, column::Memo, column::Debit, column::Credit})
      report.Columns().Add(code);
    report.Run();
    ASSERT_EQ(report.RowCount(), 5006);
    EXPECT_EQ(report.Title(), "Journal");
    EXPECT_EQ(report.Columns().Count(), 7);
    EXPECT_EQ(report.Columns().DataType(3), "DATETYPE");
    const std::vector<std::string> rows = rowsOf(report);
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 5),
              (std::vector<std::string>{"D 2=1|3=01/02/2024|4=Acme & Sons|6=1.00", "T Lead \">\"",
                                        "Total 1=TOTAL|6=1.00", "D 2=2|3=01/03/2024|4=Beta|7=2.00", "D 1=Sub|7=2.00"}));
    EXPECT_EQ(rows[4096 + 4], "D 2=4195|3=01/04/2024|4=Cole|5=Memo 4095\r\nand\tmore|6=4095.25");
    // 1.00 and 0.25 to 4999.25 make 12,498,751.00.
    EXPECT_EQ(rows.back(), "Total 1=TOTAL|6=12498751.00|7=2.00");
    // Batches read the same rows as rows read one at a time.
    std::size_t batched = 0;
    for (std::size_t b = 0; b < report.rows().batchCount(); ++b)
      for (const ReportRow& row : report.rows().batch(b)) {
        const ReportRow single = report.Row(static_cast<int>(++batched));
        ASSERT_EQ(row.RowType, single.RowType);
        ASSERT_EQ(row.Text, single.Text);
        ASSERT_EQ(row.ColumnCount(), single.ColumnCount());
        for (int c = 1; c <= row.ColumnCount(); ++c) {
          ASSERT_EQ(row.Column(c).ID, single.Column(c).ID);
          ASSERT_EQ(row.Column(c).Text, single.Column(c).Text);
        }
      }
    EXPECT_EQ(batched, 5006u);
  }
}

}  // namespace
}  // namespace vxe::qb
