// The account list rows: the eight cells in their columns and text forms,
// the type by name, no optional cells whatever the company holds, and the
// selection of both routines.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/retrieve/RetrievalSuites.h"

namespace vxe {
namespace {

using test::caseName;
using test::el;
using test::ErrorCase;
using test::ListNameRange;
using test::NameRangeCase;
using test::RetrievalErrors;
using test::RetrievalFixture;

// An account; a subaccount's own name is the last part of its full name.
std::string account(const std::string& listId, const std::string& fullName, const std::string& type,
                    const std::string& body, bool active = true) {
  const std::string name = fullName.substr(fullName.rfind(':') + 1);
  const std::string sublevel = fullName.find(':') == std::string::npos ? "0" : "1";
  return "<AccountRet>" + el("ListID", listId) + el("TimeCreated", "2023-01-02T09:00:00-05:00") +
         el("TimeModified", "2024-01-05T10:00:00-05:00") + el("EditSequence", "1") + el("Name", name) +
         el("FullName", fullName) + el("IsActive", active ? "true" : "false") + el("Sublevel", sublevel) +
         el("AccountType", type) + body + "</AccountRet>\n";
}

test::TestCompany accounts(const std::string& entries) {
  return test::listCompany("Account", entries);
}

TEST(AccountList, RowsHoldTheEightCellsAndNothingElse) {
  const std::string entries =
      account("A-1", "Checking", "Bank",
              el("AccountNumber", "1000") + el("BankNumber", "987654") + el("Desc", "Main\toperating") +
                  el("Balance", "1500.50") + el("TotalBalance", "9999.00")) +
      account("A-2", "Utilities", "Expense", el("Balance", "0.00"), false) +
      account("A-3", "Loan", "LongTermLiability", el("Balance", "-2500.125"));
  test::RetrievalFixture x("Account List", accounts(entries));
  x.gIncludeInactive = true;
  // Neither currency nor custom fields belong to accounts.
  x.layout.multiCurrency = true;
  x.customFields({{"Account", "Region"}, {"Customer", "Tier"}});
  x.run();
  EXPECT_EQ(x.captions(), (std::vector<std::string>{"ListID", "Is Active", "Account Type", "Account Name",
                                                    "Account Number", "Description", "Bank Number", "Balance"}));
  const test::Table expected = {
      {"A-1", "Y", "Bank", "Checking", "1000", "Main\toperating", "987654", "1500.5"},
      {"A-2", "N", "Expense", "Utilities", "", "", "", "0"},
      {"A-3", "Y", "LongTermLiability", "Loan", "", "", "", "-2500.125"},
  };
  EXPECT_EQ(x.rows(), expected);
  EXPECT_NE(std::find(x.statusLog.begin(), x.statusLog.end(), "Loading 3 of 3 accounts.."), x.statusLog.end());
  EXPECT_TRUE(x.boxTitles().empty());
  EXPECT_EQ(x.requests().find("<OwnerID>"), std::string::npos);
}

TEST(AccountList, EveryAccountTypeReadsAsItsName) {
  const std::vector<std::string> types = {"AccountsPayable",   "AccountsReceivable",    "Bank",
                                          "CostOfGoodsSold",   "CreditCard",            "Equity",
                                          "Expense",           "FixedAsset",            "Income",
                                          "LongTermLiability", "NonPosting",            "OtherAsset",
                                          "OtherCurrentAsset", "OtherCurrentLiability", "OtherExpense",
                                          "OtherIncome"};
  std::string entries;
  for (std::size_t i = 0; i < types.size(); ++i) entries += account(std::to_string(i), types[i], types[i], "");
  test::RetrievalFixture x("Account List", accounts(entries));
  x.run();
  EXPECT_EQ(x.column("Account Type"), types);
}

const std::string kSubaccounts = account("1", "Expenses:Rent", "Expense", "") +
                                 account("2", "Expenses:Auto", "Expense", "", false) +
                                 account("3", "Fees", "Expense", "");

NameRangeCase subaccounts(bool includeInactive, const std::vector<std::string>& kept) {
  return {.name = includeInactive ? "subaccounts go by their full name with inactive ones"
                                  : "subaccounts go by their full name",
          .exportType = "Account List",
          .company = accounts(kSubaccounts),
          .includeInactive = includeInactive,
          .from = "expenses:",
          .to = "EXPENSES:S",
          .columns = {{"Account Name", kept}}};
}

INSTANTIATE_TEST_SUITE_P(AccountList, ListNameRange,
                         ::testing::Values(subaccounts(false, {"Expenses:Rent"}),
                                           subaccounts(true, {"Expenses:Rent", "Expenses:Auto"})),
                         caseName<NameRangeCase>);

ErrorCase error(bool includeInactive, const char* title) {
  return {.name = includeInactive ? "include inactive" : "active only",
          .exportType = "Account List",
          .company = accounts(account("1", "A1", "Bank", "") + account("2", "A2", "Bank", el("Balance", "lots")) +
                              account("3", "A3", "Bank", "")),
          .setUp = [includeInactive](RetrievalFixture& x) { x.gIncludeInactive = includeInactive; },
          .title = title,
          .columns = {{"Account Name", {"A1"}}}};
}

INSTANTIATE_TEST_SUITE_P(AccountList, RetrievalErrors,
                         ::testing::Values(error(false, "Error in frmMain: Function GetAccountList"),
                                           error(true, "Error in frmMain: Function GetAccountListActiveInactive")),
                         caseName<ErrorCase>);

}  // namespace
}  // namespace vxe
