#pragma once
// The retrieval shared by the invoices, sales orders, sales receipts and
// estimates: one row per document in header mode; otherwise one row per
// line, a group line expanded into its components under /SHOW_GROUP. The
// types differ only in what SalesDocumentRoutine says of them.

#include <functional>
#include <string_view>

#include "qb/QBGlobals.h"
#include "qb/QueryCollection.h"
#include "qb/Record.h"
#include "retrieve/sales/ItemGroupExpansion.h"
#include "toolkit/RetrievalContext.h"
#include "toolkit/RowBuilder.h"

namespace vxe {

// Writes a type's own cells of an ordinary line row.
using LineCellsWriter = std::function<void(RowBuilder& row, const qb::Record& line, RetrievalContext& context)>;

struct SalesDocumentRoutine {
  std::string_view name;        // "GetInvoices": the title of its error box
  std::string_view exportType;  // "Invoice": the layout its rows follow
  qb::QueryCollection& (qb::QBGlobals::*collection)() = nullptr;
  bool usesPaidStatus = false;
  // The sales tax pair carries GST and PST in the tax editions (captioned so);
  // false keeps the US percentage and total on every edition.
  bool gstPst = true;
  // The lines' own tax codes are written on every edition but the US one,
  // rather than in the tax editions only.
  bool lineTaxCodesOutsideUs = false;
  // The type's group-line expansion, bound to the row.
  std::function<ItemGroupExpansion(const RowBuilder& row, RetrievalContext& context)> group = nullptr;
  // Binds the type's own line cells to the row (line mode only); may be empty.
  std::function<LineCellsWriter(const RowBuilder& row)> ownLineCells = nullptr;
};

// Runs the routine: its query by the search panel, its rows, the GST/PST
// captions and the fill end, reporting any error in its own error box.
void retrieveSalesDocuments(RetrievalContext& context, const SalesDocumentRoutine& routine);

}  // namespace vxe
