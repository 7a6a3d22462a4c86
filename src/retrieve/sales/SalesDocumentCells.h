#pragma once
// The cells of a sales document (invoice, sales order, sales receipt,
// estimate, credit memo) that stand the same on every row of it: the header
// cells (identifier, customer, dates, addresses, terms, sales tax, ...), the
// subtotal and the document-level cells of its type (check number, payment
// method, deposit account of a receipt; balance of an invoice), its
// "Customer" custom fields, and the trailing cells of the customer and the
// form (e-mail, template, message, the print and e-mail flags).
//
// Each cell is written where the type's layout has its column, so one table
// serves every type: a sales order has no "Check Number", an estimate no
// "Memo" nor "Ship Date". Both "Class" columns carry the document's class.
//
// Write them after RowBuilder::beginRecord and before the first line, so
// they stand on every row of the document, group component rows included.

#include <span>
#include <string>

#include "platform/grid/Grid.h"
#include "qb/Record.h"
#include "toolkit/OptionalCells.h"
#include "toolkit/RecordCells.h"
#include "toolkit/RetrievalContext.h"
#include "toolkit/RowBuilder.h"

namespace vxe {

// "SalesTaxPercentage" and "SalesTaxTotal": the document's US sales tax
// percentage and total, or, where the edition writes GST and PST, the two
// taxes in their place under the captions "GST" and "PST".
class SalesTaxCells {
 public:
  explicit SalesTaxCells(const RowBuilder& row);
  void set(RowBuilder& row, const qb::Record& txn, const Locale& locale, bool gstPst) const;
  // Captions the two columns "GST" and "PST" once the rows are in.
  void captionGstPst(Grid& fg) const;

 private:
  int percentage_, total_;
};

// The header cells every sales document carries, as the credit memo and the
// invoice-with-payments rows share them.
extern const std::span<const CellSpec> kSalesHeaderCells;

// The currency name a document's ordinary rows show: in the editions whose
// currencies come from the customer table, the customer's; elsewhere the
// document's own.
std::string documentCurrency(RetrievalContext& context, const qb::Record& txn, const std::string& customer,
                             bool tableCurrency);

class SalesDocumentCells {
 public:
  SalesDocumentCells(const RowBuilder& row, const LayoutContext& layout);

  const SalesTaxCells& tax() const { return tax_; }

  // `customer` is the document's customer name, as the lookups take it.
  void set(RowBuilder& row, const qb::Record& txn, const std::string& customer, RetrievalContext& context,
           bool gstPst) const;

 private:
  RecordCells cells_;
  SalesTaxCells tax_;
  CustomFieldCells customerFields_;
  int accountNumber_, email_;
};

}  // namespace vxe
