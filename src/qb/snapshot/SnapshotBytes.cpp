#include "qb/snapshot/SnapshotBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/RuntimeError.h"
#include "platform/files/RegularFile.h"
#include "qb/qbxml/QbErrors.h"

namespace vxe::qb {

namespace {

// Spans this close together are read in one go, the bytes between them
// read and dropped: fewer reads, each from the system's cache.
constexpr std::uint64_t kJoinGap = 64 * 1024;

class FileBytes : public SnapshotBytes {
 public:
  FileBytes(std::string path, int fd, const struct stat& st) : path_(std::move(path)), fd_(fd), stat_(st) {}
  ~FileBytes() override { ::close(fd_); }

  void read(const std::vector<ByteSpan>& spans, char* out) const override {
    std::vector<char> run;
    for (std::size_t first = 0; first < spans.size();) {
      std::size_t last = first;
      while (last + 1 < spans.size() && spans[last + 1].begin >= spans[last].end &&
             spans[last + 1].begin - spans[last].end <= kJoinGap)
        ++last;
      const std::uint64_t from = spans[first].begin;
      const std::uint64_t to = spans[last].end;
      char* target = out;
      if (last > first) {
        run.resize(static_cast<std::size_t>(to - from));
        target = run.data();
      }
      readAt(from, static_cast<std::size_t>(to - from), target);
      if (last > first) {
        for (std::size_t i = first; i <= last; ++i) {
          const std::size_t n = static_cast<std::size_t>(spans[i].size());
          std::memcpy(out, run.data() + (spans[i].begin - from), n);
          out += n;
        }
      } else {
        out += to - from;
      }
      first = last + 1;
    }
  }

  void checkUnchanged() const override {
    struct stat now {};
    if (::fstat(fd_, &now) != 0 || now.st_size != stat_.st_size || now.st_mtim.tv_sec != stat_.st_mtim.tv_sec ||
        now.st_mtim.tv_nsec != stat_.st_mtim.tv_nsec)
      changed();
  }

  std::uint64_t size() const override { return static_cast<std::uint64_t>(stat_.st_size); }
  int descriptor() const override { return fd_; }

 private:
  void readAt(std::uint64_t at, std::size_t size, char* out) const {
    while (size > 0) {
      const ssize_t got = ::pread(fd_, out, size, static_cast<off_t>(at));
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) changed();
      out += got;
      at += static_cast<std::uint64_t>(got);
      size -= static_cast<std::size_t>(got);
    }
  }

  [[noreturn]] void changed() const {
    throw RuntimeError(qberr::BadSnapshot,
                       "The company snapshot \"" + path_ + "\" changed after it was opened: open the company again.");
  }

  std::string path_;
  int fd_;
  struct stat stat_;
};

class TextBytes : public SnapshotBytes {
 public:
  explicit TextBytes(std::string text) : text_(std::move(text)) {}
  void read(const std::vector<ByteSpan>& spans, char* out) const override {
    for (const ByteSpan& s : spans) {
      const std::size_t n = static_cast<std::size_t>(s.size());
      std::memcpy(out, text_.data() + s.begin, n);
      out += n;
    }
  }
  std::uint64_t size() const override { return text_.size(); }
  std::string_view text() const override { return text_; }

 private:
  std::string text_;
};

}  // namespace

std::unique_ptr<SnapshotBytes> SnapshotBytes::openFile(const std::string& path) {
  // A pipe or a device put in the company's place since it was looked at
  // would block the read, or never end it.
  OpenedFile file = openRegularFile(path, FileOpening::Read);
  if (file.error() == NotRegularFile::Folder) qberr::raiseCompanyNotOpen(path, "is a folder, not a company.");
  if (isNotRegularFile(file.error()))
    qberr::raiseCompanyNotOpen(path, "cannot be read: " + notRegularFileText(path, file.error()) + ".");
  if (!file) qberr::raiseCompanyNotOpen(path, "cannot be read.");
  struct stat st {};
  if (::fstat(file.descriptor(), &st) != 0) qberr::raiseCompanyNotOpen(path, "cannot be read.");
  return std::make_unique<FileBytes>(path, file.release(), st);
}

std::unique_ptr<SnapshotBytes> SnapshotBytes::ofText(std::string text) {
  return std::make_unique<TextBytes>(std::move(text));
}

