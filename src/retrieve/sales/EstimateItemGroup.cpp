/*
 * Builds the estimate's group-line expansion, which adds the component's markup cells to each
 * component row.
 */
#include "retrieve/sales/EstimateItemGroup.h"

#include "retrieve/sales/EstimateMarkupCells.h"

namespace vxe {

ItemGroupExpansion EstimateItemGroup(const RowBuilder& row, const LayoutContext& layout, const Locale& locale) {
  const EstimateMarkupCells markup(row);
  return ItemGroupExpansion("EstimateItemGroup", row, layout,
                            [markup, &locale](RowBuilder& r, const qb::Record&, const qb::Record& component) {
                              markup.set(r, component, locale);
                            });
}

}  // namespace vxe
