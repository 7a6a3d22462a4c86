#pragma once
// The record walk shared by the sales orders, sales receipts and estimates:
// one row per document in header mode; otherwise one row per line, a group
// line expanded into its components under /SHOW_GROUP. The three types differ
// only in the cells they pass in and in a few cells of their own per line.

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
  // The edition answers handed to the document cells, the line cells and
  // the group expansion.
  bool documentTaxCells = false;
  bool lineTaxCodes = false;
  bool groupTaxEdition = false;
  // The type's own cells of an ordinary line row; may be empty.
  std::function<void(RowBuilder&, const qb::Record& line)> ownLineCells;
};

// Walks the query's records into the grid, marking statements 3 to 9.
void walkSalesDocuments(RetrievalContext& context, Procedure& proc, qb::QueryCollection& documents, RowBuilder& row,
                        const SalesDocumentWalk& walk);

}  // namespace vxe
