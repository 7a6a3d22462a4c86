#include "retrieve/sales/SalesLineCells.h"

#include "platform/FileHelpers.h"
#include "retrieve/sales/SalesLine.h"
#include "toolkit/CellText.h"

namespace vxe {

SalesLineCells::SalesLineCells(const RowBuilder& row, const LayoutContext& layout)
    : serviceDate_(row.slot("TxnLine Service Date")),
      quantity_(row.slot("TxnLine Quantity")),
      item_(row.slot("TxnLine Item")),
      description_(row.slot("TxnLine Description")),
      other1_(row.slot("TxnLine Other1")),
      other2_(row.slot("TxnLine Other2")),
      cost_(row.slot("TxnLine Cost")),
      amount_(row.slot("TxnLine Amount")),
      salesTaxCode_(row.slot("TxnLine SalesTaxCode")),
      class_(row.slot("TxnLine Class")),
      taxCode_(row.slot("TxnLine TaxCode")),
      cdnTaxCode_(row.slot("TxnLine CDNTaxCode")),
      details_(row),
      itemFields_(row, layout, "Item") {}

void SalesLineCells::set(RowBuilder& row, const qb::Record& line, const RetrievalContext& context,
                         bool taxEdition) const {
  const Locale& locale = context.locale;
  row.set(serviceDate_, FormatNullDate(dateCell(line.date("ServiceDate"), locale), context.window.dialogs));
  row.set(quantity_, numberCell(line.quantity("Quantity"), locale));
  row.set(item_, salesLineItemName(line));
  row.set(description_, textCell(line.text("Desc")));
  row.set(other1_, textCell(line.text("Other1")));
  row.set(other2_, textCell(line.text("Other2")));
  row.set(cost_, numberCell(line.price("Rate"), locale));
  row.set(amount_, numberCell(salesLineAmount(line), locale));
  const std::string salesTaxCode = textCell(line.text("SalesTaxCodeRef.FullName"));
  row.set(salesTaxCode_, salesTaxCode);
  row.set(class_, textCell(line.text("ClassRef.FullName")));
  // The tax editions put their GST/PST code on the line where the US
  // edition puts its sales tax code.
  if (taxEdition) {
    row.set(taxCode_, salesTaxCode);
    row.set(cdnTaxCode_, salesTaxCode);
  }
  details_.set(row, line, context);
  itemFields_.set(row, line);
}

}  // namespace vxe
