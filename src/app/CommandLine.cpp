#include "app/CommandLine.h"

#include <cctype>

namespace vxe {

CommandLine CommandLine::fromArguments(const std::vector<std::string>& arguments) {
  CommandLine line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (i > 0) line.text_ += ' ';
    line.text_ += argument;
    if (!argument.empty() && argument.front() == '/') {
      line.parts_.push_back(argument.substr(1));
    } else {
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
    rest.remove_prefix(slash + 1);
  }
  line.text_ = std::move(text);
  return line;
}

std::string CommandLine::upperText() const { return upperCase(text_); }

std::string argumentsOfRawCommandLine(std::string_view rawLine) {
  std::size_t i = 0;
  while (i < rawLine.size() && (rawLine[i] == ' ' || rawLine[i] == '\t')) ++i;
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
