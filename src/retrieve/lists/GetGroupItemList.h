#pragma once
// The retrieval of the export type "Group Item List".

#include "toolkit/RetrievalContext.h"

namespace vxe {

// One row per component line of every group item the search panel selects:
// the group's identity, name, active flag and description, the line's item
// and quantity, then the group's item custom fields. A group without lines
// gives no row. The list has no include-inactive form. Errors are reported
// as "Error in frmMain: Function GetGroupItemList"; the rows added before
// stay.
void GetGroupItemList(RetrievalContext& context);

}  // namespace vxe
