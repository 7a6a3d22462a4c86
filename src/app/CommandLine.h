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

#include <string>
#include <string_view>
#include <vector>

#include "platform/values/TextCase.h"

namespace vxe {

class CommandLine {
 public:
  CommandLine() : parts_{std::string()} {}

  // From the program's arguments, without the program's own path.
  static CommandLine fromArguments(const std::vector<std::string>& arguments);
  // From the raw text of the arguments, split at every "/".
  static CommandLine fromRawText(std::string text);

  // The whole line: the raw text, or the arguments joined by single blanks.
  const std::string& text() const { return text_; }
  // The whole line upper-cased, for the tests on "/AUTORUN" and "/AUTORUN 1".
  std::string upperText() const;
  const std::vector<std::string>& parts() const { return parts_; }

 private:
  std::string text_;
  std::vector<std::string> parts_;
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
