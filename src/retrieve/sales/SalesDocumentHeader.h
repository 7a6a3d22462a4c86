#pragma once
// The header cells the credit memo and the invoice-with-payments rows share,
// read from the document record the same way:
//
//   "TxnId", "Customer", "TxnDate", "RefNumber", "Class", "ARAccount"
//   (by the account display rule), the bill-to and ship-to addresses,
//   "PO Number", "Terms", "Sales Rep", "Ship Date", "Due Date",
//   "Ship Method", "FOB", the second "Class" (the same class again),
//   "SalesTaxCode" and "SalesTaxItem".
//
// The routines write their own cells around these (account number, tax
// amounts, memo, subtotal, ...), each under its own caption.

#include <string>

#include "qb/Record.h"
#include "retrieve/sales/AddressCells.h"
#include "toolkit/RetrievalContext.h"
#include "toolkit/RowBuilder.h"

namespace vxe {

class SalesDocumentHeader {
 public:
  // Every column must be in the layout.
  explicit SalesDocumentHeader(const RowBuilder& row);

  // `customer` is the document's customer name, read once by the caller.
  void set(RowBuilder& row, const qb::Record& document, const std::string& customer,
           RetrievalContext& context) const;

 private:
  int txnId_, customer_, txnDate_, refNumber_, class_, arAccount_;
  AddressCells billTo_, shipTo_;
  int poNumber_, terms_, salesRep_, shipDate_, dueDate_, shipMethod_, fob_, class2_, salesTaxCode_,
      salesTaxItem_;
};

}  // namespace vxe
