/*
 * Answers qbXML request documents from a read-only company snapshot. processRequest checks the
 * envelope, walks each request element and lets answer pick a handler by element name; every
 * handler appends one response element to a single output string, and a StatusError thrown inside
 * a handler becomes an error response for that request alone. Queries pick record indexes from the
 * snapshot with select and write one page of them. Iterator queries keep their matches and cursor
 * in iterators_ under a generated ID, and readAhead starts parsing the following pages early.
 * processRequestParsed sets parsed_ so that the first query or report answer of the document hands
 * its records or packed rows to the caller instead of writing them, taken through takeParsed.
 */
#include "qb/snapshot/SnapshotProcessor.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <string_view>

#include "platform/RuntimeError.h"
#include "platform/parallel/MachineThreads.h"
#include "platform/values/TextCase.h"
#include "qb/qbxml/QbErrors.h"
#include "qb/qbxml/QbValues.h"
#include "qb/qbxml/QueryKinds.h"
#include "qb/qbxml/RecordWriter.h"
#include "qb/qbxml/XmlRead.h"
#include "qb/snapshot/ReportAnswer.h"
#include "qb/snapshot/StoredReport.h"

namespace vxe::qb {

namespace {

// Info-level text sent with status 1 whenever a request finds nothing, through noMatch.
constexpr std::string_view kNoMatch = "A query request did not find a matching object in QuickBooks";

bool endsWith(std::string_view text, std::string_view tail) {
  // The size check comes first so substr never starts before the beginning when tail is longer
  // than text.
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// Turns a request name into its response name by swapping a trailing "Rq" for "Rs", e.g.
// "CustomerQueryRq" becomes "CustomerQueryRs"; a name without that suffix is returned unchanged.
std::string responseName(std::string_view request) {
  std::string name(request);
  if (endsWith(name, "Rq")) name.replace(name.size() - 2, 2, "Rs");
  return name;
}

// The start tag of a response element with its status (left open for content).
void openResponse(std::string& out, pugi::xml_node request, int code, std::string_view severity,
                  std::string_view message, const std::string& extra = {}) {
  out += '<';
  out += responseName(request.name());
  // requestID is echoed only when the request carries one, escaped for use inside an attribute.
  if (pugi::xml_attribute id = request.attribute("requestID")) {
    out += " requestID=\"";
    appendXmlEscaped(out, id.value(), true);
    out += '"';
  }
  out += " statusCode=\"" + std::to_string(code) + "\" statusSeverity=\"";
  out += severity;
  out += "\" statusMessage=\"";
  appendXmlEscaped(out, message, true);
  out += '"';
  // extra is appended as raw text, so callers pass complete attributes that start with a space
  // (iteratorID, retCount); the caller then ends the tag with "/>" or ">".
  out += extra;
}

void closeResponse(std::string& out, pugi::xml_node request) { out += "</" + responseName(request.name()) + ">\n"; }

// A response without content.
void statusOnly(std::string& out, pugi::xml_node request, int code, std::string_view severity, std::string_view message,
                const std::string& extra = {}) {
  openResponse(out, request, code, severity, message, extra);
  out += "/>\n";
}

void noMatch(std::string& out, pugi::xml_node request) { statusOnly(out, request, 1, "Info", kNoMatch); }

// A response holding the records of one page, written as the query asks;
// or, when the caller takes the records parsed, the response without them
// and the records handed over.
RecordWriteRules rulesOf(const QueryKind* kind, const ParsedQuery& q) {
  // The rules hold pointers into q, so q must outlive them; readAhead's parse captures its own
  // copy of the query for this reason.
  return RecordWriteRules{kind, q.includeLineItems, q.includeLinkedTxns, &q.ownerIDs, &q.includeRetElements};
}

void writePage(std::string& out, pugi::xml_node request, int code, std::string_view severity, std::string_view message,
               const std::string& extra, const std::vector<std::uint32_t>& page, const CompanySnapshot& snapshot,
               const SnapshotKind& index, const QueryKind* kind, const ParsedQuery& q, ParsedAnswer* parsed,
               std::shared_ptr<const ParsedRecords> records = nullptr) {
  // An empty page without a parsed taker gives a self-closed response. With a taker, the response
  // is self-closed even for an empty page, and the records travel through parsed instead.
  openResponse(out, request, code, severity, message, extra);
  if (page.empty() && !parsed) {
    out += "/>\n";
    return;
  }
  const RecordWriteRules rules = rulesOf(kind, q);
  // Records already parsed by readAhead are reused; otherwise the page is parsed now with the
  // query's write rules.
  if (!records) records = snapshot.parse(index, page, &rules);
  if (parsed) {
    out += "/>\n";
    parsed->records = records->records;
    // keepAlive holds the shared ParsedRecords, so the nodes copied into parsed->records stay
    // valid after this returns.
    parsed->keepAlive = std::move(records);
    return;
  }
  out += '>';
  for (pugi::xml_node record : records->records) writeElement(out, record);
  closeResponse(out, request);
}

bool isDigits(std::string_view text) {
  // Empty text counts as not numeric, so an empty reference number is compared as text.
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// Reference numbers compare as numbers when both are numbers (so 9 comes
// before 10), and as text without regard to case otherwise.
int compareRef(std::string_view a, std::string_view b) {
  // Leading zeros are stripped down to one digit, so "007" equals "7" and "000" becomes "0". A
  // longer number is then larger: "9" against "10" gives lengths 1 and 2, so -1. Equal lengths
  // compare digit by digit.
  if (isDigits(a) && isDigits(b)) {
    while (a.size() > 1 && a.front() == '0') a.remove_prefix(1);
    while (b.size() > 1 && b.front() == '0') b.remove_prefix(1);
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
  }
  // Mixed values such as "9" and "A1" fall through to a case-insensitive text comparison.
  return compareNoCase(a, b);
}

// QuickBooks' object IDs: hexadecimal digits, a dash, decimal digits
// ("80000028-1646382240"), at most 36 characters.
bool isObjectID(std::string_view id) {
  const std::size_t dash = id.find('-');
  // find returns the first dash, so a dash at the start, a missing dash or a dash at the very end
  // fails here; any second dash later fails the digit check in the loop.
  if (id.size() > 36 || dash == 0 || dash == std::string_view::npos || dash + 1 == id.size()) return false;
  for (std::size_t i = 0; i < id.size(); ++i) {
    const char c = id[i];
    // Before the dash only hexadecimal digits pass; after it only decimal digits. The example
    // "80000028-1646382240" has its dash at index 8 and 19 characters in all.
    const bool ok =
        i < dash ? std::isxdigit(static_cast<unsigned char>(c)) != 0 : (i == dash || (c >= '0' && c <= '9'));
    if (!ok) return false;
  }
  return true;
}

bool textMatches(std::string_view value, const TextMatch& match) {
  // Both sides are upper-cased, so matching ignores case. An empty match text matches every value
  // under all three criteria.
  const std::string v = upperCase(value);
  const std::string t = upperCase(match.text);
  switch (match.criterion) {
    case MatchCriterion::StartsWith: return v.rfind(t, 0) == 0;
    case MatchCriterion::Contains: return v.find(t) != std::string::npos;
    case MatchCriterion::EndsWith: return endsWith(v, t);
  }
  // Reached only for a criterion value outside the three handled cases.
  return false;
}

bool modifiedWithin(const SnapshotRecord& r, const ParsedQuery& q) {
  // Without bounds every record passes, even one that has no modified time; with any bound, a
  // record whose modified time is kNone is left out.
  if (!q.fromModified && !q.toModified) return true;
  if (r.modified == SnapshotRecord::kNone) return false;
  return (!q.fromModified || r.modified >= *q.fromModified) && (!q.toModified || r.modified <= *q.toModified);
}

const char* versionOf(const pugi::xml_document& doc) {
  // Only nodes before the first element are searched for a "qbxml" processing instruction, whose
  // value text is returned; this needs parse_pi, which processRequest passes.
  for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling()) {
    if (n.type() == pugi::node_pi && std::strcmp(n.name(), "qbxml") == 0) return n.value();
    if (n.type() == pugi::node_element) break;
  }
  return nullptr;
}

}  // namespace

// The seed is drawn once per processor; newIteratorID varies it with a counter.
SnapshotProcessor::SnapshotProcessor(std::shared_ptr<const CompanySnapshot> snapshot)
    : snapshot_(std::move(snapshot)), iteratorSeed_(std::random_device{}()) {}

std::shared_ptr<QbTransport> SnapshotProcessor::openCompany(const std::string& path, bool simpleStartOptions) {
  // The company is refused when the snapshot denies access, and a Simple Start file is refused
  // unless the caller asked for Simple Start options.
  std::shared_ptr<const CompanySnapshot> snapshot = CompanySnapshot::load(path);
  if (snapshot->accessDenied()) qberr::raiseAccessDenied();
  if (snapshot->isSimpleStart() && !simpleStartOptions) qberr::raiseSimpleStart();
  return std::make_shared<SnapshotProcessor>(std::move(snapshot));
}

std::string SnapshotProcessor::newIteratorID() {
  // A fresh generator seeded with seed plus a running count gives each ID of this processor its
  // own stream. Its two 64-bit draws fill the GUID layout: a gives 8, 4 and 4 hex digits, b gives
  // 4 and then 12. With braces that is 38 characters plus the terminator, within the 40-byte
  // buffer.
  std::mt19937_64 mix(iteratorSeed_ + iteratorCount_++);
  const std::uint64_t a = mix();
  const std::uint64_t b = mix();
  char id[40];
  std::snprintf(id, sizeof id, "{%08x-%04x-%04x-%04x-%012llx}", static_cast<unsigned>(a >> 32),
                static_cast<unsigned>((a >> 16) & 0xffff), static_cast<unsigned>(a & 0xffff),
                static_cast<unsigned>(b >> 48), static_cast<unsigned long long>(b & 0xffffffffffffULL));
  return id;
}

std::string SnapshotProcessor::processRequest(const std::string& qbxml) {
  pugi::xml_document doc;
  // The in-place parse writes into the buffer and the document's nodes point into it, so the copy
  // must live as long as doc.
  std::string text = qbxml;  // parsed in place
  if (const auto fault = readXmlInPlace(doc, text.data(), text.size(), kTextKeepingParse | pugi::parse_pi))
    schemaError(fault->what + " at byte " + std::to_string(fault->offset));
  const char* version = versionOf(doc);
  // Only the presence of the instruction and the word "version" in it are checked; the version
  // value itself is not.
  if (!version || !std::strstr(version, "version"))
    schemaError("the request has no <?qbxml version=\"...\"?> instruction");
  const pugi::xml_node msgs = doc.child("QBXML").child("QBXMLMsgsRq");
  if (!msgs) schemaError("the request has no QBXML/QBXMLMsgsRq");
  const std::string_view onError = msgs.attribute("onError").value();
  // Only continueOnError keeps going after a failed request, so stopOnError and rollbackOnError
  // both end the loop at the first failure.
  if (onError != "stopOnError" && onError != "continueOnError" && onError != "rollbackOnError")
    schemaError("QBXMLMsgsRq needs onError=\"stopOnError\", \"continueOnError\" or \"rollbackOnError\"");

  std::string out;
  // The previous response size plus an eighth is reserved, so a repeated request of similar size
  // rarely grows the buffer.
  out.reserve(lastResponseSize_ + lastResponseSize_ / 8);
  out = "<?xml version=\"1.0\" ?>\n<QBXML>\n<QBXMLMsgsRs>\n";
  for (pugi::xml_node request = msgs.first_child(); request; request = request.next_sibling()) {
    // Text and comment nodes between requests are skipped; any element whose name does not end in
    // "Rq" is rejected.
    if (request.type() != pugi::node_element) continue;
    if (!endsWith(request.name(), "Rq"))
      schemaError(std::string("the element \"") + request.name() + "\" is no request");
    const bool ok = answer(request, out);
    if (!ok && onError != "continueOnError") break;
  }
  out += "</QBXMLMsgsRs>\n</QBXML>\n";
  // Remembered to size the buffer of the next response.
  lastResponseSize_ = out.size();
  return out;
}

bool SnapshotProcessor::processRequestParsed(const std::string& qbxml, ParsedAnswer& answer) {
  answer = ParsedAnswer{};
  // parsed_ points at the caller's answer only while the document is processed; the catch clears
  // it before rethrowing so it never outlives the call.
  parsed_ = &answer;
  try {
    answer.envelope = processRequest(qbxml);
  } catch (...) {
    parsed_ = nullptr;
    throw;
  }
  parsed_ = nullptr;
  return true;
}

ParsedAnswer* SnapshotProcessor::takeParsed() {
  // Only the first answer of a document is handed over parsed: a client
  // that takes records parsed sends one query a document.
  ParsedAnswer* taken = parsed_;
  parsed_ = nullptr;
  return taken;
}

bool SnapshotProcessor::answer(pugi::xml_node request, std::string& out) {
  const std::string_view name = request.name();
  try {
    // Exact names are checked first, and the "ReportQueryRq" suffix before the general "QueryRq"
    // suffix, since every report request name also ends in "QueryRq".
    if (name == "HostQueryRq") {
      answerHost(request, out);
    } else if (name == "CompanyQueryRq") {
      answerSingle(request, snapshot_->companyRet(), out);
    } else if (name == "PreferencesQueryRq") {
      answerSingle(request, snapshot_->preferencesRet(), out);
    } else if (name == "DataExtDefQueryRq") {
      answerDataExtDef(request, out);
    } else if (name == "TxnDeletedQueryRq") {
      answerTxnDeleted(request, out);
    } else if (endsWith(name, "ReportQueryRq")) {
      answerReport(request, out);
    } else if (endsWith(name, "QueryRq")) {
      // The kind name drops the seven characters of "QueryRq", e.g. "InvoiceQueryRq" gives
      // "Invoice"; answerQuery also copes with a null kind.
      answerQuery(request, findQueryKindByRequest(name), name.substr(0, name.size() - 7), out);
    } else {
      // Every other request, such as an add or modify, gets status 1030 and counts as a failure
      // for the onError rule.
      statusOnly(out, request, 1030, "Error",
                 "The request \"" + std::string(name) + "\" is not supported: a company snapshot is read-only.");
      return false;
    }
  } catch (const StatusError& e) {
    // A StatusError thrown anywhere in a handler becomes an error response carrying its code, and
    // the request counts as failed.
    statusOnly(out, request, e.code, "Error", e.message);
    return false;
  }
  return true;
}

void SnapshotProcessor::answerHost(pugi::xml_node request, std::string& out) {
  openResponse(out, request, 0, "Info", "Status OK");
  out += '>';
  if (const pugi::xml_node host = snapshot_->hostRet()) {
    writeElement(out, host);
  } else {
    // Without a stored host record a fixed HostRet is written, listing qbXML versions 1.0 through
    // 13.0 as supported.
    out +=
        "<HostRet><ProductName>QuickBooks Pro</ProductName><MajorVersion>23</MajorVersion>"
        "<MinorVersion>0</MinorVersion><Country>US</Country>";
    for (int v = 1; v <= 13; ++v) out += "<SupportedQBXMLVersion>" + std::to_string(v) + ".0</SupportedQBXMLVersion>";
    out += "<IsAutomaticLogin>false</IsAutomaticLogin><QBFileMode>SingleUser</QBFileMode></HostRet>";
  }
  closeResponse(out, request);
}

void SnapshotProcessor::answerSingle(pugi::xml_node request, pugi::xml_node ret, std::string& out) {
  if (!ret) return noMatch(out, request);
  std::vector<std::string> owners;
  // The request's OwnerID values are the only write rule set here; the vector must outlive
  // writeRecord, which reads it through a pointer.
  for (pugi::xml_node o = request.child("OwnerID"); o; o = o.next_sibling("OwnerID")) owners.push_back(o.child_value());
  RecordWriteRules rules;
  rules.ownerIDs = &owners;
  openResponse(out, request, 0, "Info", "Status OK");
  out += '>';
  writeRecord(out, ret, rules);
  closeResponse(out, request);
}

void SnapshotProcessor::answerDataExtDef(pugi::xml_node request, std::string& out) {
  std::vector<std::string> owners;
  std::vector<std::string> objects;
  for (pugi::xml_node c = request.first_child(); c; c = c.next_sibling()) {
    if (c.type() != pugi::node_element) continue;
    // OwnerID and AssignToObject select definitions; IncludeRetElement is accepted but not used
    // here; any other child element is rejected.
    if (std::strcmp(c.name(), "OwnerID") == 0)
      owners.push_back(c.child_value());
    else if (std::strcmp(c.name(), "AssignToObject") == 0)
      objects.push_back(c.child_value());
    else if (std::strcmp(c.name(), "IncludeRetElement") != 0)
      schemaError(std::string("the element \"") + c.name() + "\" is not expected in \"DataExtDefQueryRq\"");
  }
  // With neither filter given, every stored definition is returned.
  if (!owners.empty() && !objects.empty())
    schemaError("DataExtDefQueryRq selects by OwnerID or by AssignToObject, not by both");
  std::vector<pugi::xml_node> found;
  for (pugi::xml_node d : snapshot_->dataExtDefs()) {
    bool keep = true;
    if (!owners.empty()) {
      // A definition without an OwnerID counts as owner "0"; owners compare without regard to
      // case.
      const std::string_view owner = d.child("OwnerID") ? d.child_value("OwnerID") : "0";
      keep =
          std::any_of(owners.begin(), owners.end(), [&](const std::string& o) { return compareNoCase(o, owner) == 0; });
    } else if (!objects.empty()) {
      keep = false;
      // AssignToObject values compare exactly, case included; a match on any of them keeps the
      // definition.
      for (pugi::xml_node a = d.child("AssignToObject"); a; a = a.next_sibling("AssignToObject"))
        keep = keep || std::find(objects.begin(), objects.end(), a.child_value()) != objects.end();
    }
    if (keep) found.push_back(d);
  }
  if (found.empty()) return noMatch(out, request);
  openResponse(out, request, 0, "Info", "Status OK");
  out += '>';
  for (pugi::xml_node d : found) writeElement(out, d);
  closeResponse(out, request);
}

void SnapshotProcessor::answerTxnDeleted(pugi::xml_node request, std::string& out) {
  std::vector<std::string> types;
  pugi::xml_node range;
  for (pugi::xml_node c = request.first_child(); c; c = c.next_sibling()) {
    if (c.type() != pugi::node_element) continue;
    const std::string_view n = c.name();
    // Once a DeletedDateRangeFilter has been read, a later TxnDelType or a second filter falls
    // into the error branch, so the types must come before the range.
    if (n == "TxnDelType" && !range) {
      if (std::find(std::begin(kTxnDelTypes), std::end(kTxnDelTypes), c.child_value()) == std::end(kTxnDelTypes))
        schemaError("the value \"" + std::string(c.child_value()) + "\" is not allowed in \"TxnDelType\"");
      types.push_back(c.child_value());
    } else if (n == "DeletedDateRangeFilter" && !range) {
      range = c;
    } else if (n != "IncludeRetElement") {
      schemaError("the element \"" + std::string(n) + "\" is out of place in \"TxnDeletedQueryRq\"");
    }
  }
  if (types.empty()) schemaError("TxnDeletedQueryRq needs at least one TxnDelType");
  // The deletion dates are stored in the modified-date fields so modifiedWithin can filter by
  // them; with no range element the loop below sees no children and the window stays open.
  ParsedQuery window;  // the deleted-date range reads like a modified-date range
  for (pugi::xml_node bound = range.first_child(); bound; bound = bound.next_sibling()) {
    const std::string_view n = bound.name();
    if (n == "FromDeletedDate") {
      window.fromModified = fromBoundOf(bound);
    } else if (n == "ToDeletedDate") {
      window.toModified = toBoundOf(bound);
    } else {
      schemaError("the element \"" + std::string(n) + "\" is not expected in \"DeletedDateRangeFilter\"");
    }
  }
  std::vector<pugi::xml_node> found;
  std::shared_ptr<const ParsedRecords> deleted;
  // Without a TxnDeleted kind in the snapshot nothing is found. Every record in the window is
  // parsed, because the type is read from the parsed element.
  if (const SnapshotKind* index = snapshot_->kind("TxnDeleted")) {
    std::vector<std::uint32_t> within;
    for (std::uint32_t i = 0; i < index->records.size(); ++i)
      if (modifiedWithin(index->records[i], window)) within.push_back(i);
    deleted = snapshot_->parse(*index, within);
    for (pugi::xml_node r : deleted->records)
      if (std::find(types.begin(), types.end(), r.child_value("TxnDelType")) != types.end()) found.push_back(r);
  }
  if (found.empty()) return noMatch(out, request);
  openResponse(out, request, 0, "Info", "Status OK");
  out += '>';
  for (pugi::xml_node d : found) writeElement(out, d);
  closeResponse(out, request);
}

void SnapshotProcessor::answerReport(pugi::xml_node request, std::string& out) {
  ReportRequest report = readReportRequest(request);
  // A report shows an account by its full name or, when the company uses
  // account numbers, by number and name; a subaccount by its own name.
  if (const SnapshotKind* accounts = snapshot_->kind("Account")) {
    std::vector<std::string> shown;
    for (const std::string& fullName : report.accounts) {
      shown.push_back(fullName);
      auto it = accounts->byName().find(upperCase(fullName));
      if (it == accounts->byName().end()) continue;
      // byName is keyed by upper-cased names; the one matching record is parsed alone to read its
      // fields.
      const auto parsed = snapshot_->parse(*accounts, {it->second});
      const pugi::xml_node account = parsed->records.front();
      const std::string number = account.child_value("AccountNumber");
      for (const std::string& name :
           {std::string(account.child_value("FullName")), std::string(account.child_value("Name"))}) {
        if (name.empty()) continue;
        shown.push_back(name);
        if (!number.empty()) shown.push_back(number + reportNumberSeparator + name);
      }
    }
    report.accounts = std::move(shown);
  }
  const std::string title = reportTitleOf(report.type);
  const std::string rsName = responseName(request.name());
  // Of the stored reports with the title, the one in the requested basis;
  // else the first. Only their heads are read to choose.
  std::optional<StoredReport> chosen;
  std::uint64_t chosenSize = 0;
  // Stored reports are listed under the response name. A head that fails to load, or a title that
  // differs, is skipped; a basis match replaces any earlier choice and ends the scan.
  for (const ByteSpan& span : snapshot_->reportSpans(rsName)) {
    StoredReport stored(*snapshot_, span);
    const pugi::xml_node ret = stored.ret();
    if (!ret || title != ret.child_value("ReportTitle")) continue;
    const bool basis = !report.basis.empty() && report.basis == ret.child_value("ReportBasis");
    if (!chosen || basis) {
      chosen.emplace(std::move(stored));
      // The chosen span's size is kept to size the output buffer or the packed rows below.
      chosenSize = span.size();
    }
    if (basis) break;
  }
  // The answer is about as long as the stored report: room for it at once
  // (what is not written is never touched). A client that takes the rows
  // apart gets them packed.
  ParsedAnswer* parsed = takeParsed();
  // Reports hand over packed rows, and reportRowsHandedOver tells the caller they are there rather
  // than in the envelope.
  PackedReportRows* packed = parsed ? &parsed->reportRows : nullptr;
  if (parsed) {
    parsed->reportRowsHandedOver = true;
    packed->reserve(chosenSize);
  } else {
    // The reserve adds a quarter of the stored size and 4096 bytes on top of what is already
    // written.
    out.reserve(out.size() + chosenSize + chosenSize / 4 + 4096);
  }
  // When options were not applied, the 530 warning names only the first of them.
  if (report.notApplied.empty())
    openResponse(out, request, 0, "Info", "Status OK");
  else
    openResponse(out, request, 530, "Warn",
                 "The query request has not been fully completed: \"" + report.notApplied.front() +
                     "\" is not supported by this implementation and was not applied.");
  out += '>';
  // chosen may be empty, in which case a null report is passed on.
  writeReportAnswer(out, chosen ? &*chosen : nullptr, report, packed);
  closeResponse(out, request);
}

// Returns positions in index.records. With IDs or names the result follows the request's order and
// may repeat a record; otherwise it follows index order. missing receives the first ID or name
// that found nothing.
std::vector<std::uint32_t> SnapshotProcessor::select(const SnapshotKind& index, const QueryKind* kind, Family family,
                                                     const ParsedQuery& q, std::string& missing) const {
  std::vector<std::uint32_t> found;
  const std::string_view ret = kind ? kind->ret : std::string_view();
  // Item kinds share one mixed index, so their records must also match the kind's ret element
  // name.
  const bool subKind = kind && index.name != kind->name;  // an item kind read from the mixed item list
  auto ofKind = [&](std::uint32_t i) { return !subKind || index.records[i].element == ret; };

  if (q.identity()) {
    const char* idField = family == Family::List ? "ListID" : "TxnID";
    for (const std::string& id : q.ids) {
      auto it = index.byId().find(id);
      // A known ID of the right kind is taken. An unknown ID that is malformed throws status 3000
      // and ends the whole request; a well-formed one is only remembered as missing.
      if (it != index.byId().end() && ofKind(it->second)) {
        found.push_back(it->second);
      } else if (!isObjectID(id)) {
        throw StatusError{3000, "The given object ID \"" + id + "\" in the field \"" + idField + "\" is invalid."};
      } else if (missing.empty()) {
        missing = id;
      }
    }
    for (const std::string& name : q.names) {
      bool any = false;
      // List names are looked up upper-cased in the name index; transaction "names" are reference
      // numbers, scanned over every record, with case sensitivity as the query asks.
      if (family == Family::List) {
        auto it = index.byName().find(upperCase(name));
        if (it != index.byName().end() && ofKind(it->second)) {
          found.push_back(it->second);
          any = true;
        }
      } else {
        for (std::uint32_t i = 0; i < index.records.size(); ++i) {
          const std::string_view ref = index.records[i].refNumber;
          if (q.namesCaseSensitive ? ref == name : compareNoCase(ref, name) == 0) {
            found.push_back(i);
            any = true;
          }
        }
      }
      if (!any && missing.empty()) missing = name;
    }
    return found;
  }

  // Filter mode checks each record of the right kind. Name and reference ranges include their
  // bounds; a record without a transaction date is dropped whenever a date bound is given.
  for (std::uint32_t i = 0; i < index.records.size(); ++i) {
    const SnapshotRecord& r = index.records[i];
    if (!ofKind(i)) continue;
    if (family == Family::List) {
      if (q.activeStatus == ActiveStatus::ActiveOnly && !r.active) continue;
      if (q.activeStatus == ActiveStatus::InactiveOnly && r.active) continue;
      if (q.nameMatch && !textMatches(r.name, *q.nameMatch)) continue;
      if (q.fromName && compareNoCase(r.name, *q.fromName) < 0) continue;
      if (q.toName && compareNoCase(r.name, *q.toName) > 0) continue;
    } else {
      if (q.fromTxnDate && (r.txnDate == SnapshotRecord::kNone || r.txnDate < dayNumber(*q.fromTxnDate))) continue;
      if (q.toTxnDate && (r.txnDate == SnapshotRecord::kNone || r.txnDate > dayNumber(*q.toTxnDate))) continue;
      if (q.refMatch && !textMatches(r.refNumber, *q.refMatch)) continue;
      if (q.fromRef && compareRef(r.refNumber, *q.fromRef) < 0) continue;
      if (q.toRef && compareRef(r.refNumber, *q.toRef) > 0) continue;
      if (q.paid == PaidStatus::PaidOnly && !r.paid) continue;
      if (q.paid == PaidStatus::NotPaidOnly && r.paid) continue;
    }
    if (!modifiedWithin(r, q)) continue;
    found.push_back(i);
  }
  return found;
}

void SnapshotProcessor::readAhead(Iterator& iterator, const SnapshotKind& index, const QueryKind* kind,
                                  std::size_t pageSize) const {
  // A page of a few hundred small records (statement charges, time entries)
  // is parsed on one thread in about the time the client takes to read
  // one: the client would wait for each page, so pages are parsed ahead
  // side by side, about one a core, until that many times the text of
  // one page worth parsing ahead is on its way. A page of large records is
  // that much alone.
  const std::size_t kMostPagesAhead = std::max<std::size_t>(4, machineThreads());
  // With 8 cores and a page-ahead size of B bytes, up to 8 pages and 8B bytes are kept on their
  // way; 4 is the floor for fewer cores.
  const std::uint64_t enough = kMostPagesAhead * snapshot_->scale().pageAheadBytes;
  std::uint64_t coming = 0;
  for (const PageAhead& page : iterator.ahead) coming += page.bytes;
  // Reading continues after the last page already queued, or at the cursor when none is.
  std::size_t from = iterator.ahead.empty() ? iterator.next : iterator.ahead.back().from + iterator.ahead.back().count;
  while (from < iterator.matches.size() && iterator.ahead.size() < kMostPagesAhead &&
         (iterator.ahead.empty() || coming < enough)) {
    const std::size_t end = std::min(iterator.matches.size(), from + pageSize);
    std::vector<std::uint32_t> page(iterator.matches.begin() + static_cast<std::ptrdiff_t>(from),
                                    iterator.matches.begin() + static_cast<std::ptrdiff_t>(end));
    // A small page is parsed faster than a thread starts.
    std::uint64_t bytes = 0;
    for (std::uint32_t i : page) bytes += index.records[i].span.size();
    // The first small page ends the read-ahead altogether, so neither it nor any page after it is
    // queued; they are parsed when asked for.
    if (bytes < snapshot_->scale().pageAheadBytes) return;
    PageAhead& ahead = iterator.ahead.emplace_back();
    ahead.from = from;
    ahead.count = page.size();
    ahead.bytes = bytes;
    // The parse owns what it reads: the iterator may be stopped meanwhile.
    auto parse = [snapshot = snapshot_, &index, kind, query = iterator.query, page = std::move(page)] {
      const RecordWriteRules rules = rulesOf(kind, query);
      return snapshot->parse(index, page, &rules);
    };
    // Without a thread to spare, the page is parsed when asked for.
    ahead.records = ComputedAhead<std::shared_ptr<const ParsedRecords>>(std::move(parse));
    coming += bytes;
    from = end;
  }
}

void SnapshotProcessor::answerQuery(pugi::xml_node request, const QueryKind* kind, std::string_view kindName,
                                    std::string& out) {
  // The item kinds are read from the one mixed item list.
  const std::string indexName = kind && kind->family == Family::List && kind->name.rfind("Item", 0) == 0
                                    ? std::string("Item")
                                    : std::string(kindName);
  static const SnapshotKind kNoRecords;
  const SnapshotKind* stored = snapshot_->kind(indexName);
  // A kind absent from the snapshot gets an empty index, so its queries simply find nothing.
  const SnapshotKind* index = stored ? stored : &kNoRecords;
  Family family = kind ? kind->family : Family::List;
  if (!kind) {
    if (index->records.empty()) return noMatch(out, request);
    // For an unknown kind the family is judged from the first stored record; an empty index
    // answers no match at once.
    if (index->records.front().transaction) family = Family::Txn;
  }
  ParsedQuery q = readQuery(request, kind, family);

  if (q.iterate == Iterate::Continue || q.iterate == Iterate::Stop) {
    auto it = iterators_.find(q.iteratorID);
    // The iterator must exist and have been started by the same request name, else status 3120.
    if (it == iterators_.end() || it->second.request != request.name())
      throw StatusError{3120, "Object \"" + q.iteratorID + "\" specified in the request cannot be found."};
    Iterator& iterator = it->second;
    std::vector<std::uint32_t> page;
    std::shared_ptr<const ParsedRecords> records;
    if (q.iterate == Iterate::Continue) {
      // Without MaxReturned a continue returns all the remaining matches.
      const std::size_t size = q.maxReturned ? static_cast<std::size_t>(*q.maxReturned) : iterator.matches.size();
      const std::size_t end = std::min(iterator.matches.size(), iterator.next + size);
      page.assign(iterator.matches.begin() + static_cast<std::ptrdiff_t>(iterator.next),
                  iterator.matches.begin() + static_cast<std::ptrdiff_t>(end));
      // A page parsed ahead is used only when it starts at the cursor and has this page's length;
      // otherwise every queued page is dropped, since its bounds no longer fit.
      if (!iterator.ahead.empty() && iterator.ahead.front().from == iterator.next &&
          iterator.ahead.front().count == page.size()) {
        PageAhead ahead = std::move(iterator.ahead.front());
        iterator.ahead.pop_front();
        // When no parse result is available, writePage parses the page itself.
        if (ahead.records.valid()) records = ahead.records.get();
      } else {
        iterator.ahead.clear();  // pages of another size: parsed when asked for
      }
      iterator.next = end;
      if (end < iterator.matches.size()) readAhead(iterator, *index, kind, size);
    } else {
      // Stopping moves the cursor to the end, so remaining is 0 and the iterator is erased below.
      iterator.next = iterator.matches.size();
    }
    const std::size_t remaining = iterator.matches.size() - iterator.next;
    // The attribute text and the query copy are built before the erase, which destroys the
    // iterator and invalidates it.
    const std::string extra =
        " iteratorRemainingCount=\"" + std::to_string(remaining) + "\" iteratorID=\"" + it->first + "\"";
    const ParsedQuery started = iterator.query;  // the pages follow the query that started them
    if (remaining == 0) iterators_.erase(it);
    if (q.iterate == Iterate::Stop) return statusOnly(out, request, 0, "Info", "Status OK", extra);
    // Pages are written with the starting query's rules, not those of the continue request.
    return writePage(out, request, 0, "Info", "Status OK", extra, page, *snapshot_, *index, kind, started, takeParsed(),
                     std::move(records));
  }

  std::string missing;
  std::string extra;
  std::vector<std::uint32_t> matches = select(*index, kind, family, q, missing);
  // A missing ID or name gives a 500 warning even when nothing was found, rather than no match.
  if (matches.empty() && missing.empty()) return noMatch(out, request);

  int code = 0;
  std::string_view severity = "Info";
  std::string message = "Status OK";
  if (!missing.empty()) {
    code = 500;
    severity = "Warn";
    message = "The query request has not been fully completed. There was a required element (\"" + missing +
              "\") that could not be found in QuickBooks.";
  } else if (!q.notApplied.empty()) {
    code = 530;
    severity = "Warn";
    message = "The query request has not been fully completed: \"" + q.notApplied.front() +
              "\" is not supported by this implementation and was not applied.";
  }

  if (q.metaData == MetaData::MetaDataOnly)
    return statusOnly(out, request, code, severity, message, " retCount=\"" + std::to_string(matches.size()) + "\"");

  const std::size_t limit = q.maxReturned ? static_cast<std::size_t>(*q.maxReturned) : matches.size();
  std::vector<std::uint32_t> page;
  if (q.iterate == Iterate::Start) {
    // With 250 matches and MaxReturned 100 the first page holds 100, iteratorRemainingCount is 150
    // and the cursor starts at 100.
    const std::size_t first = std::min(limit, matches.size());
    const std::string id = newIteratorID();
    extra = " iteratorRemainingCount=\"" + std::to_string(matches.size() - first) + "\" iteratorID=\"" + id + "\"";
    page.assign(matches.begin(), matches.begin() + static_cast<std::ptrdiff_t>(first));
    // An iterator is stored only when matches remain; an ID whose first page took everything is
    // returned but not stored, so continuing it gives status 3120.
    if (first < matches.size()) {
      Iterator& iterator = iterators_[id];
      // The iterator holds the request name, all matches, the cursor, the query and an empty
      // read-ahead queue, in that order.
      iterator = Iterator{request.name(), std::move(matches), first, q, {}};
      readAhead(iterator, *index, kind, limit);
    }
  } else {
    page.assign(matches.begin(), matches.begin() + static_cast<std::ptrdiff_t>(std::min(limit, matches.size())));
  }
  // Here retCount counts only the returned page, not all matches.
  if (q.metaData == MetaData::MetaDataAndResponseData) extra += " retCount=\"" + std::to_string(page.size()) + "\"";
  writePage(out, request, code, severity, message, extra, page, *snapshot_, *index, kind, q, takeParsed());
}

}  // namespace vxe::qb
