#pragma once
// The field-map dialog's grid: a caption row (row 0) and one row per column
// of the result grid (rows 1 to n), each a FieldMapEntry, in the result
// grid's column order. Column 0 (Field Name) is fixed: the view offers only
// columns 1 to 4 to the user. Column 1 is shown as a check box, column 4 as a
// drop-down of the numbers in its ColComboList.
//
// Each data row remembers the result-grid column it stands for and that
// column's caption at load, so applying the map finds the column by identity
// and notices when the grid has changed underneath the dialog.
//
// Change notices for a view (observe):
//   Value, index r       row r changed (index -1: every row)
//   BackColor, index r   a back colour in row r changed (index -1: any row)
//   ItemsCleared         the rows were replaced (their count may differ)

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/Control.h"
#include "run/fieldmap/FieldMapEntry.h"

namespace vxe {

// Back colour of a cell the user must correct, as 0x00BBGGRR.
inline constexpr std::uint32_t kYellow = 0x00FFFF;

class FieldMapGrid : public Control {
 public:
  struct Row {
    FieldMapEntry entry;
    int sourceColumn = 0;       // the result-grid column, counted from 0
    std::string sourceCaption;  // its caption when the dialog was loaded
  };

  // Row 0's captions: "Field Name", "Include Field", "Field Label",
  // "Static/Default", "Field Order".
  static const std::string& caption(int col);

  int Rows() const { return static_cast<int>(rows_.size()) + 1; }
  int Cols() const { return mapcol::Count; }

  // Row 0 reads the captions. A row or column outside the grid raises the
  // grid's run-time errors (381, 30010); row 0 cannot be set.
  std::string TextMatrix(int row, int col) const;
  void setTextMatrix(int row, int col, std::string text);

  // The drop-down choices of a column, joined by "|".
  const std::string& ColComboList(int col) const;
  void setColComboList(int col, std::string list);

  // The back colour of a cell, when one was set.
  std::optional<std::uint32_t> cellBackColor(int row, int col) const;
  void setCellBackColor(int row, int col, std::uint32_t color);
  // Gives exactly these cells the colour and every other cell none.
  void setBackColors(const std::vector<std::pair<int, int>>& cells, std::uint32_t color);

  // The data rows, row 1 first.
  const std::vector<Row>& rows() const { return rows_; }
  const Row& row(int row) const;
  // Replaces every data row; back colours are dropped.
  void setRows(std::vector<Row> rows);
  // The entries of the data rows, row 1 first.
  std::vector<FieldMapEntry> entries() const;
  // Sets the entries of the data rows (one per row, in order), keeping each
  // row's bound column and back colours.
  void setEntries(const std::vector<FieldMapEntry>& entries);

 private:
  void checkCell(int row, int col) const;

  std::vector<Row> rows_;
  std::vector<std::string> comboLists_ = std::vector<std::string>(mapcol::Count);
  std::map<std::pair<int, int>, std::uint32_t> backColors_;  // by (row, col)
};

}  // namespace vxe
