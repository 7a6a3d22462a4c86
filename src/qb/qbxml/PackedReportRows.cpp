/*
 * Appends rows to one byte string and keeps each row's start, so read reaches any row directly by
 * its index. addRow or addText begins a row with a cell count of zero whose place countAt_ keeps,
 * and each addCell raises that count, so cells go to the row begun last.
 */
#include "qb/qbxml/PackedReportRows.h"

#include <cstring>

namespace vxe::qb {

PackedReportRows::Kind PackedReportRows::kindOf(std::string_view rowElement) {
  if (rowElement == "TextRow") return Kind::Text;
  if (rowElement == "DataRow") return Kind::Data;
  if (rowElement == "SubtotalRow") return Kind::Subtotal;
  return Kind::Total;
}

// Words are copied in the machine's own byte order, the order wordAt reads them back in.
void PackedReportRows::putWord(std::uint32_t word) {
  char bytes[sizeof word];
  std::memcpy(bytes, &word, sizeof word);
  bytes_.append(bytes, sizeof word);
}

std::uint32_t PackedReportRows::wordAt(std::size_t& at) const {
  std::uint32_t word;
  std::memcpy(&word, bytes_.data() + at, sizeof word);
  at += sizeof word;
  return word;
}

void PackedReportRows::addText(std::string_view text) {
  addRow(Kind::Text);
  addCell(0, text);
}

void PackedReportRows::addRow(Kind kind) {
  starts_.push_back(bytes_.size());
  bytes_ += static_cast<char>(kind);
  countAt_ = bytes_.size();
  putWord(0);
}

void PackedReportRows::addCell(int column, std::string_view value) {
  std::uint32_t count;
  // Copied in and out because the count sits at an arbitrary, unaligned byte offset.
  std::memcpy(&count, bytes_.data() + countAt_, sizeof count);
  ++count;
  std::memcpy(bytes_.data() + countAt_, &count, sizeof count);
  // A cell of column 7 and value "ab" adds 4 + 4 + 2 bytes; a row holding just that cell takes 1 +
  // 4 + 10 = 15 bytes.
  putWord(static_cast<std::uint32_t>(column));
  putWord(static_cast<std::uint32_t>(value.size()));
  bytes_.append(value);
}

void PackedReportRows::read(std::size_t index, Row& row) const {
  std::size_t at = starts_[index];
  row.kind = static_cast<Kind>(bytes_[at++]);
  const std::uint32_t count = wordAt(at);
  row.text = {};
  row.cells.clear();
  for (std::uint32_t i = 0; i < count; ++i) {
    const auto column = static_cast<int>(wordAt(at));
    const std::uint32_t size = wordAt(at);
    // The value views bytes_, so a row read stays valid only until the next add, which may move
    // the bytes.
    const std::string_view value(bytes_.data() + at, size);
    at += size;
    if (row.kind == Kind::Text)
      row.text = value;
    else
      row.cells.push_back(Cell{column, value});
  }
}

}  // namespace vxe::qb
