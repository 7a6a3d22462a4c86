#pragma once
// The program's own small file and value helpers: writing its text files,
// testing a path, and turning record values into cell texts.

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>

#include "platform/Dialogs.h"

namespace vxe {

// `name` inside `folder`, with the platform's separator between them.
std::string inFolder(const std::string& folder, const std::string& name);

// What writeFile needs from the main form: where bare names live, the title
// of its failure box, the dialogs to show it in, and the routine that makes
// sure the user folders exist (it reports its own failures).
struct WriteFileContext {
  std::string userFolder;
  std::string applicationTitle;
  Dialogs* dialogs = nullptr;
  std::function<void()> checkUserFolders;
};

// Writes `text` and a CR LF to a file, as UTF-8 bytes without a byte-order
// mark. Mode 1 appends; any other mode replaces the file. With `fullPath`
// false, `file` is a bare name in the user folder; with true it is used as
// given (a bare name is then relative to the current directory).
//
// A failure shows a box with the error's description and the statement at
// which it happened, titled with the application title, and returns false;
// the box is the whole report, callers decide only whether to go on. Like
// every file below, it is opened as RegularFile.h says: a FIFO, a device or
// a socket in its place is refused at once (75), never waited on.
bool writeFile(const WriteFileContext& context, const std::string& file, const std::string& text, int mode,
               bool fullPath);

// Appends `bytes` to a file, made when missing. Returns the system's reason
// when the file cannot be opened or written (a folder in its place, a folder
// the user may not write, a full disk), a NotRegularFile one when a FIFO, a
// device or a socket stands in its place; no error when the bytes are in.
std::error_code appendToFile(const std::string& path, std::string_view bytes);

// The whole file as bytes. A missing file raises error 53, a folder, a FIFO,
// a device, a socket, a link that leads nowhere or an unreadable file 75 (70
// when access is refused), a failed read 57. For something other than a
// regular file the error's description says what stands there ("it is a
// FIFO, not a regular file"), as RegularFile.h words it.
std::string readTextFile(const std::string& path);

// True when the path names an existing file or folder, or a link, one that
// leads nowhere too; never reports.
bool FileExists(const std::string& path);

// True when the path names a regular file that can be opened for reading;
// never reports, never waits.
bool isReadableFile(const std::string& path);

// The value, or its default when it is Null. An empty text or a zero is a
// value, not Null. Without a default a Null number gives 0:
//   NullToDefault(rec.Amount)              -> the amount, or 0.0
//   NullToDefault(rec.Memo, std::string()) -> the memo, or ""
template <class T>
requires std::is_arithmetic_v<T>
constexpr T NullToDefault(const std::optional<T>& value) { return value ? *value : T{0}; }

template <class T, class D>
requires std::convertible_to<D, T> T NullToDefault(const std::optional<T>& value, D&& fallback) {
  return value ? *value : T(std::forward<D>(fallback));
}

// "" for the text of an empty date-time value ("12:00:00 AM", exactly as
// written, letter case included); any other text unchanged.
std::string FormatNullDate(std::string_view strValue, Dialogs& dialogs);

// A one-character minutes text gets a leading "0" ("5" -> "05"); any other
// text is unchanged.
std::string FormatMinutes(std::string_view strMin, Dialogs& dialogs);

}  // namespace vxe
