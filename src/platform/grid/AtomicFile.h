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
// Failures raise RuntimeError naming the path: 70 "Permission denied",
// 76 "Path not found", 61 "Disk full", else 75 "Path/File access error".

#include <cstdio>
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
  void closeFile();

  std::string target_;
  std::string temp_;
  std::FILE* file_ = nullptr;
  bool created_ = false;
  bool committed_ = false;
};

// The run-time error for a failed file operation on path, from the system's
// error number (errno).
[[noreturn]] void raiseFileError(int systemError, const std::string& path);

}  // namespace vxe
