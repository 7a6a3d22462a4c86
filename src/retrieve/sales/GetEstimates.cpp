/*
 * Runs the shared sales document walk for estimates. Markup cells are added on ordinary lines and
 * on group components alike.
 */
#include "retrieve/sales/GetEstimates.h"

#include "retrieve/sales/EstimateItemGroup.h"
#include "retrieve/sales/EstimateMarkupCells.h"
#include "retrieve/sales/SalesDocumentWalk.h"

namespace vxe {

void GetEstimates(RetrievalContext& context) {
  retrieveSalesDocuments(
      context,
      {.name = "GetEstimates",
       .exportType = "Estimate",
       .collection = &qb::QBGlobals::EstimateQuery,
       .group = [](const RowBuilder& row, RetrievalContext& c) { return EstimateItemGroup(row, c.layout, c.locale); },
       .ownLineCells = [](const RowBuilder& row) -> LineCellsWriter {
         // The markup writer is built once from the layout and copied into the line callback,
         // which then runs for each ordinary line.
         return [markup = EstimateMarkupCells(row)](RowBuilder& r, const qb::Record& line, RetrievalContext& c) {
           markup.set(r, line, c.locale);
         };
       }});
}

}  // namespace vxe
