#pragma once
// Narrowing the result grid to the checked filter entries: for each kind
// with checked entries, a data row stays only when its cell in the kind's
// column (or in either column of a pair) equals one of the checked values,
// letter case ignored, whole text against whole text (a checked account
// also by the other texts a cell shows it as: see checkedAccountTexts). Row
// 0, the captions, always stays.
//
// Each export type names its own columns for each kind, by column key (the
// trimmed caption); a kind without columns for a type removes nothing.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "filters/FilterEntries.h"
#include "platform/forms/ListBox.h"
#include "platform/grid/Grid.h"
#include "qb/lookups/Lookups.h"

namespace vxe {

// The column keys a kind is compared with for an export type: none, one, or
// a pair. linesSuppressed is the state of "Suppress Transaction Lines",
// which changes the accounts columns of "Check" and "Deposit".
std::vector<std::string> filterKeys(std::string_view exportType, FilterKind kind, bool linesSuppressed);

// Whether the type's report asks the company for the checked entries of
// the kind (the journal and transaction detail reports: accounts, names and
// classes), whatever its grid filter does with them after.
bool kindAskedOfTheCompany(std::string_view exportType, FilterKind kind);

// Whether the checked entries of a kind narrow an export of the type: the
// grid filter compares a column with them, or the type's report asks the
// company for them (the journal and transaction detail reports ask for the
// checked accounts, names and classes). Where they do not, an empty list
// exports the same records as a checked one.
bool kindNarrowsType(std::string_view exportType, FilterKind kind, bool linesSuppressed);

// The filter values of the list's checked entries, in list order (repeats
// kept: a customer and a vendor of one name give the same value twice).
std::vector<std::string> checkedFilterValues(FilterKind kind, const ListBox& list);

// The texts the checked accounts keep a row by, from their values as
// checkedFilterValues gives them. While the company uses account numbers
// (useNumbers) the accounts list shows each account by its number, but a
// key cell may hold the account as the library names it (the deposit-to
// account of a sales receipt) or as the account display rule writes it. A
// checked number therefore also stands for the full name of every account
// the account table numbers so, and for that name's display text. Without
// account numbers the list shows full names, as the cells do, and the
// values are kept as they are.
std::vector<std::string> checkedAccountTexts(std::span<const std::string> values, bool useNumbers,
                                             const Lookups& lookups, Dialogs& dialogs);

// Removes, in one pass, every data row whose cells under the keyed columns
// match none of the values. Keys the grid has no column for are left out of
// the comparison; when it has none of them, nothing is removed (a layout
// without line columns, for instance, keeps its rows rather than lose them
// all). Returns the number of rows removed.
int removeRowsMatchingNone(Grid& grid, std::span<const std::string> keys, std::span<const std::string> values);

}  // namespace vxe
