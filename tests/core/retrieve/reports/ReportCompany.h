/*
 * Builds report response sections for the report tests in the form the company snapshot stores
 * them. reportRow and textRow write the ReportData rows. reportSection writes the title, optional
 * basis and counts, and one ColDesc per column, numbering the colIDs from 1 so that a cell written
 * "2=..." lands under the second column. journalReport, transactionDetailReport and
 * payrollDetailReport each fix the response kind, title, basis and column list for one report.
 */
#pragma once
// Stored reports for the report tests: a report section is its columns and
// its rows, written as the company snapshot holds them.

#include <string>
#include <vector>

#include "core/retrieve/TestCompany.h"

namespace vxe::test {

// One report column; reportSection numbers them by position, starting at 1.
struct ReportColumn {
  std::string dataType;  // STRTYPE, AMTTYPE, DATETYPE, ...
  std::string title;
  std::string type;  // ColType
};

// A data row (or a subtotal or total row) from "colID=value" cells.
inline std::string reportRow(const std::vector<std::string>& cells, const std::string& kind = "DataRow") {
  // The row number is always "0". `kind` picks the element, such as "TotalRow" for a totals line.
  std::string row = "<" + kind + " rowNumber=\"0\">";
  for (const std::string& c : cells) {
    // Splits at the first '=', so a value may itself contain '='.
    const std::size_t eq = c.find('=');
    row += "<ColData colID=\"" + c.substr(0, eq) + "\" value=\"" + c.substr(eq + 1) + "\"/>";
  }
  return row + "</" + kind + ">";
}
// A text row carries only a value and no cells, as between transactions.
inline std::string textRow(const std::string& text) { return "<TextRow rowNumber=\"0\" value=\"" + text + "\"/>"; }

// A stored report: response("GeneralDetailReport" ...) with its ReportRet.
inline std::string reportSection(const std::string& kind, const std::string& title, const std::string& basis,
                                 const std::vector<ReportColumn>& columns, const std::string& rows) {
  // ReportBasis is left out when basis is empty, as the payroll report passes. NumRows is "0"
  // whatever rows are given. NumColumns counts the column list.
  std::string ret = el("ReportTitle", title) + el("ReportSubtitle", "All Dates") +
                    (basis.empty() ? "" : el("ReportBasis", basis)) + el("NumRows", "0") +
                    el("NumColumns", std::to_string(columns.size())) + el("NumColTitleRows", "1");
  // colIDs run 1..n in list order, matching the numbering in the comments above each column list.
  for (std::size_t i = 0; i < columns.size(); ++i)
    ret += "<ColDesc colID=\"" + std::to_string(i + 1) + "\" dataType=\"" + columns[i].dataType +
           "\"><ColTitle titleRow=\"1\" value=\"" + columns[i].title + "\"/><ColType>" + columns[i].type +
           "</ColType></ColDesc>";
  // The column descriptions come before ReportData inside one ReportRet, wrapped as a response of
  // the given kind.
  return response(kind, "<ReportRet>" + ret + "<ReportData>" + rows + "</ReportData></ReportRet>");
}

// 1 label, 2 Trans #, 3 Type, 4 Date, 5 Num, 6 Name, 7 Memo, 8 Class, 9 Account, 10 Debit, 11 Credit.
inline const std::vector<ReportColumn> kJournalReportColumns = {
    {"STRTYPE", "", "Blank"},      {"INTTYPE", "Trans #", "TxnNumber"}, {"STRTYPE", "Type", "TxnType"},
    {"DATETYPE", "Date", "Date"},  {"STRTYPE", "Num", "RefNumber"},     {"STRTYPE", "Name", "Name"},
    {"STRTYPE", "Memo", "Memo"},   {"STRTYPE", "Class", "Class"},       {"STRTYPE", "Account", "Account"},
    {"AMTTYPE", "Debit", "Debit"}, {"AMTTYPE", "Credit", "Credit"}};

// The journal report, with the caller choosing its basis and rows.
inline std::string journalReport(const std::string& basis, const std::string& rows) {
  return reportSection("GeneralDetailReport", "Journal", basis, kJournalReportColumns, rows);
}

// 1 label, 2 Type, 3 Date, 4 Num, 5 Name, 6 Memo, 7 Account, 8 Class, 9 Clr, 10 Split, 11 Debit, 12 Credit,
// 13 Trans ID.
inline std::string transactionDetailReport(const std::string& rows) {
  // The transaction detail report, with a fixed Accrual basis and thirteen columns, Trans ID last.
  return reportSection("CustomDetailReport", "Custom Transaction Detail Report", "Accrual",
                       {{"STRTYPE", "", "Blank"},
                        {"STRTYPE", "Type", "TxnType"},
                        {"DATETYPE", "Date", "Date"},
                        {"STRTYPE", "Num", "RefNumber"},
                        {"STRTYPE", "Name", "Name"},
                        {"STRTYPE", "Memo", "Memo"},
                        {"STRTYPE", "Account", "Account"},
                        {"STRTYPE", "Class", "Class"},
                        {"STRTYPE", "Clr", "ClearedStatus"},
                        {"STRTYPE", "Split", "SplitAccount"},
                        {"AMTTYPE", "Debit", "Debit"},
                        {"AMTTYPE", "Credit", "Credit"},
                        {"IDTYPE", "Trans ID", "TxnID"}},
                       rows);
}

// 1 label, 2 Date, 3 Num, 4 Type, 5 Source Name, 6 Payroll Item, 7 Wage Base, 8 Split, 9 Amount.
inline const std::vector<ReportColumn> kPayrollReportColumns = {{"STRTYPE", "", "Blank"},
                                                                {"DATETYPE", "Date", "Date"},
                                                                {"STRTYPE", "Num", "RefNumber"},
                                                                {"STRTYPE", "Type", "TxnType"},
                                                                {"STRTYPE", "Source Name", "Name"},
                                                                {"STRTYPE", "Payroll Item", "PayrollItem"},
                                                                {"AMTTYPE", "Wage Base", "WageBase"},
                                                                {"STRTYPE", "Split", "SplitAccount"},
                                                                {"AMTTYPE", "Amount", "Amount"}};

// Has no basis, so the section holds no ReportBasis. The column list can be replaced, as for the
// twelve-column error case.
inline std::string payrollDetailReport(const std::string& rows,
                                       const std::vector<ReportColumn>& columns = kPayrollReportColumns) {
  return reportSection("PayrollDetailReport", "Payroll Transaction Detail", "", columns, rows);
}

}  // namespace vxe::test
