#include "retrieve/sales/SalesDocumentWalk.h"

#include <string>

#include "retrieve/sales/SalesDocumentCells.h"
#include "retrieve/sales/SalesLine.h"
#include "retrieve/sales/SalesLineCells.h"
#include "toolkit/CellText.h"
#include "toolkit/Editions.h"
#include "toolkit/OptionalCells.h"
#include "toolkit/PendingRows.h"
#include "toolkit/RecordLoop.h"
#include "toolkit/RoutineError.h"
#include "toolkit/TxnSearch.h"

namespace vxe {

namespace {

// What makes the rows of one document: the row and the cells bound to it.
// Each keeps room of its own for the record it reads, so a thread that
// builds rows holds a copy of its own.
struct DocumentRows {
  bool header = false;
  bool taxEdition = false;
  bool gstPst = false;
  bool lineTaxCodes = false;
  bool tableCurrency = false;
  RowBuilder row;
  SalesDocumentCells documentCells;
  SalesLineCells lineCells;
  LineCellsWriter ownLineCells;
  CurrencyCells currency;
  bool currencyColumns = false;
  // The expansion of group lines, where they are expanded; its rows go
  // straight to the grid, so the document's rows before them go first.
  const ItemGroupExpansion* group = nullptr;

  void add(const qb::Record& document, PendingRows& rows, RetrievalContext& context, Procedure& proc) {
    proc.at(4);
    const std::string customer = textCell(document.text("CustomerRef.FullName"));
    row.beginRecord();
    documentCells.set(row, document, customer, context, gstPst);
    const std::string currencyName =
        currencyColumns ? documentCurrency(context, document, customer, tableCurrency) : std::string();
    if (header) {
      proc.at(5);
      currency.set(row, currencyName, document, context.locale);
      row.addTo(rows);
      return;
    }
    proc.at(6);
    const qb::LineList lines = document.itemLines();
    const int count = lines.Count();
    for (int j = 1; j <= count; ++j) {
      proc.at(7);
      const qb::Record line = lines.Item(j);
      if (group && namesGroupItem(line)) {
        proc.at(8);
        rows.moveTo(context.window.fg);
        group->expand(context, row, document, line, taxEdition);
        continue;
      }
      proc.at(9);
      row.beginLine();
      lineCells.set(row, line, context, lineTaxCodes);
      if (ownLineCells) ownLineCells(row, line, context);
      currency.set(row, currencyName, document, context.locale);
      row.addTo(rows);
    }
  }
};

}  // namespace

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
    DocumentRows documentRows{
        .header = header,
        .taxEdition = editions.tax,
        .gstPst = gstPst,
        .lineTaxCodes = lineTaxCodes,
        .tableCurrency = editions.tableCurrency,
        .row = row,
        .documentCells = SalesDocumentCells(row, context.layout),
        .lineCells = SalesLineCells(row, context.layout),
        .ownLineCells = !header && routine.ownLineCells ? routine.ownLineCells(row) : nullptr,
        .currency = CurrencyCells(row),
        .currencyColumns = row.slot("Currency") != RowBuilder::kNoColumn,
    };
    const ItemGroupExpansion group = routine.group(row, context);
    // The rows are built on several threads unless building them asks the
    // company: an expanded group line reads its group item, GST and PST
    // read the tax codes and items.
    const bool expandGroups = !header && context.gShowGroup;
    const bool sideBySide = !expandGroups && !gstPst;

    proc.at(2);
    qb::QueryCollection& documents = (context.library.*routine.collection)();
    runTxnSearch(context, documents, selectTxnSearch(context, routine.usesPaidStatus), true);

    proc.at(3);
    Grid& fg = context.window.fg;
    if (sideBySide) {
      if (documents.Count() > 0) documentRows.lineCells.askSerialLotMode(context);
      forEachRecordSideBySide(
          context, documents,
          [documentRows, &context](const qb::Record& document, PendingRows& rows, Procedure& at) mutable {
            documentRows.add(document, rows, context, at);
          },
          &proc);
    } else {
      if (expandGroups) documentRows.group = &group;
      PendingRows rows;
      forEachRecord(context, documents, [&](const qb::Record& document) {
        try {
          documentRows.add(document, rows, context, proc);
        } catch (...) {
          // The rows the document gave before the error stay.
          rows.moveTo(fg);
          throw;
        }
        rows.moveTo(fg);
      });
    }

    proc.at(10);
    if (gstPst) documentRows.documentCells.tax().captionGstPst(fg);
    proc.at(11);
    fillEnd(context);
  } catch (...) {
    reportRoutineError(context, proc);
  }
}

}  // namespace vxe
