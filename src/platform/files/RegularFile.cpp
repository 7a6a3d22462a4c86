/*
 * Opens a path without blocking and then looks with fstat at what was opened, so that only a
 * regular file is kept; any other kind becomes a NotRegularFile error in its own error category.
 * On POSIX the open failures ENXIO, EISDIR, ENOENT and ELOOP are explained by a stat or lstat of
 * the path, and O_NONBLOCK is cleared once the descriptor is known to be a regular file. On
 * Windows the path is opened wide through _wopen and checked with _fstat64. An OpenedFile owns the
 * descriptor until toStream hands it to a stdio stream. The text functions put such an error into
 * words, reading a link to say where it leads.
 */
#include "platform/files/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace vxe {
namespace {

// The message names the kind only, with no path: Fifo gives "it is a FIFO, not a regular file".
// DanglingLink gets no suffix, since nothing stands at the end of that link.
class NotRegularFileCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "not a regular file"; }
  std::string message(int kind) const override {
    const std::string what = "it is " + std::string(notRegularFileKind({kind, *this}));
    return static_cast<NotRegularFile>(kind) == NotRegularFile::DanglingLink ? what : what + ", not a regular file";
  }
};

// Statuses of regular files and links fall to Other, so callers pass only a non-regular status
// that has already been followed. The enum becomes an error_code through make_error_code.
std::error_code kindOf(const std::filesystem::file_status& status) {
  switch (status.type()) {
    case std::filesystem::file_type::directory: return NotRegularFile::Folder;
    case std::filesystem::file_type::fifo: return NotRegularFile::Fifo;
    case std::filesystem::file_type::socket: return NotRegularFile::Socket;
    case std::filesystem::file_type::character: return NotRegularFile::CharacterDevice;
    case std::filesystem::file_type::block: return NotRegularFile::BlockDevice;
    default: return NotRegularFile::Other;
  }
}

#ifndef _WIN32
// A regular mode would also give Other, so callers test S_ISREG before calling this.
NotRegularFile kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return NotRegularFile::Folder;
  if (S_ISFIFO(mode)) return NotRegularFile::Fifo;
  if (S_ISSOCK(mode)) return NotRegularFile::Socket;
  if (S_ISCHR(mode)) return NotRegularFile::CharacterDevice;
  if (S_ISBLK(mode)) return NotRegularFile::BlockDevice;
  return NotRegularFile::Other;
}

// O_CLOEXEC keeps the descriptor out of child processes, and O_NOCTTY keeps a terminal from
// becoming the controlling one.
int flagsFor(FileOpening how) {
  // Without blocking: a FIFO opened to read returns at once, and one opened
  // to write with nobody reading fails (ENXIO), as a socket does.
  constexpr int kAlways = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  switch (how) {
    case FileOpening::Read: return kAlways | O_RDONLY;
    case FileOpening::ReadMadeWhenMissing: return kAlways | O_RDONLY | O_CREAT;
    case FileOpening::Replace: return kAlways | O_WRONLY | O_CREAT | O_TRUNC;
    case FileOpening::Append: return kAlways | O_WRONLY | O_CREAT | O_APPEND;
  }
  // Reached only for a value outside the four named ones, which is opened read-only.
  return kAlways | O_RDONLY;
}
#endif

}  // namespace

