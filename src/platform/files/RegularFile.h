#pragma once
// Opening a file named by a path so that whatever stands there in place of a
// regular file is refused at once rather than waited on: opened the ordinary
// way, a FIFO waits for its other end for ever, a device may never end a
// read, and a run would hang unheard. The path is opened without waiting and
// then what was opened is looked at, so nothing put there between a look and
// the open can block either. A symbolic link is followed; what it leads to
// must be a regular file like any other. A link that leads nowhere is
// refused as one, never taken for a missing file (the name is the user's,
// and what it was to hold is not there to read), unless the opening makes
// the file it leads to.
//
//   OpenedFile file = openRegularFile(path, FileOpening::Read);
//   if (!file) ... file.error() ...      // a system error or a NotRegularFile
//   std::FILE* in = toStream(std::move(file), "rb");

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace vxe {

// A path held as UTF-8 text, as the program holds every text, for the
// standard library's file functions.
std::filesystem::path pathFromUtf8(const std::string& text);

enum class FileOpening {
  Read,
  ReadMadeWhenMissing,  // made empty when missing (a lock file)
  Replace,              // made when missing, emptied when there
  Append,               // made when missing
};

// What stands at a path instead of a regular file.
// Link is a link to a regular file, refused only where no link may stand
// (see lookWithoutFollowing).
enum class NotRegularFile { Folder = 1, Fifo, Socket, CharacterDevice, BlockDevice, Other, DanglingLink, Link };

const std::error_category& notRegularFileCategory();
inline std::error_code make_error_code(NotRegularFile kind) {
  return {static_cast<int>(kind), notRegularFileCategory()};
}
inline bool isNotRegularFile(const std::error_code& error) { return error.category() == notRegularFileCategory(); }
// "a FIFO", "a folder", "a link that leads nowhere", ...: what a
// NotRegularFile error found at the path.
std::string_view notRegularFileKind(const std::error_code& error);
// The same, and where a link at `path` leads: "a FIFO", "a link to a FIFO
// ("/tmp/fifo")", "a link that leads nowhere (to "/gone/map.dat")", "a link
// (to "/home/u/x")". Any other error's own message.
std::string whatStandsAt(const std::string& path, const std::error_code& error);
// Why the file at `path` is refused, as a refusal says it after the file's
// name: "it is a FIFO, not a regular file", "it is a link that leads nowhere
// (to "/gone/map.dat")", "it is a link to a FIFO ("/tmp/fifo"), not a
// regular file". Any other error's own message.
std::string notRegularFileText(const std::string& path, const std::error_code& error);

// What stands at `path` itself, a link not followed, looked at without
// opening anything: no error for nothing there or a regular file, else a
// NotRegularFile (a link to a regular file is Link). For a name where only
// the program's own file may stand, such as a lock file.
std::error_code lookWithoutFollowing(const std::string& path);

// A descriptor of an opened regular file, closed with the object, or why
// there is none.
class OpenedFile {
 public:
  explicit OpenedFile(int descriptor) : fd_(descriptor) {}
  explicit OpenedFile(std::error_code error) : error_(error) {}
  OpenedFile(OpenedFile&& other) noexcept : fd_(other.release()), error_(other.error_) {}
  OpenedFile& operator=(OpenedFile&&) = delete;
  OpenedFile(const OpenedFile&) = delete;
  OpenedFile& operator=(const OpenedFile&) = delete;
  ~OpenedFile();

  explicit operator bool() const { return fd_ >= 0; }
  int descriptor() const { return fd_; }
  const std::error_code& error() const { return error_; }
  // The descriptor, now the caller's to close.
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_ = -1;
  std::error_code error_;
};

// Opens path as `how` says, close-on-exec, in blocking mode once it is known
// to be a regular file. Never waits on what stands at the path.
OpenedFile openRegularFile(const std::string& path, FileOpening how);

// The opened file as a stream in fopen's mode (which must agree with how it
// was opened); nullptr with errno set when none can be made, the file then
// closed.
std::FILE* toStream(OpenedFile&& file, const char* mode);

}  // namespace vxe

template <>
struct std::is_error_code_enum<vxe::NotRegularFile> : std::true_type {};
