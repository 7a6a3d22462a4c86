/*
 * Builds the invoice group expansion with no per-component cells of its own.
 */
#include "retrieve/sales/InvoiceItemGroup.h"

namespace vxe {

ItemGroupExpansion InvoiceItemGroup(const RowBuilder& row, const LayoutContext& layout) {
  return ItemGroupExpansion("InvoiceItemGroup", row, layout);
}

}  // namespace vxe