// The bytes are copied one for one into a u8string, so the path is read as UTF-8 whatever the
// system's narrow encoding is.
std::filesystem::path pathFromUtf8(const std::string& text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

const std::error_category& notRegularFileCategory() {
  static const NotRegularFileCategory category;
  return category;
}

// An error of another category gives an empty view; Other and any unnamed value get the general
// phrase.
std::string_view notRegularFileKind(const std::error_code& error) {
  if (!isNotRegularFile(error)) return {};
  switch (static_cast<NotRegularFile>(error.value())) {
    case NotRegularFile::Folder: return "a folder";
    case NotRegularFile::Fifo: return "a FIFO";
    case NotRegularFile::Socket: return "a socket";
    case NotRegularFile::CharacterDevice: return "a character device";
    case NotRegularFile::BlockDevice: return "a block device";
    case NotRegularFile::DanglingLink: return "a link that leads nowhere";
    case NotRegularFile::Link: return "a link";
    case NotRegularFile::Other: break;
  }
  return "something other than a file";
}

// Any failure to look at or read the link gives just the kind. For DanglingLink and Link the kind
// already says "link", so the target is added as "(to ...)"; any other kind describes the target,
// giving "a link to a FIFO (...)".
std::string whatStandsAt(const std::string& path, const std::error_code& error) {
  if (!isNotRegularFile(error)) return error.message();
  const std::string kind(notRegularFileKind(error));
  const std::filesystem::path link = pathFromUtf8(path);
  std::error_code failed;
  if (!std::filesystem::is_symlink(std::filesystem::symlink_status(link, failed))) return kind;
  // This is the text stored in the link, which may be relative or lead on to another link; it is
  // not resolved.
  const std::filesystem::path target = std::filesystem::read_symlink(link, failed);
  if (failed) return kind;
  const std::u8string named = target.u8string();
  const bool leadsToFile = error == NotRegularFile::DanglingLink || error == NotRegularFile::Link;
  // Appended piece by piece: GCC 12 warns falsely on "\"" + name + "\"".
  std::string said = leadsToFile ? kind + " (to \"" : "a link to " + kind + " (\"";
  said.append(named.begin(), named.end());
  said += "\")";
  return said;
}

std::string notRegularFileText(const std::string& path, const std::error_code& error) {
  if (!isNotRegularFile(error)) return error.message();
  const std::string what = "it is " + whatStandsAt(path, error);
  return static_cast<NotRegularFile>(error.value()) == NotRegularFile::DanglingLink ? what
                                                                                    : what + ", not a regular file";
}

// A failure to look counts as nothing there: no error. A link to a folder gives Folder, the kind
// of the target, not Link.
std::error_code lookWithoutFollowing(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path name = pathFromUtf8(path);
  std::error_code failed;
  const fs::file_status itself = fs::symlink_status(name, failed);
  if (failed || !fs::exists(itself)) return {};
  if (!fs::is_symlink(itself)) return itself.type() == fs::file_type::regular ? std::error_code() : kindOf(itself);
  const fs::file_status target = fs::status(name, failed);
  // status follows every link, so a missing end or a loop of links both count as leading nowhere.
  if (failed || !fs::exists(target)) return NotRegularFile::DanglingLink;
  return target.type() == fs::file_type::regular ? make_error_code(NotRegularFile::Link) : kindOf(target);
}

// A negative descriptor means none is owned: the object holds an error, or its descriptor was
// released.
OpenedFile::~OpenedFile() {
  if (fd_ < 0) return;
#ifdef _WIN32
  ::_close(fd_);
#else
  ::close(fd_);
#endif
}

// Errors carry errno in generic_category, which toStream turns back into errno.
OpenedFile openRegularFile(const std::string& path, FileOpening how) {
  auto systemError = [](int number) { return OpenedFile(std::error_code(number, std::generic_category())); };
#ifdef _WIN32
  // No FIFO here waits on its opener; only a regular file is taken all the same.
  int flags = _O_BINARY | _O_NOINHERIT;
  switch (how) {
    case FileOpening::Read: flags |= _O_RDONLY; break;
    case FileOpening::ReadMadeWhenMissing: flags |= _O_RDONLY | _O_CREAT; break;
    case FileOpening::Replace: flags |= _O_WRONLY | _O_CREAT | _O_TRUNC; break;
    case FileOpening::Append: flags |= _O_WRONLY | _O_CREAT | _O_APPEND; break;
  }
  const std::filesystem::path file = pathFromUtf8(path);
  OpenedFile opened(::_wopen(file.c_str(), flags, _S_IREAD | _S_IWRITE));
  if (!opened) {
    const int error = errno;
    std::error_code looked;
    if (error == ENOENT && std::filesystem::is_symlink(std::filesystem::symlink_status(file, looked)))
      return OpenedFile(make_error_code(NotRegularFile::DanglingLink));
    return systemError(error);
  }
  struct _stat64 status {};
  if (::_fstat64(opened.descriptor(), &status) != 0) return systemError(errno);
  // Only a folder is told apart here; every other kind is Other.
  if ((status.st_mode & _S_IFMT) != _S_IFREG)
    return OpenedFile(
        make_error_code((status.st_mode & _S_IFMT) == _S_IFDIR ? NotRegularFile::Folder : NotRegularFile::Other));
  return opened;
#else
  if (path.empty()) return systemError(ENOENT);
  // Files that get created take mode 0666, reduced by the process umask.
  const int fd = ::open(path.c_str(), flagsFor(how), 0666);
  if (fd < 0) {
    const int error = errno;
    // ENXIO: a FIFO opened to write that nobody reads, a socket, a device
    // without its driver. What it is, is told from the path.
    struct stat status {};
    // stat follows links, so the kind reported is that of the target.
    if (error == ENXIO && ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
      return OpenedFile(make_error_code(kindOf(status.st_mode)));
    // A folder opened to be written: the system says only "Is a directory".
    if (error == EISDIR) return OpenedFile(make_error_code(NotRegularFile::Folder));
    // A name that is there but leads nowhere (to a missing file, or round
    // in a loop of links) is no missing file.
    if ((error == ENOENT || error == ELOOP) && ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode))
      return OpenedFile(make_error_code(NotRegularFile::DanglingLink));
    return systemError(error);
  }
  // Wrapped before fstat, so every early return below closes the descriptor.
  OpenedFile opened(fd);
  struct stat status {};
  if (::fstat(fd, &status) != 0) return systemError(errno);
  if (!S_ISREG(status.st_mode)) return OpenedFile(make_error_code(kindOf(status.st_mode)));
  // A regular file never waits; its reads and writes are those of any file.
  const int flags = ::fcntl(fd, F_GETFL);
  // With O_NONBLOCK cleared, later reads and writes block as they do on any file; if this fails,
  // the file is closed and errno is returned.
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return systemError(errno);
  return opened;
#endif
}

// Only a generic error can be given back as errno; a NotRegularFile error becomes EINVAL.
std::FILE* toStream(OpenedFile&& file, const char* mode) {
  if (!file) {
    errno = file.error().category() == std::generic_category() ? file.error().value() : EINVAL;
    return nullptr;
  }
#ifdef _WIN32
  std::FILE* stream = ::_fdopen(file.descriptor(), mode);
#else
  std::FILE* stream = ::fdopen(file.descriptor(), mode);
#endif
  // Released only on success; if fdopen fails, the descriptor stays with file and is closed when
  // that object is destroyed.
  if (stream) file.release();
  return stream;
}

}  // namespace vxe
