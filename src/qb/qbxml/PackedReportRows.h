#pragma once
// The rows of a report answer handed over as they are, rather than written
// out as qbXML text for the client to cut apart and parse again (see
// QbTransport): for a report of a million rows the text took longer to
// write and read than the report took to narrow. The rows are packed back
// to back in one run of bytes, each a text row's text or a row's cells,
// a cell being the answer's column id and the value (as an attribute of
// the text would read once parsed).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vxe::qb {

class PackedReportRows {
 public:
  // How the answer names a row: TextRow, DataRow, SubtotalRow; any other
  // row reads as a TotalRow.
  enum class Kind : std::uint8_t { Text, Data, Subtotal, Total };
  static Kind kindOf(std::string_view rowElement);

  struct Cell {
    int column = 0;
    std::string_view value;
  };
  // A row as read back; its texts view the packed bytes.
  struct Row {
    Kind kind = Kind::Total;
    std::string_view text;  // a text row's
    std::vector<Cell> cells;
  };

  void addText(std::string_view text);
  // A row of cells: the row, then each of its cells.
  void addRow(Kind kind);
  void addCell(int column, std::string_view value);

  // Room for rows of about that many bytes, taken once (what is not
  // written is never touched).
  void reserve(std::size_t bytes) { bytes_.reserve(bytes); }

  std::size_t count() const noexcept { return starts_.size(); }
  // Row `index` (from 0, below count) into `row`, whose room is used again.
  void read(std::size_t index, Row& row) const;

 private:
  void putWord(std::uint32_t word);
  std::uint32_t wordAt(std::size_t& at) const;

  // Each row: its kind (a byte), its count of cells (a word; a text row's
  // text counts as its one cell), then each cell: its column (a text row's
  // 0) and the length of its value (words), then the value's bytes.
  std::string bytes_;
  std::vector<std::size_t> starts_;
  std::size_t countAt_ = 0;  // where the count of the row being added is
};

}  // namespace vxe::qb
