/*
 * Gathers the tables of all five areas into one list, built once and sorted into export-type
 * catalogue order. It answers lookups on that list by exact export-type text. `findLayoutTable`
 * does the only search; the other two queries each read one field of the table it finds, with a
 * fixed answer for text that has no table.
 */
#include "layout/LayoutTable.h"

#include <algorithm>

#include "layout/ExportTypes.h"
#include "layout/LayoutTableParts.h"

namespace vxe {

// Only 1 (ticked) suppresses lines, so 0 and 2 (greyed) both give the line layout.
LayoutMode layoutModeOf(int suppressValue) { return suppressValue == 1 ? LayoutMode::Suppressed : LayoutMode::Line; }

namespace {

std::vector<LayoutTable> buildTables() {
  using namespace layout_parts;
  std::vector<LayoutTable> all;
  for (auto area : {salesLayouts, purchaseLayouts, bankingLayouts, reportLayouts, listLayouts}) {
    auto tables = area();
    all.insert(all.end(), std::make_move_iterator(tables.begin()), std::make_move_iterator(tables.end()));
  }
  // Keep them in catalogue order, so whoever walks them meets the types in
  // the order the export-type list shows them.
  const auto catalogue = exportTypeCatalogue(true, true);
  auto rank = [&](const LayoutTable& t) {
    return std::find(catalogue.begin(), catalogue.end(), t.exportType) - catalogue.begin();
  };
  // A type missing from the catalogue ranks past its end. The stable sort keeps such types, and
  // any equal ranks, in area order.
  std::stable_sort(all.begin(), all.end(), [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
  return all;
}

}  // namespace

const std::vector<LayoutTable>& layoutTables() {
  // Built on first use and kept for the program's life, so the pointers `findLayoutTable` returns
  // stay valid.
  static const std::vector<LayoutTable> tables = buildTables();
  return tables;
}

const LayoutTable* findLayoutTable(std::string_view exportType) {
  for (const auto& table : layoutTables())
    if (table.exportType == exportType) return &table;
  return nullptr;
}

bool offersSinceLastExport(std::string_view exportType) {
  const LayoutTable* table = findLayoutTable(exportType);
  return table == nullptr || table->offersSinceLastExport;
}

bool layoutTicksSuppress(std::string_view exportType) {
  const LayoutTable* table = findLayoutTable(exportType);
  return table != nullptr && std::any_of(table->panel.begin(), table->panel.end(), [](const PanelStep& step) {
           return step.kind == PanelStep::Kind::TickSuppress;
         });
}

}  // namespace vxe
