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
// lines and lines of an unknown word (letter case counts) are ignored. The
// file's bytes are read as UTF-8, or, when they are not valid UTF-8, as the
// Windows code page the program's earlier versions wrote it in.
//
// A saved entry that checks nothing is never passed over in silence: the
// lists would then filter less than the user chose, or not at all, and an
// export would carry records the user meant to leave out.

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
  // The first line when it is not the header but holds a TAB: entries the
  // skip of the first line would lose (a file without its header, or one
  // whose lines end in LF alone and so are all one line).
  std::optional<std::string> unreadFirstLine;

  bool needsFill(FilterKind kind) const { return fill[static_cast<std::size_t>(kind)]; }
};

// The file's text: its bytes as UTF-8 (see utf8FromFileBytes).
SavedSelections readFilterSelections(std::string_view fileText);

// Checks, for every saved line, the first entry of its list whose text
// equals the saved text exactly, and returns the saved lines that checked
// nothing: no entry equals their text, or their list is empty. A line
// without an entry text, met while its list has entries, raises error 9:
// the file is damaged, and the lines after it are not applied.
std::vector<SavedSelection> checkSavedSelections(const SavedSelections& saved, const FilterLists& lists);

// The message for saved selections that checked nothing, or "" when every
// one was applied: the file's path, then each unapplied entry as its list's
// word and its text (the first ones only, when there are many).
std::string unappliedSelectionsText(const std::string& path, const SavedSelections& saved,
                                    const std::vector<SavedSelection>& unapplied);

}  // namespace vxe
