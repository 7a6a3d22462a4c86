#pragma once
// A company snapshot: a qbXML document holding a company's records
// (QBXML/QBXMLMsgsRs with HostRet, CompanyRet, PreferencesRet, DataExtDefRet
// and one *QueryRs per record kind, in any order, each optional), loaded
// once and indexed for the request processor. Records keep the document
// order; each kind is indexed by ListID/TxnID and by name, and the values the
// filters compare are read once at load.
//
// Loading is cached by path (and the file's size and time), so a process
// reads a snapshot once however many connections open it.
//
// The root element may carry accessDenied="true": the company then refuses
// every application, as a QuickBooks company whose user denied access does.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <pugixml.hpp>

namespace vxe::qb {

struct SnapshotRecord {
  static constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::min();

  pugi::xml_node node;
  std::string_view id;         // ListID or TxnID
  std::string_view name;       // FullName, else Name
  std::string_view refNumber;
  std::int64_t txnDate = kNone;       // day number of TxnDate
  std::int64_t modified = kNone;      // TimeModified (or TimeDeleted), local seconds
  std::int32_t modifiedOffset = 0;    // its UTC offset in minutes, when it has one
  bool hasOffset = false;
  bool active = true;
  bool paid = false;
};

struct SnapshotKind {
  std::string name;  // "Invoice", "Item", "TxnDeleted", ...
  std::vector<SnapshotRecord> records;
  std::unordered_map<std::string_view, std::uint32_t> byId;
  std::unordered_map<std::string, std::uint32_t> byName;  // upper-cased name, first entry wins
};

class CompanySnapshot {
 public:
  // Loads (or takes from the cache) the snapshot at path. Raises the
  // connection error "company not open" when the file does not exist or
  // cannot be read, and a RuntimeError naming file, line and element when it
  // is not a well-formed company snapshot.
  static std::shared_ptr<const CompanySnapshot> load(const std::string& path);
  // Builds a snapshot from text; sourceName names it in error messages.
  static std::shared_ptr<const CompanySnapshot> fromText(std::string text, const std::string& sourceName);

  const std::string& sourceName() const { return source_; }
  std::size_t sizeBytes() const { return size_; }
  pugi::xml_node messages() const { return msgs_; }  // QBXMLMsgsRs: the records' containers are its children
  pugi::xml_node hostRet() const { return host_; }
  pugi::xml_node companyRet() const { return company_; }
  pugi::xml_node preferencesRet() const { return preferences_; }
  const std::vector<pugi::xml_node>& dataExtDefs() const { return dataExtDefs_; }
  const std::vector<pugi::xml_node>& reports() const { return reports_; }  // stored *ReportQueryRs
  const SnapshotKind* kind(std::string_view name) const;
  bool accessDenied() const { return accessDenied_; }
  bool isSimpleStart() const;

 private:
  CompanySnapshot() = default;
  // The line (from 1) of a byte offset in the text as written, and the
  // element whose tag was opened or closed last before it. In-place parsing
  // rewrites the buffer, so this reads the original; it is only asked for
  // when an error must name a line.
  using Locator = std::function<void(std::size_t offset, int& line, std::string& element)>;
  void build(std::unique_ptr<char[]> text, std::size_t size, Locator locate);
  void index(pugi::xml_node rs, std::string_view kindName);
  [[noreturn]] void fail(pugi::xml_node at, const std::string& what) const;

  std::string source_;
  std::size_t size_ = 0;
  std::unique_ptr<char[]> text_;  // parsed in place: the document points into it
  Locator locate_;
  pugi::xml_document doc_;
  pugi::xml_node msgs_, host_, company_, preferences_;
  std::vector<pugi::xml_node> dataExtDefs_;
  std::vector<pugi::xml_node> reports_;
  std::vector<std::unique_ptr<SnapshotKind>> kinds_;
  bool accessDenied_ = false;
};

}  // namespace vxe::qb
