#include "filters/FilterSelectionsFile.h"

#include <unordered_map>

#include "platform/RuntimeError.h"
#include "platform/values/ClippedText.h"

namespace vxe {

std::string filterSelectionsText(const FilterLists& lists) {
  std::string text = kFilterSelectionsHeader;
  for (const FilterKind kind : kFilterKinds) {
    const ListBox& list = lists[kind];
    for (int i = 0; i < list.listCount(); ++i) {
      if (!list.isChecked(i)) continue;
      text.append("\r\n").append(filterKindWord(kind)).append("\t").append(list.list(i));
    }
  }
  return text;
}

SavedSelections readFilterSelections(std::string_view fileText) {
  SavedSelections saved;
  for (const FilterKind kind : kFilterKinds) {
    const std::string marker = std::string(filterKindWord(kind)) + "\t";
    saved.fill[static_cast<std::size_t>(kind)] = fileText.find(marker) != std::string_view::npos;
  }

  bool first = true;
  for (;;) {
    const auto end = fileText.find("\r\n");
    const std::string_view line = fileText.substr(0, end);
    if (first) {
      first = false;
      if (line != kFilterSelectionsHeader && line.find('\t') != std::string_view::npos)
        saved.unreadFirstLine = std::string(line);
    } else if (!line.empty()) {
      const auto tab = line.find('\t');
      if (const auto kind = filterKindOfWord(line.substr(0, tab))) {
        SavedSelection selection{*kind, std::nullopt};
        if (tab != std::string_view::npos) {
          const std::string_view rest = line.substr(tab + 1);
          selection.entry = std::string(rest.substr(0, rest.find('\t')));
        }
        saved.lines.push_back(std::move(selection));
      }
    }
    if (end == std::string_view::npos) break;
    fileText.remove_prefix(end + 2);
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
    if (list.listCount() == 0) {
      // A line without its entry names nothing to leave out.
      if (selection.entry) unapplied.push_back(selection);
      continue;
    }
    if (!selection.entry) raise(err::SubscriptOutOfRange);

    auto& index = positions[static_cast<std::size_t>(selection.kind)];
    if (!index) {
      index.emplace();
      for (int i = 0; i < list.listCount(); ++i) index->try_emplace(list.list(i), i);
    }
    const auto found = index->find(*selection.entry);
    if (found != index->end()) {
      list.setChecked(found->second, true);
    } else {
      unapplied.push_back(selection);
    }
  }
  return unapplied;
}

std::string unappliedSelectionsText(const std::string& path, const SavedSelections& saved,
                                    const std::vector<SavedSelection>& unapplied) {
  if (unapplied.empty() && !saved.unreadFirstLine) return {};
  // Enough to recognise the file's trouble by; the rest is "and n more".
  constexpr std::size_t kShown = 10;
  std::string text = "The saved filter selections in \"" + path + "\" were not all applied:";
  if (saved.unreadFirstLine) {
    text += "\r- the first line is not the header " + std::string(kFilterSelectionsHeader) + " and is not read: \"" +
            clippedText(*saved.unreadFirstLine) + "\"";
  }
  for (std::size_t i = 0; i < unapplied.size() && i < kShown; ++i) {
    text += "\r- " + std::string(filterKindWord(unapplied[i].kind)) + " \"" + clippedText(*unapplied[i].entry) +
            "\" matches no entry of the list";
  }
  if (unapplied.size() > kShown) text += "\r- and " + std::to_string(unapplied.size() - kShown) + " more";
  return text;
}

}  // namespace vxe
