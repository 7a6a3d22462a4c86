#include "retrieve/sales/GetInvoices.h"

#include "qb/QBGlobals.h"
#include "qb/QueryCollection.h"
#include "retrieve/sales/InvoiceItemGroup.h"
#include "retrieve/sales/SalesDocumentCells.h"
#include "retrieve/sales/SalesDocumentWalk.h"
#include "retrieve/sales/SalesLineCells.h"
#include "toolkit/Editions.h"
#include "toolkit/OptionalCells.h"
#include "toolkit/RecordLoop.h"
#include "toolkit/RoutineError.h"
#include "toolkit/RowBuilder.h"
#include "toolkit/TxnSearch.h"

namespace vxe {

void GetInvoices(RetrievalContext& context) {
  Procedure proc(routineErrorTitle("GetInvoices"));
  try {
    proc.at(1);
    const bool header = headerMode(context);
    const Editions editions = editionsOf(context);
    RowBuilder row(columnsFor("Invoice", header ? LayoutMode::Suppressed : LayoutMode::Line, context.layout));
    const SalesDocumentCells invoiceCells(row, context.layout);
    const SalesLineCells lineCells(row, context.layout);
    const CurrencyCells currency(row);
    const ItemGroupExpansion group = InvoiceItemGroup(row, context.layout);

    proc.at(2);
    qb::QueryCollection& invoices = context.library.InvoiceQuery();
    runTxnSearch(context, invoices, selectTxnSearch(context, true), true);

    walkSalesDocuments(context, proc, invoices, row,
                       {.documentCells = invoiceCells,
                        .lineCells = lineCells,
                        .currency = currency,
                        .group = group,
                        .header = header,
                        .tableCurrency = editions.tableCurrency,
                        .gstPst = editions.tax,
                        .lineTaxCodes = editions.tax,
                        .groupTaxCodes = editions.tax,
                        .ownLineCells = {}});

    proc.at(10);
    if (editions.tax) invoiceCells.tax().captionGstPst(context.window.fg);
    proc.at(11);
    fillEnd(context);
  } catch (...) {
    reportRoutineError(context, proc);
  }
}

}  // namespace vxe
