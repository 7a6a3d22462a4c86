#pragma once
// The saved filter selections: "VXE Filter.txt" in the user folder, plain
// text, every line ended by CR LF. The first line is the header
// "[VXE 5.0 Filter]"; each further line is one checked entry: its list's
// word ("Name", "Account", "Class", "Item"), a TAB, and the entry's text as
// the list shows it, suffix included. Entries come list by list (names,
// accounts, classes, items), each list in its own order. Nothing is
// escaped or enciphered.
//
// Reading is forgiving in the ways the file has always been read: the first
// line is skipped whatever it holds, lines are split at CR LF only, empty
// lines and lines of an unknown word (letter case counts) are ignored.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "filters/FilterEntries.h"
#include "filters/FilterLists.h"

namespace vxe {

inline constexpr const char* kFilterSelectionsFileName = "VXE Filter.txt";
inline constexpr const char* kFilterSelectionsHeader = "[VXE 5.0 Filter]";

// The file's text for the lists' checked entries, without the line end that
// ends the file (the file writer adds it).
std::string filterSelectionsText(const FilterLists& lists);

// One saved entry line. The entry is the text after the first TAB, up to a
// second TAB if there is one; none when the line has no TAB at all.
struct SavedSelection {
  FilterKind kind;
  std::optional<std::string> entry;
};

struct SavedSelections {
  // The lists to fill before the lines are applied: those whose word
  // followed by a TAB occurs anywhere in the file, the first line included.
  std::array<bool, 4> fill{};
  std::vector<SavedSelection> lines;

  bool needsFill(FilterKind kind) const { return fill[static_cast<std::size_t>(kind)]; }
};

SavedSelections readFilterSelections(std::string_view fileText);

// Checks, for every saved line, the first entry of its list whose text
// equals the saved text exactly; a saved text that no entry equals is
// dropped. A line without an entry text, met while its list has entries,
// raises error 9: the file is damaged, and the lines after it are not
// applied.
void checkSavedSelections(const SavedSelections& saved, const FilterLists& lists);

}  // namespace vxe
