#include "qb/snapshot/CompanySnapshot.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <system_error>

#include "platform/RuntimeError.h"
#include "platform/files/ReadAheadFile.h"
#include "platform/files/RegularFile.h"
#include "platform/parallel/WorkerPool.h"
#include "platform/values/TextCase.h"
#include "qb/qbxml/QbErrors.h"
#include "qb/qbxml/QbValues.h"
#include "qb/qbxml/QueryKinds.h"
#include "qb/qbxml/RecordWriter.h"
#include "qb/qbxml/XmlDeclaration.h"
#include "qb/qbxml/XmlRead.h"
#include "qb/snapshot/SnapshotCharacters.h"
#include "qb/snapshot/SnapshotOutline.h"

namespace vxe::qb {

namespace {

bool endsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// The element whose tag was opened or closed last before offset. Its name
// may run on past the offset (the parser stops inside a bad closing tag).
std::string lastElement(std::string_view text, std::size_t offset) {
  for (std::size_t i = std::min(offset, text.size()); i-- > 0;) {
    if (text[i] != '<') continue;
    std::size_t start = i + 1;
    if (start < text.size() && text[start] == '/') ++start;
    std::size_t end = start;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_' ||
                                 text[end] == '-' || text[end] == '.' || text[end] == ':'))
      ++end;
    if (end > start && std::isalpha(static_cast<unsigned char>(text[start])))
      return std::string(text.substr(start, end - start));
  }
  return {};
}

// How many lines end in the first `count` bytes of text, as XML counts
// them: an LF, a CR LF and a lone CR each end one. The text runs on a few
// bytes past count where the document does, so that a CR there is told
// from the first half of a CR LF. A document of 16-bit units is read here
// before it is decoded (its declaration), the zero byte of a unit between
// the CR and an LF; in a text of bytes a zero byte there is a character of
// its own (one XML does not allow), on the line the lone CR began.
int lineEnds(std::string_view text, std::size_t count, bool sixteenBitUnits) {
  auto ends = static_cast<int>(std::count(text.data(), text.data() + count, '\n'));
  for (std::size_t at = 0;; ++at) {
    const void* cr = std::memchr(text.data() + at, '\r', count - at);
    if (!cr) return ends;
    at = static_cast<std::size_t>(static_cast<const char*>(cr) - text.data());
    std::size_t next = at + 1;
    if (sixteenBitUnits && next < text.size() && text[next] == '\0') ++next;
    if (next >= text.size() || text[next] != '\n') ++ends;
  }
}

// The line of a byte offset in the text, and the element whose tag was
// opened or closed last before it, read a block at a time up to the offset:
// a broken company of gigabytes must not be held twice in memory to name
// its line. The element is looked for in the last stretch before the
// offset (and a little after it, where its name may end).
void locateIn(const SnapshotBytes& bytes, bool sixteenBitUnits, std::uint64_t offset, int& line, std::string& element) {
  constexpr std::uint64_t kBlock = 1 << 20;
  constexpr std::uint64_t kPast = 2;  // what tells a CR's line end (lineEnds)
  constexpr std::size_t kTail = 64 * 1024;
  constexpr std::uint64_t kAfter = 256;
  offset = std::min(offset, bytes.size());
  std::vector<char> block(kBlock + kPast);
  std::string tail;
  line = 1;
  for (std::uint64_t done = 0; done < offset;) {
    const std::uint64_t size = std::min(kBlock, offset - done);
    const std::uint64_t read = std::min(size + kPast, bytes.size() - done);
    bytes.read({ByteSpan{done, done + read}}, block.data());
    line += lineEnds(std::string_view(block.data(), static_cast<std::size_t>(read)), static_cast<std::size_t>(size),
                     sixteenBitUnits);
    tail.append(block.data(), size);
    if (tail.size() > kTail) tail.erase(0, tail.size() - kTail);
    done += size;
  }
  const std::size_t before = tail.size();
  const std::uint64_t after = std::min(kAfter, bytes.size() - offset);
  bytes.read({ByteSpan{offset, offset + after}}, block.data());
  tail.append(block.data(), after);
  element = lastElement(tail, before);
}

struct CacheEntry {
  std::uintmax_t size = 0;
  std::filesystem::file_time_type time;
  std::shared_ptr<const CompanySnapshot> snapshot;
};

