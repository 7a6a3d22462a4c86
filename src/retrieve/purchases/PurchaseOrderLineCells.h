#pragma once
// The cells of one purchase-order line, an ordinary line or a group's
// component alike: its nineteen "TxnLine" cells, the manufacturer part
// number (interface version 7 on), unit, site, serial/lot and bin, and the
// line's "Item" custom fields. A group line written as an ordinary line
// shows the group's own item and total.

#include "qb/Record.h"
#include "toolkit/OptionalCells.h"
#include "toolkit/RecordCells.h"

namespace vxe {

class PurchaseOrderLineCells {
 public:
  PurchaseOrderLineCells(const RowBuilder& row, const LayoutContext& layout);
  void set(RowBuilder& row, const qb::Record& line, RetrievalContext& context) const;

 private:
  RecordCells plain_;
  int amount_, item_, manuallyClosed_;
  ItemLineCells optional_;
  CustomFieldCells itemFields_;
};

}  // namespace vxe
