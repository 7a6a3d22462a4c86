/*
 * Loads a company snapshot, a qbXML response document, from a file or from text and parses it in
 * place with pugixml. It indexes each query response's records by id and, for list entries, by
 * upper-cased name. Snapshots loaded from files are kept in a process-wide cache keyed by
 * canonical path and reused while the file's size and write time are unchanged. When the XML is
 * not well-formed or a compared value does not parse, the error names a line and element. The line
 * is found by reading the unparsed source again through a locator stored at build time.
 */
#include "qb/CompanySnapshot.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <vector>

#include "platform/RuntimeError.h"
#include "qb/QbErrors.h"
#include "platform/values/TextCase.h"
#include "qb/QbValues.h"
#include "qb/QueryKinds.h"
#include "qb/XmlReadOptions.h"

namespace vxe::qb {

namespace {

bool endsWith(std::string_view text, std::string_view tail) {
  // The size is compared first so the substr start cannot underflow when the tail is longer than
  // the text.
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// The element whose tag was opened or closed last before offset. Its name
// may run on past the offset (the parser stops inside a bad closing tag).
std::string lastElement(std::string_view text, std::size_t offset) {
  // Walks back from the offset to the nearest '<' that starts a name. In "<A><B/>" at offset 5,
  // the '<' at index 3 gives "B"; the name stops at '/'.
  for (std::size_t i = std::min(offset, text.size()); i-- > 0;) {
    if (text[i] != '<') continue;
    std::size_t start = i + 1;
    if (start < text.size() && text[start] == '/') ++start;
    std::size_t end = start;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_' ||
                                 text[end] == '-' || text[end] == '.' || text[end] == ':'))
      ++end;
    // A first character that is not a letter passes over "<?" and "<!" openings and keeps
    // searching further back.
    if (end > start && std::isalpha(static_cast<unsigned char>(text[start])))
      return std::string(text.substr(start, end - start));
  }
  // Empty when no tag opens before the offset.
  return {};
}

void locateInText(std::string_view text, std::size_t offset, int& line, std::string& element) {
  if (offset > text.size()) offset = text.size();
  // One plus the newlines before the offset: an offset on the first line gives 1.
  line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
  element = lastElement(text, offset);
}

// The same for a file, read a block at a time up to the offset: a broken
// company of gigabytes must not be held twice in memory to name its line.
// The element is looked for in the last stretch before the offset (and a
// little after it, where its name may end).
void locateInFile(const std::string& path, std::size_t offset, int& line, std::string& element) {
  constexpr std::size_t kBlock = 1 << 20;
  constexpr std::size_t kTail = 64 * 1024;
  constexpr std::size_t kAfter = 256;
  std::ifstream in(path, std::ios::binary);
  std::vector<char> block(kBlock);
  std::string tail;
  line = 1;
  // Reads no further than the offset, in 1 MiB blocks, and stops early at the end of the file.
  for (std::size_t done = 0; done < offset && in;) {
    in.read(block.data(), static_cast<std::streamsize>(std::min(kBlock, offset - done)));
    const auto got = static_cast<std::size_t>(in.gcount());
    if (got == 0) break;
    line += static_cast<int>(std::count(block.data(), block.data() + got, '\n'));
    tail.append(block.data(), got);
    // Only the last 64 KiB are kept, so the element is empty when no tag starts within that
    // stretch.
    if (tail.size() > kTail) tail.erase(0, tail.size() - kTail);
    done += got;
  }
  // The offset's position inside the kept stretch, before the bytes after it are appended.
  const std::size_t before = tail.size();
  // Up to 256 bytes past the offset let a name that the offset cuts through be read whole. After a
  // failed read, nothing is added.
  in.read(block.data(), kAfter);
  tail.append(block.data(), static_cast<std::size_t>(in.gcount()));
  element = lastElement(tail, before);
}

// The file's bytes in a buffer of their own (left uninitialised before the
// read: a company can be hundreds of megabytes).
std::unique_ptr<char[]> readWholeFile(const std::string& path, std::size_t& size) {
  // Opening at the end lets tellg give the file's size.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) qberr::raiseCompanyNotOpen(path, "cannot be read.");
  const std::streamoff end = in.tellg();
  if (end < 0) qberr::raiseCompanyNotOpen(path, "cannot be read.");
  size = static_cast<std::size_t>(end);
  // One byte more than the file is allocated.
  std::unique_ptr<char[]> text(new char[size + 1]);
  in.seekg(0);
  // A short read raises the same error as an unreadable file.
  if (!in.read(text.get(), end)) qberr::raiseCompanyNotOpen(path, "cannot be read.");
  return text;
}

// The size and write time the snapshot was read at; a mismatch with the file marks the copy
// outdated.
struct CacheEntry {
  std::uintmax_t size = 0;
  std::filesystem::file_time_type time;
  std::shared_ptr<const CompanySnapshot> snapshot;
};

// Both statics are made on first use; the mutex guards every use of the map.
std::mutex& cacheMutex() {
  static std::mutex m;
  return m;
}

std::map<std::string, CacheEntry>& cache() {
  static std::map<std::string, CacheEntry> c;
  return c;
}

const char* fieldValue(pugi::xml_node n) { return n.child_value(); }

}  // namespace