std::mutex& cacheMutex() {
  static std::mutex m;
  return m;
}

std::map<std::string, CacheEntry>& cache() {
  static std::map<std::string, CacheEntry> c;
  return c;
}

void raiseUnlessRegularFile(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path file(path);
  // What stands there is named: a link that leads nowhere is a company the
  // user keeps gone astray, not one never given.
  const std::error_code standing = lookWithoutFollowing(path);
  if (standing == NotRegularFile::DanglingLink)
    qberr::raiseCompanyNotOpen(path, "cannot be read: " + notRegularFileText(path, standing) + ".");
  if (!fs::exists(file, ec)) qberr::raiseCompanyNotOpen(path, "does not exist.");
  if (fs::is_directory(file, ec)) qberr::raiseCompanyNotOpen(path, "is a folder, not a company.");
  // A pipe or a device would block the read, or never end it.
  if (!fs::is_regular_file(file, ec))
    qberr::raiseCompanyNotOpen(path, "cannot be read: " + notRegularFileText(path, standing) + ".");
}

const char* fieldValue(pugi::xml_node n) { return n.child_value(); }

bool isKeptContainer(std::string_view name) {
  return name == "HostQueryRs" || name == "CompanyQueryRs" || name == "PreferencesQueryRs" ||
         name == "DataExtDefQueryRs" || endsWith(name, "ReportQueryRs");
}

// A fault found while indexing: the place and, for a record that does not
// parse, that it is no XML; else the element and what is wrong with its value.
struct IndexFault {
  std::uint64_t offset = 0;
  bool notXml = false;
  std::string element;
  std::string what;
};

// The values the filters compare, read from a parsed record. `keep` copies a
// text somewhere that lasts; `fault` raises.
template <typename Keep, typename Fault>
void indexRecord(pugi::xml_node ret, SnapshotRecord& r, Keep keep, Fault fault) {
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
          r.transaction = true;
        } else if (std::strcmp(n, "TxnDate") == 0) {
          const auto d = parseQbDate(fieldValue(f));
          if (!d) fault(f, std::string("\"") + fieldValue(f) + "\" is not a date");
          r.txnDate = dayNumber(*d);
        } else if (std::strcmp(n, "TimeModified") == 0 || std::strcmp(n, "TimeDeleted") == 0) {
          const auto t = parseQbDateTime(fieldValue(f));
          if (!t) fault(f, std::string("\"") + fieldValue(f) + "\" is not a date and time");
          r.modified = instantOf(*t);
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
          if (!b) fault(f, std::string("\"") + fieldValue(f) + "\" is not true or false");
          (n[2] == 'A' ? r.active : r.paid) = *b;
        }
        break;
      default: break;
    }
  }
  r.name = fullName.empty() ? shortName : fullName;
  r.id = keep(r.id);
  r.name = keep(r.name);
  r.refNumber = keep(r.refNumber);
}

// Texts copied into blocks that never move, for views that must outlast
// the parsed records they were read from.
class TextBlocks {
 public:
  std::string_view keep(std::string_view text) {
    if (text.empty()) return {};
    if (text.size() > room_) {
      const std::size_t size = std::max<std::size_t>(text.size(), 64 * 1024);
      blocks_.emplace_back(new char[size]);
      next_ = blocks_.back().get();
      room_ = size;
    }
    std::memcpy(next_, text.data(), text.size());
    const std::string_view kept(next_, text.size());
    next_ += text.size();
    room_ -= text.size();
    return kept;
  }
  std::vector<std::unique_ptr<char[]>> take() { return std::move(blocks_); }

 private:
  std::vector<std::unique_ptr<char[]>> blocks_;
  char* next_ = nullptr;
  std::size_t room_ = 0;
};

}  // namespace

// Outlines the text and hands its records, a group at a time, to the pool
// to be parsed and indexed.
struct CompanySnapshot::Loader : OutlineSink {
  struct Job {
    SnapshotKind* kind = nullptr;
    std::vector<SnapshotRecord> records;
    std::vector<std::string_view> elements;
    std::uint64_t bytes = 0;
    bool pieced = false;  // a record holds a comment, CDATA section or instruction
    TextBlocks texts;
    std::optional<IndexFault> fault;
  };

