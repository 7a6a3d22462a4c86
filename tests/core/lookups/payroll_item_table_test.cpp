// The payroll item table: loaded from the wage items and then the non-wage
// items, answering an item's expense or liability account by exact name,
// as an account number where the company uses numbers and has one.

#include <gtest/gtest.h>

#include <string>

#include "core/lookups/LookupFixtures.h"
#include "qb/lookups/Lookups.h"
#include "support/FakeDialogs.h"

namespace vxe {
namespace {

// Builds one wage item record; its ListID is "W-" plus the name, so "Bonus" gets an ID distinct
// from its non-wage twin "N-Bonus". An empty expense drops the ExpenseAccountRef element entirely.
std::string wageItem(const std::string& name, const std::string& expense) {
  return "<PayrollItemWageRet><ListID>W-" + name + "</ListID><Name>" + name +
         "</Name><IsActive>true</IsActive><WageType>HourlyRegular</WageType>" +
         (expense.empty() ? "" : "<ExpenseAccountRef><FullName>" + expense + "</FullName></ExpenseAccountRef>") +
         "</PayrollItemWageRet>\n";
}

// Builds one non-wage item record; each account reference is left out when its name is empty, so
// "Federal Withholding" carries only a liability account.
std::string nonWageItem(const std::string& name, const std::string& expense, const std::string& liability) {
  return "<PayrollItemNonWageRet><ListID>N-" + name + "</ListID><Name>" + name +
         "</Name><IsActive>true</IsActive><NonWageType>Tax</NonWageType>" +
         (expense.empty() ? "" : "<ExpenseAccountRef><FullName>" + expense + "</FullName></ExpenseAccountRef>") +
         (liability.empty() ? ""
                            : "<LiabilityAccountRef><FullName>" + liability + "</FullName></LiabilityAccountRef>") +
         "</PayrollItemNonWageRet>\n";
}

// Wraps records in a successful "<kind>QueryRs" answer; for example, kind "Account" gives
// AccountQueryRs.
std::string rs(const std::string& kind, const std::string& records) {
  return "<" + kind + "QueryRs statusCode=\"0\" statusSeverity=\"Info\" statusMessage=\"Status OK\">" + records + "</" +
         kind + "QueryRs>\n";
}

// "Bonus" is a wage and a non-wage item; "Payroll Taxes" has no number;
// "Gone Account" is no account of the company.
const std::string kPayrollCompany =
    rs("Account", test::accountRet("Wages", "6560") + test::accountRet("Payroll Liabilities", "2100") +
                      test::accountRet("Payroll Taxes", "")) +
    rs("PayrollItemWage",
       wageItem("Salary", "Wages") + wageItem("Bonus", "Wages") + wageItem("Old Rate", "Gone Account")) +
    rs("PayrollItemNonWage", nonWageItem("Federal Withholding", "", "Payroll Liabilities") +
                                 nonWageItem("Social Security Company", "Payroll Taxes", "Payroll Liabilities") +
                                 nonWageItem("Bonus", "Payroll Taxes", "Payroll Liabilities"));

TEST(PayrollItemTable, WageItemsComeFirstAndEveryLookupIsExact) {
  // A page size of 2 splits each three-item list across answers, so the load has to follow
  // continuation pages.
  test::LookupLibrary library(qb::CompanySnapshot::fromText(test::companyDocument(kPayrollCompany), "payroll"),
                              /*pageSize=*/2);
  test::FakeDialogs dialogs;
  Lookups lookups;
  // Accounts are loaded first so that a lookup asking for numbers can turn an account name into
  // its number, such as "Wages" into "6560".
  LoadAccounts(lookups, library.globals, dialogs);
  LoadPayrollItems(lookups, library.globals, dialogs);
  ASSERT_TRUE(dialogs.boxes().empty());
  // Column 0 shows the order of the load: the wage list, then the non-wage list, with both "Bonus"
  // rows kept.
  std::vector<std::string> names;
  for (std::size_t r = 0; r < lookups.gPayrollItemTable.Rows(); ++r)
    names.push_back(lookups.gPayrollItemTable.Cell(r, 0));
  EXPECT_EQ(names, (std::vector<std::string>{"Salary", "Bonus", "Old Rate", "Federal Withholding",
                                             "Social Security Company", "Bonus"}));

  // The kind chooses which account of the item is answered.
  constexpr int kExpense = payrollaccount::Expense, kLiability = payrollaccount::Liability;
  struct Case {
    const char* item;
    int kind;
    bool numbers;
    const char* answer;
  } cases[] = {
      {"Salary", kExpense, false, "Wages"},
      {"Salary", kExpense, true, "6560"},
      {"Salary", kLiability, false, ""},  // wage items have no liability account
      {"Bonus", kLiability, false, ""},   // the wage row comes first
      {"Bonus", kExpense, false, "Wages"},
      {"Federal Withholding", kLiability, true, "2100"},
      {"Federal Withholding", kExpense, true, ""},
      {"Social Security Company", kExpense, true, "Payroll Taxes"},  // an account without a number
      {"Old Rate", kExpense, true, "Gone Account"},                  // an account the table does not hold
      {"salary", kExpense, false, ""},
      {"Salary ", kExpense, false, ""},
      {"Commission", kExpense, false, ""},
  };
  for (const Case& c : cases) {
    // The trace names the item, the kind's numeric value and whether numbers were asked for.
    SCOPED_TRACE(std::string(c.item) + " " + std::to_string(c.kind) + (c.numbers ? " numbers" : ""));
    // With numbers requested, a name the account table holds with a number becomes that number;
    // otherwise the stored account name comes back unchanged.
    EXPECT_EQ(GetPayrollItemWageAccount(c.item, c.kind, c.numbers, lookups, dialogs), c.answer);
  }
  // None of the lookups, including those of missing items, showed a box.
  EXPECT_TRUE(dialogs.boxes().empty());

  // A reload replaces the rows: the company now has no payroll items.
  test::LookupLibrary empty(qb::CompanySnapshot::fromText(test::companyDocument(""), "no payroll"));
  // The load empties the table before reading, so an empty company leaves no rows.
  LoadPayrollItems(lookups, empty.globals, dialogs);
  EXPECT_TRUE(dialogs.boxes().empty());
  EXPECT_EQ(lookups.gPayrollItemTable.Rows(), 0u);
  EXPECT_EQ(GetPayrollItemWageAccount("Salary", kExpense, false, lookups, dialogs), "");
}

TEST(PayrollItemTable, AFailingLoadReportsAndKeepsTheRowsWrittenBefore) {
  test::LookupLibrary library(qb::CompanySnapshot::fromText(test::companyDocument(kPayrollCompany), "payroll"));
  test::FakeDialogs dialogs;
  Lookups lookups;
  // Only the non-wage query fails, so the wage items have already been appended when the error
  // arises.
  library.transport->failWhen(
      [](const std::string& request) { return request.find("PayrollItemNonWageQueryRq") != std::string::npos; });
  LoadPayrollItems(lookups, library.globals, dialogs);
  // One box, titled with the form and the function.
  ASSERT_EQ(dialogs.boxes().size(), 1u);
  EXPECT_EQ(dialogs.lastBox().title, "Error in frmMain: Function LoadPayrollItems");
  // rfind with position 0 is a prefix test: the text must start with the line part and the
  // transport's failure message.
  EXPECT_EQ(dialogs.lastBox().text.rfind("Line: 0 " + test::FailingTransport::kFailure, 0), 0u)
      << dialogs.lastBox().text;
  // The three wage rows written before the failure stay in the table.
  EXPECT_EQ(lookups.gPayrollItemTable.Rows(), 3u);
  EXPECT_EQ(GetPayrollItemWageAccount("Salary", payrollaccount::Expense, false, lookups, dialogs), "Wages");
}

}  // namespace
}  // namespace vxe