std::shared_ptr<const CompanySnapshot> CompanySnapshot::load(const std::string& path) {
  namespace fs = std::filesystem;
  // The error_code overloads keep filesystem failures from throwing; a path whose existence cannot
  // be checked is reported as not existing.
  std::error_code ec;
  const fs::path file(path);
  if (!fs::exists(file, ec)) qberr::raiseCompanyNotOpen(path, "does not exist.");
  if (fs::is_directory(file, ec)) qberr::raiseCompanyNotOpen(path, "is a folder, not a company.");
  // A pipe or a device would block the read, or never end it.
  if (!fs::is_regular_file(file, ec)) qberr::raiseCompanyNotOpen(path, "is not a regular file.");
  const std::uintmax_t size = fs::file_size(file, ec);
  const fs::file_time_type time = fs::last_write_time(file, ec);
  // Different spellings of one path share a single cache entry.
  const std::string key = fs::weakly_canonical(file, ec).string();

  // The lock is held through the read and the parse, so concurrent loads wait and a file is parsed
  // only once for them.
  std::lock_guard<std::mutex> lock(cacheMutex());
  auto& entries = cache();
  if (auto it = entries.find(key); it != entries.end() && it->second.size == size && it->second.time == time)
    return it->second.snapshot;
  // Let go of an outdated copy before reading the new one.
  entries.erase(key);
  std::shared_ptr<CompanySnapshot> snapshot(new CompanySnapshot());
  snapshot->source_ = path;
  std::size_t bytes = 0;
  std::unique_ptr<char[]> text = readWholeFile(path, bytes);
  // The locator keeps the path and re-reads the file on disk, because the in-place parse has
  // rewritten the buffer.
  snapshot->build(std::move(text), bytes, [path](std::size_t offset, int& line, std::string& element) {
    locateInFile(path, offset, line, element);
  });
  // Stored only after build succeeds; a throwing build leaves no entry.
  entries[key] = CacheEntry{size, time, snapshot};
  return snapshot;
}

// Not cached. The text is copied because the in-place parse rewrites its buffer. The untouched
// original stays alive inside the locator, so error lines are counted in the text as given.
std::shared_ptr<const CompanySnapshot> CompanySnapshot::fromText(std::string text, const std::string& sourceName) {
  std::shared_ptr<CompanySnapshot> snapshot(new CompanySnapshot());
  snapshot->source_ = sourceName;
  std::unique_ptr<char[]> buffer(new char[text.size() + 1]);
  std::copy(text.begin(), text.end(), buffer.get());
  const std::size_t bytes = text.size();
  auto original = std::make_shared<const std::string>(std::move(text));
  snapshot->build(std::move(buffer), bytes, [original](std::size_t offset, int& line, std::string& element) {
    locateInText(*original, offset, line, element);
  });
  return snapshot;
}