  Loader(CompanySnapshot& snapshot, WorkerPool& pool) : snapshot_(snapshot), pool_(pool) {}

  void root(std::string_view name, std::string_view startTag, std::uint64_t nameAt) override {
    rootName = name;
    rootTag = startTag;
    rootAt = nameAt;
  }
  void messages() override { messagesFound = true; }
  bool containerStarts(std::string_view name) override {
    flush();
    current_ = nullptr;
    if (isKeptContainer(name) || !endsWith(name, "QueryRs")) return false;
    const std::string_view kindName = name.substr(0, name.size() - 7);
    for (const auto& k : snapshot_.kinds_)
      if (k->name == kindName) current_ = k.get();
    if (!current_) {
      snapshot_.kinds_.push_back(std::make_unique<SnapshotKind>());
      current_ = snapshot_.kinds_.back().get();
      current_->name = std::string(kindName);
    }
    return true;
  }
  // Stored reports are large and only report queries read them: they are
  // parsed when first asked for.
  bool skimContainer(std::string_view name) const override { return endsWith(name, "ReportQueryRs"); }
  void container(std::string_view name, std::uint64_t begin, std::uint64_t end) override {
    flush();
    current_ = nullptr;
    if (endsWith(name, "ReportQueryRs"))
      reports.emplace_back(std::string(name), ByteSpan{begin, end});
    else if (isKeptContainer(name))
      kept.emplace_back(std::string(name), ByteSpan{begin, end});
  }
  void record(const RecordOutline& outline) override {
    if (!open_) {
      jobs.push_back(std::make_unique<Job>());
      open_ = jobs.back().get();
      open_->kind = current_;
    }
    SnapshotRecord r;
    r.span = ByteSpan{outline.begin, outline.end};
    r.element = intern(outline.element);
    r.pieced = outline.pieced;
    open_->pieced = open_->pieced || r.pieced;
    open_->records.push_back(r);
    open_->elements.push_back(r.element);
    open_->bytes += r.span.size();
    if (open_->bytes >= snapshot_.scale_.indexGroupBytes) flush();
  }

  void flush() {
    if (!open_) return;
    Job* job = open_;
    open_ = nullptr;
    const SnapshotBytes* bytes = snapshot_.bytes_.get();
    pool_.submit([job, bytes] { index(*job, *bytes); });
  }

  static void index(Job& job, const SnapshotBytes& bytes) {
    std::vector<ByteSpan> spans;
    spans.reserve(job.records.size());
    for (const SnapshotRecord& r : job.records) spans.push_back(r.span);
    try {
      const RecordGroup group(bytes, std::move(spans), job.elements, job.pieced);
      for (std::size_t i = 0; i < job.records.size(); ++i) {
        indexRecord(
            group.records()[i], job.records[i], [&](std::string_view text) { return job.texts.keep(text); },
            [&](pugi::xml_node at, const std::string& what) {
              throw IndexFault{group.offsetOf(at), false, at.name(), what};
            });
      }
    } catch (const GroupFault& f) {
      job.fault = IndexFault{f.offset, true, {}, f.what};
    } catch (const IndexFault& f) {
      job.fault = f;
    }
  }

  std::string_view intern(std::string_view element) {
    for (const auto& e : current_->elements)
      if (*e == element) return *e;
    current_->elements.push_back(std::make_unique<std::string>(element));
    return *current_->elements.back();
  }

  CompanySnapshot& snapshot_;
  WorkerPool& pool_;
  SnapshotKind* current_ = nullptr;
  Job* open_ = nullptr;
  std::vector<std::unique_ptr<Job>> jobs;
  std::vector<std::pair<std::string, ByteSpan>> kept, reports;
  std::string rootName, rootTag;
  std::uint64_t rootAt = 0;
  bool messagesFound = false;
};

CompanySnapshot::~CompanySnapshot() = default;

std::shared_ptr<const CompanySnapshot> CompanySnapshot::load(const std::string& path) {
  namespace fs = std::filesystem;
  raiseUnlessRegularFile(path);
  std::error_code ec;
  const fs::path file(path);
  const std::uintmax_t size = fs::file_size(file, ec);
  const fs::file_time_type time = fs::last_write_time(file, ec);
  const std::string key = fs::weakly_canonical(file, ec).string();

  std::lock_guard<std::mutex> lock(cacheMutex());
  auto& entries = cache();
  if (auto it = entries.find(key); it != entries.end() && it->second.size == size && it->second.time == time)
    return it->second.snapshot;
  // Let go of an outdated copy before reading the new one.
  entries.erase(key);
  std::shared_ptr<const CompanySnapshot> snapshot = readFile(path, SnapshotScale{});
  entries[key] = CacheEntry{size, time, snapshot};
  return snapshot;
}

