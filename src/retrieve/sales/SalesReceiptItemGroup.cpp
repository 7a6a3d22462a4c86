/*
 * Builds the sales-receipt group expansion without a per-component callback.
 */
#include "retrieve/sales/SalesReceiptItemGroup.h"

namespace vxe {

ItemGroupExpansion SalesReceiptItemGroup(const RowBuilder& row, const LayoutContext& layout) {
  return ItemGroupExpansion("SalesReceiptItemGroup", row, layout);
}

}  // namespace vxe
