#pragma once
// The record walk shared by the invoices, sales orders, sales receipts and
// estimates: one row per document in header mode; otherwise one row per
// line, a group line expanded into its components under /SHOW_GROUP. The
// types differ only in the cells they pass in, the edition answers and a few
// cells of their own per line.

#include <functional>
#include <string>

#include "platform/ErrorBox.h"
#include "qb/QueryCollection.h"
#include "qb/Record.h"
#include "retrieve/sales/ItemGroupExpansion.h"
#include "retrieve/sales/SalesDocumentCells.h"
#include "retrieve/sales/SalesLineCells.h"
#include "toolkit/RetrievalContext.h"
#include "toolkit/OptionalCells.h"
#include "toolkit/RowBuilder.h"

namespace vxe {

struct SalesDocumentWalk {
  const SalesDocumentCells& documentCells;
  const SalesLineCells& lineCells;
  const CurrencyCells& currency;
  const ItemGroupExpansion& group;
  bool header = false;
  // Ordinary rows show the customer's currency from the customer table.
  bool tableCurrency = false;
  // The edition answers handed to the document cells (GST and PST in place
  // of the sales tax percentage and total), the line cells and the group
  // expansion (the lines' own tax codes).
  bool gstPst = false;
  bool lineTaxCodes = false;
  bool groupTaxCodes = false;
  // The type's own cells of an ordinary line row; may be empty.
  std::function<void(RowBuilder&, const qb::Record& line)> ownLineCells;
};

// Walks the query's records into the grid, marking statements 3 to 9.
void walkSalesDocuments(RetrievalContext& context, Procedure& proc, qb::QueryCollection& documents, RowBuilder& row,
                        const SalesDocumentWalk& walk);

}  // namespace vxe
