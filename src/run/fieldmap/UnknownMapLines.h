#pragma once
// What an unattended run says of the lines of its field map that name no
// column its export type has in any line mode or with any switch: a
// misspelt name, a name in other capitals. Such a line is passed over and
// kept in the file like the line of a column this run merely lacks, so
// without a word the user would never learn that it applies nowhere.

#include <span>
#include <string>
#include <string_view>
#include <unordered_set>

#include "run/fieldmap/KeptMapLine.h"

namespace vxe {

// One line of standard error for each kept line whose name is none of
// `names` (everyFieldMapName), after a line naming the file; "" when every
// line names a column. Lines read by position name nothing and are left out.
std::string unknownMapLinesNotice(std::string_view exportType, std::string_view path, std::span<const KeptMapLine> kept,
                                  const std::unordered_set<std::string>& names);

}  // namespace vxe
