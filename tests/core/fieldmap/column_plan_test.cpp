/*
 * Checks how planColumns turns the field-map rows into output columns. Each input row carries its
 * grid column, whether it is included, its order, a label and an optional static text. Each
 * planned column gives its source column, caption, key and fixed text. The tests compare only what
 * the plan yields from the rows, starting with the source column of each output column.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/fieldmap/ColumnPlan.h"

namespace vxe {
namespace {

struct Row {
  bool include;
  int order;
  std::string label;
  std::string staticValue = "";
};

// Rows for grid columns 0, 1, 2, ... in that order.
std::vector<MappedRow> mapped(const std::vector<Row>& rows) {
  std::vector<MappedRow> out;
  for (std::size_t i = 0; i < rows.size(); ++i)
    out.push_back({static_cast<int>(i), rows[i].include, rows[i].order, rows[i].label, rows[i].staticValue});
  return out;
}

std::vector<int> sources(const std::vector<PlannedColumn>& plan) {
  std::vector<int> out;
  for (const PlannedColumn& column : plan) out.push_back(column.source);
  return out;
}

// With five rows, order 9 is beyond them, so column 0 goes after the other four, giving 1, 2, 3,
// 4, 0; excluded rows simply leave no column.
TEST(ColumnPlan, ColumnsSettleAsTheRowsAreAppliedOneAfterTheOther) {
  struct Case {
    const char* what;
    std::vector<Row> rows;
    std::vector<int> sources;
  };
  const std::vector<Case> cases = {
      {"orders 1 to n",
       {{true, 1, "A"}, {true, 2, "B"}, {true, 3, "C"}, {true, 4, "D"}, {true, 5, "E"}},
       {0, 1, 2, 3, 4}},
      {"reversed", {{true, 5, "A"}, {true, 4, "B"}, {true, 3, "C"}, {true, 2, "D"}, {true, 1, "E"}}, {4, 3, 2, 1, 0}},
      {"excluded columns leave",
       {{true, 1, "A"}, {false, 2, "B"}, {true, 3, "C"}, {false, 4, "D"}, {true, 5, "E"}},
       {0, 2, 4}},
      {"an order past the columns left goes last",
       {{true, 9, "A"}, {true, 1, "B"}, {true, 2, "C"}, {true, 3, "D"}, {true, 4, "E"}},
       {1, 2, 3, 4, 0}},
      {"an exclusion shifts the moves after it",
       {{false, 1, "A"}, {true, 3, "B"}, {true, 2, "C"}, {true, 5, "D"}, {true, 4, "E"}},
       {2, 1, 4, 3}},
      {"equal orders keep their row order",
       {{true, 2, "A"}, {true, 2, "B"}, {true, 1, "C"}, {true, 1, "D"}, {true, 3, "E"}},
       {3, 1, 4, 0, 2}},
      {"everything excluded", {{false, 1, "A"}, {false, 2, "B"}}, {}},
  };
  // The row count is passed as the number of grid columns.
  for (const Case& c : cases)
    EXPECT_EQ(sources(planColumns(mapped(c.rows), static_cast<int>(c.rows.size()))), c.sources) << c.what;
}

// The key is the label followed by the row's place in the sorted order: the dropped row still
// holds place 2, so Blank static gets 4. A static text of only spaces yields no fixed text, while
// " x " keeps its spaces.
TEST(ColumnPlan, CaptionsKeysAndFixedTexts) {
  const std::vector<PlannedColumn> plan = planColumns(mapped({
                                                          {true, 3, "Amount"},
                                                          {true, 1, "Note", "N/A"},
                                                          {false, 2, "Dropped", "never"},
                                                          {true, 4, "Blank static", "   "},
                                                          {true, 5, "Padded", " x "},
                                                      }),
                                                      5);
  // Keys count every row in the sorted order, the dropped one included.
  EXPECT_EQ(plan, (std::vector<PlannedColumn>{
                      {1, "Note", "Note1", "N/A"},
                      {0, "Amount", "Amount3", std::nullopt},
                      {3, "Blank static", "Blank static4", std::nullopt},
                      {4, "Padded", "Padded5", " x "},
                  }));
}

// A "~Static:" label is split into caption and fixed text only when some row has a static text;
// the key always keeps the whole label.
TEST(ColumnPlan, ALabelHoldingTheStaticMarkIsSplitOnlyWhenSomeRowHasAStaticText) {
  const std::vector<Row> rows = {{true, 1, "A~Static:B"}, {true, 2, "C", "s"}};
  EXPECT_EQ(planColumns(mapped(rows), 2),
            (std::vector<PlannedColumn>{{0, "A", "A~Static:B1", "B"}, {1, "C", "C2", "s"}}));

  const std::vector<Row> noStatic = {{true, 1, "A~Static:B"}, {true, 2, "C"}};
  EXPECT_EQ(planColumns(mapped(noStatic), 2)[0].caption, "A~Static:B");
}

}  // namespace
}  // namespace vxe
