#include "platform/files/FileHelpers.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/ErrorBox.h"
#include "platform/RuntimeError.h"

namespace vxe {

std::string inFolder(const std::string& folder, const std::string& name) {
  return folder + static_cast<char>(std::filesystem::path::preferred_separator) + name;
}
namespace {

std::filesystem::path pathFromUtf8(const std::string& text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

struct CloseFile {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

std::FILE* openForWriting(const std::string& path, bool append) {
#ifdef _WIN32
  return _wfopen(pathFromUtf8(path).c_str(), append ? L"ab" : L"wb");
#else
  return std::fopen(path.c_str(), append ? "ab" : "wb");
#endif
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
    errno = 0;
    std::unique_ptr<std::FILE, CloseFile> out(openForWriting(path, append));
    if (!out) raiseFileError(errno, err::PathFileAccessError);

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
  errno = 0;
  std::unique_ptr<std::FILE, CloseFile> out(openForWriting(path, true));
  if (!out) return failure();
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), out.get()) != bytes.size() || std::fflush(out.get()) != 0)
    return failure();
  errno = 0;
  if (std::fclose(out.release()) != 0) return failure();
  return {};
}

std::string readTextFile(const std::string& path) {
  const std::filesystem::path file = pathFromUtf8(path);
  std::error_code error;
  if (!std::filesystem::exists(file, error) || error) raise(err::FileNotFound);
  // A folder has no text; a pipe or a device would block the read or never end it.
  if (!std::filesystem::is_regular_file(file, error)) raise(err::PathFileAccessError);
  std::ifstream in(file, std::ios::binary);
  if (!in) raise(errno == EACCES ? err::PermissionDenied : err::PathFileAccessError);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) raise(err::DeviceIOError);
  return text;
}

bool isReadableFile(const std::string& path) {
  if (path.empty()) return false;
  const std::filesystem::path file = pathFromUtf8(path);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec) || ec) return false;
  return std::ifstream(file, std::ios::binary).is_open();
}

bool FileExists(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  return std::filesystem::exists(pathFromUtf8(path), ec) && !ec;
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
