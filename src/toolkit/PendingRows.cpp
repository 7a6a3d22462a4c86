#include "toolkit/PendingRows.h"

#include <string_view>

namespace vxe {

void PendingRows::add(std::span<const std::string> cells) {
  for (const std::string& cell : cells) {
    text_ += cell;
    cellEnds_.push_back(text_.size());
  }
  rowEnds_.push_back(cellEnds_.size());
}

void PendingRows::moveTo(Grid& fg) {
  std::vector<std::string_view> cells;
  std::size_t cell = 0, textBegin = 0;
  for (const std::size_t rowEnd : rowEnds_) {
    cells.clear();
    for (; cell < rowEnd; ++cell) {
      cells.emplace_back(text_.data() + textBegin, cellEnds_[cell] - textBegin);
      textBegin = cellEnds_[cell];
    }
    fg.AddItem(std::span<const std::string_view>(cells));
  }
  text_.clear();
  cellEnds_.clear();
  rowEnds_.clear();
}

}  // namespace vxe
