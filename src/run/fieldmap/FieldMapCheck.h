#pragma once
// The check the field map passes before it changes the grid or saves the
// map. Map files and typing can put any text into Include Field and Field
// Order, and the grid may have been laid out again while the dialog was
// open; applying such a row half-way would leave the grid mangled. So every
// row is read first, the cells that do not read are named, and the map is
// applied only when all of them do.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "run/fieldmap/ColumnPlan.h"
#include "run/fieldmap/FieldMapGrid.h"

namespace vxe {

// "True" or "False" in any letter case, or a number (0 is False), with
// blanks around; a blank text is False. Anything else: nullopt.
std::optional<bool> readIncludeFlag(std::string_view text);

// A whole number from 1 written in digits, with blanks around; a number
// past the int range reads as the largest int. Anything else: nullopt.
std::optional<int> readFieldOrder(std::string_view text);

struct FieldMapCheck {
  std::vector<MappedRow> rows;                // every data row, read; empty when a cell failed
  std::vector<std::pair<int, int>> badCells;  // (row, col) of the dialog grid
  std::string message;                        // what is wrong; empty when nothing is
  std::string details;                        // the message's lines after its first

  bool passed() const { return badCells.empty(); }
};

// Reads every data row of the dialog grid against the captions the result
// grid has now: each row's column must still be there under the caption it
// had at load, and the grid must have as many columns as the dialog rows.
// A cell holding a NUL or U+FFFD (a damaged map file's bytes) is a bad
// cell too, named for that alone.
FieldMapCheck checkFieldMap(const FieldMapGrid& fg, std::span<const std::string> gridCaptions);

}  // namespace vxe
