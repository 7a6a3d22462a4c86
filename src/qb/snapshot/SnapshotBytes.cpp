#include "qb/snapshot/SnapshotBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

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

}  // namespace vxe::qb
