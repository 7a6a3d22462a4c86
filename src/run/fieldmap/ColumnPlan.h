#pragma once
// What the field map does to the result grid, worked out before the grid is
// touched: which columns stay, where they go, under which caption and key,
// and which get one fixed text in every data row.
//
// The rows are taken in the order of their Field Order (equal orders keep
// their row order), and each is applied to the columns left by the rows
// before it: an excluded column leaves at once; an included one moves to
// position order - 1, or to the last position when the order is past the
// columns still there. The final order of the columns is the result of these
// moves taken one after the other, so gaps, repeats and excluded columns
// settle exactly as a user stepping through them would see. Every row is
// bound to its column by identity (its position when the dialog was loaded),
// so two columns with the same caption are never confused.

#include <optional>
#include <string>
#include <vector>

namespace vxe {

class Grid;

// One dialog row, validated.
struct MappedRow {
  int sourceColumn = 0;  // the grid column the row stands for
  bool include = true;
  int order = 1;  // from 1
  std::string label;
  std::string staticValue;  // untrimmed; blank means none
};

struct PlannedColumn {
  int source = 0;  // the grid column it comes from
  std::string caption;
  std::string key;                  // label followed by the row's place in the sorted rows, from 1
  std::optional<std::string> fill;  // the text of every data cell
  bool operator==(const PlannedColumn&) const = default;
};

// The columns of the mapped grid, left to right. columnCount is the number
// of grid columns; every sourceColumn is below it and appears once.
std::vector<PlannedColumn> planColumns(std::vector<MappedRow> rows, int columnCount);

// Gives the grid the planned columns, in one pass over its rows: cells, fixed
// texts, captions (row 0) and keys.
void applyColumnPlan(Grid& grid, const std::vector<PlannedColumn>& plan);

}  // namespace vxe
