#pragma once
// One parsed qbXML response: the document, the status of its single
// response element, its iterator state and its records in document order.
// Records and lines handed out keep the page alive, so nothing is parsed twice.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "qb/qbxml/QbTransport.h"

namespace vxe::qb {

struct QueryKind;
class QuerySession;

class ResponsePage {
 public:
  // Parses the response text and checks its status: status 1 (nothing
  // matched) gives an empty page; a status of severity Error raises a
  // RuntimeError with that status code and message. expectedResponse is the
  // response element asked for ("InvoiceQueryRs"); kind, when given, picks
  // the record elements (else every element child is a record).
  static std::shared_ptr<const ResponsePage> parse(std::string text, std::string_view expectedResponse,
                                                   const QueryKind* kind, std::weak_ptr<QuerySession> session = {});

  // The same for an answer whose records came parsed: the envelope is read
  // as above, the records are the ones handed over.
  static std::shared_ptr<const ResponsePage> fromParsed(ParsedAnswer answer, std::string_view expectedResponse,
                                                        const QueryKind* kind,
                                                        std::weak_ptr<QuerySession> session = {});

  int statusCode() const { return statusCode_; }
  const std::string& statusSeverity() const { return statusSeverity_; }
  const std::string& statusMessage() const { return statusMessage_; }
  const std::string& iteratorID() const { return iteratorID_; }
  long long iteratorRemainingCount() const { return remaining_; }
  pugi::xml_node responseElement() const { return rs_; }
  const std::vector<pugi::xml_node>& records() const { return records_; }
  const QueryKind* kind() const { return kind_; }
  // Tells pages apart for the life of the process (no two pages share one).
  std::uint64_t serial() const { return serial_; }
  std::shared_ptr<QuerySession> session() const { return session_.lock(); }

 private:
  ResponsePage() = default;
  static std::shared_ptr<ResponsePage> read(std::string text, std::string_view expectedResponse, const QueryKind* kind,
                                            std::weak_ptr<QuerySession> session);
  std::shared_ptr<const void> keepAlive_;  // the records handed over parsed
  std::string text_;                       // parsed in place: the document points into it
  pugi::xml_document doc_;
  pugi::xml_node rs_;
  std::vector<pugi::xml_node> records_;
  const QueryKind* kind_ = nullptr;
  std::uint64_t serial_ = 0;
  std::weak_ptr<QuerySession> session_;
  int statusCode_ = 0;
  std::string statusSeverity_;
  std::string statusMessage_;
  std::string iteratorID_;
  long long remaining_ = 0;
};

}  // namespace vxe::qb
