#include "retrieve/sales/GetInvoices.h"

namespace vxe {

// Not written yet: the grid keeps its caption row.
void GetInvoices(RetrievalContext& /*context*/) {}

}  // namespace vxe
