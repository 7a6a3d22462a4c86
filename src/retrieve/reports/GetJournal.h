#pragma once
// The "Journal Report" rows: one per posting line of the journal.

#include "toolkit/RetrievalContext.h"

namespace vxe {

void GetJournal(RetrievalContext& context);

}  // namespace vxe
