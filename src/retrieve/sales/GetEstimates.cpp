#include "retrieve/sales/GetEstimates.h"

#include "qb/QBGlobals.h"
#include "qb/QueryCollection.h"
#include "qb/lookups/Lookups.h"
#include "retrieve/sales/EstimateItemGroup.h"
#include "retrieve/sales/EstimateMarkupCells.h"
#include "retrieve/sales/SalesDocumentCells.h"
#include "retrieve/sales/SalesLine.h"
#include "retrieve/sales/SalesLineCells.h"
#include "run/rows/CellText.h"
#include "run/rows/OptionalCells.h"
#include "run/rows/RecordLoop.h"
#include "run/rows/RoutineError.h"
#include "run/rows/RowBuilder.h"
#include "run/rows/TxnSearch.h"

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
    const bool currencyColumns = row.slot("Currency") != RowBuilder::kNoColumn;
    const ItemGroupExpansion group = EstimateItemGroup(row, context.layout, context.locale);

    proc.at(2);
    qb::QueryCollection& estimates = context.library.EstimateQuery();
    runTxnSearch(context, estimates, selectTxnSearch(context, false), true);

    proc.at(3);
    Grid& fg = context.window.fg;
    forEachRecord(context, estimates, [&](const qb::Record& estimate) {
      proc.at(4);
      const std::string customer = textCell(estimate.text("CustomerRef.FullName"));
      row.beginRecord();
      estimateCells.set(row, estimate, customer, context, taxEdition);
      // Ordinary rows of a table-currency edition show the customer's
      // currency from the customer table.
      const std::string currencyName =
          !currencyColumns ? std::string()
          : tableCurrency  ? GetCustomerCurrency(customer, context.lookups, context.window.dialogs)
                           : textCell(estimate.text("CurrencyRef.FullName"));
      if (header) {
        proc.at(5);
        currency.set(row, currencyName, estimate, context.locale);
        row.addTo(fg);
        return;
      }
      proc.at(6);
      const qb::LineList lines = estimate.itemLines();
      const int count = lines.Count();
      for (int j = 1; j <= count; ++j) {
        proc.at(7);
        const qb::Record line = lines.Item(j);
        if (context.gShowGroup && namesGroupItem(line)) {
          proc.at(8);
          group.expand(context, row, estimate, line, taxEdition);
          continue;
        }
        proc.at(9);
        row.beginLine();
        lineCells.set(row, line, context, taxEdition);
        markup.set(row, line, context.locale);
        currency.set(row, currencyName, estimate, context.locale);
        row.addTo(fg);
      }
    });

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
