// Expense and item lines sharing rows: the longer list decides the row
// count, the shorter one leaves its cells (optional cells included) empty,
// and the header and row-end cells stand on every row.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qb/ResponsePage.h"
#include "qb/qbxml/QueryKinds.h"
#include "support/GridTables.h"
#include "toolkit/SideBySideLines.h"

namespace vxe {
namespace {

using test::Table;

// Every expense line has the same ID and amount; only the memo varies, so a row's memo cell shows
// which expense line filled it.
std::string expenseLine(const std::string& memo) {
  return "<ExpenseLineRet><TxnLineID>E</TxnLineID><Amount>1.00</Amount><Memo>" + memo + "</Memo></ExpenseLineRet>";
}
// An empty unit leaves the UnitOfMeasure element out entirely. That tests a line lacking the
// optional field, not one whose field is empty.
std::string itemLine(const std::string& desc, const std::string& unit) {
  return "<ItemLineRet><TxnLineID>I</TxnLineID><Desc>" + desc + "</Desc>" +
         (unit.empty() ? "" : "<UnitOfMeasure>" + unit + "</UnitOfMeasure>") + "</ItemLineRet>";
}

// Wraps the given lines in a one-bill query response, parses it as a Bill page and returns the
// first record; at(0) throws if the page holds no record.
qb::Record billOf(const std::string& lines) {
  const auto page = qb::ResponsePage::parse(
      "<?xml version=\"1.0\"?><QBXML><QBXMLMsgsRs><BillQueryRs statusCode=\"0\" statusSeverity=\"Info\">"
      "<BillRet><TxnID>B-1</TxnID><RefNumber>77</RefNumber>" +
          lines + "</BillRet></BillQueryRs></QBXMLMsgsRs></QBXML>",
      "BillQueryRs", &qb::queryKind("Bill"));
  return qb::Record(page, page->records().at(0));
}

// Five base columns whose caption and id are the same text. The slots requested in the test are
// looked up by these ids.
ColumnList columns() {
  ColumnList list;
  for (const char* id : {"Ref", "Expense Memo", "Item Desc", "Unit", "Currency"})
    list.columns.push_back(LayoutColumn{.caption = id, .id = id, .source = ColumnSource::Base, .owner = ""});
  return list;
}

struct SideBySideCase {
  const char* name;
  std::vector<std::string> expenseMemos;
  std::vector<std::pair<std::string, std::string>> items;  // description, unit
  // The grid rows expected, one per paired line, with cells in column order.
  Table rows;
};

class SideBySide : public ::testing::TestWithParam<SideBySideCase> {};

TEST_P(SideBySide, RowsFollowTheLongerListAndEmptyTheMissingLine) {
  const SideBySideCase& c = GetParam();
  std::string lines;
  // Item lines come first in a bill's document order; the pairing must not depend on it.
  for (const auto& [desc, unit] : c.items) lines += itemLine(desc, unit);
  // Expense lines go after the item lines in the document, the reverse of how the grid pairs them
  // into cells.
  for (const std::string& memo : c.expenseMemos) lines += expenseLine(memo);
  const qb::Record bill = billOf(lines);

  Grid fg;
  fg.setCols(5);
  // Zero rows to begin with, so every row compared by tableOf comes from addSideBySideRows.
  fg.setRows(0);
  RowBuilder row(columns());
  // Each index is looked up once by column id, then captured by the callbacks below.
  const int ref = row.requireSlot("Ref"), memo = row.requireSlot("Expense Memo"), desc = row.requireSlot("Item Desc"),
            unit = row.requireSlot("Unit"), currency = row.requireSlot("Currency");
  row.beginRecord();
  // The reference is set once for the whole record before pairing. The expected rows show it
  // repeated on every row.
  row.set(ref, *bill.text("RefNumber"));
  // Each callback fills only its own cells. rowEnd fills the currency, which the expected rows
  // show on every row, including rows that lack one of the two lines.
  const int added = addSideBySideRows(
      fg, row, bill.expenseLines(), bill.itemLines(),
      SideBySideLines{.expenseCells = [&](RowBuilder& r, const qb::Record& line) { r.set(memo, *line.text("Memo")); },
                      .itemCells =
                          [&](RowBuilder& r, const qb::Record& line) {
                            r.set(desc, *line.text("Desc"));
                            // The unit is set only when the element is present, so an item without
                            // one leaves its cell empty rather than carrying over the previous
                            // row's unit.
                            if (line.has("UnitOfMeasure")) r.set(unit, *line.text("UnitOfMeasure"));
                          },
                      .rowEnd = [&](RowBuilder& r) { r.set(currency, "CAD"); }});

  // The return value is the number of rows added: e.g. three expense lines against one item give
  // 3.
  EXPECT_EQ(added, static_cast<int>(c.rows.size()));
  EXPECT_EQ(test::tableOf(fg), c.rows);
}

// NoLines expects no rows and a count of 0, even though the record's reference was already set.
INSTANTIATE_TEST_SUITE_P(
    Lines, SideBySide,
    ::testing::Values(SideBySideCase{"MoreExpenseLines",
                                     {"fuel", "tolls", "meals"},
                                     {{"bolts", "box"}},
                                     {{"77", "fuel", "bolts", "box", "CAD"},
                                      {"77", "tolls", "", "", "CAD"},
                                      {"77", "meals", "", "", "CAD"}}},
                      SideBySideCase{"MoreItemLines",
                                     {"fuel"},
                                     {{"bolts", "box"}, {"nuts", "bag"}, {"washers", ""}},
                                     {{"77", "fuel", "bolts", "box", "CAD"},
                                      {"77", "", "nuts", "bag", "CAD"},
                                      {"77", "", "washers", "", "CAD"}}},
                      SideBySideCase{"OnlyItemLines",
                                     {},
                                     {{"bolts", "box"}, {"nuts", ""}},
                                     {{"77", "", "bolts", "box", "CAD"}, {"77", "", "nuts", "", "CAD"}}},
                      SideBySideCase{"EqualCounts",
                                     {"fuel", "tolls"},
                                     {{"bolts", ""}, {"nuts", "bag"}},
                                     {{"77", "fuel", "bolts", "", "CAD"}, {"77", "tolls", "nuts", "bag", "CAD"}}},
                      SideBySideCase{"NoLines", {}, {}, {}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vxe
