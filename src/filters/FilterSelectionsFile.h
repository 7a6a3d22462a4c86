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
// line is skipped whatever it holds, and lines that are empty or blank are
// passed by. A line ends at CR LF, LF or CR, so a file made by hand in any
// editor reads as the program's own. A list's word is read in any letter case and with
// blanks around it. Each line is read as UTF-8 when it is valid UTF-8, else
// in the Windows code page the program's earlier versions wrote it in: a
// file partly rewritten by a newer program holds both.
//
// A saved entry that checks nothing, and a line that names no entry, are
// never passed over in silence: the lists would then filter less than the
// user chose, or not at all, and an export would carry records the user
// meant to leave out.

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

// The file's text: its bytes read line by line as UTF-8 or Windows-1252. A
// file that cannot be read raises its error, with the file named.
std::string readFilterSelectionsFile(const std::string& path);

// One saved entry line. The entry is the text after the first TAB, up to a
// second TAB if there is one.
struct SavedSelection {
  FilterKind kind;
  std::string entry;
};

// A line after the first that names no entry: it has no TAB, or its word is
// none of the lists' words. Numbered from 1, the header being line 1.
struct UnplacedLine {
  std::size_t number;
  std::string text;
};

struct SavedSelections {
  // The lists to fill before the lines are applied: those of the entry
  // lines, and those whose word followed by a TAB occurs anywhere in the
  // file, the first line included.
  std::array<bool, 4> fill{};
  std::vector<SavedSelection> lines;
  std::vector<UnplacedLine> unplaced;
  // The first line when it is not the header but holds a TAB: entries the
  // skip of the first line would lose (a file without its header).
  std::optional<std::string> unreadFirstLine;

  bool needsFill(FilterKind kind) const { return fill[static_cast<std::size_t>(kind)]; }
};

SavedSelections readFilterSelections(std::string_view fileText);

// Checks, for every saved line, the first entry of its list whose text
// equals the saved text exactly, and returns the saved lines that checked
// nothing: no entry equals their text, or their list is empty.
std::vector<SavedSelection> checkSavedSelections(const SavedSelections& saved, const FilterLists& lists);

// The lists the saved selections meant to narrow and that now narrow
// nothing, by kind: a list whose saved entries all went unapplied is left
// with none checked. A line not read may have been meant for any list, so a
// first line not read counts for every list, and so do lines not placed
// when no list is left with a checked entry.
std::array<bool, 4> listsLeftUnfiltered(const SavedSelections& saved, const std::vector<SavedSelection>& unapplied,
                                        const FilterLists& lists);

// The message for saved selections that checked nothing, or "" when every
// one was applied: the file's path, then each line not read, with its number
// and why, and each unapplied entry as its list's word and its text (the
// first ones only, when there are many); last, how to drop them (the file's
// line, or the "Clear Filters" button).
std::string unappliedSelectionsText(const std::string& path, const SavedSelections& saved,
                                    const std::vector<SavedSelection>& unapplied);

}  // namespace vxe
