#pragma once
// The group-line expansion of invoices: a component row carries the
// invoice's cells, the component's line cells and the invoice's own
// currency; the invoice adds no cells of its own per component (its
// subtotal stands on every row of it). Errors are reported as
// "Error in frmMain: Function InvoiceItemGroup".

#include "retrieve/sales/ItemGroupExpansion.h"

namespace vxe {

ItemGroupExpansion InvoiceItemGroup(const RowBuilder& row, const LayoutContext& layout);

}  // namespace vxe
