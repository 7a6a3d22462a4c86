/*
 * Exercises LookupTable, a grid of string cells where column 0 holds a name and Lookup(name,
 * column) answers the cell of the first row whose name matches exactly, or an empty string. The
 * tests cover matching that is sensitive to case, spaces and accents, and a row with an empty name
 * that stops the search. They also cover Clear resetting both rows and that stop,
 * SubscriptOutOfRange errors for columns and rows outside the table, and lookups over a table
 * grown to 200000 rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/RuntimeError.h"
#include "qb/lookups/LookupTable.h"

namespace vxe {
namespace {

// Rows as a load would write them: name, then one value.
void fill(LookupTable& table, const std::vector<std::pair<std::string, std::string>>& rows) {
  // AddRow(name) returns the new row's index, and SetValue writes column 1 of that row, so the row
  // must exist before its value is written.
  for (const auto& [name, value] : rows) table.SetValue(table.AddRow(name), 1, value);
}

TEST(LookupTable, AnswersTheFirstRowHoldingTheExactName) {
  // Two columns: the name in 0 and one value in 1.
  LookupTable table(2);
  fill(table, {{"Checking", "1000"},
               {"Sales:Services", "4010"},
               {"Office Supplies", ""},
               {"Checking", "1001"},  // a later row of the same name never answers
               {"Café Zoë", "1010"},
               {"checking", "1002"}});
  // Each case pairs a probed name with the answer Lookup must give for column 1.
  struct Case {
    const char* name;
    const char* expected;
  } cases[] =
      {
          {"Checking", "1000"},    {"checking", "1002"},       {"CHECKING", ""}, {"Checking ", ""},
          {" Checking", ""},       {"Sales:Services", "4010"}, {"Services", ""}, {"Sales", ""},
          {"Office Supplies", ""},  // a name whose value is empty answers like a missing one
          {"Café Zoë", "1010"},    {"Cafe Zoe", ""},           {"", ""},         {"Nowhere", ""},
      };
  // The name is streamed in quotes so leading or trailing blanks show in a failure message.
  for (const Case& c : cases) EXPECT_EQ(table.Lookup(c.name, 1), c.expected) << '"' << c.name << '"';
}

TEST(LookupTable, ARowWithAnEmptyNameEndsTheTable) {
  LookupTable table(2);
  // The empty name sits third, so "C" and the second "A" come after the stop.
  fill(table, {{"A", "1"}, {"B", "2"}, {"", "lost"}, {"C", "3"}, {"A", "4"}});
  EXPECT_EQ(table.Lookup("A", 1), "1");
  EXPECT_EQ(table.Lookup("B", 1), "2");
  EXPECT_EQ(table.Lookup("C", 1), "") << "rows after the empty name are not found";
  EXPECT_EQ(table.Lookup("", 1), "") << "the empty name itself is not a name";
  // They are still stored, as written.
  EXPECT_EQ(table.Rows(), 5u);
  EXPECT_EQ(table.Cell(3, 0), "C");
  EXPECT_EQ(table.Cell(2, 1), "lost");
}

TEST(LookupTable, ClearForgetsEveryRowAndTheEndMark) {
  // Three columns: a name and two values.
  LookupTable table(3);
  EXPECT_EQ(table.Lookup("A", 2), "") << "a table never filled";
  table.AddRow({"A", "1", "x"});
  // A one-cell row whose name is empty; a row may hold fewer cells than the table has columns.
  table.AddRow({""});
  table.AddRow({"B", "2", "y"});
  table.Clear();
  EXPECT_EQ(table.Rows(), 0u);
  EXPECT_EQ(table.Lookup("A", 1), "");
  // Reading a cell of a row never added answers empty, while writing one raises, as the next test
  // shows.
  EXPECT_EQ(table.Cell(0, 0), "") << "rows not filled read empty";

  table.AddRow({"B", "20"});
  EXPECT_EQ(table.Lookup("B", 1), "20") << "the empty name of the earlier fill no longer ends the table";
  // Row "B" was given two cells, so column 2 was never written.
  EXPECT_EQ(table.Lookup("B", 2), "") << "a value cell not written is empty";
  EXPECT_EQ(table.Lookup("A", 1), "");
}

TEST(LookupTable, ColumnsAndRowsOutsideTheTableRaiseSubscriptOutOfRange) {
  LookupTable table(2);
  const std::size_t row = table.AddRow("A");
  // Runs the call and expects a RuntimeError carrying SubscriptOutOfRange; returning normally is
  // recorded as a failure, and any other exception escapes and fails the test.
  auto expectError9 = [](auto&& call, const char* what) {
    try {
      call();
      ADD_FAILURE() << what << " did not fail";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), err::SubscriptOutOfRange) << what;
    }
  };
  expectError9([&] { table.Lookup("A", 2); }, "lookup of column 2");
  expectError9([&] { table.Lookup("A", -1); }, "lookup of column -1");
  expectError9([&] { table.Cell(0, 2); }, "cell of column 2");
  expectError9([&] { table.SetValue(row, 2, "x"); }, "value in column 2");
  // Column 0 holds the name and cannot be rewritten through SetValue.
  expectError9([&] { table.SetValue(row, 0, "B"); }, "a new name");
  expectError9([&] { table.SetValue(row + 1, 1, "x"); }, "value in a row not added");
  expectError9([&] { table.AddRow({"B", "1", "extra"}); }, "a row of three cells");
  // The three-cell AddRow threw, so the count is still the single row "A".
  EXPECT_EQ(table.Rows(), 1u) << "a refused row is not appended";
  EXPECT_EQ(table.Lookup("B", 1), "");
}

// "v" followed by the number.
std::string valueOf(int i) {
  std::string value("v");
  value += std::to_string(i);
  return value;
}

// Names short enough to live inside their string objects: the index must
// survive the growth of the table (no name moves once stored).
TEST(LookupTable, FindsEveryNameOfALargeTable) {
  LookupTable table(2);
  const int n = 200000;
  for (int i = 0; i < n; ++i) table.AddRow({std::to_string(i), valueOf(i)});
  // A step of 997 probes 201 rows, from 0 through 198403; ASSERT stops at the first miss so one
  // broken index does not flood the output.
  for (int i = 0; i < n; i += 997) ASSERT_EQ(table.Lookup(std::to_string(i), 1), valueOf(i));
  EXPECT_EQ(table.Lookup(std::to_string(n - 1), 1), valueOf(n - 1));
  // The name n was never added.
  EXPECT_EQ(table.Lookup(std::to_string(n), 1), "");
}

}  // namespace
}  // namespace vxe
