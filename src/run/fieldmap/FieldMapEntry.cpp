/*
 * Maps a grid column number (mapcol) to the matching text field of a FieldMapEntry, so grid cells
 * read and write the entry's fields directly.
 */
#include "run/fieldmap/FieldMapEntry.h"

#include "platform/RuntimeError.h"

namespace vxe {

std::string& entryField(FieldMapEntry& entry, int col) {
  switch (col) {
    case mapcol::FieldName: return entry.FieldName;
    case mapcol::IncludeField: return entry.IncludeField;
    case mapcol::FieldLabel: return entry.FieldLabel;
    case mapcol::StaticDefault: return entry.StaticDefault;
    case mapcol::FieldOrder: return entry.FieldOrder;
    default: raise(err::InvalidColumnValue);
  }
}

const std::string& entryField(const FieldMapEntry& entry, int col) {
  // Reuses the non-const lookup; the reference it returns is only read.
  return entryField(const_cast<FieldMapEntry&>(entry), col);
}

}  // namespace vxe
