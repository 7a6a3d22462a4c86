/*
 * Builds the standard-error notice for saved filter checks that narrowed an unattended export: a
 * fixed first line, then one line for each applied kind, naming some entries and what happened to
 * the rows.
 */
#include "filters/SavedChecksNotice.h"

#include <algorithm>

#include "filters/QuotedEntry.h"

namespace vxe {
namespace {

// Enough entries to recognise the selection; a names list can hold
// thousands of checks.
constexpr std::size_t kEntriesNamed = 5;
// Each named entry is cut to 60 characters so a kind's line stays readable.
constexpr std::size_t kEntryCharacters = 60;

const char* kindCaption(FilterKind kind) {
  switch (kind) {
    case FilterKind::Names: return "Names";
    case FilterKind::Accounts: return "Accounts";
    case FilterKind::Classes: return "Classes";
    // Items breaks to the return below, which also answers for any value outside the four cases.
    case FilterKind::Items: break;
  }
  return "Items";
}

std::string counted(std::size_t count, const char* one, const char* many) {
  // The count is followed by the singular only for 1: 0 gives "0 rows", 1 gives "1 row".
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
    // With 8 entries, 5 are named and "and 3 more" follows.
    const std::size_t named = std::min(filter.entries.size(), kEntriesNamed);
    for (std::size_t i = 0; i < named; ++i) {
      if (i > 0) text += ", ";
      text += quotedEntry(filter.entries[i], kEntryCharacters);
    }
    if (filter.entries.size() > named) text += " and " + std::to_string(filter.entries.size() - named) + " more";
    if (filter.askedOfTheCompany) text += "; asked of the company";
    // The removed count appears whenever a column was compared, even 0. For a kind asked of the
    // company it appears only when above 0.
    if (filter.rowsRemoved && (!filter.askedOfTheCompany || *filter.rowsRemoved > 0))
      text += "; " + counted(static_cast<std::size_t>(*filter.rowsRemoved), "row", "rows") + " removed";
    text += '\n';
  }
  return text;
}

}  // namespace vxe
