/*
 * Fetches one run's records in one of two ways. It uses a single request, or, when the page size
 * is positive, the kind has iterators and the host supports them, pages fetched through a qbXML
 * iterator. start opens the iterator at record 1, next continues from the end of the current page,
 * and stop ends it early. Item moves forward with next and restarts for an earlier record, so only
 * one page is held at a time.
 */
#include "qb/QueryResult.h"

#include <algorithm>

#include "platform/RuntimeError.h"
#include "qb/QuerySession.h"
#include "qb/ResponsePage.h"
#include "qb/qbxml/QbErrors.h"
#include "qb/qbxml/QueryKinds.h"

namespace vxe::qb {

QueryResult::QueryResult(std::shared_ptr<QuerySession> session, const QueryKind& kind, QueryRequest request, int limit,
                         int pageSize)
    : session_(std::move(session)),
      kind_(kind),
      request_(std::move(request)),
      limit_(std::max(limit, 0)),
      pageSize_(std::max(pageSize, 0)) {
  // A page size of 0 or a host older than 5.0 sends the whole query in one request, honouring the
  // limit through maxReturned.
  iterating_ = pageSize_ > 0 && kind_.has(feature::Iterator) && session_->supportsIterators();
  if (iterating_) {
    start();
    const long long total = static_cast<long long>(page_->records().size()) + remaining_;
    // The total is the first page's size plus the remaining count the host reports. For example, a
    // first page of 500 with 1200 remaining and a limit of 1000 gives Count 1000.
    count_ = static_cast<int>(limit_ > 0 ? std::min<long long>(limit_, total) : total);
  } else {
    QueryRequest r = request_;
    r.maxReturned = limit_;
    page_ = session_->query(kind_, r);
    count_ = static_cast<int>(page_->records().size());
  }
}

QueryResult::~QueryResult() {
  try {
    stop();
  } catch (...) {
    // An iterator left open ends with its session.
  }
}

int QueryResult::pageLimit(int first) const {
  // The last page asks only for what the limit leaves. With page size 500 and limit 1200, the page
  // starting at record 1001 requests min(500, 1200 - 1000) = 200.
  return limit_ > 0 ? std::min(pageSize_, limit_ - (first - 1)) : pageSize_;
}

void QueryResult::start() {
  QueryRequest r = request_;
  r.iterate = Iterate::Start;
  r.maxReturned = pageLimit(1);
  page_ = session_->query(kind_, r);
  pageFirst_ = 1;
  iteratorID_ = page_->iteratorID();
  remaining_ = page_->iteratorRemainingCount();
}

void QueryResult::next() {
  if (remaining_ <= 0 || iteratorID_.empty())
    throw RuntimeError(qberr::BadResponse,
                       "QuickBooks ended the query before all of its " + std::to_string(count_) + " records were read");
  QueryRequest r = request_;
  r.iterate = Iterate::Continue;
  r.iteratorID = iteratorID_;
  // The next page starts right after the current one: pageFirst_ 1 plus a 500-record page gives
  // 501.
  const int first = pageFirst_ + static_cast<int>(page_->records().size());
  r.maxReturned = pageLimit(first);
  page_ = session_->query(kind_, r);
  pageFirst_ = first;
  remaining_ = page_->iteratorRemainingCount();
  if (page_->records().empty())
    throw RuntimeError(qberr::BadResponse, "QuickBooks returned an empty page before the end of the query");
}

void QueryResult::stop() {
  // There is nothing to end when the result is not iterating or the host reported no records left.
  if (!iterating_ || remaining_ <= 0 || iteratorID_.empty()) return;
  QueryRequest r;
  r.iterate = Iterate::Stop;
  r.iteratorID = iteratorID_;
  // remaining_ is zeroed before the request, so if the stop fails, a later stop returns early
  // instead of sending it again.
  remaining_ = 0;
  session_->query(kind_, r);
}

Record QueryResult::Item(int i) {
  if (i < 1 || i > count_) raise(err::SubscriptOutOfRange);
  if (i < pageFirst_) {
    // Going back before the held page restarts the iterator from record 1.
    stop();
    start();
  }
  while (i >= pageFirst_ + static_cast<int>(page_->records().size())) next();
  return Record(page_, page_->records()[static_cast<std::size_t>(i - pageFirst_)]);
}

}  // namespace vxe::qb
