#include "retrieve/sales/SalesDocumentWalk.h"

#include "qb/lookups/Lookups.h"
#include "retrieve/sales/SalesLine.h"
#include "toolkit/CellText.h"
#include "toolkit/RecordLoop.h"

namespace vxe {

void walkSalesDocuments(RetrievalContext& context, Procedure& proc, qb::QueryCollection& documents, RowBuilder& row,
                        const SalesDocumentWalk& walk) {
  const bool currencyColumns = row.slot("Currency") != RowBuilder::kNoColumn;
  proc.at(3);
  Grid& fg = context.window.fg;
  forEachRecord(context, documents, [&](const qb::Record& document) {
    proc.at(4);
    const std::string customer = textCell(document.text("CustomerRef.FullName"));
    row.beginRecord();
    walk.documentCells.set(row, document, customer, context, walk.documentTaxCells);
    const std::string currencyName =
        !currencyColumns   ? std::string()
        : walk.tableCurrency ? GetCustomerCurrency(customer, context.lookups, context.window.dialogs)
                             : textCell(document.text("CurrencyRef.FullName"));
    if (walk.header) {
      proc.at(5);
      walk.currency.set(row, currencyName, document, context.locale);
      row.addTo(fg);
      return;
    }
    proc.at(6);
    const qb::LineList lines = document.itemLines();
    const int count = lines.Count();
    for (int j = 1; j <= count; ++j) {
      proc.at(7);
      const qb::Record line = lines.Item(j);
      if (context.gShowGroup && namesGroupItem(line)) {
        proc.at(8);
        walk.group.expand(context, row, document, line, walk.groupTaxEdition);
        continue;
      }
      proc.at(9);
      row.beginLine();
      walk.lineCells.set(row, line, context, walk.lineTaxCodes);
      if (walk.ownLineCells) walk.ownLineCells(row, line);
      walk.currency.set(row, currencyName, document, context.locale);
      row.addTo(fg);
    }
  });
}

}  // namespace vxe
