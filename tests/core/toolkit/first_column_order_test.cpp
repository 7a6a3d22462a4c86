// The order the retrievals give their rows on the first column: the grid's
// generic sort followed by its string sort, taken in one sort.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "support/GridTables.h"
#include "toolkit/RecordLoop.h"

namespace vxe {
namespace {

using test::Table;

// Rows whose first cells repeat, in an order shuffled with a fixed seed;
// the second cell numbers the rows, so rows with equal first cells show the
// order they were left in. The keys mix numbers written several ways, texts
// that differ only in case, blanks and identifiers as records carry them.
Table shuffledRowsWithTies(std::size_t rows, unsigned seed) {
  const std::vector<std::string> keys = {"10",  "9",   "9.0",  "09",  "-1",  "1e1", "",           " 9",
                                         "A",   "a",   "ab",   "AB",  "Ab",  "b",   "x-12",       "X-12",
                                         "1-A", "1-a", "12-3", "2-3", "3.5", "$4",  "80000001-1", "8000000A-1"};
  std::mt19937 random(seed);
  std::uniform_int_distribution<std::size_t> pick(0, keys.size() - 1);
  Table table{{"TxnID", "Pos"}};
  for (std::size_t i = 0; i < rows; ++i) table.push_back({keys[pick(random)], std::to_string(i)});
  std::shuffle(table.begin() + 1, table.end(), random);
  return table;
}

TEST(FirstColumnOrder, OneSortGivesTheOrderOfTheGenericSortThenTheStringSort) {
  // A few rows, and enough that the sort works in pieces side by side.
  for (const std::size_t rows : {std::size_t{2}, std::size_t{50}, std::size_t{3000}, std::size_t{100000}}) {
    for (const unsigned seed : {1u, 7u}) {
      SCOPED_TRACE(std::to_string(rows) + " rows, seed " + std::to_string(seed));
      const Table table = shuffledRowsWithTies(rows, seed);
      Grid twoSorts;
      test::fillGrid(twoSorts, table);
      twoSorts.setCol(0);
      twoSorts.Sort(sortset::GenericAscending);
      twoSorts.Sort(sortset::StringAscending);

      Grid oneSort;
      test::fillGrid(oneSort, table);
      oneSort.setCol(1);  // the sort picks its column itself
      sortOnFirstColumn(oneSort);

      const Table expected = test::tableOf(twoSorts);
      const Table got = test::tableOf(oneSort);
      ASSERT_EQ(got.size(), expected.size());
      EXPECT_TRUE(got == expected) << "first difference at row "
                                   << (std::mismatch(got.begin(), got.end(), expected.begin()).first - got.begin());
    }
  }
}

}  // namespace
}  // namespace vxe
