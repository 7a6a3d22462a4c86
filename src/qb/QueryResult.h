#pragma once
// The records one query run found, with Count and Item(i) from 1. Kinds
// whose query takes an iterator are fetched a page at a time, so a result of
// any size holds one page in memory; Count is known from the first page.
// Going back to an earlier page runs the query again from its start.

#include <memory>
#include <string>

#include "qb/Record.h"
#include "qb/qbxml/QueryRequest.h"

namespace vxe::qb {

class QuerySession;
class ResponsePage;

class QueryResult {
 public:
  // limit 0: no limit. pageSize 0: one request for everything.
  QueryResult(std::shared_ptr<QuerySession> session, const QueryKind& kind, QueryRequest request, int limit,
              int pageSize);
  ~QueryResult();
  QueryResult(const QueryResult&) = delete;
  QueryResult& operator=(const QueryResult&) = delete;

  int Count() const { return count_; }
  // Raises error 9 (subscript out of range) outside 1..Count.
  Record Item(int i);

 private:
  int pageLimit(int first) const;
  void start();
  void next();
  void stop();

  std::shared_ptr<QuerySession> session_;
  const QueryKind& kind_;
  QueryRequest request_;
  int limit_;
  int pageSize_;
  bool iterating_ = false;
  int count_ = 0;
  std::shared_ptr<const ResponsePage> page_;
  int pageFirst_ = 1;  // index of the page's first record
  std::string iteratorID_;
  long long remaining_ = 0;
};

}  // namespace vxe::qb
