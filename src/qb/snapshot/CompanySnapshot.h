#pragma once
// A company snapshot: a qbXML document holding a company's records
// (QBXML/QBXMLMsgsRs with HostRet, CompanyRet, PreferencesRet, DataExtDefRet
// and one *QueryRs per record kind, in any order, each optional), opened
// once and indexed for the request processor. Records keep the document
// order; each kind is indexed by ListID/TxnID and by name, and the values the
// filters compare are read once at load.
//
// Opening reads the file through once to outline it and parses its records
// a group at a time on every core to index them; the records are not kept
// parsed. A query parses the records it answers when it asks (parse()):
// a company of gigabytes is held as its index, not as a document. The host,
// company, preferences and custom-field definitions are small and stay
// parsed; stored reports are read when a report is asked for.
//
// Loading is cached by path (and the file's size and time), so a process
// reads a snapshot once however many connections open it.
//
// The root element may carry accessDenied="true": the company then refuses
// every application, as a QuickBooks company whose user denied access does.

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <pugixml.hpp>

#include "qb/snapshot/RecordGroup.h"
#include "qb/snapshot/SnapshotBytes.h"
#include "qb/snapshot/SnapshotScale.h"

namespace vxe {
class WorkerPool;
}

namespace vxe::qb {

struct RecordWriteRules;

struct SnapshotRecord {
  static constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::min();

  ByteSpan span;             // where the record is written in the snapshot
  std::string_view element;  // "InvoiceRet", "ItemServiceRet", ...
  std::string_view id;       // ListID or TxnID
  std::string_view name;     // FullName, else Name
  std::string_view refNumber;
  std::int64_t txnDate = kNone;   // day number of TxnDate
  std::int64_t modified = kNone;  // TimeModified (or TimeDeleted) as an instant (qb::instantOf)
  bool active = true;
  bool paid = false;
  bool transaction = false;  // named by a TxnID
  bool pieced = false;       // holds a comment, CDATA section or instruction
};

struct SnapshotKind {
  std::string name;  // "Invoice", "Item", "TxnDeleted", ...
  std::vector<SnapshotRecord> records;
  std::vector<std::unique_ptr<char[]>> texts;          // what the records' views point into
  std::vector<std::unique_ptr<std::string>> elements;  // the records' element names, each once

  // The records' positions by id, and by upper-cased name (the first entry
  // of a name wins; transactions are not named). Made at the first lookup,
  // on whichever thread asks: indexing a million statement charges took
  // the opening half a second, and most exports never look one up.
  const std::unordered_map<std::string_view, std::uint32_t>& byId() const;
  const std::unordered_map<std::string, std::uint32_t>& byName() const;

 private:
  void index() const;

  mutable std::once_flag indexed_;
  mutable std::unordered_map<std::string_view, std::uint32_t> byId_;
  mutable std::unordered_map<std::string, std::uint32_t> byName_;
};

// Records parsed for a query, in the order asked for.
struct ParsedRecords {
  std::vector<std::unique_ptr<RecordGroup>> groups;
  std::vector<pugi::xml_node> records;
};

class CompanySnapshot {
 public:
  // Loads (or takes from the cache) the snapshot at path. Raises the
  // connection error "company not open" when the file does not exist or
  // cannot be read, and a RuntimeError naming file, line and element when it
  // is not a well-formed company snapshot.
  static std::shared_ptr<const CompanySnapshot> load(const std::string& path);
  // Reads the snapshot at path afresh, past the cache, cut up as the scale
  // says; raises as load() does.
  static std::shared_ptr<const CompanySnapshot> readFile(const std::string& path, const SnapshotScale& scale);
  // Builds a snapshot from text; sourceName names it in error messages.
  static std::shared_ptr<const CompanySnapshot> fromText(std::string text, const std::string& sourceName,
                                                         const SnapshotScale& scale = {});

  const std::string& sourceName() const { return source_; }
  const SnapshotScale& scale() const { return scale_; }
  std::size_t sizeBytes() const { return size_; }
  pugi::xml_node hostRet() const { return host_; }
  pugi::xml_node companyRet() const { return company_; }
  pugi::xml_node preferencesRet() const { return preferences_; }
  const std::vector<pugi::xml_node>& dataExtDefs() const { return dataExtDefs_; }
  // Where the stored *ReportQueryRs of one response name
  // ("PayrollDetailReportQueryRs") are written. A stored report is as large
  // as the records it sums up: it is read a piece at a time when asked for
  // (StoredReport.h), never held parsed.
  std::vector<ByteSpan> reportSpans(std::string_view responseName) const;
  // Reads the text of a span of the snapshot into out (span.size() bytes);
  // raises the snapshot error when the file changed since it was opened.
  void readSpan(const ByteSpan& span, char* out) const;
  // Raises the error of a snapshot that is no XML at that byte offset,
  // naming its line and element.
  [[noreturn]] void notXml(std::uint64_t offset, const std::string& what) const;
  const SnapshotKind* kind(std::string_view name) const;
  bool accessDenied() const { return accessDenied_; }
  bool isSimpleStart() const;

  // The records at those positions of the kind, parsed (several groups at
  // once when there are many), with only the children the rules let
  // through (none dropped without rules). Raises the snapshot error, naming
  // line and element, when a record's text does not parse.
  std::shared_ptr<const ParsedRecords> parse(const SnapshotKind& kind, const std::vector<std::uint32_t>& positions,
                                             const RecordWriteRules* rules = nullptr) const;

  ~CompanySnapshot();

 private:
  CompanySnapshot() = default;
  struct Loader;
  void build(std::unique_ptr<SnapshotBytes> bytes);
  // The root's start tag as written, whose name starts at nameAt.
  void readRoot(const std::string& startTag, std::uint64_t nameAt);
  void keep(const std::vector<std::pair<std::string, ByteSpan>>& containers);
  [[noreturn]] void fail(std::uint64_t offset, const std::string& element, const std::string& what) const;

  std::string source_;
  SnapshotScale scale_;
  std::size_t size_ = 0;
  std::unique_ptr<SnapshotBytes> bytes_;
  // bytes_ are still a UTF-16 document's own units, not yet decoded (while
  // its declaration is read): a fault's line is counted in them.
  bool undecodedUnits_ = false;
  std::unique_ptr<WorkerPool> pool_;   // parses and indexes records on the machine's cores
  std::unique_ptr<RecordGroup> kept_;  // the host, company, preferences and definitions
  pugi::xml_node host_, company_, preferences_;
  std::vector<pugi::xml_node> dataExtDefs_;
  std::vector<std::pair<std::string, ByteSpan>> reportSpans_;
  std::vector<std::unique_ptr<SnapshotKind>> kinds_;
  bool accessDenied_ = false;
};

}  // namespace vxe::qb
