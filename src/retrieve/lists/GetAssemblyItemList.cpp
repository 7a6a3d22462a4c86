/*
 * Describes the assembly list as a component-item routine and hands it to retrieveComponentItems.
 * That routine writes one row per component line, with the assembly's cells repeated on each.
 */
#include "retrieve/lists/GetAssemblyItemList.h"

#include "retrieve/lists/ComponentRows.h"

namespace vxe {

namespace {

// Cost, price and quantities keep the precision the company gives them.
constexpr CellSpec kAssemblyCells[] = {
    {"ListID", "ListID"},
    {"Assembly Item Name", "Name"},
    {"Is Active", "IsActive", CellKind::ActiveFlag},
    {"Income Account", "IncomeAccountRef.FullName"},
    {"COGS Account", "COGSAccountRef.FullName"},
    {"Asset Account", "AssetAccountRef.FullName"},
    {"Purchase Cost", "PurchaseCost", CellKind::Price},
    {"Purchase Description", "PurchaseDesc"},
    {"Sales Price", "SalesPrice", CellKind::Price},
    {"Sales Description", "SalesDesc"},
    {"Build Point", "BuildPoint", CellKind::ListAmount},
    {"Sales Tax Code", "SalesTaxCodeRef.FullName"},
};
// Read from each ItemInventoryAssemblyLine and written after the assembly's own cells on that
// line's row.
constexpr CellSpec kComponentCells[] = {
    {"Component Item Name", "ItemInventoryRef.FullName"},
    {"Component Item Qty", "Quantity", CellKind::Quantity},
};

}  // namespace

void GetAssemblyItemList(RetrievalContext& context) {
  // The progress text is "Loading i of n" followed by the suffix. For example, the 3rd of 40
  // assemblies shows "Loading 3 of 40 assembly items..". The item type and the line element are
  // passed through unchanged to the item query and the line lookup.
  retrieveComponentItems(context, ComponentItemRoutine{.name = "GetAssemblyItemList",
                                                       .exportType = "Assembly Item List",
                                                       .progressSuffix = " assembly items..",
                                                       .itemType = 11,
                                                       .itemCells = kAssemblyCells,
                                                       .lineElement = "ItemInventoryAssemblyLine",
                                                       .lineCells = kComponentCells});
}

}  // namespace vxe
