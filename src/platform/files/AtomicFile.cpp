#include "platform/files/AtomicFile.h"

#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <random>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#include "platform/RuntimeError.h"
#include "platform/files/RegularFile.h"

namespace vxe {

namespace {

namespace fs = std::filesystem;

// A temporary file left by a writer that died: one whose writer is gone (no
// lock on it) and that has not changed for this long. A live writer holds
// its lock from the moment it made the file; the age only covers the instant
// between the two.
constexpr auto kStaleAfter = std::chrono::minutes(1);

int errorNumberFor(const std::error_code& ec) {
  if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted ||
      ec == std::errc::read_only_file_system)
    return err::PermissionDenied;
  if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory) return err::PathNotFound;
  if (ec == std::errc::no_space_on_device) return err::DiskFull;
  return err::PathFileAccessError;
}

// The description names the path, then the cause when the standard
// description does not tell it: "Path/File access error" alone leaves the
// user guessing what is wrong with the file.
[[noreturn]] void raiseWithCause(int number, const std::string& path, std::string_view cause) {
  std::string description = standardErrorDescription(number) + ": " + path;
  if (!cause.empty()) description.append(" (").append(cause).append(")");
  throw RuntimeError(number, description);
}

[[noreturn]] void raiseFor(const std::error_code& ec, const std::string& path) {
  std::string_view cause;
  if (ec == std::errc::file_too_large) cause = "file too large";
  if (ec == std::errc::too_many_symbolic_link_levels) cause = "too many levels of links";
  if (ec == std::errc::is_a_directory) cause = "is a folder";
  raiseWithCause(errorNumberFor(ec), path, cause);
}

// What a name that is taken by something other than a regular file is.
std::string_view notAFileCause(const fs::file_status& status) {
  switch (status.type()) {
    case fs::file_type::directory: return "is a folder";
    case fs::file_type::fifo: return "is a FIFO";
    case fs::file_type::socket: return "is a socket";
    case fs::file_type::block:
    case fs::file_type::character: return "is a device";
    case fs::file_type::symlink: return "too many levels of links";
    default: return "is not a regular file";
  }
}

// Why a name the system calls too long is refused: the file's own name past
// what its folder takes, or else the path as a whole.
std::string nameTooLongCause(const fs::path& file) {
  const std::string name = file.filename().string();
#ifndef _WIN32
  const fs::path parent = file.parent_path();
  const long limit = ::pathconf(parent.empty() ? "." : parent.c_str(), _PC_NAME_MAX);
  if (limit > 0 && name.size() > static_cast<std::size_t>(limit))
    return "the name is too long: " + std::to_string(name.size()) + " bytes, where the folder takes at most " +
           std::to_string(limit);
#endif
  return "the path is too long";
}

// What a temporary name adds to the part taken from the target's name:
// "." before it, then "." + 12 hex digits + ".tmp".
constexpr std::size_t kTempExtra = 18;
// Names up to this long are kept whole in their temporary's name, which is
// then at most 64 bytes long: every file system in use takes that.
constexpr std::size_t kWholeNameUpTo = 46;

// The part of the target's name its temporary names carry. A name the file
// system takes must never fail for its temporary's name, so a longer name
// loses its last 18 characters: the temporary's name is then no longer than
// the target's, neither in bytes nor in characters (some file systems count
// one, some the other). Two long names that differ only there share the
// part; the sweep then also removes the other target's dead temporaries,
// which nobody needs either.
std::string tempNamePartOf(const std::string& name) {
  if (name.size() <= kWholeNameUpTo) return name;
  std::size_t end = name.size();
  for (std::size_t dropped = 0; dropped < kTempExtra && end > 0;) {
    --end;
    // A character starts at any byte that does not continue one.
    if ((static_cast<unsigned char>(name[end]) & 0xC0) != 0x80) ++dropped;
  }
  return name.substr(0, end);
}

// The hidden temporary names of a target: "." + its part of the name + "."
// + 12 hex digits + ".tmp".
std::string tempPrefixOf(const std::string& namePart) {
  // Appended piece by piece: GCC 12 warns falsely on "." + name + ".".
  std::string prefix(".");
  prefix += namePart;
  prefix += '.';
  return prefix;
}

std::string tempPrefixFor(const fs::path& target) { return tempPrefixOf(tempNamePartOf(target.filename().string())); }

