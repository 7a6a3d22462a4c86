#pragma once
// The cells of one item line of a sales document (invoice, sales order,
// sales receipt, estimate, credit memo), as its ordinary line rows and the
// component rows of a group line both write them: service date (empty for
// the zero date), quantity, item, description, the two "other" texts, the
// rate under "TxnLine Cost", the amount, sales tax code and class; in the
// tax editions the line's tax code again under "TxnLine TaxCode" and
// "TxnLine CDNTaxCode" (the sales order has only the first); then the line's
// unit, site, serial or lot number and bin, and its values of the "Item"
// custom fields, each where the layout has the column.

#include "qb/Record.h"
#include "toolkit/OptionalCells.h"
#include "toolkit/RecordCells.h"
#include "toolkit/RetrievalContext.h"
#include "toolkit/RowBuilder.h"

namespace vxe {

class SalesLineCells {
 public:
  SalesLineCells(const RowBuilder& row, const LayoutContext& layout);

  void set(RowBuilder& row, const qb::Record& line, RetrievalContext& context, bool taxEdition) const;
  // See ItemLineCells::askSerialLotMode.
  void askSerialLotMode(const RetrievalContext& context) { details_.askSerialLotMode(context); }

 private:
  RecordCells cells_;
  int item_, amount_, taxCode_, cdnTaxCode_;
  ItemLineCells details_;
  CustomFieldCells itemFields_;
};

}  // namespace vxe
