/*
 * Looks up column slots and writes cells into one row. Writes to kNoColumn are dropped. Each write
 * made after beginLine is noted, so the next beginLine empties just those cells.
 */
#include "toolkit/RowBuilder.h"

#include "platform/RuntimeError.h"

namespace vxe {

RowBuilder::RowBuilder(ColumnList columns) : columns_(std::move(columns)), cells_(columns_.size()) {}

int RowBuilder::requireSlot(std::string_view id) const {
  const int found = slot(id);
  if (found == kNoColumn)
    throw RuntimeError(err::InvalidProcedureCall,
                       "The grid layout has no column \"" + std::string(id) + "\" for this retrieval");
  return found;
}

void RowBuilder::beginRecord() {
  for (std::string& cell : cells_) cell.clear();
  lineSlots_.clear();
  inLine_ = false;
}

void RowBuilder::beginLine() {
  // Only slots noted since the last beginLine are cleared; cells written before the first
  // beginLine were never noted, because inLine_ was false.
  for (int slot : lineSlots_) cells_[static_cast<std::size_t>(slot)].clear();
  lineSlots_.clear();
  inLine_ = true;
}

void RowBuilder::noteLineCell(int slot) {
  if (inLine_) lineSlots_.push_back(slot);
}

void RowBuilder::set(int slot, std::string text) {
  if (slot == kNoColumn) return;
  // at() raises out_of_range for a slot past the row's end instead of writing beyond it.
  cells_.at(static_cast<std::size_t>(slot)) = std::move(text);
  noteLineCell(slot);
}

void RowBuilder::set(int slot, std::string_view text) {
  if (slot == kNoColumn) return;
  cells_.at(static_cast<std::size_t>(slot)).assign(text);
  noteLineCell(slot);
}

}  // namespace vxe
