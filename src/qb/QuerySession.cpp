/*
 * Carries each request of one session between caller and transport. Documents are written in the
 * host's qbXML version, logged when a log is set, and parsed into response pages that keep a weak
 * link back to the session. handshake must run first, because the version it records decides the
 * document version and the support for iterators and custom fields. Preferences and referenced
 * list entries are asked for once, and the answer is cached for the session's life, misses
 * included.
 */
#include "qb/QuerySession.h"

#include <charconv>

#include "qb/ResponsePage.h"
#include "qb/qbxml/QueryKinds.h"

namespace vxe::qb {

float interfaceVersionOf(std::string_view qbxmlVersion) {
  std::string_view number = qbxmlVersion;
  // A two-character prefix is dropped only when both characters are non-digits, so "UK3.0" loses
  // "UK" while "13.0" stays whole. An unparsable text leaves the value at 0, which supports
  // neither iterators nor custom fields.
  if (number.size() >= 2 && !(number[0] >= '0' && number[0] <= '9') && !(number[1] >= '0' && number[1] <= '9'))
    number.remove_prefix(2);
  float value = 0;
  std::from_chars(number.data(), number.data() + number.size(), value);
  return value;
}

QuerySession::QuerySession(std::shared_ptr<QbTransport> transport, std::shared_ptr<ConnectionLog> log)
    : transport_(std::move(transport)), log_(std::move(log)) {}

void QuerySession::log(const std::string& text) const {
  if (log_) log_->append(text);
}

std::string QuerySession::exchange(const std::string& request) {
  // Without a log the request goes straight to the transport and no log text is built.
  if (!log_) return transport_->processRequest(request);
  log("Request:\n" + request);
  try {
    std::string response = transport_->processRequest(request);
    log("Response:\n" + response);
    return response;
  } catch (const std::exception& e) {
    // The failure is recorded in the log, and the same exception is rethrown to the caller.
    log(std::string("Failed: ") + e.what());
    throw;
  }
}

std::string QuerySession::documentOf(const std::string& body) const {
  // Before handshake sets a version, documents fall back to "1.0".
  return writeRequestDocument(body, host_.qbxmlVersion.empty() ? std::string("1.0") : host_.qbxmlVersion);
}

std::string QuerySession::sendForText(const std::string& body) { return exchange(documentOf(body)); }

bool QuerySession::sendForReport(const std::string& body, std::string& text, PackedReportRows& rows) {
  const std::string document = documentOf(body);
  // A logged session keeps the answers as text, so the log shows them.
  if (!log_) {
    ParsedAnswer answer;
    // When the transport cannot answer already parsed, control falls through to the text exchange
    // below.
    if (transport_->processRequestParsed(document, answer)) {
      text = std::move(answer.envelope);
      // The answer was parsed, but its rows stayed inside the envelope, so text holds the whole
      // answer.
      if (!answer.reportRowsHandedOver) return false;
      rows = std::move(answer.reportRows);
      return true;
    }
  }
  text = exchange(document);
  return false;
}

std::shared_ptr<const ResponsePage> QuerySession::send(const std::string& body, std::string_view expectedResponse,
                                                       const QueryKind* kind) {
  return ResponsePage::parse(sendForText(body), expectedResponse, kind, weak_from_this());
}

std::shared_ptr<const ResponsePage> QuerySession::query(const QueryKind& kind, const QueryRequest& request) {
  QueryRequest r = request;
  // Hosts below 2.0 get no custom-field request, whatever the caller's option says.
  if (!supportsCustomFields()) r.customFields = false;
  const std::string document = writeQueryRequest(kind, r, host_.qbxmlVersion);
  // A logged session keeps the answers as text, so the log shows them.
  if (!log_) {
    ParsedAnswer answer;
    if (transport_->processRequestParsed(document, answer))
      return ResponsePage::fromParsed(std::move(answer), kind.response, &kind, weak_from_this());
  }
  return ResponsePage::parse(exchange(document), kind.response, &kind, weak_from_this());
}

void QuerySession::handshake() {
  const auto page = send("    <HostQueryRq requestID=\"1\"/>\n", "HostQueryRs");
  const pugi::xml_node ret = page->responseElement().child("HostRet");
  host_.productName = ret.child_value("ProductName");
  host_.majorVersion = ret.child_value("MajorVersion");
  host_.minorVersion = ret.child_value("MinorVersion");
  host_.country = ret.child("Country") ? ret.child_value("Country") : "US";
  // Each SupportedQBXMLVersion overwrites the previous one, so the session uses the version listed
  // last.
  for (pugi::xml_node v = ret.child("SupportedQBXMLVersion"); v; v = v.next_sibling("SupportedQBXMLVersion"))
    host_.qbxmlVersion = v.child_value();
  if (host_.qbxmlVersion.empty()) host_.qbxmlVersion = "1.0";
  host_.interfaceVersion = interfaceVersionOf(host_.qbxmlVersion);
}

std::optional<Record> QuerySession::preferences() {
  // The flag is set even when no PreferencesRet comes back, so a company without preferences is
  // asked only once.
  if (!preferencesAsked_) {
    const auto page = send("    <PreferencesQueryRq requestID=\"1\"/>\n", "PreferencesQueryRs");
    if (const pugi::xml_node ret = page->responseElement().child("PreferencesRet")) preferences_ = Record(page, ret);
    preferencesAsked_ = true;
  }
  return preferences_;
}

std::optional<Record> QuerySession::referencedRecord(std::string_view kindName, const Ref& ref) {
  const QueryKind& kind = queryKind(kindName);
  std::string key(kindName);
  // The key joins the kind with either the ListID or the full name, each under its own marker, so
  // an ID and a name with the same text do not share a cache entry.
  key += ref.ListID ? "\x1fid\x1f" + *ref.ListID : "\x1fname\x1f" + ref.FullName.value_or("");
  // A cached miss returns null without asking the host again.
  if (auto it = referenced_.find(key); it != referenced_.end()) return it->second;

  QueryRequest request;
  if (ref.ListID)
    request.listIDs.push_back(*ref.ListID);
  else
    request.fullNames.push_back(ref.FullName.value_or(""));
  // The lookup query uses a default QueryRequest, which adds only the one ListID or full name.
  const auto page = query(kind, request);
  std::optional<Record> found;
  if (!page->records().empty()) found = Record(page, page->records().front());
  referenced_.emplace(std::move(key), found);
  return found;
}

}  // namespace vxe::qb
