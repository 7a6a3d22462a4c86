#pragma once
// The "TxnItemLine" cells of one item line of a purchase record (bill, item
// receipt, vendor credit, check, card charge or credit) with the line's unit,
// site, serial/lot number and bin. A group line stands as one row of the
// group's own name, description, quantity, unit and total -- its components
// are not listed -- so the rows of a record add up to its total. The
// sales-tax-code cell exists only in the layouts of the tax-code editions.

#include "qb/Record.h"
#include "toolkit/OptionalCells.h"
#include "toolkit/RecordCells.h"

namespace vxe {

class PurchaseItemCells {
 public:
  // Bound to a line layout.
  explicit PurchaseItemCells(const RowBuilder& row);
  void set(RowBuilder& row, const qb::Record& line, RetrievalContext& context) const;

 private:
  RecordCells plain_;
  int item_, amount_;
  ItemLineCells optional_;
};

}  // namespace vxe
