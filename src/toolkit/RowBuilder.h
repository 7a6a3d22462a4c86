#pragma once
// One grid row of a transaction retrieval, built cell by cell under the
// columns of the export type's layout.
//
// A routine asks for each column's slot once, by the column's id in the
// layout's column list (see layout/ColumnLayout.h), and then writes cells
// into slots; the row always stands in the layout's column order, so a cell
// can never land under another caption. A column the layout left out (an
// optional column whose switch is off) has no slot: writing to it does
// nothing, and the column's condition lives in the layout alone.
//
// Header cells are written once per record and stay on every row of it;
// the cells written after the first beginLine are line cells, emptied by
// the next beginLine, so nothing of one line leaks into the next.
//
//   RowBuilder row(columnsFor("Invoice", mode, layout));
//   const int txnId = row.requireSlot("TxnId"), amount = row.requireSlot("TxnLine Amount");
//   row.beginRecord();  row.set(txnId, ...);          // header cells
//   for each line: row.beginLine(); row.set(amount, ...); row.addTo(fg);

#include <string>
#include <string_view>
#include <vector>

#include "layout/ColumnLayout.h"
#include "platform/grid/Grid.h"
#include "toolkit/PendingRows.h"

namespace vxe {

class RowBuilder {
 public:
  static constexpr int kNoColumn = -1;

  explicit RowBuilder(ColumnList columns);

  const ColumnList& columns() const { return columns_; }
  int size() const { return static_cast<int>(cells_.size()); }

  // The slot of the column with that id; kNoColumn when the layout has none.
  int slot(std::string_view id) const { return columns_.indexOf(id); }
  // The slot of a column every layout of the routine has: a missing one
  // means the routine and the layout disagree, and raises run-time error 5
  // naming the column.
  int requireSlot(std::string_view id) const;

  // Starts a record: every cell empty, the cells that follow are header cells.
  void beginRecord();
  // Starts a row of the record: the line cells of the previous row are
  // emptied; the header cells stay.
  void beginLine();

  void set(int slot, std::string text);
  void set(int slot, std::string_view text);
  void set(int slot, const char* text) { set(slot, std::string_view(text)); }
  const std::string& cell(int slot) const { return cells_.at(static_cast<std::size_t>(slot)); }

  // Appends the row to the grid, one cell per column.
  void addTo(Grid& fg) const { fg.AddItem(std::span<const std::string>(cells_)); }
  // Keeps the row for the grid (see PendingRows.h).
  void addTo(PendingRows& rows) const { rows.add(cells_); }

 private:
  void noteLineCell(int slot);

  ColumnList columns_;
  std::vector<std::string> cells_;
  std::vector<int> lineSlots_;  // written since the last beginLine
  bool inLine_ = false;
};

}  // namespace vxe
