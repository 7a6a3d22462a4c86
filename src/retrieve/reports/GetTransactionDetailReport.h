#pragma once
// The "Transaction Detail Report" rows: one per posting line, its debit
// or credit in one column.

#include "toolkit/RetrievalContext.h"

namespace vxe {

void GetTransactionDetailReport(RetrievalContext& context);

}  // namespace vxe
