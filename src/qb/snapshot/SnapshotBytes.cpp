#include "qb/snapshot/SnapshotBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/RuntimeError.h"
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
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) qberr::raiseCompanyNotOpen(path, "cannot be read.");
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    qberr::raiseCompanyNotOpen(path, "cannot be read.");
  }
  return std::make_unique<FileBytes>(path, fd, st);
}

std::unique_ptr<SnapshotBytes> SnapshotBytes::ofText(std::string text) {
  return std::make_unique<TextBytes>(std::move(text));
}

namespace {

// A file of no name in the temporary folder, for this process alone: the
// system removes it when its descriptor closes, however the process ends.
int unnamedFile(const std::string& name, std::string& folder) {
  std::error_code ec;
  folder = std::filesystem::temp_directory_path(ec).string();
  if (ec) folder = "/tmp";
  int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd < 0) {
    // A file system without unnamed files: a named one, unlinked at once.
    std::string path = folder + "/vxe-company-XXXXXX";
    fd = ::mkostemp(path.data(), O_CLOEXEC);
    if (fd >= 0) ::unlink(path.c_str());
  }
  if (fd < 0)
    qberr::raiseCompanyNotOpen(name, "cannot be read: no temporary file for its text in UTF-8 can be made in \"" +
                                         folder + "\" (" + std::strerror(errno) + ").");
  return fd;
}

void writeAll(int fd, std::string_view text, const std::string& name, const std::string& folder) {
  while (!text.empty()) {
    const ssize_t wrote = ::write(fd, text.data(), text.size());
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      const int error = wrote < 0 ? errno : ENOSPC;
      ::close(fd);
      qberr::raiseCompanyNotOpen(name, "cannot be read: its text in UTF-8 cannot be written to a temporary file in \"" +
                                           folder + "\" (" + std::strerror(error) + ").");
    }
    text.remove_prefix(static_cast<std::size_t>(wrote));
  }
}

}  // namespace

std::unique_ptr<SnapshotBytes> SnapshotBytes::decode(const SnapshotBytes& source, TextEncoding encoding,
                                                     std::uint64_t from, const std::string& name,
                                                     std::optional<std::string>& fault) {
  TextDecoder decoder(encoding);
  if (source.descriptor() < 0) {
    std::string text;
    fault = decoder.decode(source.text().substr(static_cast<std::size_t>(from)), true, text);
    return ofText(std::move(text));
  }
  std::string folder;
  const int fd = unnamedFile(name, folder);
  constexpr std::uint64_t kBlock = 1 << 20;
  std::vector<char> block(kBlock);
  std::string text;
  for (std::uint64_t at = from;;) {
    const std::uint64_t size = std::min(kBlock, source.size() - at);
    source.read({ByteSpan{at, at + size}}, block.data());
    at += size;
    const bool last = at == source.size();
    text.clear();
    fault = decoder.decode(std::string_view(block.data(), static_cast<std::size_t>(size)), last, text);
    writeAll(fd, text, name, folder);
    if (fault || last) break;
  }
  struct stat st {};
  ::fstat(fd, &st);
  return std::make_unique<FileBytes>(name, fd, st);
}

}  // namespace vxe::qb
