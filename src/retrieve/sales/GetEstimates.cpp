#include "retrieve/sales/GetEstimates.h"

#include "qb/QBGlobals.h"
#include "qb/QueryCollection.h"
#include "qb/lookups/Lookups.h"
#include "retrieve/sales/EstimateItemGroup.h"
#include "retrieve/sales/EstimateMarkupCells.h"
#include "retrieve/sales/SalesDocumentCells.h"
#include "retrieve/sales/SalesDocumentWalk.h"
#include "retrieve/sales/SalesLine.h"
#include "retrieve/sales/SalesLineCells.h"
#include "toolkit/CellText.h"
#include "toolkit/OptionalCells.h"
#include "toolkit/RecordLoop.h"
#include "toolkit/RoutineError.h"
#include "toolkit/RowBuilder.h"
#include "toolkit/TxnSearch.h"

namespace vxe {

void GetEstimates(RetrievalContext& context) {
  Procedure proc(routineErrorTitle("GetEstimates"));
  try {
    proc.at(1);
    const bool header = headerMode(context);
    const std::string version = context.layout.qbxmlVersion ? context.layout.qbxmlVersion() : std::string();
    const bool taxEdition = isTaxEdition(version);
    const bool tableCurrency = isTableCurrencyEdition(version);
    RowBuilder row(columnsFor("Estimate", header ? LayoutMode::Suppressed : LayoutMode::Line, context.layout));
    const SalesDocumentCells estimateCells(row, context.layout);
    const SalesLineCells lineCells(row, context.layout);
    const EstimateMarkupCells markup(row);
    const CurrencyCells currency(row);
    const ItemGroupExpansion group = EstimateItemGroup(row, context.layout, context.locale);

    proc.at(2);
    qb::QueryCollection& estimates = context.library.EstimateQuery();
    runTxnSearch(context, estimates, selectTxnSearch(context, false), true);

    walkSalesDocuments(context, proc, estimates, row,
                       {estimateCells, lineCells, currency, group, header, tableCurrency, taxEdition, taxEdition,
                        taxEdition, [&](RowBuilder& r, const qb::Record& line) { markup.set(r, line, context.locale); }});
    Grid& fg = context.window.fg;

    proc.at(10);
    if (taxEdition) {
      fg.setTextMatrix(0, estimateCells.salesTaxPercentageSlot(), "GST");
      fg.setTextMatrix(0, estimateCells.salesTaxTotalSlot(), "PST");
    }
    proc.at(11);
    fillEnd(context);
  } catch (...) {
    reportRoutineError(context, proc);
  }
}

}  // namespace vxe
