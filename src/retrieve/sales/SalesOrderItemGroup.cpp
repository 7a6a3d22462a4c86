/*
 * Builds the sales-order group expansion: the shared ItemGroupExpansion, plus a callback that
 * writes each component's invoiced quantity into the "TxnLine Qty Invoiced" column.
 */
#include "retrieve/sales/SalesOrderItemGroup.h"

#include "toolkit/CellText.h"

namespace vxe {

ItemGroupExpansion SalesOrderItemGroup(const RowBuilder& row, const LayoutContext& layout, const Locale& locale) {
  // Resolved once with slot when the expansion is built, not for each component.
  const int qtyInvoiced = row.slot("TxnLine Qty Invoiced");
  return ItemGroupExpansion("SalesOrderItemGroup", row, layout,
                            [qtyInvoiced, &locale](RowBuilder& r, const qb::Record&, const qb::Record& component) {
                              r.set(qtyInvoiced, numberCell(component.quantity("Invoiced"), locale));
                            });
}

}  // namespace vxe
