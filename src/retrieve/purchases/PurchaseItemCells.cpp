#include "retrieve/purchases/PurchaseItemCells.h"

#include "retrieve/sales/SalesLine.h"
#include "toolkit/CellText.h"

namespace vxe {

namespace {

// The library gives a line's tax code and its sales tax code as one value,
// so the tax-code cell needs no edition test of its own. A group line
// carries no cost, customer, billable status, class or tax code: those cells
// read as absent values do.
constexpr CellSpec kItemLineCells[] = {
    {"TxnItemLine Description", "Desc"},
    {"TxnItemLine Quantity", "Quantity", CellKind::Quantity},
    {"TxnItemLine Cost", "Cost", CellKind::Price},
    {"TxnItemLine Customer", "CustomerRef.FullName"},
    {"TxnItemLine Billable Status", "BillableStatus", CellKind::BillableStatus},
    {"TxnItemLine Class", "ClassRef.FullName"},
    {"TxnItemLine Sales Tax Code", "SalesTaxCodeRef.FullName", CellKind::Text, Column::Optional},
};

}  // namespace

PurchaseItemCells::PurchaseItemCells(const RowBuilder& row)
    : plain_(row, kItemLineCells),
      item_(row.requireSlot("TxnItemLine Item")),
      amount_(row.requireSlot("TxnItemLine Amount")),
      optional_(row) {}

void PurchaseItemCells::set(RowBuilder& row, const qb::Record& line, RetrievalContext& context) const {
  plain_.set(row, line, context);
  row.set(item_, salesLineItemName(line));
  row.set(amount_, numberCell(salesLineAmount(line), context.locale));
  optional_.set(row, line, context);
}

}  // namespace vxe
