/*
 * Writes the price level rows. The shared list walk picks the levels, and the writer made here
 * puts each level's identity, active flag and name on its rows, then either the level's fixed
 * percentage on a single row or the item and custom price of each per-item entry on a row of its
 * own.
 */
#include "retrieve/lists/GetPriceLevelList.h"

#include "qb/QBGlobals.h"
#include "retrieve/lists/ListRetrieval.h"
#include "toolkit/CellText.h"
#include "toolkit/RecordCells.h"

namespace vxe {

namespace {

constexpr CellSpec kLevelCells[] = {
    {"ListID", "ListID"},
    {"Is Active", "IsActive", CellKind::ActiveFlag},
    {"Name", "Name"},
};
// The custom price as the company writes it; an entry priced by a
// percentage has none.
constexpr CellSpec kPerItemCells[] = {
    {"Item", "ItemRef.FullName"},
    {"Custom Price", "CustomPrice"},
};

EntryRows priceLevelRows(RowBuilder& row, RetrievalContext& context) {
  // Both cell sets are bound to the layout once, before any level is read.
  const RecordCells cells(row, kLevelCells), perItemCells(row, kPerItemCells);
  const int type = row.requireSlot("Type"), percentage = row.requireSlot("Fixed Percentage");

  return [&row, &context, cells, perItemCells, type, percentage](const qb::Record& level) {
    row.beginRecord();
    cells.set(row, level, context);
    // Only this exact text marks a fixed-percentage level; any other kind
    // is priced item by item.
    if (level.text("PriceLevelType") == "FixedPercentage") {
      row.set(type, "FixedPercentage");
      // An absent percentage leaves the cell unwritten, but the row is still added.
      if (const auto percent = level.percent("PriceLevelFixedPercentage"))
        row.set(percentage, numberCell(percent, context.locale));
      row.addTo(context.window.fg);
      // Returning here skips the per-item entries, so a fixed-percentage level never gives item
      // rows.
      return;
    }
    row.set(type, "PerItem");
    // The only addTo on this path is inside the loop, so a level with no entries adds no row at
    // all.
    const qb::LineList entries = level.lines({"PriceLevelPerItemRet"});
    // Entries are counted from 1, as the library's lists are.
    for (int m = 1; m <= entries.Count(); ++m) {
      row.beginLine();
      perItemCells.set(row, entries.Item(m), context);
      row.addTo(context.window.fg);
    }
  };
}

}  // namespace

void GetPriceLevelList(RetrievalContext& context) {
  const ListRoutine routine{.name = "GetPriceLevelList",
                            .exportType = "Price Level List",
                            .progressSuffix = " price levels..",
                            .collection = &qb::QBGlobals::PriceLevelQuery,
                            .namePath = "Name"};
  retrieveList(context, routine, [&context](RowBuilder& row) { return priceLevelRows(row, context); });
}

}  // namespace vxe
