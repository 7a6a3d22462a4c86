#pragma once
// The entries of the four filter lists (names, accounts, classes, items):
// how an entry reads, which export types fill which list, the word that
// marks an entry's list in the saved selections, and the value an entry is
// compared by when the grid is filtered.
//
// A names entry carries a four-character suffix telling customers, vendors,
// employees and other names apart (" [C]", " [V]", " [E]", " [O]"); an
// items entry carries its item type (" [Inventory]"). The suffixes keep
// equal names of different kinds apart in the list; the grid is compared
// with the bare name.
//
// Every comparison of an export-type text is exact and case-sensitive.

#include <optional>
#include <string>
#include <string_view>

namespace vxe {

// The four filter lists, in the order they are saved and applied.
enum class FilterKind { Names, Accounts, Classes, Items };
inline constexpr FilterKind kFilterKinds[] = {FilterKind::Names, FilterKind::Accounts, FilterKind::Classes,
                                              FilterKind::Items};

// The word that marks a saved entry's list: "Name", "Account", "Class", "Item".
std::string_view filterKindWord(FilterKind kind);
// The list a saved line's word names, in any letter case and with blanks
// around it (a hand-edited or foreign file writes "NAME " as well); none for
// any other text.
std::optional<FilterKind> filterKindOfWord(std::string_view word);

// The kinds of the names list.
enum class NameKind { Customer, Vendor, Employee, OtherName };
// " [C]", " [V]", " [E]" or " [O]".
std::string_view NameKindSuffix(NameKind kind);

// " [Service]" for item type 1 up to " [FixedAsset]" for 12; none for any
// other code (such an item gets no entry).
std::optional<std::string_view> ItemTypeSuffix(int itemTypeCode);

// The export types whose Accounts tab fills the accounts list.
bool isAccountBearingType(std::string_view exportType);
// The export types whose Items tab fills the items list.
bool isItemBearingType(std::string_view exportType);

// The text a checked entry is compared with the grid by: a name without its
// kind suffix, an item without its type suffix (the text before its last
// " ["), an account or class as it is.
std::string filterValue(FilterKind kind, std::string_view entry);

}  // namespace vxe
