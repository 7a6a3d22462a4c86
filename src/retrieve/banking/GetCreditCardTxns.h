#pragma once
// The retrievals of the export types "Credit Card Charge" and "Credit Card
// Credit": one design over two kinds of record.

#include "toolkit/RetrievalContext.h"

namespace vxe {

// One row per charge (credit), or per line index with expense line j and
// item line j side by side; in the tax-code editions each line carries its
// sales tax code. The currency is the record's own, except in the editions
// that keep currencies in the name tables, where it is the payee's.
void GetCreditCardCharges(RetrievalContext& context);
void GetCreditCardCredits(RetrievalContext& context);

}  // namespace vxe
