#include "platform/files/FileHelpers.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/ErrorBox.h"
#include "platform/RuntimeError.h"
#include "platform/files/RegularFile.h"

namespace vxe {

std::string inFolder(const std::string& folder, const std::string& name) {
  return folder + static_cast<char>(std::filesystem::path::preferred_separator) + name;
}
namespace {

struct CloseFile {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// Opens a file to write; a failure leaves its reason in `error`.
std::unique_ptr<std::FILE, CloseFile> openForWriting(const std::string& path, bool append, std::error_code& error) {
  OpenedFile file = openRegularFile(path, append ? FileOpening::Append : FileOpening::Replace);
  error = file.error();
  if (!file) return nullptr;
  errno = 0;
  std::unique_ptr<std::FILE, CloseFile> stream(toStream(std::move(file), append ? "ab" : "wb"));
  if (!stream) error = std::error_code(errno != 0 ? errno : EIO, std::generic_category());
  return stream;
}

// The run-time error a failed file operation stands for.
[[noreturn]] void raiseFileError(int errorNumber, int otherwise) {
  switch (errorNumber) {
    case ENOENT:
    case ENOTDIR: raise(err::PathNotFound);
    case EACCES:
    case EPERM:
    case EROFS:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
      raise(err::PermissionDenied);
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      raise(err::DiskFull);
    case ENAMETOOLONG: raise(err::BadFileNameOrNumber);
    default: raise(otherwise);
  }
}

// The same for a file that could not be opened: something other than a
// regular file in its place is no file to use at all.
[[noreturn]] void raiseOpenError(const std::error_code& error, int otherwise) {
  if (isNotRegularFile(error)) raise(err::PathFileAccessError);
  raiseFileError(error.value(), otherwise);
}

std::size_t codePointCount(std::string_view text) {
  std::size_t n = 0;
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

bool writeFile(const WriteFileContext& context, const std::string& file, const std::string& text, int mode,
               bool fullPath) {
  int line = 11676;
  // The folder check reports its own failures; a write goes ahead regardless.
  if (context.checkUserFolders) {
    try {
      context.checkUserFolders();
    } catch (...) {
    }
  }
  try {
    line = 11678;
    const char separator = static_cast<char>(std::filesystem::path::preferred_separator);
    const std::string path = fullPath ? file : context.userFolder + separator + file;

    const bool append = mode == 1;
    line = append ? 11683 : 11684;
    if (path.empty()) raise(err::PathFileAccessError);
    std::error_code opening;
    std::unique_ptr<std::FILE, CloseFile> out = openForWriting(path, append, opening);
    if (!out) raiseOpenError(opening, err::PathFileAccessError);

    line = 11686;
    const std::string bytes = text + "\r\n";
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), out.get()) != bytes.size() || std::fflush(out.get()) != 0)
      raiseFileError(errno, err::DeviceIOError);

    line = 11687;
    errno = 0;
    if (std::fclose(out.release()) != 0) raiseFileError(errno, err::DeviceIOError);
    return true;
  } catch (...) {
    const RuntimeError error = asRuntimeError(std::current_exception());
    const std::string at = "Error occurred at line: " + std::to_string(line);
    if (context.dialogs)
      context.dialogs->message(error.description() + ". " + at + "\r\n" + at, MsgButtons::OK, MsgIcon::None,
                               context.applicationTitle);
    return false;
  }
}

std::error_code appendToFile(const std::string& path, std::string_view bytes) {
  // A failure that sets no number still failed.
  auto failure = [] { return std::error_code(errno != 0 ? errno : EIO, std::generic_category()); };
  std::error_code opening;
  std::unique_ptr<std::FILE, CloseFile> out = openForWriting(path, true, opening);
  if (!out) return opening;
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), out.get()) != bytes.size() || std::fflush(out.get()) != 0)
    return failure();
  errno = 0;
  if (std::fclose(out.release()) != 0) return failure();
  return {};
}

std::string readTextFile(const std::string& path) {
  OpenedFile file = openRegularFile(path, FileOpening::Read);
  if (!file) {
    // A folder has no text; a pipe or a device would block the read or never
    // end it; a link that leads nowhere holds none. Each is named, so that
    // the user knows what to mend.
    const std::error_code& error = file.error();
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) raise(err::FileNotFound);
    if (error == std::errc::permission_denied) raise(err::PermissionDenied);
    if (isNotRegularFile(error)) throw RuntimeError(err::PathFileAccessError, notRegularFileText(path, error));
    raise(err::PathFileAccessError);
  }
  std::unique_ptr<std::FILE, CloseFile> in(toStream(std::move(file), "rb"));
  if (!in) raise(err::PathFileAccessError);
  std::string text;
  char block[1 << 16];
  for (std::size_t got; (got = std::fread(block, 1, sizeof block, in.get())) > 0;) text.append(block, got);
  if (std::ferror(in.get())) raise(err::DeviceIOError);
  return text;
}

bool isReadableFile(const std::string& path) {
  return !path.empty() && static_cast<bool>(openRegularFile(path, FileOpening::Read));
}

bool FileExists(const std::string& path) {
  if (path.empty()) return false;
  // The name itself counts, not what it leads to: a link that leads nowhere
  // is there, and no missing file.
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(pathFromUtf8(path), ec)) && !ec;
}

std::string FormatNullDate(std::string_view strValue, Dialogs& dialogs) {
  Procedure proc("Error in frmMain: Function FormatNullDate");
  try {
    proc.at(8666);
    if (strValue == "12:00:00 AM") {
      proc.at(8667);
      return "";
    }
    proc.at(8669);
    return std::string(strValue);
  } catch (...) {
    proc.report(dialogs);
    return "";
  }
}

std::string FormatMinutes(std::string_view strMin, Dialogs& dialogs) {
  Procedure proc("Error in frmMain: Function FormatMinutes");
  try {
    proc.at(8675);
    if (codePointCount(strMin) == 1) {
      proc.at(8676);
      std::string padded(1, '0');
      return padded.append(strMin);
    }
    proc.at(8678);
    return std::string(strMin);
  } catch (...) {
    proc.report(dialogs);
    return "";
  }
}

}  // namespace vxe
