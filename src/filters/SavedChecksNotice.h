#pragma once
// What the saved filter checks did to an unattended run. The window's Name,
// Account, Class and Item checks are saved, and an unattended run starts
// from them; a nightly script that never sees the window would otherwise get
// fewer rows than it asked for without a word, and its next incremental run
// would start after the rows it never got.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "filters/FilterEntries.h"

namespace vxe {

// The checks of one kind that narrowed the export.
struct AppliedFilter {
  FilterKind kind = FilterKind::Names;
  std::vector<std::string> entries;  // the checked entries, as the list shows them
  // The report asked the company for them (the journal and transaction
  // detail reports), which left out what they exclude.
  bool askedOfTheCompany = false;
  // The data rows the grid filter removed after the retrieval, if it
  // compared a column with them.
  std::optional<int> rowsRemoved;
};

// The text for standard error: "" when no checks narrowed the export, else
// a first line and one line a kind, each line ending in a line feed:
//   AutoRun - Saved filter checks narrowed this export (the window's Clear Filters removes them):
//     Names, 2 checked: "Harbor Marine [C]", "Retail [C]"; 9 rows removed
//     Accounts, 1 checked: "1000"; asked of the company
// Each entry is quoted as typed (QuotedEntry.h): a `"` inside it is doubled,
// and a control character, a line or paragraph separator or a combining mark
// is written as \u and its four hex digits, so every entry stays on its line
// and reads back as it is.
// A long list names its first few entries and the count of the others. A
// kind asked of the company tells rows its grid filter removed only when
// there were any: the report has left out what the checks exclude.
std::string savedChecksNotice(std::span<const AppliedFilter> applied);

}  // namespace vxe
