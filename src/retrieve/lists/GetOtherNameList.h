#pragma once
// The retrieval of the export type "Other Name List".

#include "toolkit/RetrievalContext.h"

namespace vxe {

// One row per other name the search panel selects: its identity, address and
// contacts, nothing more (no currency, no custom fields). The list has no
// include-inactive form: the library's name-range or modified-since query
// chooses the entries either way. Errors are reported as "Error in frmMain:
// Function GetOtherNameList"; the rows added before stay.
void GetOtherNameList(RetrievalContext& context);

}  // namespace vxe