void CompanySnapshot::fail(pugi::xml_node at, const std::string& what) const {
  int line = 0;
  std::string element;
  locate_(static_cast<std::size_t>(at.offset_debug() < 0 ? 0 : at.offset_debug()), line, element);
  throw RuntimeError(qberr::BadSnapshot, "The company snapshot \"" + source_ + "\" is not valid: line " +
                                             std::to_string(line) + ", element <" + at.name() + ">: " + what);
}

void CompanySnapshot::build(std::unique_ptr<char[]> text, std::size_t size, Locator locate) {
  size_ = size;
  text_ = std::move(text);
  // doc_ points into text_, so the buffer must live as long as the parsed document.
  locate_ = std::move(locate);
  const pugi::xml_parse_result parsed = doc_.load_buffer_inplace(
      text_.get(), size_, kTextKeepingParse | pugi::parse_embed_pcdata, pugi::encoding_utf8);
  if (!parsed) {
    // What was parsed is of no further use: let it go before the original
    // is read again for the line.
    doc_.reset();
    text_.reset();
    int line = 0;
    std::string element;
    // The parser's offset is where it stopped; the locator turns it into a line and the nearest
    // element name.
    locate_(static_cast<std::size_t>(parsed.offset), line, element);
    throw RuntimeError(qberr::BadSnapshot,
                       "The company snapshot \"" + source_ + "\" is not well-formed XML: line " +
                           std::to_string(line) + (element.empty() ? std::string() : ", element <" + element + ">") +
                           ": " + parsed.description());
  }
  const pugi::xml_node root = doc_.document_element();
  // The root must be QBXML holding QBXMLMsgsRs; otherwise fail throws, naming the root's line.
  if (std::strcmp(root.name(), "QBXML") != 0) fail(root, "a company snapshot begins with <QBXML>");
  const pugi::xml_node msgs = root.child("QBXMLMsgsRs");
  if (!msgs) fail(root, "a company snapshot holds <QBXMLMsgsRs>");
  // A missing or unreadable accessDenied attribute counts as false.
  accessDenied_ = parseQbBoolean(root.attribute("accessDenied").value()).value_or(false);
  msgs_ = msgs;

  // Host, company and preferences responses keep the last occurrence; definitions and reports
  // accumulate.
  for (pugi::xml_node rs = msgs.first_child(); rs; rs = rs.next_sibling()) {
    if (rs.type() != pugi::node_element) continue;
    const std::string_view name = rs.name();
    if (name == "HostQueryRs") {
      host_ = rs.child("HostRet");
    } else if (name == "CompanyQueryRs") {
      company_ = rs.child("CompanyRet");
    } else if (name == "PreferencesQueryRs") {
      preferences_ = rs.child("PreferencesRet");
    } else if (name == "DataExtDefQueryRs") {
      for (pugi::xml_node d = rs.child("DataExtDefRet"); d; d = d.next_sibling("DataExtDefRet"))
        dataExtDefs_.push_back(d);
    } else if (endsWith(name, "ReportQueryRs")) {
      reports_.push_back(rs);
    } else if (endsWith(name, "QueryRs")) {
      // Drops the 7 characters of "QueryRs": "CustomerQueryRs" indexes kind "Customer".
      index(rs, name.substr(0, name.size() - 7));
    }
    // Anything else is not part of a snapshot and is left alone.
  }
}

const SnapshotKind* CompanySnapshot::kind(std::string_view name) const {
  // A linear search by name; nullptr when the snapshot holds no such kind.
  for (const auto& k : kinds_)
    if (k->name == name) return k.get();
  return nullptr;
}

