#pragma once
// The retrievals of the export type "Account List".

#include "toolkit/RetrievalContext.h"

namespace vxe {

// One row per account of the chart of accounts the search panel selects:
// its identity, type name, full name, number, description, bank number and
// balance. Errors are reported as "Error in frmMain: Function
// GetAccountList"; the rows added before stay.
void GetAccountList(RetrievalContext& context);

// The same rows over every account, active or inactive, whose full name lies
// in the From..To range of the search panel.
void GetAccountListActiveInactive(RetrievalContext& context);

}  // namespace vxe
