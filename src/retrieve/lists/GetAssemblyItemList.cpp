#include "retrieve/lists/GetAssemblyItemList.h"

#include "qb/QBGlobals.h"
#include "retrieve/lists/ComponentRows.h"
#include "retrieve/lists/ListRetrieval.h"
#include "toolkit/OptionalCells.h"
#include "toolkit/RecordCells.h"

namespace vxe {

namespace {

constexpr int kAssemblyItems = 11;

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
constexpr CellSpec kComponentCells[] = {
    {"Component Item Name", "ItemInventoryRef.FullName"},
    {"Component Item Qty", "Quantity", CellKind::Quantity},
};

EntryRows assemblyRows(RowBuilder& row, RetrievalContext& context) {
  const RecordCells cells(row, kAssemblyCells), componentCells(row, kComponentCells);
  const CustomFieldCells customFields(row, context.layout, "Item");

  return [&row, &context, cells, componentCells, customFields](const qb::Record& assembly) {
    row.beginRecord();
    cells.set(row, assembly, context);
    customFields.set(row, assembly);
    addComponentRows(row, assembly, "ItemInventoryAssemblyLine", componentCells, context);
  };
}

}  // namespace

void GetAssemblyItemList(RetrievalContext& context) {
  const ListRoutine routine{.name = "GetAssemblyItemList",
                            .exportType = "Assembly Item List",
                            .progressSuffix = " assembly items..",
                            .collection = &qb::QBGlobals::ItemQuery,
                            .customFields = true,
                            .itemType = kAssemblyItems,
                            .namePath = "FullName"};
  retrieveList(context, routine, [&context](RowBuilder& row) { return assemblyRows(row, context); });
}

}  // namespace vxe
