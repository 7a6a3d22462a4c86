#pragma once
// The cells of one item line of a sales document (invoice, sales order,
// sales receipt, estimate), as its ordinary line rows and the component
// rows of a group line both write them:
//
//   "TxnLine Service Date"  the service date; empty for the zero date
//   "TxnLine Quantity", "TxnLine Item", "TxnLine Description",
//   "TxnLine Other1", "TxnLine Other2",
//   "TxnLine Cost"          the line's rate
//   "TxnLine Amount", "TxnLine SalesTaxCode", "TxnLine Class",
//   "TxnLine TaxCode", "TxnLine CDNTaxCode"
//                           the line's tax code in the tax editions (the
//                           sales order has only the first); empty elsewhere
//
// and then the line's unit, site, serial or lot number and bin, and its
// values of the "Item" custom fields, each where the layout has the column.

#include "qb/Record.h"
#include "toolkit/RetrievalContext.h"
#include "toolkit/OptionalCells.h"
#include "toolkit/RowBuilder.h"

namespace vxe {

class SalesLineCells {
 public:
  SalesLineCells(const RowBuilder& row, const LayoutContext& layout);

  void set(RowBuilder& row, const qb::Record& line, const RetrievalContext& context, bool taxEdition) const;

 private:
  int serviceDate_, quantity_, item_, description_, other1_, other2_, cost_, amount_, salesTaxCode_, class_,
      taxCode_, cdnTaxCode_;
  ItemLineCells details_;
  CustomFieldCells itemFields_;
};

}  // namespace vxe