bool CompanySnapshot::isSimpleStart() const {
  // Without a host response, the null node's child_value is empty, so the answer is false.
  return std::strstr(host_.child_value("ProductName"), "Simple Start") != nullptr;
}

// Repeated responses of one kind add their records to the same SnapshotKind.
void CompanySnapshot::index(pugi::xml_node rs, std::string_view kindName) {
  SnapshotKind* kind = nullptr;
  for (const auto& k : kinds_)
    if (k->name == kindName) kind = k.get();
  if (!kind) {
    kinds_.push_back(std::make_unique<SnapshotKind>());
    kind = kinds_.back().get();
    kind->name = std::string(kindName);
  }
  for (pugi::xml_node ret = rs.first_child(); ret; ret = ret.next_sibling()) {
    // Only elements whose names end in "Ret" are records; anything else in the response is
    // skipped.
    if (ret.type() != pugi::node_element || !endsWith(ret.name(), "Ret")) continue;
    SnapshotRecord r;
    r.node = ret;
    std::string_view fullName;
    std::string_view shortName;
    for (pugi::xml_node f = ret.first_child(); f; f = f.next_sibling()) {
      const char* n = f.name();
      // Only the values the filters compare; compare the first letter first.
      switch (n[0]) {
        case 'L':
          if (std::strcmp(n, "ListID") == 0) r.id = fieldValue(f);
          break;
        case 'T':
          if (std::strcmp(n, "TxnID") == 0) {
            r.id = fieldValue(f);
          } else if (std::strcmp(n, "TxnDate") == 0) {
            const auto d = parseQbDate(fieldValue(f));
            if (!d) fail(f, std::string("\"") + fieldValue(f) + "\" is not a date");
            r.txnDate = dayNumber(*d);
          } else if (std::strcmp(n, "TimeModified") == 0 || std::strcmp(n, "TimeDeleted") == 0) {
            const auto t = parseQbDateTime(fieldValue(f));
            if (!t) fail(f, std::string("\"") + fieldValue(f) + "\" is not a date and time");
            // Local seconds and the UTC offset are kept apart; hasOffset tells a zero offset from
            // a value that had none.
            r.modified = secondsOf(t->local);
            r.hasOffset = t->offsetMinutes.has_value();
            r.modifiedOffset = t->offsetMinutes.value_or(0);
          }
          break;
        case 'F':
          if (std::strcmp(n, "FullName") == 0) fullName = fieldValue(f);
          break;
        case 'N':
          if (std::strcmp(n, "Name") == 0) shortName = fieldValue(f);
          break;
        case 'R':
          if (std::strcmp(n, "RefNumber") == 0) r.refNumber = fieldValue(f);
          break;
        case 'I':
          if (std::strcmp(n, "IsActive") == 0 || std::strcmp(n, "IsPaid") == 0) {
            const auto b = parseQbBoolean(fieldValue(f));
            if (!b) fail(f, std::string("\"") + fieldValue(f) + "\" is not true or false");
            (n[2] == 'A' ? r.active : r.paid) = *b;
          }
          break;
        default: break;
      }
    }
    // FullName wins over Name, so nested list entries are named by their full path.
    r.name = fullName.empty() ? shortName : fullName;
    // The record's index in records, taken before it is pushed.
    const auto position = static_cast<std::uint32_t>(kind->records.size());
    if (!r.id.empty()) kind->byId.emplace(r.id, position);
    // Only list entries are found by name: a record with a RefNumber or a TxnDate is a
    // transaction. The key is upper-cased, so "Office Supplies" is stored as "OFFICE SUPPLIES".
    if (!r.name.empty() && r.refNumber.empty() && r.txnDate == SnapshotRecord::kNone)
      kind->byName.emplace(upperCase(r.name), position);
    kind->records.push_back(r);
  }
}

}  // namespace vxe::qb
