/*
 * Writes the saved filter selections file's text from the lists, and reads that file back onto
 * them. readFilterSelections turns the text from readFilterSelectionsFile into entry lines, lines
 * it could not place, and flags for the lists to fill. checkSavedSelections then checks the
 * entries in the filled lists. The unapplied lines it returns feed listsLeftUnfiltered and
 * unappliedSelectionsText, which report what the file meant to narrow but did not.
 */
#include "filters/FilterSelectionsFile.h"

#include <unordered_map>

#include "filters/QuotedEntry.h"
#include "platform/ErrorBox.h"
#include "platform/RuntimeError.h"
#include "platform/files/FileHelpers.h"
#include "platform/files/OldTextEncoding.h"
#include "platform/values/ClippedText.h"
#include "platform/values/TextCase.h"
#include "platform/values/TextLines.h"

namespace vxe {

std::string filterSelectionsText(const FilterLists& lists) {
  // The header comes first and every entry is preceded by CR LF, so the text has no final line
  // end: one checked name gives "[VXE 5.0 Filter]\r\nName\tRetail [C]".
  std::string text = kFilterSelectionsHeader;
  for (const FilterKind kind : kFilterKinds) {
    for (const std::string& entry : lists[kind].checkedTexts())
      text.append("\r\n").append(filterKindWord(kind)).append("\t").append(entry);
  }
  return text;
}

std::string readFilterSelectionsFile(const std::string& path) {
  std::string bytes;
  try {
    bytes = readTextFile(path);
  } catch (...) {
    // The bare "Path/File access error" leaves the user guessing which file.
    const RuntimeError error = asRuntimeError(std::current_exception());
    // The original error number is kept; only the description gains the path.
    throw RuntimeError(error.number(),
                       "The saved filter selections in \"" + path + "\" cannot be read: " + error.description());
  }
  // Decoding goes line by line, so a file mixing UTF-8 and code-page lines reads whole.
  return utf8FromFileLines(bytes);
}

SavedSelections readFilterSelections(std::string_view fileText) {
  SavedSelections saved;
  for (const FilterKind kind : kFilterKinds) {
    // This is an exact search over the whole text, first line included, so a word and TAB
    // anywhere, even inside an entry's text, marks that list for filling.
    const std::string marker = std::string(filterKindWord(kind)) + "\t";
    saved.fill[static_cast<std::size_t>(kind)] = fileText.find(marker) != std::string_view::npos;
  }

  std::size_t number = 0;
  for (const std::string_view line : textLines(fileText)) {
    ++number;
    if (number == 1) {
      // The first line is never read as an entry. It is kept for the message only when it is not
      // the header and holds a TAB; a first line without a TAB is passed by.
      if (line != kFilterSelectionsHeader && line.find('\t') != std::string_view::npos)
        saved.unreadFirstLine = std::string(line);
    } else if (!trimBlanks(line, " \t").empty()) {
      const auto tab = line.find('\t');
      // A line without a TAB, or with a word filterKindOfWord does not know, gets no kind and
      // becomes unplaced.
      const auto kind = tab == std::string_view::npos ? std::nullopt : filterKindOfWord(line.substr(0, tab));
      if (kind) {
        const std::string_view rest = line.substr(tab + 1);
        // The entry stops at a second TAB: "Name\tRetail [C]\textra" saves "Retail [C]".
        saved.lines.push_back({*kind, std::string(rest.substr(0, rest.find('\t')))});
        saved.fill[static_cast<std::size_t>(*kind)] = true;
      } else {
        saved.unplaced.push_back({number, std::string(line)});
      }
    }
  }
  return saved;
}

std::vector<SavedSelection> checkSavedSelections(const SavedSelections& saved, const FilterLists& lists) {
  std::vector<SavedSelection> unapplied;
  // Each list's first position of every text, built once: a long file then
  // costs one pass over each list, not one search per line.
  std::array<std::optional<std::unordered_map<std::string, int>>, 4> positions;
  for (const SavedSelection& selection : saved.lines) {
    ListBox& list = lists[selection.kind];
    // An empty list cannot check anything, so the line goes unapplied and no index is built for
    // that list.
    if (list.listCount() == 0) {
      unapplied.push_back(selection);
      continue;
    }
    auto& index = positions[static_cast<std::size_t>(selection.kind)];
    if (!index) {
      index.emplace();
      // try_emplace keeps the first position of a repeated text, so the first equal entry is the
      // one checked.
      for (int i = 0; i < list.listCount(); ++i) index->try_emplace(list.list(i), i);
    }
    // The comparison is exact, letter case included.
    const auto found = index->find(selection.entry);
    if (found != index->end()) {
      list.setChecked(found->second, true);
    } else {
      unapplied.push_back(selection);
    }
  }
  return unapplied;
}

std::array<bool, 4> listsLeftUnfiltered(const SavedSelections& saved, const std::vector<SavedSelection>& unapplied,
                                        const FilterLists& lists) {
  std::array<bool, 4> left{};
  for (const SavedSelection& line : unapplied)
    if (lists[line.kind].checkedCount() == 0) left[static_cast<std::size_t>(line.kind)] = true;
  bool anyChecked = false;
  for (const FilterKind kind : kFilterKinds) anyChecked |= lists[kind].checkedCount() > 0;
  // A first line that was not read marks every list. Unplaced lines mark every list only when no
  // list has any check.
  if (saved.unreadFirstLine || (!saved.unplaced.empty() && !anyChecked)) left.fill(true);
  return left;
}

namespace {

std::string unplacedLineText(const UnplacedLine& line) {
  std::string text = "line " + std::to_string(line.number) + ", \"" + clippedText(line.text) + "\", is not read: ";
  const auto tab = line.text.find('\t');
  // The reason depends on whether the line has a TAB at all.
  if (tab == std::string::npos) return text + "it has no TAB between the list's word and the entry";
  return text + "\"" + clippedText(line.text.substr(0, tab)) + "\" is none of the words Name, Account, Class, Item";
}

}  // namespace

std::string unappliedSelectionsText(const std::string& path, const SavedSelections& saved,
                                    const std::vector<SavedSelection>& unapplied) {
  // An empty string means there is nothing to report.
  if (unapplied.empty() && saved.unplaced.empty() && !saved.unreadFirstLine) return {};
  // Enough to recognise the file's trouble by; the rest is "and n more".
  constexpr std::size_t kShown = 10;
  std::string text = "The saved filter selections in \"" + path + "\" were not all applied:";
  if (saved.unreadFirstLine) {
    text += "\r- the first line is not the header " + std::string(kFilterSelectionsHeader) + " and is not read: \"" +
            clippedText(*saved.unreadFirstLine) + "\"";
  }
  const std::size_t count = saved.unplaced.size() + unapplied.size();
  // Unplaced lines come first, then unapplied entries, capped at 10 together. For example, 3
  // unplaced and 12 unapplied give 3 plus 7 shown and "and 5 more". The unread first line is not
  // part of the count.
  for (std::size_t i = 0; i < count && i < kShown; ++i) {
    if (i < saved.unplaced.size()) {
      text += "\r- " + unplacedLineText(saved.unplaced[i]);
    } else {
      const SavedSelection& entry = unapplied[i - saved.unplaced.size()];
      // Quoted as the saved-checks notice quotes it: an entry that differs
      // from the list's only in how its accents are made must not read the same.
      text += "\r- " + std::string(filterKindWord(entry.kind)) + " " + quotedEntry(entry.entry) +
              " matches no entry of the list";
    }
  }
  if (count > kShown) text += "\r- and " + std::to_string(count - kShown) + " more";
  // Left in the file, each comes back at every start; the window's button
  // "Clear Filters" offers to empty the file after clearing the lists.
  return text +
         "\r\rTo drop one, delete its line from that file; or click Clear Filters and answer Yes to remove the "
         "saved filter file, which drops every saved selection.";
}

}  // namespace vxe
