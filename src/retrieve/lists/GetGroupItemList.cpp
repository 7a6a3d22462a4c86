#include "retrieve/lists/GetGroupItemList.h"

#include "qb/QBGlobals.h"
#include "retrieve/lists/ComponentRows.h"
#include "retrieve/lists/ListRetrieval.h"
#include "toolkit/OptionalCells.h"
#include "toolkit/RecordCells.h"

namespace vxe {

namespace {

constexpr int kGroupItems = 6;

constexpr CellSpec kGroupCells[] = {
    {"ListID", "ListID"},
    {"Group Name", "Name"},
    {"Is Active", "IsActive", CellKind::ActiveFlag},
    {"Description", "ItemDesc"},
};
constexpr CellSpec kGroupLineCells[] = {
    {"Group Line Item Name", "ItemRef.FullName"},
    {"Group Line Item Qty", "Quantity", CellKind::Quantity},
};

EntryRows groupRows(RowBuilder& row, RetrievalContext& context) {
  const RecordCells cells(row, kGroupCells), lineCells(row, kGroupLineCells);
  const CustomFieldCells customFields(row, context.layout, "Item");

  return [&row, &context, cells, lineCells, customFields](const qb::Record& group) {
    row.beginRecord();
    cells.set(row, group, context);
    customFields.set(row, group);
    addComponentRows(row, group, "ItemGroupLine", lineCells, context);
  };
}

}  // namespace

void GetGroupItemList(RetrievalContext& context) {
  const ListRoutine routine{.name = "GetGroupItemList",
                            .exportType = "Group Item List",
                            .progressSuffix = " group items..",
                            .collection = &qb::QBGlobals::ItemQuery,
                            .customFields = true,
                            .itemType = kGroupItems,
                            .namePath = "FullName"};
  retrieveList(context, routine, [&context](RowBuilder& row) { return groupRows(row, context); });
}

}  // namespace vxe
