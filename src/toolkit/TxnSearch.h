#pragma once
// Which query a transaction retrieval runs: the search mode of the panel
// turned into a reference-number or date run, with the lines and the paid
// status asked for.

#include <string>

#include "platform/DateTime.h"
#include "qb/qbxml/QueryRequest.h"
#include "toolkit/RetrievalContext.h"

namespace vxe {

namespace qb {
class QueryCollection;
}

struct TxnSearch {
  enum class Kind { RefRange, DateRange };
  Kind kind = Kind::RefRange;
  std::string refFrom, refTo;  // RefRange
  qb::QbDateTime from, to;     // DateRange
  bool useDateModified = false;
  bool includeLines = true;
  qb::PaidStatus paid = qb::PaidStatus::All;
};

// Exactly "PAID" gives paid only, exactly "UNPAID" unpaid only; any other
// text (the "All" entry gives "") every transaction.
qb::PaidStatus paidStatusCode(const std::string& gPaidStatus);

// One row per transaction ("Suppress Transaction Lines" ticked) rather than
// one per line.
inline bool headerMode(const RetrievalContext& context) { return context.search.suppress == 1; }

// The query of the search mode:
//  - Ref No: the reference numbers from txtRefNoFrom to txtRefNoTo;
//  - Date: the days dtpFrom to dtpTo, by date modified whenever "Use Date
//    Modified" is not unticked (greyed counts as ticked); a modified time
//    may fall anywhere in those days, so the run reaches from the first
//    day's start to the last second before the day after the last begins
//    (startOfLocalDay, endOfLocalDay);
//  - Since Last Export: modified from the time in lblLastDate to now.
// Both ends of a modified range are included: times have whole seconds, so
// a change made in the second a run asks, before or after it asked, is in
// that run's range and the next one's: exported twice rather than lost.
// Lines are asked for unless in header mode. The paid status is passed only
// by routines that pass it (usesPaidStatus); the others ask for all.
// A last-export text that is no date raises type mismatch (13).
TxnSearch selectTxnSearch(const RetrievalContext& context, bool usesPaidStatus);

// The search of the types that have no reference numbers to search by
// (deposits, time entries, transfers): "Since Last Export" as above, every
// other option the date pickers' period, with lines and every paid status.
TxnSearch selectDateSearch(const RetrievalContext& context);

// Runs the search on the collection, noting the moment of the query in the
// context (the export stores it as the time the data reaches up to). With
// customFieldCells the records carry their custom fields, when the company's
// custom-field definitions were loaded.
void runTxnSearch(RetrievalContext& context, qb::QueryCollection& query, const TxnSearch& search,
                  bool customFieldCells);

}  // namespace vxe
