/*
 * Implements cell access for the dialog grid. Row 0 is built from fixed captions, and data row r
 * is stored at rows_[r - 1], with its columns found through entryField. Every accessor checks
 * bounds first. Setters send a notice only when a value actually changes, so a view redraws only
 * what moved.
 */
#include "run/fieldmap/FieldMapGrid.h"

#include <array>

#include "platform/RuntimeError.h"

namespace vxe {

const std::string& FieldMapGrid::caption(int col) {
  // Built once, on the first call, in mapcol order, so caption(mapcol::FieldOrder) is "Field
  // Order".
  static const std::array<std::string, mapcol::Count> captions = {"Field Name", "Include Field", "Field Label",
                                                                  "Static/Default", "Field Order"};
  if (col < 0 || col >= mapcol::Count) raise(err::InvalidColumnValue);
  return captions[static_cast<std::size_t>(col)];
}

void FieldMapGrid::checkCell(int row, int col) const {
  if (row < 0 || row >= Rows()) raise(err::InvalidRowValue);
  if (col < 0 || col >= Cols()) raise(err::InvalidColumnValue);
}

std::string FieldMapGrid::TextMatrix(int row, int col) const {
  checkCell(row, col);
  // Row 0 is not stored, so data row 1 is rows_[0].
  if (row == 0) return caption(col);
  return entryField(rows_[static_cast<std::size_t>(row - 1)].entry, col);
}

void FieldMapGrid::setTextMatrix(int row, int col, std::string text) {
  checkCell(row, col);
  // checkCell accepts row 0, so the caption row has to be refused here on its own.
  if (row == 0) raise(err::InvalidRowValue);
  std::string& field = entryField(rows_[static_cast<std::size_t>(row - 1)].entry, col);
  // An unchanged text sends no Value notice.
  if (field == text) return;
  field = std::move(text);
  notify(Aspect::Value, row);
}

const std::string& FieldMapGrid::ColComboList(int col) const {
  // Row 0 always exists, so only the column is checked.
  checkCell(0, col);
  return comboLists_[static_cast<std::size_t>(col)];
}

void FieldMapGrid::setColComboList(int col, std::string list) {
  checkCell(0, col);
  comboLists_[static_cast<std::size_t>(col)] = std::move(list);
}

std::optional<std::uint32_t> FieldMapGrid::cellBackColor(int row, int col) const {
  checkCell(row, col);
  const auto it = backColors_.find({row, col});
  if (it == backColors_.end()) return std::nullopt;
  return it->second;
}

void FieldMapGrid::setCellBackColor(int row, int col, std::uint32_t color) {
  checkCell(row, col);
  // insert leaves an existing colour in place. A new cell or a changed colour sends a notice;
  // setting the same colour again does not.
  const auto [it, added] = backColors_.insert({{row, col}, color});
  if (!added) {
    if (it->second == color) return;
    it->second = color;
  }
  notify(Aspect::BackColor, row);
}

void FieldMapGrid::setBackColors(const std::vector<std::pair<int, int>>& cells, std::uint32_t color) {
  // Builds the complete new colour map before comparing it with the current one, so setting the
  // same cells again sends no notice. A cell listed twice becomes a single key.
  std::map<std::pair<int, int>, std::uint32_t> colors;
  for (const auto& [row, col] : cells) {
    checkCell(row, col);
    colors[{row, col}] = color;
  }
  if (colors == backColors_) return;
  backColors_.swap(colors);
  notify(Aspect::BackColor, -1);
}

const FieldMapGrid::Row& FieldMapGrid::row(int row) const {
  checkCell(row, 0);
  // The caption row has no Row to return.
  if (row == 0) raise(err::InvalidRowValue);
  return rows_[static_cast<std::size_t>(row - 1)];
}

void FieldMapGrid::setRows(std::vector<Row> rows) {
  rows_ = std::move(rows);
  // Colours are keyed by row number, and after the rows are replaced a row number may no longer
  // refer to the same field.
  backColors_.clear();
  notify(Aspect::ItemsCleared);
}

std::vector<FieldMapEntry> FieldMapGrid::entries() const {
  std::vector<FieldMapEntry> out;
  out.reserve(rows_.size());
  for (const Row& row : rows_) out.push_back(row.entry);
  return out;
}

void FieldMapGrid::setEntries(const std::vector<FieldMapEntry>& entries) {
  // Each entry belongs to the row at its index, so a count that differs is refused instead of
  // being cut short or filled in.
  if (entries.size() != rows_.size()) raise(err::InvalidRowValue);
  bool changed = false;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i].entry == entries[i]) continue;
    rows_[i].entry = entries[i];
    changed = true;
  }
  if (changed) notify(Aspect::Value, -1);
}

}  // namespace vxe
