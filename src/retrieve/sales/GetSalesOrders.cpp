#include "retrieve/sales/GetSalesOrders.h"

#include "retrieve/sales/SalesDocumentWalk.h"
#include "retrieve/sales/SalesOrderItemGroup.h"
#include "toolkit/RecordCells.h"

namespace vxe {

namespace {

constexpr CellSpec kOrderLineCells[] = {{"TxnLine Qty Invoiced", "Invoiced", CellKind::Quantity}};

}  // namespace

void GetSalesOrders(RetrievalContext& context) {
  retrieveSalesDocuments(
      context,
      {.name = "GetSalesOrders",
       .exportType = "Sales Order",
       .collection = &qb::QBGlobals::SalesOrderQuery,
       // Sales orders show the US sales tax
       // percentage and total on every edition, and
       // only the US edition leaves a line's own
       // tax code out.
       .gstPst = false,
       .lineTaxCodesOutsideUs = true,
       .group = [](const RowBuilder& row, RetrievalContext& c) { return SalesOrderItemGroup(row, c.layout, c.locale); },
       .ownLineCells = [](const RowBuilder& row) -> LineCellsWriter {
         return [cells = RecordCells(row, kOrderLineCells)](RowBuilder& r, const qb::Record& line,
                                                            RetrievalContext& c) { cells.set(r, line, c); };
       }});
}

}  // namespace vxe
