#pragma once
// One open session with a company: the transport, what the host said about
// itself (versions, country, product), the request/response log, and the
// answers that do not change while the session lives (the company
// preferences, list entries that records refer to).

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "qb/Address.h"
#include "qb/ConnectionLog.h"
#include "qb/Record.h"
#include "qb/qbxml/QbTransport.h"
#include "qb/qbxml/QueryRequest.h"

namespace vxe::qb {

class ResponsePage;

struct HostInfo {
  std::string productName;
  std::string majorVersion;
  std::string minorVersion;
  std::string country;       // "US" when the host names none
  std::string qbxmlVersion;  // the last (highest) supported version text
  float interfaceVersion = 0;
};

// The number in a qbXML version text after any two-letter edition prefix:
// "13.0" gives 13, "UK3.0" gives 3.
float interfaceVersionOf(std::string_view qbxmlVersion);

class QuerySession : public std::enable_shared_from_this<QuerySession> {
 public:
  // Without a log (nullptr) nothing is logged.
  QuerySession(std::shared_ptr<QbTransport> transport, std::shared_ptr<ConnectionLog> log);

  // Asks the host for its versions and country; the first request of a session.
  void handshake();
  const HostInfo& host() const { return host_; }
  // Iterators came with qbXML 5.0; older hosts answer whole results at once.
  bool supportsIterators() const { return host_.interfaceVersion >= 5.0f; }
  bool supportsCustomFields() const { return host_.interfaceVersion >= 2.0f; }

  // Sends a request document and returns the response text; both go to the log.
  std::string exchange(const std::string& request);
  // Sends one query and parses its answer.
  std::shared_ptr<const ResponsePage> query(const QueryKind& kind, const QueryRequest& request);
  // Sends a request document of the body (the connection's qbXML version
  // around it) and returns the response text, for an answer too large to be
  // parsed whole.
  std::string sendForText(const std::string& body);
  // Sends a report request document of the body. An unlogged session takes
  // the rows apart where the transport hands them over unwritten: true,
  // `text` holding the answer without them. Otherwise `text` is the whole
  // answer (false).
  bool sendForReport(const std::string& body, std::string& text, PackedReportRows& rows);
  // Sends a request document whose single answer is expectedResponse.
  std::shared_ptr<const ResponsePage> send(const std::string& body, std::string_view expectedResponse,
                                           const QueryKind* kind = nullptr);

  // The company preferences (PreferencesRet), asked once per session; Null
  // when the company gives none.
  std::optional<Record> preferences();
  // The list entry a record refers to, asked once per entry and session.
  std::optional<Record> referencedRecord(std::string_view kindName, const Ref& ref);

  void log(const std::string& text) const;

 private:
  // The request document of a body, in the host's qbXML version.
  std::string documentOf(const std::string& body) const;

  std::shared_ptr<QbTransport> transport_;
  std::shared_ptr<ConnectionLog> log_;
  HostInfo host_;
  bool preferencesAsked_ = false;
  std::optional<Record> preferences_;
  std::map<std::string, std::optional<Record>, std::less<>> referenced_;
};

}  // namespace vxe::qb
