#pragma once
// The retrievals of the export type "Item List".

#include "toolkit/RetrievalContext.h"

namespace vxe {

// One row per item the search panel selects, whatever its type: its
// identity, type name and full name, then the cells its type has (prices
// and accounts, stock figures, the discount, or none), then its item custom
// fields for the types that carry them. Errors are reported as "Error in
// frmMain: Function GetItemList"; the rows added before stay.
void GetItemList(RetrievalContext& context);

// The same rows over every item, active or inactive, whose full name lies in
// the From..To range of the search panel.
void GetItemListActiveInactive(RetrievalContext& context);

}  // namespace vxe
