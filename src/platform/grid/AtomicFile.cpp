/*
 * Content goes to a hidden temporary file beside the target and reaches the target only through
 * the rename in commit. open or create makes the file and sets created_, write appends to it, and
 * commit closes it, renames it and sets committed_. The destructor closes any open file and
 * deletes the temporary file unless committed_ is set, so an exception thrown between open and
 * commit leaves the target as it was.
 */
#include "platform/grid/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>

#include "platform/RuntimeError.h"

namespace vxe {

namespace {

namespace fs = std::filesystem;

int errorNumberFor(const std::error_code& ec) {
  // Several system errors fold into one run-time number; any code not listed here falls through to
  // the general access error.
  if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted ||
      ec == std::errc::read_only_file_system)
    return err::PermissionDenied;
  if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory) return err::PathNotFound;
  if (ec == std::errc::no_space_on_device) return err::DiskFull;
  return err::PathFileAccessError;
}

[[noreturn]] void raiseFor(const std::error_code& ec, const std::string& path) {
  const int number = errorNumberFor(ec);
  throw RuntimeError(number, standardErrorDescription(number) + ": " + path);
}

// A name beside the target that no other writer picks: hidden, with a random part.
std::string tempNameFor(const std::string& target) {
  static std::atomic<unsigned> counter{0};
  thread_local std::mt19937 random{std::random_device{}()};
  const fs::path path(target);
  char suffix[32];
  // Eight hex digits from the per-thread generator plus the low four of a shared counter, so two
  // threads seeded alike still pick different names; for out/a.csv the result has the form
  // out/.a.csv.<twelve hex digits>.tmp.
  std::snprintf(suffix, sizeof suffix, ".%08x%04x.tmp", static_cast<unsigned>(random()), counter++ & 0xFFFFu);
  std::string name(".");
  name += path.filename().string();
  name += suffix;
  return (path.parent_path() / name).string();
}

}  // namespace

void raiseFileError(int systemError, const std::string& path) {
  raiseFor(std::error_code(systemError, std::generic_category()), path);
}

AtomicFile::AtomicFile(std::string target) : target_(std::move(target)) {}

AtomicFile::~AtomicFile() {
  closeFile();
  if (created_ && !committed_) {
    std::error_code ignored;
    fs::remove(temp_, ignored);
  }
}

void AtomicFile::fail(int errorNumber) const { raiseFileError(errorNumber, target_); }

void AtomicFile::closeFile() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

std::FILE* AtomicFile::open() {
  // A path with no file-name part, such as one ending in a separator, leaves nothing to replace,
  // so it fails before any file is made.
  if (target_.empty() || fs::path(target_).filename().empty()) fail(ENOENT);
  // "x": never write into a file that is already there.
  for (int attempt = 0; attempt < 16 && !file_; ++attempt) {
    temp_ = tempNameFor(target_);
    file_ = std::fopen(temp_.c_str(), "wbx");
    // Only a name clash is retried with a fresh name; any other error raises at once, and sixteen
    // clashes in a row raise EEXIST below.
    if (!file_ && errno != EEXIST) fail(errno);
  }
  if (!file_) fail(EEXIST);
  created_ = true;
  // The buffer is set before any write, which setvbuf requires.
  std::setvbuf(file_, nullptr, _IOFBF, 1 << 20);
  return file_;
}

void AtomicFile::create() {
  open();
  closeFile();
}

void AtomicFile::write(std::string_view bytes) {
  // Writing before open, or after create or commit have closed the file, fails here.
  if (!file_) fail(EBADF);
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) fail(errno);
}

void AtomicFile::commit() {
  if (file_) {
    const bool flushed = std::fflush(file_) == 0;
    // errno is read right after each call because the next call may overwrite it; the file is
    // closed even after a failed flush, and file_ is cleared first so the destructor does not
    // close it again but still removes the temporary file.
    const int flushError = errno;
    const bool closed = std::fclose(file_) == 0;
    const int closeError = errno;
    file_ = nullptr;
    if (!flushed) fail(flushError);
    if (!closed) fail(closeError);
  }
  // After create the file is already closed, so only the rename remains; commit with neither open
  // nor create fails here.
  if (!created_) fail(ENOENT);
  std::error_code ec;
  fs::rename(temp_, target_, ec);
  // On a failed rename committed_ stays false, so the destructor deletes the temporary file.
  if (ec) raiseFor(ec, target_);
  committed_ = true;
}

}  // namespace vxe
