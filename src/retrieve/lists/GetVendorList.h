#pragma once
// The retrievals of the export type "Vendor List".

#include "toolkit/RetrievalContext.h"

namespace vxe {

// One row per vendor the search panel selects: its identity, address,
// contacts, balance and limit, check name, terms, type, tax number and 1099
// flag, then its currency (multicurrency companies), its prefill account
// (interface version 8 on) and its vendor custom fields. Errors are reported
// as "Error in frmMain: Function GetVendorList"; the rows added before stay.
void GetVendorList(RetrievalContext& context);

// The same rows over every vendor, active or inactive, whose name lies in
// the From..To range of the search panel.
void GetVendorListActiveInactive(RetrievalContext& context);

}  // namespace vxe
