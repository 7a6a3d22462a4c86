#pragma once
// The lists of items made of other items (groups, assemblies): one row per
// component line, each repeating the item's own cells and custom fields.

#include <span>
#include <string>
#include <string_view>

#include "toolkit/RecordCells.h"
#include "toolkit/RetrievalContext.h"

namespace vxe {

struct ComponentItemRoutine {
  std::string name;                     // the routine's name, for its error box
  std::string exportType;               // the layout the rows follow
  std::string progressSuffix;           // "Loading i of n" + this
  int itemType = 0;                     // the item kind the queries are held to
  std::span<const CellSpec> itemCells;  // the item's own cells
  std::string_view lineElement;         // the item's component lines
  std::span<const CellSpec> lineCells;  // a component line's cells
};

// Runs the list routine over the items of the routine's kind the search
// panel selects (the list has no include-inactive form). An item without
// component lines adds no row.
void retrieveComponentItems(RetrievalContext& context, const ComponentItemRoutine& routine);

}  // namespace vxe
