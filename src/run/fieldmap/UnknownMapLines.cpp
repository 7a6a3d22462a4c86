/*
 * Builds the notice an unattended run prints for kept map lines whose name is not among the known
 * names. The notice is a heading that names the type and the file, followed by one indented line
 * for each such map line.
 */
#include "run/fieldmap/UnknownMapLines.h"

#include "platform/values/ClippedText.h"

namespace vxe {

std::string unknownMapLinesNotice(std::string_view exportType, std::string_view path, std::span<const KeptMapLine> kept,
                                  const std::unordered_set<std::string>& names) {
  std::string lines;
  for (const KeptMapLine& line : kept) {
    if (!line.name || names.contains(*line.name)) continue;
    lines += "  line " + std::to_string(line.number) + ": \"" + clippedText(line.text) + "\"\n";
  }
  if (lines.empty()) return {};
  const std::string type(exportType);
  return "AutoRun - The " + type + " field map \"" + std::string(path) + "\" has lines that name no column of " + type +
         " in any line mode or with any switch; they are passed over and kept in the file:\n" + lines;
}

}  // namespace vxe
