/*
 * Fills the "Group Item List" by describing group items to the shared component-item walk: the
 * group's own cells, the ItemGroupLine element whose entries become rows, and the cells read from
 * each of those lines.
 */
#include "retrieve/lists/GetGroupItemList.h"

#include "retrieve/lists/ComponentRows.h"

namespace vxe {

namespace {

// The group's cells; Is Active goes through the active-flag cell form, not raw text.
constexpr CellSpec kGroupCells[] = {
    {"ListID", "ListID"},
    {"Group Name", "Name"},
    {"Is Active", "IsActive", CellKind::ActiveFlag},
    {"Description", "ItemDesc"},
};
// Read from each ItemGroupLine entry; the quantity uses the quantity cell form.
constexpr CellSpec kGroupLineCells[] = {
    {"Group Line Item Name", "ItemRef.FullName"},
    {"Group Line Item Qty", "Quantity", CellKind::Quantity},
};

}  // namespace

void GetGroupItemList(RetrievalContext& context) {
  // The name given here is the one the error box reports, so it must match the public routine.
  retrieveComponentItems(context, ComponentItemRoutine{.name = "GetGroupItemList",
                                                       .exportType = "Group Item List",
                                                       .progressSuffix = " group items..",
                                                       .itemType = 6,
                                                       .itemCells = kGroupCells,
                                                       .lineElement = "ItemGroupLine",
                                                       .lineCells = kGroupLineCells});
}

}  // namespace vxe
