/*
 * Turns the search panel into a TxnSearch and runs it on a query. Option 0 searches a ref-number
 * range, and option 1 searches a date range. Any other option searches by date modified, from the
 * last export up to now. selectDateSearch always uses a date form and asks for lines. runTxnSearch
 * stores the query time in the context before it runs the query.
 */
#include "toolkit/TxnSearch.h"

#include "platform/RuntimeError.h"
#include "platform/values/LocalTime.h"
#include "qb/QueryCollection.h"
#include "qb/qbxml/QbValues.h"
#include "toolkit/LastExportTime.h"

namespace vxe {

// Any other text, "" included, asks for all transactions.
qb::PaidStatus paidStatusCode(const std::string& gPaidStatus) {
  if (gPaidStatus == "PAID") return qb::PaidStatus::PaidOnly;
  if (gPaidStatus == "UNPAID") return qb::PaidStatus::NotPaidOnly;
  return qb::PaidStatus::All;
}

TxnSearch selectTxnSearch(const RetrievalContext& context, bool usesPaidStatus) {
  const SearchPanel& panel = context.search;
  TxnSearch search;
  search.includeLines = !headerMode(context);
  search.paid = usesPaidStatus ? paidStatusCode(context.gPaidStatus) : qb::PaidStatus::All;
  if (panel.option == 0) {
    search.kind = TxnSearch::Kind::RefRange;
    search.refFrom = panel.refNoFrom;
    search.refTo = panel.refNoTo;
  } else if (panel.option == 1) {
    search.kind = TxnSearch::Kind::DateRange;
    search.useDateModified = panel.useDateModified != 0;
    // By date modified the bounds are moments covering whole local days, from the start of
    // dateFrom to the end of dateTo; otherwise they are plain dates.
    if (search.useDateModified) {
      search.from = qb::localQbDateTime(startOfLocalDay(panel.dateFrom));
      search.to = qb::localQbDateTime(endOfLocalDay(panel.dateTo));
    } else {
      search.from = DateTime{panel.dateFrom};
      search.to = DateTime{panel.dateTo};
    }
  } else {
    search.kind = TxnSearch::Kind::DateRange;
    search.useDateModified = true;
    // One clock reading serves both as the upper bound and as the "now" the last-export start is
    // found against.
    const std::int64_t now = context.clock.instantNow();
    search.to = qb::localQbDateTime(now);
    search.from = lastExportFrom(context, now);
  }
  return search;
}

TxnSearch selectDateSearch(const RetrievalContext& context) {
  TxnSearch search;
  if (context.search.option == 2) {
    search = selectTxnSearch(context, false);
  } else {
    // A disabled "Ref No" left selected still searches the period.
    RetrievalContext byDate = context;
    byDate.search.option = 1;
    search = selectTxnSearch(byDate, false);
  }
  search.includeLines = true;
  return search;
}

void runTxnSearch(RetrievalContext& context, qb::QueryCollection& query, const TxnSearch& search,
                  bool customFieldCells) {
  // Custom fields are requested only when the layout has loaded them.
  if (customFieldCells && context.layout.customFieldsLoaded) query.SetIncludeCustomFields(true);
  // Since Last Export asks up to the moment it chose; every other search
  // sees the company as it is now.
  context.queryTime = context.search.option == 2 ? search.to : queryMoment(context.clock);
  if (search.kind == TxnSearch::Kind::RefRange) {
    query.RunRefRange(search.refFrom, search.refTo, search.includeLines, search.paid);
  } else {
    query.RunDateRange(search.from, search.to, search.useDateModified, search.includeLines, search.paid);
  }
}

}  // namespace vxe
