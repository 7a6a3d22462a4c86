#pragma once
// The cells of a sales order, sales receipt or estimate that stand the same
// on every row of the document: its header cells (identifier, customer,
// dates, addresses, terms, sales tax, ...), its subtotal and the
// document-level cells of its type (check number, payment method, deposit
// account of a receipt), its "Customer" custom fields, and the trailing
// cells of the customer and the form (e-mail, template, message, the print
// and e-mail flags).
//
// Each cell is written where the type's layout has its column, so one set
// of rules serves the three types: a sales order has no "Check Number", an
// estimate no "Memo" nor "Ship Date". Both "Class" columns carry the
// document's class. In the tax editions the two sales tax columns carry the
// GST and PST in place of the US percentage and total.
//
// Write them after RowBuilder::beginRecord and before the first line, so
// they stand on every row of the document, group component rows included.

#include <string>

#include "qb/Record.h"
#include "retrieve/sales/AddressCells.h"
#include "toolkit/RetrievalContext.h"
#include "toolkit/OptionalCells.h"
#include "toolkit/RowBuilder.h"

namespace vxe {

class SalesDocumentCells {
 public:
  SalesDocumentCells(const RowBuilder& row, const LayoutContext& layout);

  int salesTaxPercentageSlot() const { return salesTaxPercentage_; }
  int salesTaxTotalSlot() const { return salesTaxTotal_; }

  // `customer` is the document's customer name, as the lookups take it.
  void set(RowBuilder& row, const qb::Record& txn, const std::string& customer, RetrievalContext& context,
           bool taxEdition) const;

 private:
  int txnId_, customer_, accountNumber_, txnDate_, refNumber_, class_, class2_;
  AddressCells billTo_, shipTo_;
  int poNumber_, terms_, salesRep_, shipDate_, dueDate_, shipMethod_, fob_, memo_, salesTaxCode_, salesTaxItem_,
      salesTaxPercentage_, salesTaxTotal_, other_, subtotal_, checkNumber_, paymentMethod_, depositTo_;
  CustomFieldCells customerFields_;
  int email_, template_, message_, toBePrinted_, toBeEmailed_;
};

}  // namespace vxe
