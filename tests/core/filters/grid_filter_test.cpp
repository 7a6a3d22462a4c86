// The grid filter's comparison and columns: which rows a set of checked
// values keeps, over small grids built here.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filters/FilterEntries.h"
#include "filters/GridFilter.h"
#include "support/FakeDialogs.h"

namespace vxe {
namespace {

// A grid keyed by its captions, with one row per list of cells.
void build(Grid& grid, const std::vector<std::string>& captions, const std::vector<std::vector<std::string>>& rows) {
  // Row 0 holds the captions, and each caption is also its column's key, the name
  // removeRowsMatchingNone looks columns up by.
  grid.setCols(static_cast<int>(captions.size()));
  grid.setRows(1);
  for (int c = 0; c < grid.Cols(); ++c) {
    grid.setTextMatrix(0, c, captions[static_cast<std::size_t>(c)]);
    grid.setColKey(c, captions[static_cast<std::size_t>(c)]);
  }
  // Data rows follow from row 1, after the caption row.
  for (const auto& row : rows) grid.AddItem(std::span<const std::string>(row));
}

// Reads one column from row 1 down, leaving out the caption.
std::vector<std::string> column(const Grid& grid, int col) {
  std::vector<std::string> cells;
  for (int r = 1; r < grid.Rows(); ++r) cells.push_back(grid.TextMatrix(r, col));
  return cells;
}

// filterValue drops only the last bracketed suffix of Names and Items entries, so "Widget [A]
// [Inventory]" keeps "[A]". Accounts and Classes entries come back whole, brackets included.
TEST(FilterValueTest, SuffixesAreCutAndOtherEntriesKeptWhole) {
  struct Case {
    FilterKind kind;
    std::string entry;
    std::string value;
  };
  const Case cases[] = {
      {FilterKind::Names, "Smith, John [E]", "Smith, John"},
      {FilterKind::Names, "acme corp [C]", "acme corp"},
      {FilterKind::Items, "Widget [A] [Inventory]", "Widget [A]"},
      {FilterKind::Items, "Freight [OtherCharge]", "Freight"},
      {FilterKind::Accounts, "1000", "1000"},
      {FilterKind::Accounts, "Bank [Main]", "Bank [Main]"},
      {FilterKind::Classes, "East [C]", "East [C]"},
  };
  for (const Case& c : cases) EXPECT_EQ(filterValue(c.kind, c.entry), c.value) << c.entry;
}

// A cell must equal a value whole, with case ignored, accented letters too: "CAFÉ ZOË" equals
// "Café Zoë". A trailing dot, a leading blank, another text and an empty cell all fail, so rows 2,
// 3, 5 and 7 go.
TEST(GridFilterTest, ARowStaysOnlyWhenItsWholeCellEqualsAValueInAnyCase) {
  Grid grid;
  build(grid, {"Customer", "Amount"},
        {{"ACME Corp", "1"},
         {"ACME Corp.", "2"},
         {" ACME Corp", "3"},
         {"acme corp", "4"},
         {"Other", "5"},
         {"CAFÉ ZOË", "6"},
         {"", "7"}});
  const std::vector<std::string> keys{"Customer"};
  const std::vector<std::string> values{"acme corp", "Café Zoë"};

  // The result counts the removed rows: four of seven.
  EXPECT_EQ(removeRowsMatchingNone(grid, keys, values), 4);

  EXPECT_EQ(column(grid, 1), (std::vector<std::string>{"1", "4", "6"}));
  // The caption row is never removed.
  EXPECT_EQ(grid.TextMatrix(0, 0), "Customer");
}

// An empty value never matches an empty cell. With only "" every row goes; beside "Widget", only
// the Widget row stays.
TEST(GridFilterTest, AValueWithoutANameKeepsNoRowWithAnEmptyCell) {
  struct Case {
    std::vector<std::string> values;
    std::vector<std::string> kept;
  };
  const Case cases[] = {
      {{""}, {}},
      {{"", "Widget"}, {"1"}},
      {{"widget"}, {"1"}},
  };
  for (const Case& c : cases) {
    Grid grid;
    build(grid, {"TxnLine Item", "Row"}, {{"Widget", "1"}, {"", "2"}, {"Gadget", "3"}});
    removeRowsMatchingNone(grid, std::vector<std::string>{"TxnLine Item"}, c.values);
    EXPECT_EQ(column(grid, 1), c.kept) << c.values.size();
  }
}

// With two keyed columns, a row stays if either cell matches: rows 1, 2 and 4 stay, and row 3
// (Riley and Harbor) goes.
TEST(GridFilterTest, APairKeepsARowWhenEitherColumnMatches) {
  Grid grid;
  build(grid, {"Entity", "Customer", "Hours"},
        {{"Smith", "", "1"}, {"Riley", "Smith", "2"}, {"Riley", "Harbor", "3"}, {"SMITH", "SMITH", "4"}});
  const std::vector<std::string> keys{"Entity", "Customer"};
  // The same value twice (a customer and a vendor of one name) keeps as once.
  const std::vector<std::string> values{"Smith", "Smith"};

  removeRowsMatchingNone(grid, keys, values);

  EXPECT_EQ(column(grid, 2), (std::vector<std::string>{"1", "2", "4"}));
}

// Keys the grid lacks are ignored. When none is found every row stays; when one of a pair is
// found, that column alone decides, keeping only Checking.
TEST(GridFilterTest, ColumnsTheGridLacksTakeNoPartAndNoneAtAllKeepsEveryRow) {
  struct Case {
    const char* what;
    std::vector<std::string> keys;
    std::vector<std::string> kept;
  };
  const Case cases[] = {
      {"no such column", {"TxnLine Item"}, {"1", "2"}},
      {"one column of a pair", {"TxnExpLine Account", "Bank Account"}, {"1"}},
  };
  for (const Case& c : cases) {
    Grid grid;
    build(grid, {"Bank Account", "Amount"}, {{"Checking", "1"}, {"Savings", "2"}});
    const std::vector<std::string> values{"checking"};
    removeRowsMatchingNone(grid, c.keys, values);
    EXPECT_EQ(column(grid, 1), c.kept) << c.what;
  }
}

// With only the caption row, nothing is removed and the count is 0.
TEST(GridFilterTest, AGridOfCaptionsAloneStaysAsItIs) {
  Grid grid;
  build(grid, {"Customer"}, {});
  const std::vector<std::string> keys{"Customer"};
  const std::vector<std::string> values{"Nobody"};
  EXPECT_EQ(removeRowsMatchingNone(grid, keys, values), 0);
  EXPECT_EQ(grid.Rows(), 1);
}

// checkedAccountTexts turns the checked values into texts to match. With numbers in use, "1000"
// also yields "Checking", the account whose number is 1000 in the table, so both of those rows
// stay.
TEST(GridFilterTest, ACheckedNumberAlsoStandsForTheNamesOfTheAccountsNumberedSo) {
  struct Case {
    const char* what;
    bool numbers;
    std::vector<std::string> values;
    std::vector<std::string> kept;
  };
  const Case cases[] = {
      {"a number", true, {"1000"}, {"1000", "Checking"}},
      // Accounts without a number are not checked by an entry without a name.
      {"an empty value", true, {""}, {}},
      {"an empty value beside a number", true, {"", "1000"}, {"1000", "Checking"}},
      {"a number no account has", true, {"9999"}, {}},
      // Without account numbers the list shows full names: a value is only itself.
      {"account numbers not in use", false, {"1000"}, {"1000"}},
  };
  for (const Case& c : cases) {
    Lookups lookups;
    // Each table row holds a name, then a number; Undeposited Funds has no number.
    lookups.gAccountTable.AddRow({"Checking", "1000"});
    lookups.gAccountTable.AddRow({"Undeposited Funds", ""});
    lookups.gAccountTable.AddRow({"Savings", "1010"});
    Grid grid;
    build(grid, {"Bank Account"}, {{"1000"}, {"Checking"}, {"Undeposited Funds"}, {""}, {"Savings"}});
    test::FakeDialogs dialogs;

    // An empty value adds no account name, so it keeps neither Undeposited Funds nor the empty
    // cell. No case raises a dialog.
    const std::vector<std::string> texts = checkedAccountTexts(c.values, c.numbers, lookups, dialogs);
    removeRowsMatchingNone(grid, std::vector<std::string>{"Bank Account"}, texts);

    EXPECT_EQ(column(grid, 0), c.kept) << c.what;
    EXPECT_TRUE(dialogs.boxes().empty()) << c.what;
  }
}

// filterKeys picks the keyed columns for an export type and a list kind. Suppressed lines drop the
// line columns: Check accounts keep only Bank Account, and Deposit keeps none. Customer List and
// Transfer get no columns for Names.
TEST(GridFilterTest, ColumnsFollowTheExportTypeAndTheSuppressedLines) {
  using Keys = std::vector<std::string>;
  struct Case {
    const char* type;
    FilterKind kind;
    bool suppressed;
    Keys keys;
  };
  const Case cases[] = {
      {"Check", FilterKind::Accounts, true, {"Bank Account"}},
      {"Check", FilterKind::Accounts, false, {"TxnExpLine Account", "Bank Account"}},
      {"Deposit", FilterKind::Accounts, true, {}},
      {"Deposit", FilterKind::Accounts, false, {"Deposit To", "From Account"}},
      {"Time Tracking", FilterKind::Names, false, {"Entity", "Customer"}},
      {"Bill", FilterKind::Classes, true, {"TxnExpLine Class", "TxnItemLine Class"}},
      {"Sales Receipt", FilterKind::Accounts, false, {"Deposit to Account"}},
      {"Invoice", FilterKind::Items, false, {"TxnLine Item"}},
      {"Customer List", FilterKind::Names, false, {}},
      {"Transfer", FilterKind::Names, false, {}},
      {"Payroll Detail Report",
       FilterKind::Accounts,
       false,
       {"Payroll Item Expense Account", "Payroll Item Liability Account"}},
      {"invoice", FilterKind::Names, false, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(filterKeys(c.type, c.kind, c.suppressed), c.keys) << c.type << " kind " << static_cast<int>(c.kind);
}

}  // namespace
}  // namespace vxe
