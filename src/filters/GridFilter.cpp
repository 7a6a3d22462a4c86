#include "filters/GridFilter.h"

#include <unordered_set>

#include "platform/values/TextCase.h"

namespace vxe {

namespace {

// One row of the keys table: the columns of each kind for one export type,
// a pair written as two keys. Types not in the table have no columns.
struct TypeKeys {
  std::string_view exportType;
  std::vector<std::string_view> names;
  std::vector<std::string_view> accounts;
  std::vector<std::string_view> classes;
  std::vector<std::string_view> items;
};

const std::vector<TypeKeys>& keysTable() {
  static const std::vector<TypeKeys> table = {
      {"Bill", {"Vendor"}, {"TxnExpLine Account"}, {"TxnExpLine Class", "TxnItemLine Class"}, {"TxnItemLine Item"}},
      {"Bill Payment", {"Payee"}, {"Bank Account", "Credit Card Account"}, {}, {}},
      // Accounts of "Check" depend on the suppressed lines: see filterKeys.
      {"Check", {"Payee"}, {}, {"TxnExpLine Class", "TxnItemLine Class"}, {"TxnItemLine Item"}},
      {"Credit Card Charge",
       {"Payee"},
       {"ExpLine Account"},
       {"ExpLine Class", "TxnItemLine Class"},
       {"TxnItemLine Item"}},
      {"Credit Card Credit",
       {"Payee"},
       {"ExpLine Account"},
       {"ExpLine Class", "TxnItemLine Class"},
       {"TxnItemLine Item"}},
      {"Credit Memo", {"Customer"}, {}, {"TxnLine Class"}, {"TxnLine Item"}},
      // Accounts of "Deposit" depend on the suppressed lines: see filterKeys.
      {"Deposit", {}, {}, {"Class"}, {}},
      {"Estimate", {"Customer"}, {}, {"TxnLine Class"}, {"TxnLine Item"}},
      {"Journal Entry", {"Line Entity"}, {"Line Account"}, {"Line Class"}, {}},
      {"Journal Report", {"Name"}, {}, {"Class"}, {}},
      {"Invoice", {"Customer"}, {"ARAccount"}, {"TxnLine Class"}, {"TxnLine Item"}},
      {"Invoice with Payments", {"Customer"}, {}, {"Class"}, {}},
      {"Item Receipt",
       {"Vendor"},
       {"TxnExpLine Account"},
       {"TxnExpLine Class", "TxnItemLine Class"},
       {"TxnItemLine Item"}},
      {"Payroll Detail Report",
       {"Source Name"},
       {"Payroll Item Expense Account", "Payroll Item Liability Account"},
       {},
       {}},
      {"Purchase Order", {"Vendor"}, {}, {}, {"TxnLine Item"}},
      {"Receive Payment", {"Customer"}, {"AR Account", "Deposit To Account"}, {}, {}},
      {"Sales Order", {"Customer"}, {}, {"TxnLine Class"}, {"TxnLine Item"}},
      {"Sales Receipt", {"Customer"}, {"Deposit to Account"}, {"TxnLine Class"}, {"TxnLine Item"}},
      {"Statement Charge", {"Customer"}, {}, {"Class"}, {}},
      {"Time Tracking", {"Entity", "Customer"}, {}, {"Class"}, {}},
      {"Transaction Detail Report", {"Name"}, {}, {"Class"}, {}},
      // A transfer names no customer or vendor: its names filter has no column.
      {"Transfer", {}, {}, {"Class"}, {}},
      {"Vendor Credit",
       {"Vendor"},
       {"TxnExpLine Account"},
       {"TxnExpLine Class", "TxnItemLine Class"},
       {"TxnItemLine Item"}},
  };
  return table;
}

std::vector<std::string> asStrings(const std::vector<std::string_view>& keys) { return {keys.begin(), keys.end()}; }

}  // namespace

std::vector<std::string> filterKeys(std::string_view exportType, FilterKind kind, bool linesSuppressed) {
  if (kind == FilterKind::Accounts) {
    if (exportType == "Check")
      return linesSuppressed ? std::vector<std::string>{"Bank Account"}
                             : std::vector<std::string>{"TxnExpLine Account", "Bank Account"};
    if (exportType == "Deposit")
      return linesSuppressed ? std::vector<std::string>{} : std::vector<std::string>{"Deposit To", "From Account"};
  }
  for (const TypeKeys& row : keysTable()) {
    if (row.exportType != exportType) continue;
    switch (kind) {
      case FilterKind::Names: return asStrings(row.names);
      case FilterKind::Accounts: return asStrings(row.accounts);
      case FilterKind::Classes: return asStrings(row.classes);
      case FilterKind::Items: return asStrings(row.items);
    }
  }
  return {};
}

bool kindAskedOfTheCompany(std::string_view exportType, FilterKind kind) {
  return (exportType == "Journal Report" || exportType == "Transaction Detail Report") && kind != FilterKind::Items;
}

bool kindNarrowsType(std::string_view exportType, FilterKind kind, bool linesSuppressed) {
  return kindAskedOfTheCompany(exportType, kind) || !filterKeys(exportType, kind, linesSuppressed).empty();
}

std::vector<std::string> checkedFilterValues(FilterKind kind, const ListBox& list) {
  std::vector<std::string> values;
  for (const std::string& text : list.checkedTexts()) values.push_back(filterValue(kind, text));
  return values;
}

std::vector<std::string> checkedAccountTexts(std::span<const std::string> values, bool useNumbers,
                                             const Lookups& lookups, Dialogs& dialogs) {
  std::vector<std::string> texts(values.begin(), values.end());
  if (!useNumbers) return texts;
  // An empty value names no account: it must not stand for every account
  // without a number.
  std::unordered_set<std::string_view> numbers;
  for (const std::string& value : values)
    if (!value.empty()) numbers.insert(value);
  if (numbers.empty()) return texts;

  // One pass over the table, however many accounts are checked; as in its
  // lookups, a row without a name ends the table.
  const LookupTable& accounts = lookups.gAccountTable;
  for (std::size_t row = 0; row < accounts.Rows(); ++row) {
    const std::string& name = accounts.Cell(row, lookupcol::Name);
    if (name.empty()) break;
    if (!numbers.contains(accounts.Cell(row, lookupcol::AccountNumber))) continue;
    texts.push_back(name);
    texts.push_back(accountDisplayText(name, useNumbers, lookups, dialogs));
  }
  return texts;
}

int removeRowsMatchingNone(Grid& grid, std::span<const std::string> keys, std::span<const std::string> values) {
  std::vector<int> columns;
  for (const std::string& key : keys)
    if (const int col = grid.ColIndex(key); col >= 0) columns.push_back(col);
  if (columns.empty() || grid.Rows() < 2) return 0;

  std::unordered_set<std::string> wanted;
  // An entry without a name stands for no row: it would otherwise keep every
  // row whose cell is empty.
  for (const std::string& value : values)
    if (!value.empty()) wanted.insert(upperCase(value));

  return grid.removeRows([&](int row) {
    for (const int col : columns)
      if (wanted.contains(upperCase(grid.cellView(row, col)))) return false;
    return true;
  });
}

}  // namespace vxe
