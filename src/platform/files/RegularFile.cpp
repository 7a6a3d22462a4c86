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

class NotRegularFileCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "not a regular file"; }
  std::string message(int kind) const override {
    return "it is " + std::string(notRegularFileKind({kind, *this})) + ", not a regular file";
  }
};

#ifndef _WIN32
NotRegularFile kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return NotRegularFile::Folder;
  if (S_ISFIFO(mode)) return NotRegularFile::Fifo;
  if (S_ISSOCK(mode)) return NotRegularFile::Socket;
  if (S_ISCHR(mode)) return NotRegularFile::CharacterDevice;
  if (S_ISBLK(mode)) return NotRegularFile::BlockDevice;
  return NotRegularFile::Other;
}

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
  return kAlways | O_RDONLY;
}
#endif

}  // namespace

const std::error_category& notRegularFileCategory() {
  static const NotRegularFileCategory category;
  return category;
}

std::string_view notRegularFileKind(const std::error_code& error) {
  if (!isNotRegularFile(error)) return {};
  switch (static_cast<NotRegularFile>(error.value())) {
    case NotRegularFile::Folder: return "a folder";
    case NotRegularFile::Fifo: return "a FIFO";
    case NotRegularFile::Socket: return "a socket";
    case NotRegularFile::CharacterDevice: return "a character device";
    case NotRegularFile::BlockDevice: return "a block device";
    case NotRegularFile::Other: break;
  }
  return "something other than a file";
}

OpenedFile::~OpenedFile() {
  if (fd_ < 0) return;
#ifdef _WIN32
  ::_close(fd_);
#else
  ::close(fd_);
#endif
}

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
  const std::filesystem::path file(std::u8string(path.begin(), path.end()));
  OpenedFile opened(::_wopen(file.c_str(), flags, _S_IREAD | _S_IWRITE));
  if (!opened) return systemError(errno);
  struct _stat64 status {};
  if (::_fstat64(opened.descriptor(), &status) != 0) return systemError(errno);
  if ((status.st_mode & _S_IFMT) != _S_IFREG)
    return OpenedFile(
        make_error_code((status.st_mode & _S_IFMT) == _S_IFDIR ? NotRegularFile::Folder : NotRegularFile::Other));
  return opened;
#else
  if (path.empty()) return systemError(ENOENT);
  const int fd = ::open(path.c_str(), flagsFor(how), 0666);
  if (fd < 0) {
    const int error = errno;
    // ENXIO: a FIFO opened to write that nobody reads, a socket, a device
    // without its driver. What it is, is told from the path.
    struct stat status {};
    if (error == ENXIO && ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
      return OpenedFile(make_error_code(kindOf(status.st_mode)));
    return systemError(error);
  }
  OpenedFile opened(fd);
  struct stat status {};
  if (::fstat(fd, &status) != 0) return systemError(errno);
  if (!S_ISREG(status.st_mode)) return OpenedFile(make_error_code(kindOf(status.st_mode)));
  // A regular file never waits; its reads and writes are those of any file.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return systemError(errno);
  return opened;
#endif
}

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
  if (stream) file.release();
  return stream;
}

}  // namespace vxe
