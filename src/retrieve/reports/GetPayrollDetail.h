#pragma once
// The "Payroll Detail Report" rows: one per paycheck line, with the
// expense and liability accounts of its payroll item.

#include "toolkit/RetrievalContext.h"

namespace vxe {

void GetPayrollDetail(RetrievalContext& context);

}  // namespace vxe
