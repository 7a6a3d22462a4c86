#pragma once
// The retrieval of the export type "Vendor Credit".

#include "toolkit/RetrievalContext.h"

namespace vxe {

// Appends the vendor credits the search panel selects (whatever the paid
// status) to the grid laid out for "Vendor Credit": one row per credit, or
// rows with its expense line j and item line j side by side, in the
// credit's own currency. The address cells are the vendor's own address,
// found once per vendor; a vendor the company no longer holds leaves them
// empty and the retrieval goes on. Errors are reported as "Error in
// frmMain: Function GetVendorCredits"; the rows added before stay.
void GetVendorCredits(RetrievalContext& context);

}  // namespace vxe
