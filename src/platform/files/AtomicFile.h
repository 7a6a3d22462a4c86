#pragma once
// A file written so that nobody ever finds half of it: the content goes to a
// temporary file in the target's folder, which replaces the target only when
// it is complete. When anything fails, the target stays as it was and the
// temporary file is removed.
//
//   AtomicFile file(path);
//   std::FILE* out = file.open();   // or let a library write file.tempPath()
//   ... write ...
//   file.commit();                  // closes, then renames over path
//
// The target is replaced as the user would change it in place: a read-only
// target is refused (70), a symbolic link is followed and the file it names
// replaced, the new file keeps the old one's permissions, and its data
// reaches the disk before the rename. Only a regular file (or a name not
// taken yet) is replaced: a pipe, socket, device or folder, or links that
// go round in a circle, are refused (75, "(is a FIFO)", "(is a
// socket)", "(is a device)", "(is a folder)", "(too many levels of links)"
// after the path). Temporary files of the same target that a killed writer
// left behind are removed when the next one starts. The temporary file's
// name fits wherever the target's name fits: past a short name it is no
// longer than the target's, so a name at the file system's limit is written.
//
// Failures raise RuntimeError naming the path: 70 "Permission denied",
// 76 "Path not found", 61 "Disk full", else 75 "Path/File access error"
// (with "(file too large)" when the file reached the system's size limit).
// Where the temporary file cannot be made, the cause says why: "(the
// folder "/out" refuses the temporary file that replaces it)" (70), "(is a
// link that leads nowhere (to "/gone/feed.csv"))" (76, a link into a
// missing folder), "(the name is too long: 256 bytes, where the folder
// takes at most 255)" (75).

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vxe {

class AtomicFile {
 public:
  explicit AtomicFile(std::string target);
  ~AtomicFile();  // removes the temporary file unless committed
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  const std::string& target() const noexcept { return target_; }
  const std::string& tempPath() const noexcept { return temp_; }

  // Creates the temporary file and opens it for writing.
  std::FILE* open();
  // Creates the (empty) temporary file and closes it, for a library that
  // writes the file by name.
  void create();
  // Writes bytes to the opened file.
  void write(std::string_view bytes);
  // Closes the file when open and moves it over the target.
  void commit();

 private:
  [[noreturn]] void fail(int errorNumber) const;
  // The error for a temporary file that could not be made, saying what
  // stands in the way: a link that leads nowhere, a folder that refuses the
  // file, a name too long. `replacing`: the target is there.
  [[noreturn]] void failToMakeTemporary(int systemError, bool replacing) const;
  void closeFile();
  void releaseLock();
  // Sends what was written since the last call to the disk without waiting
  // for it, once it is a stretch of some megabytes.
  void startWriteback();

  std::string target_;
  std::string real_;  // the file the target names, links followed
  std::string temp_;
  std::optional<std::filesystem::perms> mode_;  // the replaced file's permissions
  std::FILE* file_ = nullptr;
  std::uint64_t written_ = 0;     // bytes written through write()
  std::uint64_t sentToDisk_ = 0;  // of them, those whose writing out was started
  int lock_ = -1;                 // descriptor that holds the writer's lock on the temporary file
  bool created_ = false;
  bool committed_ = false;
};

// The run-time error for a failed file operation on path, from the system's
// error number (errno).
[[noreturn]] void raiseFileError(int systemError, const std::string& path);

}  // namespace vxe
