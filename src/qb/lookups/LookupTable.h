#pragma once
// A table of texts that turns a name into a value: column 0 holds the name
// that is looked up, the further columns its values (an account's number, a
// customer's e-mail address, ...).
//
// Rows are filled from the first without gaps, and a row with an empty name
// ends the table: names in rows after it are still stored but never found.
// Of several rows holding the same name the first one answers. Names compare
// exactly (letter case and spaces count). A name the table does not hold, a
// value cell that was never written, and every lookup on an empty table
// answer the empty text.
//
// Lookups go through a hash from name to row, so their cost does not grow
// with the table; the table has no fixed size.

#include <cstddef>
#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vxe {

class LookupTable {
 public:
  // columns: the name column and the value columns (at least 1).
  explicit LookupTable(int columns);
  // The index points into the table's own cells, so a copy would dangle; a
  // move takes the cells along where they are.
  LookupTable(const LookupTable&) = delete;
  LookupTable& operator=(const LookupTable&) = delete;
  LookupTable(LookupTable&&) = default;
  LookupTable& operator=(LookupTable&&) = default;

  int Columns() const { return columns_; }
  std::size_t Rows() const { return rows_; }

  // Every row gone; every lookup answers "".
  void Clear();
  // Room for that many names in the index, when the count is known before
  // filling (spares the index its regrowth on large lists).
  void Reserve(std::size_t rows) { index_.reserve(rows); }

  // Appends a row holding `name` and empty value cells; returns its index.
  std::size_t AddRow(std::string name);
  // Appends a row from its cells, the name first; missing cells stay empty.
  // More cells than columns raise error 9 and append nothing.
  std::size_t AddRow(std::initializer_list<std::string_view> cells);
  // Writes a value cell (column 1 up) of a row already added. A row or
  // column outside the table raises error 9 (subscript out of range); the
  // name column is written only by AddRow.
  void SetValue(std::size_t row, int column, std::string value);

  // The value in `column` of the first row holding `name`; "" when none
  // does. A column outside the table raises error 9.
  const std::string& Lookup(std::string_view name, int column) const;
  // The cell as stored; "" in a row not (yet) filled. A column outside the
  // table raises error 9.
  const std::string& Cell(std::size_t row, int column) const;

 private:
  void checkColumn(int column) const;
  std::string& cell(std::size_t row, int column) { return cells_[row * columns_ + column]; }

  int columns_;
  std::size_t rows_ = 0;
  bool ended_ = false;  // a row with an empty name was added
  // Row-major cells; a deque so that growing never moves the names the
  // index points into.
  std::deque<std::string> cells_;
  std::unordered_map<std::string_view, std::size_t> index_;
};

}  // namespace vxe
