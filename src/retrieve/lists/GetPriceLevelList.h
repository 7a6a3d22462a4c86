#pragma once
// The retrieval of the export type "Price Level List".

#include "toolkit/RetrievalContext.h"

namespace vxe {

// The price levels the search panel selects: a fixed-percentage level gives
// one row with its percentage; any other level gives one row per item entry,
// with the item and its custom price, and none when it has no entries. The
// list has no include-inactive form. Errors are reported as "Error in
// frmMain: Function GetPriceLevelList"; the rows added before stay.
void GetPriceLevelList(RetrievalContext& context);

}  // namespace vxe
