/*
 * Holds the fixed tables behind the filter-entry helpers and answers each question from them. A
 * list's word and an item type's suffix are read by position, an export type's list by an exact
 * search, and an entry's filter value by cutting its suffix off. Nothing here keeps state, so the
 * functions can be called in any order.
 */
#include "filters/FilterEntries.h"

#include <algorithm>
#include <array>

#include "platform/values/TextCase.h"

namespace vxe {

namespace {

// Read by FilterKind's underlying value, so the order must stay Names, Accounts, Classes, Items,
// as in the enum.
constexpr std::array<std::string_view, 4> kKindWords{"Name", "Account", "Class", "Item"};

// Item type code n reads entry n-1: code 1 gives " [Service]", code 12 " [FixedAsset]".
constexpr std::array<std::string_view, 12> kItemTypeSuffixes{
    " [Service]",  " [Inventory]", " [NonInventory]", " [OtherCharge]",   " [SubTotal]", " [Group]",
    " [Discount]", " [Payment]",   " [SalesTax]",     " [SalesTaxGroup]", " [Assembly]", " [FixedAsset]"};

// "Item Receipt" belongs here as well: its grid has an expense-line account
// column that the accounts filter is applied to, so its Accounts tab offers
// the accounts to check.
constexpr std::array<std::string_view, 15> kAccountBearing{"Bill",
                                                           "Check",
                                                           "Credit Card Charge",
                                                           "Credit Card Credit",
                                                           "Journal Entry",
                                                           "Vendor Credit",
                                                           "Journal Report",
                                                           "Transaction Detail Report",
                                                           "Payroll Detail Report",
                                                           "Bill Payment",
                                                           "Deposit",
                                                           "Receive Payment",
                                                           "Sales Receipt",
                                                           "Invoice",
                                                           "Item Receipt"};

constexpr std::array<std::string_view, 12> kItemBearing{
    "Credit Memo",        "Estimate",           "Invoice",      "Sales Order",   "Sales Receipt", "Bill", "Check",
    "Credit Card Charge", "Credit Card Credit", "Item Receipt", "Vendor Credit", "Purchase Order"};

// A linear search with exact, case-sensitive comparison. N is deduced, so each table is searched
// to its own length.
template <std::size_t N>
bool contains(const std::array<std::string_view, N>& set, std::string_view text) {
  return std::find(set.begin(), set.end(), text) != set.end();
}

}  // namespace

// Indexed by the enum's position: Classes, the third enumerator, gives "Class".
std::string_view filterKindWord(FilterKind kind) { return kKindWords[static_cast<std::size_t>(kind)]; }

std::optional<FilterKind> filterKindOfWord(std::string_view word) {
  // Blanks are trimmed first, so " account" matches Accounts. The first kind whose word matches,
  // ignoring case, is returned.
  word = trimBlanks(word);
  for (const FilterKind kind : kFilterKinds)
    if (equalsNoCase(filterKindWord(kind), word)) return kind;
  return std::nullopt;
}

std::string_view NameKindSuffix(NameKind kind) {
  switch (kind) {
    case NameKind::Customer: return " [C]";
    case NameKind::Vendor: return " [V]";
    case NameKind::Employee: return " [E]";
    case NameKind::OtherName: return " [O]";
  }
  // Reached only for a value outside the four enumerators, which gets an empty suffix.
  return {};
}

std::optional<std::string_view> ItemTypeSuffix(int itemTypeCode) {
  // Codes below 1 or above the table size, such as 0 or 13, give nothing rather than reading
  // outside the table.
  if (itemTypeCode < 1 || itemTypeCode > static_cast<int>(kItemTypeSuffixes.size())) return std::nullopt;
  return kItemTypeSuffixes[static_cast<std::size_t>(itemTypeCode - 1)];
}

bool isAccountBearingType(std::string_view exportType) { return contains(kAccountBearing, exportType); }

bool isItemBearingType(std::string_view exportType) { return contains(kItemBearing, exportType); }

std::string filterValue(FilterKind kind, std::string_view entry) {
  switch (kind) {
    // For "Acme [C]" the last four characters are cut, leaving "Acme". An entry shorter than four
    // characters becomes empty.
    case FilterKind::Names:
      // Every names entry ends in its four-character kind suffix.
      return std::string(entry.substr(0, entry.size() >= 4 ? entry.size() - 4 : 0));
    case FilterKind::Items: {
      // The type suffix is the last " [...]": an item named "Widget [A]" keeps its own brackets.
      const auto suffix = entry.rfind(" [");
      // In "Widget [A] [Inventory]" the last " [" is at position 10, giving "Widget [A]". An entry
      // without " [" is kept whole.
      return std::string(suffix == std::string_view::npos ? entry : entry.substr(0, suffix));
    }
    case FilterKind::Accounts:
    case FilterKind::Classes: break;
  }
  // Accounts and classes are compared with the entry unchanged.
  return std::string(entry);
}

}  // namespace vxe
