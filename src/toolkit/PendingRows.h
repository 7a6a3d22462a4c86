#pragma once
// Grid rows made away from the grid -- by a thread building the rows of
// some records while others build the rows of the records around them --
// and kept until they are appended to the grid in their turn (see
// forEachRecordSideBySide in RecordLoop.h).
//
// The cells of every row are kept back to back in one run of text, so
// thousands of rows cost a few allocations, and the room stays from one
// batch of rows to the next.

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "platform/grid/Grid.h"

namespace vxe {

class PendingRows {
 public:
  void add(std::span<const std::string> cells);
  std::size_t size() const { return rowEnds_.size(); }

  // Appends the rows to the grid in the order they were added and forgets
  // them.
  void moveTo(Grid& fg);

 private:
  std::string text_;                   // every cell's text, back to back
  std::vector<std::size_t> cellEnds_;  // where each cell's text ends in text_
  std::vector<std::size_t> rowEnds_;   // where each row's cells end in cellEnds_
};

}  // namespace vxe
