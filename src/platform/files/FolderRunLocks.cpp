#include "platform/files/FolderRunLocks.h"

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "platform/files/RegularFile.h"

#ifndef _WIN32
#include <sys/file.h>
#include <unistd.h>
#endif

namespace vxe {
namespace {

namespace fs = std::filesystem;

#ifndef _WIN32
class FileLock : public RunLock {
 public:
  explicit FileLock(int fd) : fd_(fd) {}
  ~FileLock() override { ::close(fd_); }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int fd_;
};
#endif

bool keptAsIs(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

}  // namespace

FolderRunLocks::FolderRunLocks(std::string folder) : folder_(std::move(folder)) {}

std::string FolderRunLocks::fileNameFor(const std::string& kind) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string name = "export-";
  for (const char ch : kind) {
    const auto c = static_cast<unsigned char>(ch);
    if (keptAsIs(c)) {
      name += ch;
    } else {
      name += '%';
      name += kHex[c >> 4];
      name += kHex[c & 0xF];
    }
  }
  return name + ".lock";
}

std::string FolderRunLocks::lockFileOf(const std::string& kind) const {
  if (folder_.empty()) return {};
  return (fs::path(folder_) / fileNameFor(kind)).string();
}

RunLockAttempt FolderRunLocks::tryLock(const std::string& kind) {
  RunLockAttempt attempt;
  if (folder_.empty()) {
    attempt.cause = "there is no settings folder to keep it in";
    return attempt;
  }
  const fs::path path = lockFileOf(kind);
  attempt.where = path.string();
  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (ec) {
    attempt.cause = ec.message();
    return attempt;
  }
#ifdef _WIN32
  attempt.cause = "lock files are not supported on this system";
  return attempt;
#else
  // Close-on-exec: a program the run starts (the text editor, the workbook's
  // application) must not inherit the descriptor and keep the lock after
  // the run has ended. Read-only is enough for flock, and lets a lock file
  // that lost its write permission still serve. Only a regular file: a lock
  // on anything else (a FIFO, a device shared by every program) would not
  // keep two runs of one type apart, or could not be taken without waiting.
  // A symbolic link is followed, as the settings file's is.
  OpenedFile file = openRegularFile(path.string(), FileOpening::ReadMadeWhenMissing);
  if (!file) {
    attempt.cause = file.error().message();
    return attempt;
  }
  const int fd = file.release();
  int locked;
  do {
    locked = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) {
      attempt.outcome = RunLockAttempt::Outcome::Busy;
    } else {
      attempt.cause = std::generic_category().message(error);
    }
    return attempt;
  }
  attempt.outcome = RunLockAttempt::Outcome::Taken;
  attempt.lock = std::make_unique<FileLock>(fd);
  return attempt;
#endif
}

}  // namespace vxe
