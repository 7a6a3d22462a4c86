/*
 * Runs the shared sales document walk for invoices. It takes the paid status into the search, uses
 * the invoice expansion for group lines, and adds no extra line cells.
 */
#include "retrieve/sales/GetInvoices.h"

#include "retrieve/sales/InvoiceItemGroup.h"
#include "retrieve/sales/SalesDocumentWalk.h"

namespace vxe {

void GetInvoices(RetrievalContext& context) {
  retrieveSalesDocuments(
      context, {.name = "GetInvoices",
                .exportType = "Invoice",
                .collection = &qb::QBGlobals::InvoiceQuery,
                .usesPaidStatus = true,
                .group = [](const RowBuilder& row, RetrievalContext& c) { return InvoiceItemGroup(row, c.layout); }});
}

}  // namespace vxe
