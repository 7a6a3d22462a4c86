#pragma once
// The retrieval of the export type "Assembly Item List".

#include "toolkit/RetrievalContext.h"

namespace vxe {

// One row per component line of every inventory assembly the search panel
// selects: the assembly's identity, accounts, cost, price, descriptions and
// build point, the line's item and quantity, the assembly's sales tax code,
// then its item custom fields. An assembly without lines gives no row. The
// list has no include-inactive form. Errors are reported as "Error in
// frmMain: Function GetAssemblyItemList"; the rows added before stay.
void GetAssemblyItemList(RetrievalContext& context);

}  // namespace vxe
