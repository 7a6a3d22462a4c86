#pragma once
// A map file a Windows editor saved as "Unicode" (UTF-16 after its
// byte-order mark) that a tool taking it for bytes cut or padded by one
// byte: from the damage on, every character is read from the wrong pair of
// bytes and the text turns into other characters with no line break. Read
// as it stands it would apply the lines before the damage and drop the rest
// without a word.

#include <optional>
#include <string_view>

#include "run/fieldmap/MapFileFault.h"

namespace vxe {

// The damage in a file's bytes, when they are UTF-16 that lost or gained a
// byte: a line end read out of step (the unit U+0D00 or U+0A00, which is a
// CR or LF one byte off) names the line it ends, the damage lying between
// that line's start and it; an odd number of bytes with no such line end
// names the last line that holds text. None for any other file.
std::optional<MapFileFault> findUtf16Damage(std::string_view bytes);

}  // namespace vxe
