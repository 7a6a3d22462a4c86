#pragma once
// The retrievals of the export type "Check": GetChecks in the US editions,
// GetChecks_NON_US in the tax-code editions.

#include "toolkit/RetrievalContext.h"

namespace vxe {

// One row per check, or per line index with expense line j and item line j
// side by side; the currency is the check's own.
void GetChecks(RetrievalContext& context);

// As GetChecks, each line with its tax code; the currency is the payee's
// from the vendor table, or the customer table for a payee that is no
// vendor.
void GetChecks_NON_US(RetrievalContext& context);

}  // namespace vxe
