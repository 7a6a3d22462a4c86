#pragma once
// The program's command line as the switches read it.
//
// Switches are separated by "/" and found by name anywhere inside a part
// (see CommandSwitch). On Windows, where paths use "\", the raw line is
// split at every "/". Where paths use "/", splitting inside a path would
// break every absolute path, so the parts come from the arguments instead:
// an argument that starts with "/" begins a new part (without that "/"), any
// other argument joins the current part after one blank (so "/AUTORUN 1"
// stays one part), and a "/" inside an argument belongs to the value
// ("/FILENAME=/home/me/out.csv", "/RANGEFROM=1/1/2024"). Either way the text
// before the first switch is a part of its own.
//
// A few switches are looked for in the whole line instead ("/AUTORUN",
// "/AUTORUN 1", "/LOG_ERROR"). On Windows no path holds "/", so any "/" in
// the line begins a switch. Where paths use "/" they are found only where an
// argument begins: "/FILENAME=/srv/autorun/out.csv" must not start an
// unattended run.

#include <string>
#include <string_view>
#include <vector>

#include "platform/values/TextCase.h"

namespace vxe {

// Whether a whole-line test reads the line in capitals or as it was typed.
enum class LetterCase { Ignored, AsTyped };

class CommandLine {
 public:
  CommandLine() : parts_{std::string()} {}

  // From the program's arguments, without the program's own path.
  static CommandLine fromArguments(const std::vector<std::string>& arguments);
  // From the raw text of the arguments, split at every "/".
  static CommandLine fromRawText(std::string text);

  // The whole line: the raw text, or the arguments joined by single blanks.
  const std::string& text() const { return text_; }
  const std::vector<std::string>& parts() const { return parts_; }

  // Whether the whole line holds `switchText` (its "/" included, in capitals
  // unless letter case counts) beginning where a switch may begin. It may run
  // on over later arguments: "/AUTORUN" "1" holds "/AUTORUN 1".
  bool holds(std::string_view switchText, LetterCase letterCase = LetterCase::Ignored) const;

 private:
  std::string text_;
  std::vector<std::string> parts_;
  // Where in the text a switch may begin, in ascending order.
  std::vector<std::size_t> switchStarts_;
};

// The raw command line of a Windows process without the program's path (the
// first token, quoted or not) and the blanks after it.
std::string argumentsOfRawCommandLine(std::string_view rawLine);

// One switch: the part carries it when the part, upper-cased, contains its
// search text anywhere (search texts are upper case). Its value is the text
// after the first "=", or the whole part when there is none, with leading and
// trailing blanks removed, in the letter case it was typed in.
struct CommandSwitch {
  static bool carries(std::string_view part, std::string_view searchText);
  // True when the part is that switch itself rather than merely carrying its
  // name: its text before the first "=", trimmed and upper-cased, is the name
  // ("FILTER=Date" names FILTER; "FILENAME=/tmp/filters.csv" does not).
  static bool names(std::string_view part, std::string_view name);
  static std::string value(std::string_view part);
};

}  // namespace vxe
