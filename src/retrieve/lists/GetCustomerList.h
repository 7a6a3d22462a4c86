#pragma once
// The retrievals of the export type "Customer List".

#include "toolkit/RetrievalContext.h"

namespace vxe {

// One row per customer (jobs included) the search panel selects: its
// identity, bill-to and ship-to addresses, contacts, balance and limit, sales
// settings and job, then its currency (multicurrency companies) and its
// customer custom fields. Errors are reported as "Error in frmMain: Function
// GetCustomerList"; the rows added before stay.
void GetCustomerList(RetrievalContext& context);

// The same rows over every customer, active or inactive, whose full name
// lies in the From..To range of the search panel.
void GetCustomerListActiveInactive(RetrievalContext& context);

}  // namespace vxe
