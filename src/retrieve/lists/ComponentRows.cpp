/*
 * Turns a ComponentItemRoutine into a list routine over the item query, held to one item type, and
 * supplies its row factory. retrieveList builds the RowBuilder; the factory binds the item cells,
 * line cells and item custom fields to it once. The factory then returns a per-item callback that
 * writes one row per component line.
 */
#include "retrieve/lists/ComponentRows.h"

#include "qb/QBGlobals.h"
#include "retrieve/lists/ListRetrieval.h"
#include "toolkit/OptionalCells.h"

namespace vxe {

void retrieveComponentItems(RetrievalContext& context, const ComponentItemRoutine& routine) {
  const ListRoutine list{.name = routine.name,
                         .exportType = routine.exportType,
                         .progressSuffix = routine.progressSuffix,
                         .collection = &qb::QBGlobals::ItemQuery,
                         .customFields = true,
                         .itemType = routine.itemType,
                         .namePath = "FullName"};
  retrieveList(context, list, [&context, &routine](RowBuilder& row) -> EntryRows {
    const RecordCells itemCells(row, routine.itemCells), lineCells(row, routine.lineCells);
    const CustomFieldCells customFields(row, context.layout, "Item");
    // The cell maps are copied into the callback because they are locals of this factory, gone
    // once it returns. The row and the context are taken by reference and must outlive the
    // callback.
    return [&row, &context, itemCells, lineCells, customFields,
            lineElement = routine.lineElement](const qb::Record& item) {
      row.beginRecord();
      itemCells.set(row, item, context);
      customFields.set(row, item);
      const qb::LineList lines = item.lines({lineElement});
      for (int j = 1; j <= lines.Count(); ++j) {
        row.beginLine();
        lineCells.set(row, lines.Item(j), context);
        row.addTo(context.window.fg);
      }
    };
  });
}

}  // namespace vxe
