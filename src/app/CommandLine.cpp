/*
 * Builds the line's parts and the offsets where a switch may begin, from either the argument list
 * or the raw text, and answers the whole-line and per-part switch tests from them.
 */
#include "app/CommandLine.h"

#include <cctype>

namespace vxe {

CommandLine CommandLine::fromArguments(const std::vector<std::string>& arguments) {
  CommandLine line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (i > 0) line.text_ += ' ';
    // Every argument's start is recorded, not only those that begin with "/"; because a switch
    // text begins with "/", only arguments that start with it can match in holds.
    line.switchStarts_.push_back(line.text_.size());
    line.text_ += argument;
    if (!argument.empty() && argument.front() == '/') {
      line.parts_.push_back(argument.substr(1));
    } else {
      // The default constructor seeds parts_ with one empty part, so back() exists even when the
      // first argument has no "/".
      std::string& current = line.parts_.back();
      if (!current.empty()) current += ' ';
      current += argument;
    }
  }
  return line;
}

CommandLine CommandLine::fromRawText(std::string text) {
  CommandLine line;
  line.parts_.clear();
  std::string_view rest = text;
  for (;;) {
    const auto slash = rest.find('/');
    line.parts_.emplace_back(rest.substr(0, slash));
    if (slash == std::string_view::npos) break;
    // "a/B=1/C" gives the parts "a", "B=1" and "C", and the starts 1 and 5, which are the offsets
    // of the two slashes.
    line.switchStarts_.push_back(static_cast<std::size_t>(rest.data() - text.data()) + slash);
    rest.remove_prefix(slash + 1);
  }
  // The text is moved only after the loop because rest views its buffer; by then the parts are
  // copies and the starts are plain offsets.
  line.text_ = std::move(text);
  return line;
}

bool CommandLine::holds(std::string_view switchText, LetterCase letterCase) const {
  const std::string_view text = text_;
  for (const std::size_t start : switchStarts_) {
    const std::string_view rest = text.substr(start);
    if (letterCase == LetterCase::AsTyped) {
      if (rest.starts_with(switchText)) return true;
      continue;
    }
    // Every character folds to at least one byte and none is longer than
    // four, so this many bytes always fold to at least the switch's length
    // (the folded form may be shorter or longer than the typed one).
    if (upperCase(rest.substr(0, 4 * switchText.size())).starts_with(switchText)) return true;
  }
  return false;
}

std::string argumentsOfRawCommandLine(std::string_view rawLine) {
  std::size_t i = 0;
  while (i < rawLine.size() && (rawLine[i] == ' ' || rawLine[i] == '\t')) ++i;
  // A quoted program path may hold blanks, so it ends at the closing quote, or at the end of the
  // line when no closing quote follows.
  if (i < rawLine.size() && rawLine[i] == '"') {
    const auto close = rawLine.find('"', i + 1);
    i = close == std::string_view::npos ? rawLine.size() : close + 1;
  }
  while (i < rawLine.size() && rawLine[i] != ' ' && rawLine[i] != '\t') ++i;
  while (i < rawLine.size() && (rawLine[i] == ' ' || rawLine[i] == '\t')) ++i;
  return std::string(rawLine.substr(i));
}

bool CommandSwitch::carries(std::string_view part, std::string_view searchText) {
  return upperCase(part).find(searchText) != std::string::npos;
}

bool CommandSwitch::names(std::string_view part, std::string_view name) {
  return upperCase(trimBlanks(part.substr(0, part.find('=')))) == name;
}

std::string CommandSwitch::value(std::string_view part) {
  const auto equals = part.find('=');
  return std::string(trimBlanks(equals == std::string_view::npos ? part : part.substr(equals + 1)));
}

}  // namespace vxe
