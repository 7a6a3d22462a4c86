/*
 * Binds every shared header column with requireSlot at construction, then copies one document
 * record's fields into those cells on each set call. The customer name comes from the caller, not
 * from the record. The ARAccount cell goes through accountCell with the context. The two addresses
 * are written by AddressCells, each from its record prefix. The class is read once and written to
 * both class columns.
 */
#include "retrieve/sales/SalesDocumentHeader.h"

#include "toolkit/CellText.h"

namespace vxe {

SalesDocumentHeader::SalesDocumentHeader(const RowBuilder& row)
    : txnId_(row.requireSlot("TxnId")),
      customer_(row.requireSlot("Customer")),
      txnDate_(row.requireSlot("TxnDate")),
      refNumber_(row.requireSlot("RefNumber")),
      class_(row.requireSlot("Class")),
      arAccount_(row.requireSlot("ARAccount")),
      billTo_(row, "Bill To"),
      shipTo_(row, "Ship To"),
      poNumber_(row.requireSlot("PO Number")),
      terms_(row.requireSlot("Terms")),
      salesRep_(row.requireSlot("Sales Rep")),
      shipDate_(row.requireSlot("Ship Date")),
      dueDate_(row.requireSlot("Due Date")),
      shipMethod_(row.requireSlot("Ship Method")),
      fob_(row.requireSlot("FOB")),
      class2_(row.requireSlot("Class#2")),
      salesTaxCode_(row.requireSlot("SalesTaxCode")),
      salesTaxItem_(row.requireSlot("SalesTaxItem")) {}

// Expects a row already begun for this document; every cell is written unconditionally, because
// the constructor has bound all of them.
void SalesDocumentHeader::set(RowBuilder& row, const qb::Record& document, const std::string& customer,
                              RetrievalContext& context) const {
  const Locale& locale = context.locale;
  row.set(txnId_, textCell(document.text("TxnID")));
  // The name is written as given, so it must already be cell text.
  row.set(customer_, customer);
  row.set(txnDate_, dateCell(document.date("TxnDate"), locale));
  row.set(refNumber_, textCell(document.text("RefNumber")));
  // Read once here so that "Class#2" at the end receives the same text without a second lookup.
  const std::string className = textCell(document.text("ClassRef.FullName"));
  row.set(class_, className);
  // The account name is turned into a cell by accountCell, which also receives the retrieval
  // context.
  row.set(arAccount_, accountCell(context, textCell(document.text("ARAccountRef.FullName"))));
  // The first argument names the column captions and the second the record's address path, so
  // "Bill To City" reads BillAddress.City.
  billTo_.set(row, document, "BillAddress");
  shipTo_.set(row, document, "ShipAddress");
  row.set(poNumber_, textCell(document.text("PONumber")));
  row.set(terms_, textCell(document.text("TermsRef.FullName")));
  row.set(salesRep_, textCell(document.text("SalesRepRef.FullName")));
  row.set(shipDate_, dateCell(document.date("ShipDate"), locale));
  row.set(dueDate_, dateCell(document.date("DueDate"), locale));
  row.set(shipMethod_, textCell(document.text("ShipMethodRef.FullName")));
  row.set(fob_, textCell(document.text("FOB")));
  row.set(class2_, className);
  row.set(salesTaxCode_, textCell(document.text("CustomerSalesTaxCodeRef.FullName")));
  row.set(salesTaxItem_, textCell(document.text("ItemSalesTaxRef.FullName")));
}

}  // namespace vxe
