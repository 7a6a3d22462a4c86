#pragma once
// The line rows of a transaction that holds expense lines and item lines
// (bills, item receipts, vendor credits, checks, credit-card charges and
// credits): the two lists run side by side, expense line j and item line j
// sharing row j, so a record gives as many rows as its longer list, and none
// when it has no line at all. Where one list has run out, its cells on the
// row stay empty -- the item line's optional cells included, which belong to
// the item line.
//
// The header cells are written before the call and stand on every row; the
// caller hands in what fills each kind of line and what ends every row:
//
//   row.beginRecord();  billCells.set(row, bill, context);
//   addSideBySideRows(fg, row, bill.expenseLines(), bill.itemLines(), SideBySideLines{
//       .expenseCells = [&](RowBuilder& r, const qb::Record& line) { expense.set(r, line, context); },
//       .itemCells = [&](RowBuilder& r, const qb::Record& line) { item.set(r, line, context); },
//       .rowEnd = [&](RowBuilder& r) { currency.set(r, bill, context.locale); }});
//
// Counts are plain ints: a transaction of any length exports.

#include <functional>

#include "platform/grid/Grid.h"
#include "qb/Record.h"
#include "toolkit/RowBuilder.h"

namespace vxe {

struct SideBySideLines {
  // The cells of one expense line.
  std::function<void(RowBuilder&, const qb::Record& line)> expenseCells;
  // The cells of one item line, its optional cells with them.
  std::function<void(RowBuilder&, const qb::Record& line)> itemCells;
  // The cells every row ends with, whichever lines it holds (the currency);
  // may be empty.
  std::function<void(RowBuilder&)> rowEnd;
};

// Appends the record's line rows to the grid; returns how many it added.
int addSideBySideRows(Grid& fg, RowBuilder& row, const qb::LineList& expenseLines, const qb::LineList& itemLines,
                      const SideBySideLines& cells);

}  // namespace vxe
