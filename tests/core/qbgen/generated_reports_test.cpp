// The reports a generated company stores agree with its records: the
// journal balances and receives every invoice's total, the transaction
// detail names every invoice and paycheck, and the payroll detail pays the
// company's employees.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cmath>
#include <set>
#include <string>

#include "core/qb/QbFixtures.h"
#include "qb/ReportQuery.h"
#include "qb/snapshot/CompanySnapshot.h"
#include "qbgen/CompanyGenerator.h"

namespace vxe::qbgen {
namespace {

std::int64_t cents(const char* text) { return std::llround(std::stod(text) * 100.0); }

pugi::xml_node report(const pugi::xml_document& doc, const char* response) {
  return doc.child("QBXML").child("QBXMLMsgsRs").child(response).child("ReportRet");
}

// The cell of a row in a column; "" when the row has none.
std::string cell(pugi::xml_node row, int column) {
  return row.find_child_by_attribute("ColData", "colID", std::to_string(column).c_str()).attribute("value").value();
}

TEST(GeneratedReports, AgreeWithTheInvoicesAndPaychecks) {
  GeneratorOptions o;
  o.customers = 12;
  o.items = 25;
  o.invoices = 30;
  o.employees = 3;
  o.paychecks = 7;
  o.groups = true;
  const std::string text = generateCompany(o);
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(text.c_str()));
  const pugi::xml_node msgs = doc.child("QBXML").child("QBXMLMsgsRs");

  std::int64_t invoiceTotals = 0;
  std::set<std::string> txnIds;
  for (pugi::xml_node inv : msgs.child("InvoiceQueryRs").children("InvoiceRet")) {
    invoiceTotals += cents(inv.child_value("Subtotal")) + cents(inv.child_value("SalesTaxTotal"));
    txnIds.insert(inv.child_value("TxnID"));
  }
  std::set<std::string> employees;
  for (pugi::xml_node e : msgs.child("EmployeeQueryRs").children("EmployeeRet"))
    employees.insert(e.child_value("Name"));

  // Journal: 9 Account, 10 Debit, 11 Credit.
  const pugi::xml_node journal = report(doc, "GeneralDetailReportQueryRs");
  std::int64_t receivable = 0, debits = 0, credits = 0;
  int transactions = 0;
  for (pugi::xml_node row : journal.child("ReportData").children("DataRow")) {
    const std::string debit = cell(row, 10), credit = cell(row, 11);
    const std::int64_t amount =
        (debit.empty() ? 0 : cents(debit.c_str())) - (credit.empty() ? 0 : cents(credit.c_str()));
    (amount > 0 ? debits : credits) += amount > 0 ? amount : -amount;
    if (cell(row, 9).find("Accounts Receivable") != std::string::npos) receivable += amount;
    if (!cell(row, 2).empty()) ++transactions;
  }
  EXPECT_EQ(debits, credits);
  EXPECT_EQ(receivable, invoiceTotals);
  EXPECT_EQ(transactions, o.invoices + o.paychecks);
  const pugi::xml_node total = journal.child("ReportData").child("TotalRow");
  EXPECT_EQ(cell(total, 10), cell(total, 11));

  // Transaction detail: every invoice and paycheck by its id (column 13).
  std::set<std::string> detailIds;
  for (pugi::xml_node row : report(doc, "CustomDetailReportQueryRs").child("ReportData").children("DataRow"))
    detailIds.insert(cell(row, 13));
  for (const std::string& id : txnIds) EXPECT_EQ(detailIds.count(id), 1u) << id;
  EXPECT_EQ(detailIds.size(), txnIds.size() + static_cast<std::size_t>(o.paychecks));

  // Payroll detail: each paycheck nets to nothing, every payee an employee.
  const pugi::xml_node payroll = report(doc, "PayrollDetailReportQueryRs");
  int paychecks = 0;
  for (pugi::xml_node row : payroll.child("ReportData").children("DataRow")) {
    paychecks += cell(row, 2).empty() ? 0 : 1;
    EXPECT_EQ(employees.count(cell(row, 5)), 1u) << cell(row, 5);
  }
  EXPECT_EQ(paychecks, o.paychecks);
  EXPECT_EQ(cell(payroll.child("ReportData").child("TotalRow"), 9), "0.00");
  EXPECT_EQ(msgs.child("PayrollItemWageQueryRs").select_nodes("PayrollItemWageRet").size(), 2u);
  EXPECT_EQ(msgs.child("PayrollItemNonWageQueryRs").select_nodes("PayrollItemNonWageRet").size(), 2u);

  // Asked for one month, the company answers that month's transactions.
  qb::test::OpenLibrary library(qb::CompanySnapshot::fromText(text, "generated"));
  qb::ReportQuery march(library.globals);
  march.SetReportKind(qb::report::Journal);
  march.Columns().Add(qb::column::Date);
  march.SetPeriod(qb::report::PeriodFromTo, {2023, 3, 1}, {2023, 3, 31});
  march.Run();
  int dated = 0;
  for (int r = 1; r <= march.RowCount(); ++r) {
    const qb::ReportRow& row = march.Row(r);
    if (row.RowType != qb::report::DataRow || row.ColumnCount() == 0) continue;
    EXPECT_EQ(row.Column(1).Text.substr(0, 3), "03/") << row.Column(1).Text;
    EXPECT_EQ(row.Column(1).Text.substr(6), "2023");
    ++dated;
  }
  EXPECT_GT(dated, 0);
}

}  // namespace
}  // namespace vxe::qbgen
