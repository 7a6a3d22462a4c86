#pragma once
// Which map file the field-map dialog opens for an export type, and where
// the path of the map last saved for each type is recorded.

#include <span>
#include <string>
#include <string_view>

#include "platform/SettingsStore.h"

namespace vxe {

// Settings section of the recorded paths; the key is the export type.
inline constexpr const char* kMapFilesSection = "MapFiles";

// The value of the "MAP_FILE" switch: for each command-line part whose upper
// case contains "MAP_FILE", the text after its first "=" (the whole part
// when it has none), blanks trimmed; the last such part wins; "" when none.
std::string mapFileSwitchValue(std::span<const std::string> commandLineParts);

// "<user folder>/<export type without any "/"> map.dat".
std::string defaultMapFilePath(std::string_view userFolder, std::string_view exportType);

struct MapFileChoice {
  std::string path;      // the current map path: shown in the dialog, saved to
  std::string openPath;  // the file read at load
};

// The file a dialog opens at load, first that applies:
//  1. the MAP_FILE switch, when its value names an existing file;
//  2. the path recorded for the type, when one is (read from the path with
//     blanks trimmed; whether it exists is not tested, a missing file simply
//     leaves the rows as they are);
//  3. the default file of the type in the user folder.
MapFileChoice chooseMapFile(std::span<const std::string> commandLineParts, const SettingsStore& settings,
                            std::string_view userFolder, std::string_view exportType);

}  // namespace vxe
