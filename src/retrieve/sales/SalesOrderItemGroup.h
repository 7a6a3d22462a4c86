#pragma once
// The group-line expansion of sales orders: a component row carries the
// order's cells, the component's line cells -- its one "TxnLine TaxCode"
// cell following the tax editions -- and its quantity invoiced, and the
// order's own currency. Errors are reported as "Error in frmMain: Function
// SalesOrderItemGroup".

#include "retrieve/sales/ItemGroupExpansion.h"

namespace vxe {

ItemGroupExpansion SalesOrderItemGroup(const RowBuilder& row, const LayoutContext& layout, const Locale& locale);

}  // namespace vxe
