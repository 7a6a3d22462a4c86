#pragma once
// The retrieval of the export type "Journal Entry".

#include "toolkit/RetrievalContext.h"

namespace vxe {

// Appends one row per journal line, the entry's cells repeated on each, to
// the grid laid out for "Journal Entry", in the query's order. The search
// panel chooses the entries by reference number, by date, or by change
// since the last export. A line's amount stands under "Line Debit" or
// "Line Credit" by the kind of line. Errors end the routine through its
// error box; the rows added before stay.
void GetJournalEntries(RetrievalContext& context);

}  // namespace vxe
