#pragma once
// The group-line expansion of estimates: a component row carries the
// estimate's cells (its subtotal is one of its header cells), the
// component's line cells and markup, and the estimate's own currency.
// Errors are reported as "Error in frmMain: Function EstimateItemGroup".

#include "retrieve/sales/ItemGroupExpansion.h"

namespace vxe {

ItemGroupExpansion EstimateItemGroup(const RowBuilder& row, const LayoutContext& layout, const Locale& locale);

}  // namespace vxe
