#include "app/SwitchUse.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "app/CommandLine.h"
#include "platform/values/ClippedText.h"
#include "platform/values/TextCase.h"
#include "platform/values/Utf8Text.h"

namespace vxe {
namespace {

// The switches that take no value: a part is one of them by holding its
// name. "AUTORUN 1" is the unattended run with the field map. "LOG_ERROR" is
// looked for in the command line as typed, so only in capitals.
// "USEDATEMODIFIED" is also a value switch: bare, it ticks its box.
constexpr std::string_view kFlags[] = {"SHOW_TO_BE_PRINTED_E-MAILED",
                                       "SHOW_CUSTOMER_MESSAGE",
                                       "BILLPAY_USE_BILLMEMO",
                                       "INCLUDE_INACTIVE",
                                       "USEDATEMODIFIED",
                                       "MULTICURRENCY",
                                       "SHOW_TEMPLATE",
                                       "DEPOSIT ABA",
                                       "QUENDLE BILL",
                                       "SHOW_GROUP",
                                       "SHOW_EMAIL",
                                       "AUTORUN 1",
                                       "AUTORUN",
                                       "NO_CRLF",
                                       "NOEXCEL"};
constexpr std::string_view kLogError = "LOG_ERROR";

// The switches that take a value, and what they take.
struct ValueSwitch {
  std::string_view name;
  std::string_view takes;
};
constexpr ValueSwitch kValueSwitches[] = {
    {"QB_COMPANY_PATH", "the path of a company file"},
    {"USER_FIELDS", "a number of columns, 0 or more"},
    {"TXN", "the name of an export type in the list"},
    {"FILTER", "REFNO, DATE or SINCELASTEXPORT"},
    {"RANGEFROM", "a reference number, name or date"},
    {"RANGETO", "a reference number, name or date"},
    {"EXPORTFORMAT", "CSV, TAB, EXCEL or PIPE"},
    {"FILENAME", "a file path"},
    {"PAIDSTATUS", "PAID, UNPAID or ALL"},
    {"SUPPRESSHEADER", "1 or 0"},
    {"USEDATEMODIFIED", "1 or 0"},
    {"FORMATDATECURRENCY", "1 or 0"},
    {"SUPPRESSLINES", "1 or 0"},
    {"MAP_FILE", "the path of a map file"},
};

// The value switches whose value is a path.
constexpr std::string_view kPathSwitches[] = {"QB_COMPANY_PATH", "FILENAME", "MAP_FILE"};

bool contains(std::string_view text, std::string_view name) { return text.find(name) != std::string_view::npos; }

const ValueSwitch* firstValueSwitchIn(std::string_view upperPart) {
  for (const ValueSwitch& value : kValueSwitches)
    if (contains(upperPart, value.name)) return &value;
  return nullptr;
}

// A letter, digit or underscore, or a byte of a character beyond ASCII: a
// flag's name run on into one of these is part of a longer name.
bool continuesAName(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x80 || std::isalnum(byte) || c == '_';
}

// True when the part holds a flag's name standing on its own somewhere, not
// only inside a longer name ("NOEXCELX", "SHOW_EMAILS" name no switch).
bool namesAFlag(std::string_view upperPart) {
  for (const std::string_view flag : kFlags) {
    for (auto at = upperPart.find(flag); at != std::string_view::npos; at = upperPart.find(flag, at + 1)) {
      const std::size_t end = at + flag.size();
      const bool runOnBefore = at > 0 && continuesAName(upperPart[at - 1]);
      const bool runOnAfter = end < upperPart.size() && continuesAName(upperPart[end]);
      if (!runOnBefore && !runOnAfter) return true;
    }
  }
  return false;
}

}  // namespace

SwitchUse::SwitchUse(std::vector<std::string> parts)
    : parts_(std::move(parts)), taken_(parts_.size(), false), refused_(parts_.size()) {}

void SwitchUse::taken(std::size_t part) {
  if (part < parts_.size() && contains(parts_[part], "=")) taken_[part] = true;
}

void SwitchUse::refuse(std::size_t part, std::string reason) {
  if (part < parts_.size() && !refused_[part]) refused_[part] = std::move(reason);
}

std::optional<std::string> SwitchUse::refusal() const {
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    const std::string_view part = trimBlanks(parts_[i]);
    if (refused_[i]) return switchRefusal(part, *refused_[i]);
    if (part.empty() || taken_[i] || holdsOnlyFlags(part)) continue;
    return switchRefusal(part, unusedPartReason(part));
  }
  return std::nullopt;
}

std::string switchRefusal(std::string_view part, std::string_view reason) {
  return "AutoRun - The switch \"/" + clippedText(trimBlanks(part)) + "\" " + std::string(reason) +
         ". Nothing was exported.";
}

std::optional<std::string> notUtf8SwitchRefusal(std::string_view part) {
  const std::size_t stray = firstStrayByte(part);
  if (stray == std::string_view::npos) return std::nullopt;
  const auto isPath = [part](std::string_view name) { return CommandSwitch::carries(part, name); };
  const char* const give = std::any_of(std::begin(kPathSwitches), std::end(kPathSwitches), isPath)
                               ? "give the path in UTF-8"
                               : "give it in UTF-8";
  return switchRefusal(strayBytesShown(part),
                       "is not UTF-8 text (" + strayBytesShown(part.substr(stray, 1)) + " is none): " + give);
}

bool holdsOnlyFlags(std::string_view part) {
  part = trimBlanks(part);
  if (part == kLogError) return true;
  if (contains(part, "=")) return false;
  std::string rest = upperCase(part);
  bool found = false;
  // "AUTORUN 1" comes before "AUTORUN" in the list, so it goes as a whole.
  for (const std::string_view flag : kFlags) {
    std::string kept;
    std::size_t from = 0;
    for (auto at = rest.find(flag); at != std::string::npos; at = rest.find(flag, from)) {
      kept.append(rest, from, at - from).push_back(' ');
      from = at + flag.size();
      found = true;
    }
    rest = kept.append(rest, from);
  }
  return found && trimBlanks(rest).empty();
}

std::string unusedPartReason(std::string_view part) {
  part = trimBlanks(part);
  const std::string upper = upperCase(part);
  const ValueSwitch* valueSwitch = firstValueSwitchIn(upper);
  if (!valueSwitch && !namesAFlag(upper)) {
    // Only the connection log's own name, typed in other letters, is that
    // switch misspelt by case; a longer name ("LOG_ERRORS", "NOEXCELX") is
    // no switch at all, whatever its case, and the name in capitals with
    // more after it is the switch given something it does not take.
    const std::string_view name = part.substr(0, part.find_first_of("= \t"));
    if (upperCase(name) != kLogError) return "names no switch";
    if (name != kLogError) return "is read only in capitals, as /LOG_ERROR";
    return "takes no value";
  }
  const auto equals = part.find('=');
  if (equals == std::string_view::npos) return valueSwitch ? "has no \"=\" before its value" : "takes no value";
  if (!valueSwitch) return "takes no value";
  if (trimBlanks(part.substr(equals + 1)).empty()) return "has no value";
  return "is not understood: " + std::string(valueSwitch->name) + " takes " + std::string(valueSwitch->takes);
}

}  // namespace vxe
