/*
 * Runs the checks and the reader on a map file's bytes in the order each one needs. UTF-16 damage
 * is checked on the raw bytes, since converting them would hide it, and damaged characters on the
 * converted text. Then either the versioned reader runs, or the misplaced-header check and the
 * legacy reader, which cannot refuse.
 */
#include "run/fieldmap/MapFileRead.h"

#include <utility>

#include "platform/files/OldTextEncoding.h"
#include "run/fieldmap/MapFileFormat.h"
#include "run/fieldmap/Utf16Damage.h"

namespace vxe {

std::optional<MapFileFault> readMapFileBytes(std::span<FieldMapEntry> rows, std::string bytes,
                                             std::vector<KeptMapLine>* kept) {
  if (std::optional<MapFileFault> damage = findUtf16Damage(bytes)) return damage;
  const std::string text = utf8FromFileBytes(std::move(bytes));
  if (std::optional<MapFileFault> damage = findDamagedCharacter(text)) return damage;
  const MapFileBody body = mapFileBody(text);
  if (body.versioned) return applyVersionedLines(rows, body.text, kept);
  if (std::optional<MapFileFault> header = findMisplacedHeader(text)) return header;
  applyLegacyLines(rows, body.text, kept);
  return std::nullopt;
}

}  // namespace vxe