bool isTempNameOf(const std::string& name, const std::string& prefix) {
  constexpr std::size_t kRandom = 12;
  if (name.size() != prefix.size() + kRandom + 4 || !name.starts_with(prefix) || !name.ends_with(".tmp")) return false;
  for (std::size_t i = prefix.size(); i < prefix.size() + kRandom; ++i)
    if (!std::isxdigit(static_cast<unsigned char>(name[i]))) return false;
  return true;
}

// A name beside the target that no other writer picks: hidden, with a random part.
std::string tempNameFor(const fs::path& target) {
  static std::atomic<unsigned> counter{0};
  thread_local std::mt19937 random{std::random_device{}()};
  char suffix[32];
  std::snprintf(suffix, sizeof suffix, "%08x%04x.tmp", static_cast<unsigned>(random()), counter++ & 0xFFFFu);
  return (target.parent_path() / (tempPrefixFor(target) + suffix)).string();
}

// The file a path names in the end: a symbolic link is followed (a relative
// one from its own folder), so the file it names is the one replaced and the
// link stays.
fs::path resolvedTarget(const fs::path& target) {
  fs::path path = target;
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
    const fs::path next = fs::read_symlink(path, ec);
    if (ec) return path;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return path;
}

#ifndef _WIN32
// Takes the writer's lock on an open temporary file; false when another
// process holds it.
bool lockFile(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0; }

// Syncs the folder that holds path, so that a rename in it is on the disk.
void syncFolderOf(const std::string& path) {
  const fs::path parent = fs::path(path).parent_path();
  const std::string folder = parent.empty() ? std::string(".") : parent.string();
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) raiseFileError(errno, path);
  const bool synced = ::fsync(fd) == 0;
  const int syncError = errno;
  ::close(fd);
  // Some file systems cannot sync a folder at all; they have nothing more
  // to write either.
  if (!synced && syncError != EINVAL && syncError != ENOTSUP) raiseFileError(syncError, path);
}
#endif

// Removes the temporary files of this target that dead writers left behind.
void sweepStaleTemporaries(const fs::path& target) {
#ifndef _WIN32
  const std::string prefix = tempPrefixFor(target);
  // Earlier versions kept every name whole: their dead writers' files go too.
  const std::string wholeNamePrefix = tempPrefixOf(target.filename().string());
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!isTempNameOf(name, prefix) && !isTempNameOf(name, wholeNamePrefix)) continue;
    std::error_code timeError;
    const auto changed = fs::last_write_time(it->path(), timeError);
    if (timeError || fs::file_time_type::clock::now() - changed < kStaleAfter) continue;
    // Only a file this program could have made; opened without waiting, as
    // a FIFO of such a name would otherwise stop the export for good.
    if (!it->is_regular_file(timeError) || it->is_symlink(timeError)) continue;
    const int fd = ::open(it->path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) continue;
    if (lockFile(fd)) {
      std::error_code ignored;
      fs::remove(it->path(), ignored);
    }
    ::close(fd);
  }
#else
  (void)target;
#endif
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
  releaseLock();
}

void AtomicFile::fail(int errorNumber) const { raiseFileError(errorNumber, target_); }

void AtomicFile::failToMakeTemporary(int systemError, bool replacing) const {
  const fs::path real(real_);
  std::error_code ec;
  // The file a link names is made where it leads; when even its folder is
  // missing, the link leads nowhere, and "Path not found" alone would send
  // the user looking for a path he never typed.
  if ((systemError == ENOENT || systemError == ENOTDIR) && fs::is_symlink(fs::symlink_status(target_, ec)))
    raiseWithCause(err::PathNotFound, target_,
                   "is " + whatStandsAt(target_, make_error_code(NotRegularFile::DanglingLink)));
  // The file itself may be writable: what refuses is its folder, where the
  // new content is written first.
  if (systemError == EACCES || systemError == EPERM) {
    std::string folder = real.parent_path().string();
    if (folder.empty()) folder = ".";
    raiseWithCause(err::PermissionDenied, target_,
                   "the folder \"" + folder + "\" refuses " +
                       (replacing ? "the temporary file that replaces it" : "the new file"));
  }
  if (systemError == ENAMETOOLONG) raiseWithCause(err::PathFileAccessError, target_, nameTooLongCause(real));
  fail(systemError);
}

