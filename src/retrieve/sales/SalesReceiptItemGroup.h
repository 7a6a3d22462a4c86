#pragma once
// The group-line expansion of sales receipts: a component row carries the
// receipt's cells (its subtotal, check number, payment method and deposit
// account stand on every row of it), the component's line cells and the
// receipt's own currency. Errors are reported as "Error in frmMain: Function
// SalesReceiptItemGroup".

#include "retrieve/sales/ItemGroupExpansion.h"

namespace vxe {

ItemGroupExpansion SalesReceiptItemGroup(const RowBuilder& row, const LayoutContext& layout);

}  // namespace vxe
