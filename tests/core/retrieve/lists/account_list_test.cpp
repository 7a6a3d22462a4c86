// The account list rows: the eight cells in their columns and text forms,
// the type by name, no optional cells whatever the company holds, and the
// name range of subaccounts. What every list shares is in
// list_types_test.cpp.

#include <gtest/gtest.h>

#include "ListTypes.h"

namespace vxe::test {
namespace {

// Aliased once so every case below takes its export type, company wrapper, progress count and name
// caption from the same list type.
const ListType& kType = kAccountList;

// An account; a subaccount's own name is the last part of its full name.
std::string account(const std::string& listId, const std::string& fullName, const std::string& type,
                    const std::string& body, bool active = true) {
  // rfind gives npos when the name has no colon, and npos + 1 wraps to 0, so "Checking" stays
  // whole while "Expenses:Rent" gives "Rent".
  const std::string name = fullName.substr(fullName.rfind(':') + 1);
  // Any colon gives sublevel "1", so a deeper name such as "A:B:C" would still be marked only one
  // level down.
  const std::string sublevel = fullName.find(':') == std::string::npos ? "0" : "1";
  // The body goes after AccountType and before the closing tag, and the trailing newline separates
  // entries that are concatenated into one company.
  return "<AccountRet>" + el("ListID", listId) + el("TimeCreated", "2023-01-02T09:00:00-05:00") +
         el("TimeModified", "2024-01-05T10:00:00-05:00") + el("EditSequence", "1") + el("Name", name) +
         el("FullName", fullName) + el("IsActive", active ? "true" : "false") + el("Sublevel", sublevel) +
         el("AccountType", type) + body + "</AccountRet>\n";
}

// Neither currency nor custom fields belong to accounts.
INSTANTIATE_TEST_SUITE_P(
    AccountList, GoldenRows,
    ::testing::Values(GoldenCase{
        .name = "the eight cells and nothing else",
        .exportType = kType.exportType,
        .company = kType.company(account("A-1", "Checking", "Bank",
                                         el("AccountNumber", "1000") + el("BankNumber", "987654") +
                                             el("Desc", "Main\toperating") + el("Balance", "1500.50") +
                                             el("TotalBalance", "9999.00")) +
                                 account("A-2", "Utilities", "Expense", el("Balance", "0.00"), false) +
                                 account("A-3", "Loan", "LongTermLiability", el("Balance", "-2500.125"))),
        .setUp =
            [](RetrievalFixture& x) {
              // Inactive entries are let in, so Utilities shows with "N" in its active cell.
              x.gIncludeInactive = true;
              // Currency and an Account custom field are switched on only to show that the rows
              // still stop at eight cells. The notAsked check also shows that the query carries no
              // <OwnerID>.
              x.layout.multiCurrency = true;
              // The expected rows also show "1500.50" read as "1500.5", a tab kept inside the
              // description, and TotalBalance giving no cell.
              x.customFields({{"Account", "Region"}, {"Customer", "Tier"}});
            },
        .rows = {{"A-1", "Y", "Bank", "Checking", "1000", "Main\toperating", "987654", "1500.5"},
                 {"A-2", "N", "Expense", "Utilities", "", "", "", "0"},
                 {"A-3", "Y", "LongTermLiability", "Loan", "", "", "", "-2500.125"}},
        .captions = {"ListID", "Is Active", "Account Type", "Account Name", "Account Number", "Description",
                     "Bank Number", "Balance"},
        .progress = kType.progress(3),
        .notAsked = {"<OwnerID>"}}),
    caseName<GoldenCase>);

// Sixteen type names, each used as both the full name and the type, must come back unchanged and
// in entry order in the Account Type column.
TEST(AccountList, EveryAccountTypeReadsAsItsName) {
  const Cells types = {"AccountsPayable",
                       "AccountsReceivable",
                       "Bank",
                       "CostOfGoodsSold",
                       "CreditCard",
                       "Equity",
                       "Expense",
                       "FixedAsset",
                       "Income",
                       "LongTermLiability",
                       "NonPosting",
                       "OtherAsset",
                       "OtherCurrentAsset",
                       "OtherCurrentLiability",
                       "OtherExpense",
                       "OtherIncome"};
  std::string entries;
  // The index serves as the ListID. No name has a colon, so every entry is top level, and each
  // body is empty.
  for (std::size_t i = 0; i < types.size(); ++i) entries += account(std::to_string(i), types[i], types[i], "");
  RetrievalFixture x(kType.exportType, kType.company(entries));
  x.run();
  EXPECT_EQ(x.column("Account Type"), types);
}

// Two subaccounts under Expenses, with Auto inactive, and a top-level Fees.
const std::string kSubaccounts = account("1", "Expenses:Rent", "Expense", "") +
                                 account("2", "Expenses:Auto", "Expense", "", false) +
                                 account("3", "Fees", "Expense", "");

// The bounds differ in case from the names. "expenses:" sorts below "Expenses:Auto" and
// "Expenses:Rent" only when case is ignored, and both sort below "EXPENSES:S". "Fees" lies above
// that bound because F follows E.
NameRangeCase subaccounts(bool includeInactive, const Cells& kept) {
  return {.name = includeInactive ? "subaccounts go by their full name with inactive ones"
                                  : "subaccounts go by their full name",
          .exportType = kType.exportType,
          .company = kType.company(kSubaccounts),
          .includeInactive = includeInactive,
          .from = "expenses:",
          .to = "EXPENSES:S",
          .columns = {{kType.nameCaption, kept}}};
}

// The active-only case keeps Rent alone. With inactive entries, Auto follows Rent in entry order.
INSTANTIATE_TEST_SUITE_P(AccountList, ListNameRange,
                         ::testing::Values(subaccounts(false, {"Expenses:Rent"}),
                                           subaccounts(true, {"Expenses:Rent", "Expenses:Auto"})),
                         caseName<NameRangeCase>);

}  // namespace
}  // namespace vxe::test
