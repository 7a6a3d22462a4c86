#include "filters/SavedChecksNotice.h"

#include <cstdio>
#include <string_view>

#include "platform/values/XmlCharacters.h"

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
    if (seen++ == characters) {
      out += "\xE2\x80\xA6";
      break;
    }
    const Utf8Char c = readUtf8Char(entry, i);
    const std::string_view character = entry.substr(i, c.length);
    i += c.length;
    const char32_t code = c.kind == Utf8Char::Char ? c.code : U'\uFFFD';
    if (code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\u%04X", static_cast<unsigned>(code));
      out += hex;
    } else if (character == "\"") {
      out += "\"\"";
    } else {
      out += character;
    }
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
