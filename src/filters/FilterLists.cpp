/*
 * Fills the four filter lists from the company's lists and maps a FilterKind to its ListBox. Each
 * fill only appends entries, so the caller must clear a list first if it should not grow. Names
 * and items get their kind or type suffix, while accounts and classes are added as the company
 * gives them.
 */
#include "filters/FilterLists.h"

#include <string_view>

namespace vxe {

// Any value other than the first three, Items included, yields the items list.
ListBox& FilterLists::operator[](FilterKind kind) const {
  switch (kind) {
    case FilterKind::Names: return names;
    case FilterKind::Accounts: return accounts;
    case FilterKind::Classes: return classes;
    case FilterKind::Items: break;
  }
  return items;
}

void fillNames(ListBox& list, CompanyConnection& company, const std::function<void(const std::string&)>& status) {
  struct Source {
    CompanyList list;
    NameKind kind;
    const char* status;
  };
  static constexpr Source kSources[] = {
      {CompanyList::Customers, NameKind::Customer, "Getting customer names for filter, please wait..."},
      {CompanyList::Vendors, NameKind::Vendor, "Getting vendor names for filter, please wait..."},
      {CompanyList::Employees, NameKind::Employee, "Getting employee names for filter, please wait..."},
      {CompanyList::OtherNames, NameKind::OtherName, "Getting other names for filter, please wait..."}};
  // The sources' order sets the list order: all customers, then vendors, employees and other
  // names. The status callback, when set, is told before each list is fetched.
  for (const Source& source : kSources) {
    if (status) status(source.status);
    const std::string_view suffix = NameKindSuffix(source.kind);
    for (const CompanyListEntry& entry : company.listEntries(source.list))
      list.addItem(entry.name + std::string(suffix));
  }
}

void fillAccounts(ListBox& list, CompanyConnection& company) {
  const std::vector<CompanyListEntry> accounts = company.listEntries(CompanyList::Accounts);
  // An empty account list returns before the numbering preference is read.
  if (accounts.empty()) return;
  // The preference is read once per fill: the entries of one fill are all
  // numbers or all names.
  const bool useNumbers = company.capabilities().usesAccountNumbers;
  for (const CompanyListEntry& account : accounts) {
    if (!useNumbers) {
      list.addItem(account.name);
    } else if (account.accountNumber.find_first_not_of(' ') != std::string::npos) {
      list.addItem(account.accountNumber);
    }
  }
}

void fillClasses(ListBox& list, CompanyConnection& company) {
  for (const CompanyListEntry& entry : company.listEntries(CompanyList::Classes)) list.addItem(entry.name);
}

void fillItems(ListBox& list, CompanyConnection& company) {
  for (const CompanyListEntry& item : company.listEntries(CompanyList::Items)) {
    // Items whose type code is outside 1 to 12 are skipped.
    if (const auto suffix = ItemTypeSuffix(item.itemType)) list.addItem(item.name + std::string(*suffix));
  }
}

}  // namespace vxe
