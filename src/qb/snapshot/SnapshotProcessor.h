#pragma once
// Answers qbXML requests from a company snapshot the way QuickBooks answers
// them: the list and transaction queries with their filters (identity,
// reference-number, date, modified-date, name, active and paid status),
// IncludeLineItems, IncludeLinkedTxns, OwnerID, IncludeRetElement,
// MaxReturned, metaData and iterators; the host, company, preferences,
// custom-field definition and deleted-transaction queries; and the detail
// reports the snapshot holds, narrowed to the request (ReportAnswer.h; a
// report the snapshot does not hold comes back without rows).
//
// Status 1 answers a query that matched nothing; a request with a wrong
// value gets QuickBooks' error status; a document that is not valid qbXML
// fails as a whole (RuntimeError qberr::ParseError). The snapshot is
// read-only: requests that would change the company are answered with
// status 1030.
//
// One processor serves one session: it holds that session's iterators.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/parallel/ComputedAhead.h"
#include "qb/qbxml/QbTransport.h"
#include "qb/snapshot/CompanySnapshot.h"
#include "qb/snapshot/ParsedQuery.h"

namespace vxe::qb {

class SnapshotProcessor : public QbTransport {
 public:
  explicit SnapshotProcessor(std::shared_ptr<const CompanySnapshot> snapshot);

  // The company opener of QBGlobals: loads (cached) the snapshot at path and
  // raises the connection errors for a company that does not exist, cannot
  // be read, refuses access, or is a Simple Start company opened without
  // Simple Start options.
  static std::shared_ptr<QbTransport> openCompany(const std::string& path, bool simpleStartOptions);

  std::string processRequest(const std::string& qbxml) override;
  bool processRequestParsed(const std::string& qbxml, ParsedAnswer& answer) override;

  const CompanySnapshot& snapshot() const { return *snapshot_; }
  std::size_t openIterators() const { return iterators_.size(); }

 private:
  // A page of an iterator parsed while the client reads an earlier one: the
  // records it will ask for, from `from`, so many of them.
  struct PageAhead {
    std::size_t from = 0, count = 0;
    std::uint64_t bytes = 0;  // the records' text
    ComputedAhead<std::shared_ptr<const ParsedRecords>> records;
  };
  struct Iterator {
    std::string request;  // the query element that started it
    std::vector<std::uint32_t> matches;
    std::size_t next = 0;
    ParsedQuery query;
    // The next pages, in order, the first from `next`: as many as hold
    // about a megabyte of text between them, and at least the next one.
    std::deque<PageAhead> ahead;
  };

  // Appends the response to one request; false when it failed with an error status.
  bool answer(pugi::xml_node request, std::string& out);
  void answerQuery(pugi::xml_node request, const QueryKind* kind, std::string_view kindName, std::string& out);
  void answerHost(pugi::xml_node request, std::string& out);
  void answerSingle(pugi::xml_node request, pugi::xml_node ret, std::string& out);
  void answerDataExtDef(pugi::xml_node request, std::string& out);
  void answerTxnDeleted(pugi::xml_node request, std::string& out);
  void answerReport(pugi::xml_node request, std::string& out);
  std::vector<std::uint32_t> select(const SnapshotKind& index, const QueryKind* kind, Family family,
                                    const ParsedQuery& query, std::string& missing) const;
  std::string newIteratorID();
  void readAhead(Iterator& iterator, const SnapshotKind& index, const QueryKind* kind, std::size_t pageSize) const;
  ParsedAnswer* takeParsed();

  std::shared_ptr<const CompanySnapshot> snapshot_;
  std::map<std::string, Iterator> iterators_;
  std::uint64_t iteratorSeed_;
  std::uint64_t iteratorCount_ = 0;
  std::size_t lastResponseSize_ = 0;  // the next page is about as long as the last
  ParsedAnswer* parsed_ = nullptr;    // set while a request is answered with its records parsed
};

}  // namespace vxe::qb