void AtomicFile::closeFile() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

void AtomicFile::releaseLock() {
#ifndef _WIN32
  if (lock_ >= 0) ::close(lock_);
#endif
  lock_ = -1;
}

std::FILE* AtomicFile::open() {
  if (target_.empty() || fs::path(target_).filename().empty()) fail(ENOENT);
  const fs::path real = resolvedTarget(fs::path(target_));
  real_ = real.string();

  // Only a regular file is replaced: renaming over a pipe, a socket or a
  // device would put a file in its place (as root, even /dev/null), and a
  // name that is still a link once the links were followed goes round in a
  // circle. A name not taken yet is written.
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(real, ec);
  if (!ec && fs::exists(status) && !fs::is_regular_file(status))
    raiseWithCause(err::PathFileAccessError, target_, notAFileCause(status));
  // A file the user could not change in place is not replaced behind his
  // back: the folder may allow the rename, the file itself does not.
  if (!ec && fs::is_regular_file(status)) {
    const fs::perms writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if ((status.permissions() & writable) == fs::perms::none) fail(EACCES);
#ifndef _WIN32
    if (::access(real.c_str(), W_OK) != 0) fail(errno);
#endif
    mode_ = status.permissions();
  }

  sweepStaleTemporaries(real);

  // "x": never write into a file that is already there.
  for (int attempt = 0; attempt < 16 && !file_; ++attempt) {
    temp_ = tempNameFor(real);
    file_ = std::fopen(temp_.c_str(), "wbx");
    if (!file_ && errno != EEXIST) failToMakeTemporary(errno, fs::exists(status));
  }
  if (!file_) fail(EEXIST);
  created_ = true;
#ifndef _WIN32
  // Held until the file is renamed or removed: it tells a later writer's
  // sweep that this temporary file is alive.
  lock_ = ::dup(fileno(file_));
  if (lock_ >= 0) (void)lockFile(lock_);
#endif
  std::setvbuf(file_, nullptr, _IOFBF, 1 << 20);
  return file_;
}

void AtomicFile::create() {
  open();
  closeFile();
}

void AtomicFile::write(std::string_view bytes) {
  if (!file_) fail(EBADF);
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) fail(errno);
  written_ += bytes.size();
  startWriteback();
}

void AtomicFile::startWriteback() {
#ifdef __linux__
  // The data must reach the disk before the rename (commit), and a file of
  // hundreds of megabytes left to the kernel until then made the export
  // wait a good part of a second at its end for the disk. Its written
  // stretches are sent to the disk as they come, while the rest is made;
  // commit's sync then waits only for the last of them. Only a start:
  // nothing here waits for the disk, and what fails is the sync's to report.
  constexpr std::uint64_t kStretch = 8 << 20;
  if (written_ - sentToDisk_ < kStretch) return;
  if (std::fflush(file_) != 0) fail(errno);
  (void)::sync_file_range(fileno(file_), static_cast<off64_t>(sentToDisk_),
                          static_cast<off64_t>(written_ - sentToDisk_), SYNC_FILE_RANGE_WRITE);
  sentToDisk_ = written_;
#endif
}

void AtomicFile::commit() {
  if (file_) {
    const bool flushed = std::fflush(file_) == 0;
    const int flushError = errno;
    const bool closed = std::fclose(file_) == 0;
    const int closeError = errno;
    file_ = nullptr;
    if (!flushed) fail(flushError);
    if (!closed) fail(closeError);
  }
  if (!created_) fail(ENOENT);
  std::error_code ec;
  if (mode_) {
    fs::permissions(temp_, *mode_, fs::perm_options::replace, ec);
    if (ec) raiseFor(ec, target_);
  }
#ifndef _WIN32
  // The data reaches the disk before the name does: a crash after the rename
  // must not leave an empty or partial file under the target's name.
  if (lock_ >= 0 && ::fsync(lock_) != 0) fail(errno);
#endif
  fs::rename(temp_, real_, ec);
  if (ec) raiseFor(ec, target_);
  committed_ = true;
  releaseLock();
#ifndef _WIN32
  // The new name reaches the disk too: until the folder is synced a power
  // loss can bring the old file back, and whoever records that the file was
  // written (the last-export time) must not outlive it.
  syncFolderOf(real_);
#endif
}

}  // namespace vxe
