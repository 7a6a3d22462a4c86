#pragma once
// Grid rows made away from the grid -- by a thread building the rows of
// some records while others build the rows of the records around them --
// and kept until they are appended to the grid in their turn (see
// forEachRecordSideBySide in RecordLoop.h).
//
// The rows are kept as the grid keeps them, block after block in memory
// of their own that the grid then takes over: handing a million rows to
// the grid copies no cell, and the thread handing them over only counts
// them in.
//
// Where one thread builds batch after batch, the batches can share memory
// instead, an arena of that thread's (writeInto): its large slabs lie on
// huge pages where the system offers them, and first writing hundreds of
// megabytes of rows one small page at a time cost the walk more than
// building them.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/grid/Grid.h"
#include "platform/grid/RowArena.h"

namespace vxe {

class PendingRows {
 public:
  void add(std::span<const std::string> cells);
  void add(std::span<const std::string_view> cells);
  std::size_t size() const { return starts_.size() + placed_.size(); }

  // Rows added from here on have their blocks in `arena`, not in memory of
  // the batch's own; nullptr goes back to memory of its own. Said only of
  // an empty batch. Whoever holds the arena hands it to the grid
  // (Grid::adoptRowMemory) once the rows written in it are in the grid.
  void writeInto(RowArena* arena) { arena_ = arena; }

  // Appends the rows to the grid in the order they were added and forgets
  // them.
  void moveTo(Grid& fg);

 private:
  template <class Cells>
  void addCells(Cells cells);
  // Makes room for `bytes` more, moving the blocks when it must (rows are
  // kept by where their block starts, so they move with them).
  void reserve(std::size_t bytes);

  RowArena::Slab blocks_;
  std::size_t used_ = 0, capacity_ = 0;
  // The room the last batch took: the next starts with that much.
  std::size_t lastCapacity_ = 0;
  std::vector<std::size_t> starts_;  // where each row's block starts, or Grid::kNoBlock
  // Written into an arena: each row's block, or nullptr.
  RowArena* arena_ = nullptr;
  std::vector<char*> placed_;
};

}  // namespace vxe