std::shared_ptr<const CompanySnapshot> CompanySnapshot::readFile(const std::string& path, const SnapshotScale& scale) {
  raiseUnlessRegularFile(path);
  std::shared_ptr<CompanySnapshot> snapshot(new CompanySnapshot());
  snapshot->source_ = path;
  snapshot->scale_ = scale;
  snapshot->build(SnapshotBytes::openFile(path));
  return snapshot;
}

std::shared_ptr<const CompanySnapshot> CompanySnapshot::fromText(std::string text, const std::string& sourceName,
                                                                 const SnapshotScale& scale) {
  std::shared_ptr<CompanySnapshot> snapshot(new CompanySnapshot());
  snapshot->source_ = sourceName;
  snapshot->scale_ = scale;
  snapshot->build(SnapshotBytes::ofText(std::move(text)));
  return snapshot;
}

void CompanySnapshot::fail(std::uint64_t offset, const std::string& element, const std::string& what) const {
  int line = 0;
  std::string ignored;
  locateIn(*bytes_, undecodedUnits_, offset, line, ignored);
  throw RuntimeError(qberr::BadSnapshot, "The company snapshot \"" + source_ + "\" is not valid: line " +
                                             std::to_string(line) + ", element <" + element + ">: " + what);
}

void CompanySnapshot::notXml(std::uint64_t offset, const std::string& what) const {
  int line = 0;
  std::string element;
  locateIn(*bytes_, undecodedUnits_, offset, line, element);
  throw RuntimeError(qberr::BadSnapshot,
                     "The company snapshot \"" + source_ + "\" is not well-formed XML: line " + std::to_string(line) +
                         (element.empty() ? std::string() : ", element <" + element + ">") + ": " + what);
}

const std::unordered_map<std::string_view, std::uint32_t>& SnapshotKind::byId() const {
  std::call_once(indexed_, [this] { index(); });
  return byId_;
}

const std::unordered_map<std::string, std::uint32_t>& SnapshotKind::byName() const {
  std::call_once(indexed_, [this] { index(); });
  return byName_;
}

void SnapshotKind::index() const {
  // Room for every record's id at once: a million statement charges grew
  // the table through some twenty rehashes.
  byId_.reserve(records.size());
  for (std::uint32_t position = 0; position < records.size(); ++position) {
    const SnapshotRecord& r = records[position];
    if (!r.id.empty()) byId_.emplace(r.id, position);
    if (!r.name.empty() && r.refNumber.empty() && r.txnDate == SnapshotRecord::kNone)
      byName_.emplace(upperCase(r.name), position);
  }
}

