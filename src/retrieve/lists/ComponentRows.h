#pragma once
// The rows of an item made of other items (a group, an assembly): one per
// component line, each repeating the item's own cells.

#include <string_view>

#include "qb/Record.h"
#include "toolkit/RecordCells.h"
#include "toolkit/RetrievalContext.h"
#include "toolkit/RowBuilder.h"

namespace vxe {

// Appends one row per `lineElement` child of the item, in the item's order,
// with the line's cells beside the item's cells the row already holds. An
// item without lines adds no row.
void addComponentRows(RowBuilder& row, const qb::Record& item, std::string_view lineElement,
                      const RecordCells& lineCells, RetrievalContext& context);

}  // namespace vxe
