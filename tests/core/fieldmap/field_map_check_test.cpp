/*
 * Exercises the checks run before a map is applied. readIncludeFlag turns an include cell into an
 * optional bool, and readFieldOrder turns an order cell into an optional whole number from 1.
 * checkFieldMap reads every row of a FieldMapGrid against the grid's current column captions. A
 * map that passes yields one parsed row per grid row. One that fails yields no rows, the bad cells
 * as (fg row from 1, mapcol column) pairs, and a message naming the field of each fault, so a
 * caller applies all or nothing.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "run/fieldmap/FieldMapCheck.h"

namespace vxe {
namespace {

// Text is trimmed and compared without case, and empty or blank text reads as False. A number
// reads as its truth: nonzero is True, while 0 or 0.0 is False. Anything else, T or Yes included,
// is no flag.
TEST(FieldMapCheck, IncludeFlagsReadAsBooleans) {
  const std::vector<std::pair<std::string, std::optional<bool>>> cases = {
      {"True", true},        {"true", true},
      {" TRUE ", true},      {"False", false},
      {"fALSE", false},      {"", false},
      {"   ", false},        {"-1", true},
      {"1", true},           {"0", false},
      {"0.0", false},        {"Yes", std::nullopt},
      {"T", std::nullopt},   {"Truex", std::nullopt},
      {"1 2", std::nullopt},
  };
  for (const auto& [text, flag] : cases) EXPECT_EQ(readIncludeFlag(text), flag) << '"' << text << '"';
}

// Only trimmed plain digits read. Leading zeros are dropped and a value past int range clamps to
// INT_MAX, while zero, a sign, a fraction or trailing text give none.
TEST(FieldMapCheck, OrdersAreWholeNumbersFromOne) {
  const std::vector<std::pair<std::string, std::optional<int>>> cases = {
      {"1", 1},
      {" 12 ", 12},
      {"007", 7},
      {"99999999999999999999", INT_MAX},
      {"0", std::nullopt},
      {"", std::nullopt},
      {"-2", std::nullopt},
      {"2.5", std::nullopt},
      {"+3", std::nullopt},
      {"3a", std::nullopt},
      {"1 2", std::nullopt},
  };
  for (const auto& [text, order] : cases) EXPECT_EQ(readFieldOrder(text), order) << '"' << text << '"';
}

// Rows bound to grid columns 0, 1, ... whose captions were the field names
// ("Class" for "Class1").
void fill(FieldMapGrid& fg, const std::vector<FieldMapEntry>& entries) {
  // Each row keeps its entry, the grid column it came from and the caption read from that column.
  std::vector<FieldMapGrid::Row> rows;
  for (std::size_t i = 0; i < entries.size(); ++i)
    rows.push_back(
        {entries[i], static_cast<int>(i), entries[i].FieldName == "Class1" ? "Class" : entries[i].FieldName});
  fg.setRows(std::move(rows));
}

// An include of false in any case, a static value with blanks around it and an empty include all
// pass. The static value is kept untrimmed, and sourceColumn is the bound grid column, 2 for
// Class1.
TEST(FieldMapCheck, AGoodMapGivesEveryRowBoundToItsColumn) {
  FieldMapGrid fg;
  fill(fg, {{"Class", "True", "Class A", "", "2"},
            {"Memo", "false", "Note", " x ", "1"},
            {"Class1", "", "Class B", "", "3"}});
  const FieldMapCheck check = checkFieldMap(fg, std::vector<std::string>{"Class", "Memo", "Class"});
  ASSERT_TRUE(check.passed()) << check.message;
  ASSERT_EQ(check.rows.size(), 3u);
  EXPECT_EQ(check.rows[0].sourceColumn, 0);
  EXPECT_EQ(check.rows[1].staticValue, " x ");
  EXPECT_FALSE(check.rows[1].include);
  EXPECT_EQ(check.rows[2].sourceColumn, 2);
  EXPECT_FALSE(check.rows[2].include) << "an empty include reads as not included";
  EXPECT_EQ(check.rows[2].order, 3);
}

// Rows B to D are fg rows 2 to 4. B's include and order are both marked, and D's order is marked
// even though D is not included. The names are joined by commas, in one sentence per kind of
// fault.
TEST(FieldMapCheck, EveryBadCellIsNamedAndNoRowIsGiven) {
  FieldMapGrid fg;
  fill(fg, {{"A", "True", "A", "", "1"},
            {"B", "Maybe", "B", "", "0"},
            {"C", "True", "C", "", "two"},
            {"D", "False", "D", "", "x"}});
  const FieldMapCheck check = checkFieldMap(fg, std::vector<std::string>{"A", "B", "C", "D"});
  EXPECT_FALSE(check.passed());
  EXPECT_TRUE(check.rows.empty());
  EXPECT_EQ(check.badCells,
            (std::vector<std::pair<int, int>>{
                {2, mapcol::IncludeField}, {2, mapcol::FieldOrder}, {3, mapcol::FieldOrder}, {4, mapcol::FieldOrder}}));
  EXPECT_NE(check.message.find("Include Field must be True or False: B"), std::string::npos) << check.message;
  EXPECT_NE(check.message.find("Field Order must be a whole number from 1: B, C, D"), std::string::npos)
      << check.message;
}

// A NUL, or the U+FFFD that a byte that was no character reads as, is no
// one's label, value, flag or order: the cell is named for it alone.
TEST(FieldMapCheck, ACellHoldingANulOrAnUnreadableCharacterIsRefused) {
  const std::string nul("\0", 1);
  const std::string unreadable = "\xEF\xBF\xBD";
  struct Case {
    const char* what;
    FieldMapEntry entry;  // row B, between two good rows
    std::vector<std::pair<int, int>> bad;
    const char* alsoSays;  // another fault named beside it, or ""
  } const cases[] = {
      {"a NUL in a label", {"B", "True", "B" + nul + "x", "", "2"}, {{2, mapcol::FieldLabel}}, ""},
      {"a NUL in a static value", {"B", "True", "B", nul, "2"}, {{2, mapcol::StaticDefault}}, ""},
      {"U+FFFD in a static value", {"B", "False", "B", "run" + unreadable, "2"}, {{2, mapcol::StaticDefault}}, ""},
      {"U+FFFD after an order", {"B", "True", "B", "", "2" + unreadable}, {{2, mapcol::FieldOrder}}, ""},
      {"a NUL in an include flag", {"B", "Tr" + nul + "ue", "B", "", "2"}, {{2, mapcol::IncludeField}}, ""},
      {"both texts, and an order that is no number",
       {"B", "True", nul, unreadable, "x"},
       {{2, mapcol::FieldLabel}, {2, mapcol::StaticDefault}, {2, mapcol::FieldOrder}},
       "Field Order must be a whole number from 1: B"},
  };
  // The bad row sits between two good ones, so any mark on fg rows 1 or 3 would show up in
  // badCells.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FieldMapGrid fg;
    fill(fg, {{"A", "True", "A", "", "1"}, c.entry, {"C", "False", "C", "", "3"}});
    const FieldMapCheck check = checkFieldMap(fg, std::vector<std::string>{"A", "B", "C"});
    EXPECT_EQ(check.badCells, c.bad);
    EXPECT_TRUE(check.rows.empty());
    EXPECT_NE(check.message.find("A field cannot hold a NUL or U+FFFD (what a map file in UTF-16 with a byte added "
                                 "or lost reads as): B"),
              std::string::npos)
        << check.message;
    // A NUL in the include cell is reported only as the NUL fault, never also as a flag that is
    // not True or False.
    EXPECT_EQ(check.message.find("Include Field must be True"), std::string::npos) << check.message;
    if (*c.alsoSays) {
      EXPECT_NE(check.message.find(c.alsoSays), std::string::npos) << check.message;
    } else {
      // Likewise, an order ending in U+FFFD gets the unreadable-character fault alone, not the
      // whole-number one.
      EXPECT_EQ(check.message.find("Field Order must"), std::string::npos) << check.message;
    }
  }
}

// When no row reads as included, every include cell is marked and the message asks for one; 0 and
// the empty text both count as not included.
TEST(FieldMapCheck, AMapThatIncludesNoColumnIsRefused) {
  struct Case {
    const char* what;
    std::vector<std::string> includes;
    std::vector<std::pair<int, int>> bad;
    bool atLeastOne;  // the message asks for one included field
  };
  const std::vector<Case> cases = {
      {"all excluded",
       {"False", "", "0"},
       {{1, mapcol::IncludeField}, {2, mapcol::IncludeField}, {3, mapcol::IncludeField}},
       true},
      {"one included", {"False", "True", "0"}, {}, false},
      // An include that does not read is the fault to name, not the count.
      {"one unreadable", {"False", "Maybe", ""}, {{2, mapcol::IncludeField}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FieldMapGrid fg;
    fill(fg,
         {{"A", c.includes[0], "A", "", "1"}, {"B", c.includes[1], "B", "", "2"}, {"C", c.includes[2], "C", "", "3"}});
    const FieldMapCheck check = checkFieldMap(fg, std::vector<std::string>{"A", "B", "C"});
    EXPECT_EQ(check.badCells, c.bad);
    // A map passes exactly when no cell is marked. In the third case the unreadable include is the
    // only fault, even though no row reads as included.
    EXPECT_EQ(check.passed(), c.bad.empty());
    EXPECT_EQ(check.message.find("Include Field must be True for at least one field.") != std::string::npos,
              c.atLeastOne)
        << check.message;
    if (!check.passed()) {
      EXPECT_TRUE(check.rows.empty());
    }
  }
}

// Rows are matched to captions by place. A changed caption marks that row's name cell, while a
// column added or gone marks every row's name cell.
TEST(FieldMapCheck, AGridLaidOutAgainUnderTheDialogIsNoticed) {
  FieldMapGrid fg;
  fill(fg, {{"A", "True", "A", "", "1"}, {"B", "True", "B", "", "2"}});
  struct Case {
    const char* what;
    std::vector<std::string> captions;
    std::vector<std::pair<int, int>> bad;
  };
  const std::vector<Case> cases = {
      {"same captions", {"A", "B"}, {}},
      {"a caption changed", {"A", "Bee"}, {{2, mapcol::FieldName}}},
      {"a column added", {"A", "B", "C"}, {{1, mapcol::FieldName}, {2, mapcol::FieldName}}},
      {"a column gone", {"A"}, {{1, mapcol::FieldName}, {2, mapcol::FieldName}}},
  };
  for (const Case& c : cases) {
    const FieldMapCheck check = checkFieldMap(fg, c.captions);
    EXPECT_EQ(check.badCells, c.bad) << c.what;
    if (!c.bad.empty()) {
      EXPECT_NE(check.message.find("no longer has these columns"), std::string::npos) << c.what;
    }
  }
}

}  // namespace
}  // namespace vxe
