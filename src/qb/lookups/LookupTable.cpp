/*
 * Keeps every row's cells back to back in one deque, row r's column c at r * columns_ + c, beside
 * an index whose keys view the stored name cells. AddRow alone writes names and the index,
 * SetValue writes the value cells, and Lookup and Cell read.
 */
#include "qb/lookups/LookupTable.h"

#include "platform/RuntimeError.h"

namespace vxe {

namespace {
const std::string kEmpty;
}

// A count below 1 becomes 1, so every row has its name cell: LookupTable(0) gets one column.
LookupTable::LookupTable(int columns) : columns_(columns < 1 ? 1 : columns) {}

void LookupTable::Clear() {
  // The index goes first, since its keys view the name cells cleared next.
  index_.clear();
  cells_.clear();
  rows_ = 0;
  ended_ = false;
}

void LookupTable::checkColumn(int column) const {
  if (column < 0 || column >= columns_) raise(err::SubscriptOutOfRange);
}

std::size_t LookupTable::AddRow(std::string name) {
  const std::size_t row = rows_;
  cells_.resize(cells_.size() + static_cast<std::size_t>(columns_));
  ++rows_;
  std::string& stored = cell(row, 0);
  stored = std::move(name);
  // After a row with an empty name nothing more is indexed: rows "A", "", "B" leave Lookup("B")
  // answering "".
  if (stored.empty())
    ended_ = true;
  else if (!ended_)
    index_.try_emplace(stored, row);  // keeps the first row of a name
  return row;
}

std::size_t LookupTable::AddRow(std::initializer_list<std::string_view> cells) {
  if (cells.size() > static_cast<std::size_t>(columns_)) raise(err::SubscriptOutOfRange);
  const auto* it = cells.begin();
  const std::size_t row = AddRow(it == cells.end() ? std::string() : std::string(*it++));
  for (int column = 1; it != cells.end(); ++it, ++column) cell(row, column) = std::string(*it);
  return row;
}

void LookupTable::SetValue(std::size_t row, int column, std::string value) {
  // Column 0 is refused because the index's keys view the name cells, and rewriting one would
  // change a key in place.
  if (row >= rows_ || column < 1 || column >= columns_) raise(err::SubscriptOutOfRange);
  cell(row, column) = std::move(value);
}

const std::string& LookupTable::Lookup(std::string_view name, int column) const {
  checkColumn(column);
  const auto found = index_.find(name);
  if (found == index_.end()) return kEmpty;
  return cells_[found->second * columns_ + column];
}

const std::string& LookupTable::Cell(std::size_t row, int column) const {
  checkColumn(column);
  if (row >= rows_) return kEmpty;
  return cells_[row * columns_ + column];
}

}  // namespace vxe
