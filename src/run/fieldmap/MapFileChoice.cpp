/*
 * Picks the map file a field-map dialog loads for an export type, trying a MAP_FILE command-line
 * switch, then the path recorded in the settings under the type, then a per-type default in the
 * user folder. The switch value comes from mapFileSwitchValue and counts only when that file
 * exists. The default name comes from defaultMapFilePath.
 */
#include "run/fieldmap/MapFileChoice.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/files/FileHelpers.h"
#include "platform/values/TextCase.h"

namespace vxe {

namespace {

// The text is matched in any case and at any place in the part, so characters before it do not
// stop a match.
bool carriesMapFile(std::string_view part) { return upperCase(part).find("MAP_FILE") != std::string::npos; }

}  // namespace

std::string mapFileSwitchValue(std::span<const std::string> commandLineParts) {
  std::string value;
  for (const std::string& part : commandLineParts) {
    if (!carriesMapFile(part)) continue;
    const auto equals = part.find('=');
    value = std::string(
        trimBlanks(equals == std::string::npos ? std::string_view(part) : std::string_view(part).substr(equals + 1)));
  }
  return value;
}

std::string defaultMapFilePath(std::string_view userFolder, std::string_view exportType) {
  std::string name(exportType);
  // A "/" would be taken as a folder separator, so "Invoice/Credit" gives "InvoiceCredit map.dat".
  std::erase(name, '/');
  std::string path(userFolder);
  path += static_cast<char>(std::filesystem::path::preferred_separator);
  return path + name + " map.dat";
}

MapFileChoice chooseMapFile(std::span<const std::string> commandLineParts, const SettingsStore& settings,
                            std::string_view userFolder, std::string_view exportType) {
  const std::string named = mapFileSwitchValue(commandLineParts);
  if (!named.empty() && FileExists(named)) return {named, named};
  const std::string recorded = settings.get(kMapFilesSection, std::string(exportType));
  if (!recorded.empty()) return {recorded, std::string(trimBlanks(recorded))};
  const std::string fallback = defaultMapFilePath(userFolder, exportType);
  return {fallback, fallback};
}

}  // namespace vxe
