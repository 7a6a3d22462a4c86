#pragma once
// A map file's bytes read over the rows of a field map, whole or not at all.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "run/fieldmap/FieldMapEntry.h"
#include "run/fieldmap/KeptMapLine.h"
#include "run/fieldmap/MapFileFault.h"

namespace vxe {

// Applies the file to the rows with the reader its first line calls for
// (see MapFileFormat.h), or returns why it cannot be applied and leaves the
// rows as they were: bytes that are not a map's text (a UTF-16 file that
// lost or gained a byte, findUtf16Damage; a NUL or U+FFFD,
// findDamagedCharacter), a header out of its place (findMisplacedHeader),
// or a versioned body the reader refuses. Once applied, the lines that gave
// no row are added to `kept`, when given.
std::optional<MapFileFault> readMapFileBytes(std::span<FieldMapEntry> rows, std::string bytes,
                                             std::vector<KeptMapLine>* kept = nullptr);

}  // namespace vxe