void CompanySnapshot::build(std::unique_ptr<SnapshotBytes> bytes) {
  bytes_ = std::move(bytes);
  // The encoding the document is written in; another than UTF-8 is decoded
  // once, and its text in UTF-8 read from then on. Its lines are the
  // document's own.
  std::string head(static_cast<std::size_t>(std::min<std::uint64_t>(bytes_->size(), 4096)), '\0');
  bytes_->read({ByteSpan{0, head.size()}}, head.data());
  DocumentEncoding encoding;
  const auto declarationFault = readDocumentEncoding(head, encoding);
  undecodedUnits_ = encoding.encoding == TextEncoding::Utf16LE || encoding.encoding == TextEncoding::Utf16BE;
  if (declarationFault) notXml(declarationFault->offset, declarationFault->what);
  if (encoding.encoding != TextEncoding::Utf8) {
    // Its characters are checked as it is decoded: one XML does not allow
    // near the start of gigabytes ends the decoding there (the outline
    // below finds it again, after any fault of its own before it).
    SnapshotCharacters characters;
    std::optional<std::string> fault;
    bytes_ = SnapshotBytes::decode(
        *bytes_, encoding.encoding, encoding.markBytes, source_,
        [&characters](std::string_view text, std::uint64_t offset, bool last) {
          return characters.check(text, offset, last);
        },
        fault);
    undecodedUnits_ = false;
    if (fault) notXml(bytes_->size(), *fault);
  }
  size_ = static_cast<std::size_t>(bytes_->size());
  // A small company is indexed and parsed faster than threads start. The
  // threads stay with the company: they parse the queries' pages too, each
  // reusing the memory it had.
  pool_ = std::make_unique<WorkerPool>(size_ > scale_.threadsAbove ? WorkerPool::defaultThreads() : 0);
  WorkerPool& pool = *pool_;
  // Skimming reads a record's inside without checking how it nests; should
  // a parse of the records then fail, the text is read again tag by tag,
  // which finds the first fault.
  for (const bool skim : {true, false}) {
    kinds_.clear();
    Loader loader(*this, pool);
    SnapshotOutliner outliner(loader, skim);
    // A character XML does not allow is found as the text is read; the
    // text before it is outlined first, for a fault of its own comes first.
    SnapshotCharacters characters;
    auto outlineTo = [&](std::string_view text, std::uint64_t offset, const ReadFault& fault) {
      outliner.feed(text.substr(0, fault.offset > offset ? fault.offset - offset : 0), offset, false);
      throw OutlineError{fault.offset, fault.what};
    };
    try {
      if (const int fd = bytes_->descriptor(); fd >= 0) {
        ReadAheadFile file(fd, scale_.readStretch,
                           [&characters](std::string_view stretch, std::uint64_t offset, bool last) {
                             return characters.check(stretch, offset, last);
                           });
        for (std::size_t unused = 0;;) {
          const std::string_view text = file.next(unused);
          if (file.fault()) outlineTo(text, file.offset(), *file.fault());
          unused = text.size() - outliner.feed(text, file.offset(), file.atEnd());
          if (file.atEnd()) break;
        }
      } else {
        if (const auto fault = characters.check(bytes_->text(), 0, true)) outlineTo(bytes_->text(), 0, *fault);
        outliner.feed(bytes_->text(), 0, true);
      }
      loader.flush();
    } catch (const std::system_error&) {
      pool.wait();
      qberr::raiseCompanyNotOpen(source_, "cannot be read.");
    } catch (const OutlineError& e) {
      // A fault found after skimming may lie inside a record skimmed over:
      // the reading tag by tag finds the first.
      if (skim) {
        pool.wait();
        continue;
      }
      // Read tag by tag, the records before the fault are parsed as they
      // are outlined; one that does not parse holds an earlier fault.
      loader.flush();
      pool.wait();
      for (const auto& job : loader.jobs)
        if (job->fault && job->fault->notXml && job->fault->offset < e.offset)
          notXml(job->fault->offset, job->fault->what);
      notXml(e.offset, e.what);
    } catch (...) {
      pool.wait();
      throw;
    }
    pool.wait();

    const IndexFault* first = nullptr;
    for (const auto& job : loader.jobs)
      if (job->fault && job->fault->notXml) {
        first = &*job->fault;
        break;
      }
    if (first && skim) continue;
    if (first) notXml(first->offset, first->what);

    if (loader.rootName != "QBXML") fail(loader.rootAt, loader.rootName, "a company snapshot begins with <QBXML>");
    if (!loader.messagesFound) fail(loader.rootAt, loader.rootName, "a company snapshot holds <QBXMLMsgsRs>");
    for (const auto& job : loader.jobs)
      if (job->fault) fail(job->fault->offset, job->fault->element, job->fault->what);

    readRoot(loader.rootTag, loader.rootAt);
    keep(loader.kept);
    reportSpans_ = std::move(loader.reports);
    for (const auto& job : loader.jobs) {
      SnapshotKind& kind = *job->kind;
      kind.records.insert(kind.records.end(), job->records.begin(), job->records.end());
      for (auto& block : job->texts.take()) kind.texts.push_back(std::move(block));
    }
    return;
  }
}

