/*
 * Turns grid captions into map-file field names so that two "Class" columns stay distinct. Also
 * gathers every name that any layout of an export type yields.
 */
#include "run/fieldmap/FieldMapNames.h"

#include <algorithm>

namespace vxe {

std::vector<std::string> fieldMapNames(std::span<const std::string> captions) {
  std::vector<std::string> names(captions.begin(), captions.end());
  // Only the last "Class" is renamed, found by a reverse search; with three, the first two stay
  // "Class".
  if (std::count(names.begin(), names.end(), "Class") > 1) *std::find(names.rbegin(), names.rend(), "Class") = "Class1";
  return names;
}

std::unordered_set<std::string> everyFieldMapName(std::string_view exportType, const LayoutExtras& extras) {
  std::unordered_set<std::string> names;
  for (const std::vector<std::string>& captions : everyLayoutCaptions(exportType, extras)) {
    for (std::string& name : fieldMapNames(captions)) names.insert(std::move(name));
  }
  return names;
}

}  // namespace vxe
