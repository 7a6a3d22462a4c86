#include "filters/SavedChecksNotice.h"

#include <cstdio>
#include <optional>
#include <string_view>

namespace vxe {
namespace {

// Enough entries to recognise the selection; a names list can hold
// thousands of checks.
constexpr std::size_t kEntriesNamed = 5;
constexpr std::size_t kEntryCharacters = 60;

const char* kindCaption(FilterKind kind) {
  switch (kind) {
    case FilterKind::Names: return "Names";
    case FilterKind::Accounts: return "Accounts";
    case FilterKind::Classes: return "Classes";
    case FilterKind::Items: break;
  }
  return "Items";
}

// The entry between double quotes as the user typed it, so that a script
// can read it back: a quote inside is doubled, and a character that would
// break the line or vanish on the way (a C0 or C1 control, DEL, the line and
// paragraph separators) is written as \u and its four hex digits. A long
// entry is cut after `characters` characters and ends in "…".
std::string quotedEntry(std::string_view entry, std::size_t characters) {
  std::string out = "\"";
  std::size_t seen = 0;
  for (std::size_t i = 0; i < entry.size();) {
    std::size_t end = i + 1;
    while (end < entry.size() && (static_cast<unsigned char>(entry[end]) & 0xC0) == 0x80) ++end;
    if (seen == characters) {
      out += "\xE2\x80\xA6";
      break;
    }
    ++seen;
    const std::string_view character = entry.substr(i, end - i);
    const auto first = static_cast<unsigned char>(character[0]);
    std::optional<unsigned> escaped;
    if (first < 0x20 || first == 0x7F) {
      escaped = first;
    } else if (character.size() == 2 && first == 0xC2 && static_cast<unsigned char>(character[1]) <= 0x9F) {
      escaped = static_cast<unsigned char>(character[1]);  // U+0080 to U+009F
    } else if (character == "\xE2\x80\xA8" || character == "\xE2\x80\xA9") {
      escaped = character == "\xE2\x80\xA8" ? 0x2028 : 0x2029;
    }
    if (escaped) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\u%04X", *escaped);
      out += hex;
    } else if (character == "\"") {
      out += "\"\"";
    } else {
      out += character;
    }
    i = end;
  }
  return out + '"';
}

std::string counted(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

std::string savedChecksNotice(std::span<const AppliedFilter> applied) {
  if (applied.empty()) return {};
  std::string text = "AutoRun - Saved filter checks narrowed this export (the window's Clear Filters removes them):\n";
  for (const AppliedFilter& filter : applied) {
    text += "  ";
    text += kindCaption(filter.kind);
    text += ", " + std::to_string(filter.entries.size()) + " checked: ";
    const std::size_t named = std::min(filter.entries.size(), kEntriesNamed);
    for (std::size_t i = 0; i < named; ++i) {
      if (i > 0) text += ", ";
      text += quotedEntry(filter.entries[i], kEntryCharacters);
    }
    if (filter.entries.size() > named) text += " and " + std::to_string(filter.entries.size() - named) + " more";
    if (filter.askedOfTheCompany) text += "; asked of the company";
    if (filter.rowsRemoved && (!filter.askedOfTheCompany || *filter.rowsRemoved > 0))
      text += "; " + counted(static_cast<std::size_t>(*filter.rowsRemoved), "row", "rows") + " removed";
    text += '\n';
  }
  return text;
}

}  // namespace vxe