void CompanySnapshot::readRoot(const std::string& startTag, std::uint64_t nameAt) {
  // The start tag on its own, closed, for its attributes.
  std::string tag = startTag;
  if (tag.size() >= 2 && tag.compare(tag.size() - 2, 2, "/>") != 0) {
    tag.pop_back();  // its ">"
    tag += "/>";
  }
  pugi::xml_document root;
  if (const auto fault = readXmlInPlace(root, tag.data(), tag.size(), kCompanyParse))
    notXml(nameAt - 1 + std::min<std::uint64_t>(fault->offset, startTag.size()), fault->what);
  accessDenied_ = parseQbBoolean(root.first_child().attribute("accessDenied").value()).value_or(false);
}

namespace {

std::unique_ptr<RecordGroup> parseContainers(const SnapshotBytes& bytes,
                                             const std::vector<std::pair<std::string, ByteSpan>>& containers) {
  std::vector<ByteSpan> spans;
  std::vector<std::string_view> names;
  for (const auto& [name, span] : containers) {
    spans.push_back(span);
    names.push_back(name);
  }
  return std::make_unique<RecordGroup>(bytes, std::move(spans), names);
}

}  // namespace

void CompanySnapshot::keep(const std::vector<std::pair<std::string, ByteSpan>>& containers) {
  try {
    kept_ = parseContainers(*bytes_, containers);
  } catch (const GroupFault& f) {
    notXml(f.offset, f.what);
  }
  for (pugi::xml_node rs : kept_->records()) {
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
    }
  }
}

std::vector<ByteSpan> CompanySnapshot::reportSpans(std::string_view responseName) const {
  std::vector<ByteSpan> spans;
  for (const auto& [name, span] : reportSpans_)
    if (name == responseName) spans.push_back(span);
  if (!spans.empty()) bytes_->checkUnchanged();
  return spans;
}

void CompanySnapshot::readSpan(const ByteSpan& span, char* out) const { bytes_->read({span}, out); }

const SnapshotKind* CompanySnapshot::kind(std::string_view name) const {
  for (const auto& k : kinds_)
    if (k->name == name) return k.get();
  return nullptr;
}

bool CompanySnapshot::isSimpleStart() const {
  return std::strstr(host_.child_value("ProductName"), "Simple Start") != nullptr;
}

std::shared_ptr<const ParsedRecords> CompanySnapshot::parse(const SnapshotKind& kind,
                                                            const std::vector<std::uint32_t>& positions,
                                                            const RecordWriteRules* rules) const {
  auto parsed = std::make_shared<ParsedRecords>();
  if (positions.empty()) return parsed;
  bytes_->checkUnchanged();
  std::uint64_t total = 0;
  for (std::uint32_t p : positions) total += kind.records[p].span.size();
  const std::size_t groups = std::clamp<std::size_t>(static_cast<std::size_t>(total / scale_.parseGroupBytes), 1,
                                                     std::min(pool_->threads() + 1, positions.size()));

  // Consecutive runs of about equal text, one a group.
  std::vector<std::size_t> firsts{0};
  std::uint64_t sum = 0;
  for (std::size_t i = 0; i < positions.size() && firsts.size() < groups; ++i) {
    sum += kind.records[positions[i]].span.size();
    if (sum * groups >= total * firsts.size() && i + 1 < positions.size()) firsts.push_back(i + 1);
  }
  firsts.push_back(positions.size());

  auto parseGroup = [&](std::size_t g) {
    std::vector<ByteSpan> spans;
    std::vector<std::string_view> elements;
    bool pieced = false;
    for (std::size_t i = firsts[g]; i < firsts[g + 1]; ++i) {
      const SnapshotRecord& record = kind.records[positions[i]];
      spans.push_back(record.span);
      elements.push_back(record.element);
      pieced = pieced || record.pieced;
    }
    auto group = std::make_unique<RecordGroup>(*bytes_, std::move(spans), elements, pieced);
    if (rules)
      for (pugi::xml_node record : group->records()) keepAnswered(record, *rules, group->holdsCustomFields());
    return group;
  };
  // Every group has ended before a failure leaves: they read this frame.
  parsed->groups.resize(firsts.size() - 1);
  try {
    pool_->forEach(parsed->groups.size(), [&](std::size_t g) { parsed->groups[g] = parseGroup(g); });
  } catch (const GroupFault& f) {
    notXml(f.offset, f.what);
  }
  parsed->records.reserve(positions.size());
  for (const auto& group : parsed->groups)
    parsed->records.insert(parsed->records.end(), group->records().begin(), group->records().end());
  return parsed;
}

}  // namespace vxe::qb
