#include "retrieve/sales/SalesDocumentWalk.h"

#include <string>

#include "retrieve/sales/SalesDocumentCells.h"
#include "retrieve/sales/SalesLine.h"
#include "retrieve/sales/SalesLineCells.h"
#include "toolkit/CellText.h"
#include "toolkit/Editions.h"
#include "toolkit/OptionalCells.h"
#include "toolkit/RecordLoop.h"
#include "toolkit/RoutineError.h"
#include "toolkit/TxnSearch.h"

namespace vxe {

void retrieveSalesDocuments(RetrievalContext& context, const SalesDocumentRoutine& routine) {
  Procedure proc(routineErrorTitle(std::string(routine.name)));
  try {
    proc.at(1);
    const bool header = headerMode(context);
    const Editions editions = editionsOf(context);
    const bool gstPst = routine.gstPst && editions.tax;
    const bool lineTaxCodes = routine.lineTaxCodesOutsideUs ? !isUsEdition(context) : editions.tax;
    RowBuilder row(columnsFor(std::string(routine.exportType), header ? LayoutMode::Suppressed : LayoutMode::Line,
                              context.layout));
    const SalesDocumentCells documentCells(row, context.layout);
    const SalesLineCells lineCells(row, context.layout);
    const LineCellsWriter ownLineCells = !header && routine.ownLineCells ? routine.ownLineCells(row) : nullptr;
    const CurrencyCells currency(row);
    const bool currencyColumns = row.slot("Currency") != RowBuilder::kNoColumn;
    const ItemGroupExpansion group = routine.group(row, context);

    proc.at(2);
    qb::QueryCollection& documents = (context.library.*routine.collection)();
    runTxnSearch(context, documents, selectTxnSearch(context, routine.usesPaidStatus), true);

    proc.at(3);
    Grid& fg = context.window.fg;
    forEachRecord(context, documents, [&](const qb::Record& document) {
      proc.at(4);
      const std::string customer = textCell(document.text("CustomerRef.FullName"));
      row.beginRecord();
      documentCells.set(row, document, customer, context, gstPst);
      const std::string currencyName =
          currencyColumns ? documentCurrency(context, document, customer, editions.tableCurrency) : std::string();
      if (header) {
        proc.at(5);
        currency.set(row, currencyName, document, context.locale);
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
          group.expand(context, row, document, line, editions.tax);
          continue;
        }
        proc.at(9);
        row.beginLine();
        lineCells.set(row, line, context, lineTaxCodes);
        if (ownLineCells) ownLineCells(row, line, context);
        currency.set(row, currencyName, document, context.locale);
        row.addTo(fg);
      }
    });

    proc.at(10);
    if (gstPst) documentCells.tax().captionGstPst(fg);
    proc.at(11);
    fillEnd(context);
  } catch (...) {
    reportRoutineError(context, proc);
  }
}

}  // namespace vxe
