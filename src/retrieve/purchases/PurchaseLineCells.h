#pragma once
// The line cells of the vendor transactions that carry expense lines and
// item lines side by side (bills, item receipts, vendor credits): the six
// or seven "TxnExpLine" cells, the eight or nine "TxnItemLine" cells and
// the item line's unit, site, serial/lot and bin. The sales-tax-code cells
// exist only in the layouts of the tax-code editions; the library gives a
// line's tax code and its sales tax code as one value, so they need no
// edition test of their own.

#include "qb/Record.h"
#include "toolkit/OptionalCells.h"
#include "toolkit/RecordCells.h"
#include "toolkit/SideBySideLines.h"

namespace vxe {

inline constexpr CellSpec kExpenseLineCells[] = {
    {"TxnExpLine Account", "AccountRef.FullName", CellKind::Account},
    {"TxnExpLine Amount", "Amount", CellKind::Amount},
    {"TxnExpLine Memo", "Memo"},
    {"TxnExpLine Customer", "CustomerRef.FullName"},
    {"TxnExpLine Billable Status", "BillableStatus", CellKind::BillableStatus},
    {"TxnExpLine Class", "ClassRef.FullName"},
    {"TxnExpLine Sales Tax Code", "SalesTaxCodeRef.FullName", CellKind::Text, Column::Optional},
};

inline constexpr CellSpec kItemLineCells[] = {
    {"TxnItemLine Item", "ItemRef.FullName"},
    {"TxnItemLine Description", "Desc"},
    {"TxnItemLine Quantity", "Quantity", CellKind::Quantity},
    {"TxnItemLine Cost", "Cost", CellKind::Price},
    {"TxnItemLine Amount", "Amount", CellKind::Amount},
    {"TxnItemLine Customer", "CustomerRef.FullName"},
    {"TxnItemLine Billable Status", "BillableStatus", CellKind::BillableStatus},
    {"TxnItemLine Class", "ClassRef.FullName"},
    {"TxnItemLine Sales Tax Code", "SalesTaxCodeRef.FullName", CellKind::Text, Column::Optional},
};

class PurchaseLineCells {
 public:
  // Bound to a line layout.
  explicit PurchaseLineCells(const RowBuilder& row)
      : expense_(row, kExpenseLineCells), item_(row, kItemLineCells, ItemLineCells::paths()), optional_(row) {}

  // The record's line rows, each ending with rowEnd (the currency cells).
  SideBySideLines sideBySide(RetrievalContext& context, std::function<void(RowBuilder&)> rowEnd) const {
    return SideBySideLines{
        .expenseCells = [this, &context](RowBuilder& row, const qb::Record& line) { expense_.set(row, line, context); },
        .itemCells =
            [this, &context](RowBuilder& row, const qb::Record& line) {
              // The unit, site, serial/lot and bin come from the same walk.
              item_.set(row, line, context);
              if (optional_.any()) optional_.setFrom(row, item_.extras(), context);
            },
        .rowEnd = std::move(rowEnd)};
  }

 private:
  RecordCells expense_;
  RecordCells item_;
  ItemLineCells optional_;
};

}  // namespace vxe
