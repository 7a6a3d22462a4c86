#pragma once
// The rows of a group line's components, which the line-mode sales
// retrievals write in place of the group line's own row when group lines
// are shown ("SHOW_GROUP") and the line's item is a group item.
//
// Each component gives one row: the transaction's cells as the caller's
// ordinary line rows carry them, the component's line cells (see
// SalesLineCells), the cells the transaction type adds per component, and
// the transaction's own currency and exchange rate -- its own currency even
// where ordinary rows take the customer's from the customer table.
//
// The caller owns the transaction's cells: it writes its header cells and
// every cell that stands the same on all rows of the transaction (subtotal,
// the transaction's custom fields, e-mail, template, ...) after
// RowBuilder::beginRecord and before the first line, so they stay on every
// row, the component rows included. The expansion writes line cells only.
//
// An error while expanding is reported in the expansion's own error box
// ("Error in frmMain: Function InvoiceItemGroup" for invoices); the rows of
// the components before it stay, and the caller goes on with its next line.
// Components that are groups themselves are written as they are.

#include <functional>
#include <string>

#include "qb/Record.h"
#include "retrieve/sales/SalesLineCells.h"
#include "toolkit/OptionalCells.h"
#include "toolkit/RetrievalContext.h"
#include "toolkit/RowBuilder.h"

namespace vxe {

class ItemGroupExpansion {
 public:
  // The cells a transaction type writes on each component row besides the
  // shared line cells (a sales order's quantity invoiced, an estimate's
  // markup, ...).
  using ComponentCells = std::function<void(RowBuilder& row, const qb::Record& txn, const qb::Record& component)>;

  // `routineName` names the error box: "InvoiceItemGroup", ...
  ItemGroupExpansion(std::string routineName, const RowBuilder& row, const LayoutContext& layout,
                     ComponentCells ownCells = {});

  // Appends the rows of the group line's components to the grid.
  void expand(RetrievalContext& context, RowBuilder& row, const qb::Record& txn, const qb::Record& groupLine,
              bool taxEdition) const;

 private:
  std::string routineName_;
  SalesLineCells lineCells_;
  CurrencyCells currency_;
  ComponentCells ownCells_;
};

}  // namespace vxe
