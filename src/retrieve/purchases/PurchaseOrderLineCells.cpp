/*
 * Fills one purchase-order line's cells into a row. The constructor resolves every column slot
 * once, so set can then be called for each line without further lookups. set writes the
 * table-driven plain cells first, then the amount, item and manually-closed cells, then the
 * optional item-line cells and the line's "Item" custom fields.
 */
#include "retrieve/purchases/PurchaseOrderLineCells.h"

#include "retrieve/sales/SalesLine.h"
#include "toolkit/CellText.h"

namespace vxe {

namespace {

// The purchase-order line carries no billable status, cost-is-percent,
// invoiced quantity, taxable flag or markup: those cells read as absent
// values do ("", "False", "0").
constexpr CellSpec kPurchaseOrderLineCells[] = {
    {"TxnLine Billable Status", "BillableStatus", CellKind::BillableStatus},
    {"TxnLine Class", "ClassRef.FullName"},
    {"TxnLine Cost", "Rate", CellKind::Price},
    {"TxnLine Cost Is Percent", "CostIsPercent", CellKind::Boolean},
    {"TxnLine Customer", "CustomerRef.FullName"},
    {"TxnLine Description", "Desc"},
    {"TxnLine Invoiced", "Invoiced", CellKind::Quantity},
    {"TxnLine Is Taxable", "IsTaxable", CellKind::Boolean},
    {"TxnLine Markup", "Markup", CellKind::Number},
    {"TxnLine Markup Is Percent", "MarkupIsPercent", CellKind::Boolean},
    {"TxnLine Other1", "Other1"},
    {"TxnLine Other2", "Other2"},
    {"TxnLine Quantity", "Quantity", CellKind::Quantity},
    {"TxnLine Received Quantity", "ReceivedQuantity", CellKind::Quantity},
    {"TxnLine Sales Tax Code", "SalesTaxCodeRef.FullName"},
    {"TxnLine Service Date", "ServiceDate", CellKind::BlankDate},
    {"TxnLine Manuf Part Number", "ManufacturerPartNumber", CellKind::Text, Column::Optional},
};

}  // namespace

// The three requireSlot lookups cover cells the table cannot express. In the table, only the
// manufacturer part number is marked Column::Optional.
PurchaseOrderLineCells::PurchaseOrderLineCells(const RowBuilder& row, const LayoutContext& layout)
    : plain_(row, kPurchaseOrderLineCells),
      amount_(row.requireSlot("TxnLine Amount")),
      item_(row.requireSlot("TxnLine Item")),
      manuallyClosed_(row.requireSlot("TxnLine Is Manually Closed")),
      optional_(row),
      itemFields_(row, layout, "Item") {}

void PurchaseOrderLineCells::set(RowBuilder& row, const qb::Record& line, RetrievalContext& context) const {
  plain_.set(row, line, context);
  // A group line written as an ordinary line reads TotalAmount instead of Amount, so its row shows
  // the group's total rather than a line amount.
  row.set(amount_, numberCellAt(line, line.isGroupLine() ? "TotalAmount" : "Amount", "an amount", context.locale));
  row.set(item_, salesLineItemName(line));
  // The company answers this flag as an amount: a closed line reads -1.
  const std::optional<bool> closed = line.boolean("IsManuallyClosed");
  // Example: a line flagged closed writes -1 in the locale's number form. An open line, or one
  // whose flag is absent (nullopt), writes 0.
  row.set(manuallyClosed_, numberCell(closed.value_or(false) ? -1.0 : 0.0, context.locale));
  // The optional item-line cells and the custom fields come after the fixed cells, so they are
  // filled from the same line record last.
  optional_.set(row, line, context);
  itemFields_.set(row, line);
}

}  // namespace vxe
