/*
 * Runs the shared sales document walk for sales receipts, with no paid status and no extra line
 * cells. Group lines go to the sales receipt expansion.
 */
#include "retrieve/sales/GetSalesReceipts.h"

#include "retrieve/sales/SalesDocumentWalk.h"
#include "retrieve/sales/SalesReceiptItemGroup.h"

namespace vxe {

void GetSalesReceipts(RetrievalContext& context) {
  retrieveSalesDocuments(context, {.name = "GetSalesReceipts",
                                   .exportType = "Sales Receipt",
                                   .collection = &qb::QBGlobals::SalesReceiptQuery,
                                   .group = [](const RowBuilder& row, RetrievalContext& c) {
                                     // The expansion is built from the walk's row builder and
                                     // layout each time the walk asks for it.
                                     return SalesReceiptItemGroup(row, c.layout);
                                   }});
}

}  // namespace vxe
