/*
 * Checks raw bytes that begin with a UTF-16 byte-order mark for a byte lost or gained, before any
 * conversion. A first pass decides how lines end. A second pass reads two-byte units, counts lines
 * and stops at the first line end read out of step. An odd byte count is checked last.
 */
#include "run/fieldmap/Utf16Damage.h"

#include <string>

namespace vxe {

std::optional<MapFileFault> findUtf16Damage(std::string_view bytes) {
  bool littleEndian = false;
  if (bytes.starts_with("\xFF\xFE")) {
    littleEndian = true;
  } else if (!bytes.starts_with("\xFE\xFF")) {
    return std::nullopt;
  }
  auto unitAt = [&](std::size_t at) {
    const auto first = static_cast<unsigned char>(bytes[at]);
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    return littleEndian ? first | second << 8 : first << 8 | second;
  };
  // Lines are counted as the map's reader splits them (see textLines): at
  // CR LF alone in a file that holds one, else at LF or CR.
  bool windowsEnds = false;
  // The bound at + 3 < size keeps both units of the pair inside the bytes.
  for (std::size_t at = 2; at + 3 < bytes.size() && !windowsEnds; at += 2)
    windowsEnds = unitAt(at) == '\r' && unitAt(at + 2) == '\n';
  int line = 1;
  int lastLineWithText = 1;
  int previous = 0;
  for (std::size_t at = 2; at + 1 < bytes.size(); at += 2) {
    const int unit = unitAt(at);
    if (unit == 0x0D00 || unit == 0x0A00) {
      return MapFileFault{line, "this UTF-16 file lost or gained a byte in line " + std::to_string(line) +
                                    ": no line break stands where its rows should be"};
    }
    const bool lineBreak = unit == '\r' || unit == '\n';
    if (windowsEnds ? unit == '\n' && previous == '\r' : lineBreak) {
      ++line;
    } else if (!lineBreak) {
      lastLineWithText = line;
    }
    previous = unit;
  }
  if (bytes.size() % 2 == 0) return std::nullopt;
  return MapFileFault{lastLineWithText,
                      "this UTF-16 file has an odd number of bytes: a byte was lost or gained in line " +
                          std::to_string(lastLineWithText) + " or after it"};
}

}  // namespace vxe
