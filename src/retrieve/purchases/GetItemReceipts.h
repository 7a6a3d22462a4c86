#pragma once
// The retrieval of the export type "Item Receipt".

#include "toolkit/RetrievalContext.h"

namespace vxe {

// Appends the item receipts the search panel selects (whatever the paid
// status) to the grid laid out for "Item Receipt": one row per receipt, or
// rows with its expense line j and item line j side by side. The address
// cells are the vendor's own address. On the editions whose currencies come
// from the vendor table, a receipt's row in header mode shows its vendor's
// currency, its line rows the receipt's own. Errors are reported as "Error
// in frmMain: Function GetItemReceipts"; the rows added before stay.
void GetItemReceipts(RetrievalContext& context);

}  // namespace vxe