namespace {

constexpr double kMegabyte = 1e6;

// The folder for temporary files: TMPDIR's, as the user set it (a folder
// that does not exist is named in the refusal, not silently replaced),
// else /tmp.
std::string temporaryFolder() {
  const char* folder = std::getenv("TMPDIR");
  return folder && *folder ? folder : "/tmp";
}

// The text of a company decoded into UTF-8, a block at a time: held in a
// string, or (for a company read from a file, which may be of gigabytes)
// in a file of no name in the temporary folder, for this process alone,
// which the system removes when its descriptor closes however the process
// ends. The file is made at the first block, once the text's size can be
// told from it: a file that cannot be made or written is refused naming its
// folder and about how much room the whole text needs there.
class DecodedText {
 public:
  DecodedText(const std::string& name, bool inFile) : name_(name), inFile_(inFile) {}
  DecodedText(const DecodedText&) = delete;
  DecodedText& operator=(const DecodedText&) = delete;
  ~DecodedText() {
    if (fd_ >= 0) ::close(fd_);
  }

  // Appends a block, decoded from the source's first `decoded` of `total`
  // bytes.
  void append(std::string_view text, std::uint64_t decoded, std::uint64_t total) {
    size_ += text.size();
    if (!inFile_) {
      text_.append(text);
      return;
    }
    if (fd_ < 0) open(decoded, total);
    while (!text.empty()) {
      const ssize_t wrote = ::write(fd_, text.data(), text.size());
      if (wrote < 0 && errno == EINTR) continue;
      if (wrote <= 0)
        refuse("its text in UTF-8 cannot be written to a temporary file in", wrote < 0 ? errno : ENOSPC, decoded,
               total);
      text.remove_prefix(static_cast<std::size_t>(wrote));
    }
  }

  std::unique_ptr<SnapshotBytes> bytes() {
    if (!inFile_) return SnapshotBytes::ofText(std::move(text_));
    if (fd_ < 0) open(0, 0);
    struct stat st {};
    ::fstat(fd_, &st);
    auto bytes = std::make_unique<FileBytes>(name_, fd_, st);
    fd_ = -1;
    return bytes;
  }

 private:
  void open(std::uint64_t decoded, std::uint64_t total) {
    folder_ = temporaryFolder();
    fd_ = ::open(folder_.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd_ < 0) {
      // A file system without unnamed files: a named one, unlinked at once.
      std::string path = folder_ + "/vxe-company-XXXXXX";
      fd_ = ::mkostemp(path.data(), O_CLOEXEC);
      if (fd_ >= 0) ::unlink(path.c_str());
    }
    if (fd_ < 0) refuse("no temporary file for its text in UTF-8 can be made in", errno, decoded, total);
  }

  // The whole text's size told from the part decoded so far: the rest of
  // the source is taken to decode as its start did.
  std::uint64_t estimatedSize(std::uint64_t decoded, std::uint64_t total) const {
    if (decoded == 0 || decoded >= total) return size_;
    return static_cast<std::uint64_t>(static_cast<double>(size_) * static_cast<double>(total) /
                                      static_cast<double>(decoded));
  }

  [[noreturn]] void refuse(const std::string& what, int error, std::uint64_t decoded, std::uint64_t total) const {
    const auto megabytes = static_cast<std::uint64_t>(
        std::max(1.0, std::ceil(static_cast<double>(estimatedSize(decoded, total)) / kMegabyte)));
    qberr::raiseCompanyNotOpen(name_, "cannot be read: " + what + " \"" + folder_ + "\" (" + std::strerror(error) +
                                          "); the text needs about " + std::to_string(megabytes) +
                                          " MB there (TMPDIR names the folder for temporary files).");
  }

  const std::string name_;
  const bool inFile_;
  std::string text_;
  std::string folder_;
  int fd_ = -1;
  std::uint64_t size_ = 0;
};

}  // namespace

std::unique_ptr<SnapshotBytes> SnapshotBytes::decode(const SnapshotBytes& source, TextEncoding encoding,
                                                     std::uint64_t from, const std::string& name,
                                                     const ReadAheadFile::Check& check,
                                                     std::optional<std::string>& fault) {
  TextDecoder decoder(encoding);
  DecodedText decoded(name, source.descriptor() >= 0);
  constexpr std::uint64_t kBlock = 1 << 20;
  std::vector<char> block(kBlock);
  std::string text;
  const std::uint64_t total = source.size() - std::min(from, source.size());
  for (std::uint64_t at = from, written = 0;;) {
    const std::uint64_t size = std::min(kBlock, source.size() - at);
    source.read({ByteSpan{at, at + size}}, block.data());
    at += size;
    bool last = at == source.size();
    text.clear();
    fault = decoder.decode(std::string_view(block.data(), static_cast<std::size_t>(size)), last, text);
    last = last || fault;
    // A character XML does not allow stands before whatever is wrong
    // further on: decoding stops with the block that holds it, and the
    // text's reader finds it there and names its line.
    const bool refused = check && check(text, written, last).has_value();
    if (refused) fault.reset();
    decoded.append(text, at - from, total);
    written += text.size();
    if (last || refused) break;
  }
  return decoded.bytes();
}

}  // namespace vxe::qb
