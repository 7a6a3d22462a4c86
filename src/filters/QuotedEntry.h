#pragma once
// A list entry quoted in a message so that the reader sees the very text
// the list holds, and a script can read it back: entries that look alike in
// the window ("Café" typed as one character, or as "e" and a combining
// accent) must not look alike in a message that says one of them matches
// nothing.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/values/ClippedText.h"

namespace vxe {

// The entry between double quotes: a quote inside is doubled, and a
// character that would break the line or vanish on the way (a C0 or C1
// control, DEL, the line and paragraph separators) or that joins the
// character before it (a combining mark: an accent, a vowel sign, an
// enclosing circle) is written as \u and its four hex digits (a character
// beyond U+FFFF as the two of its UTF-16 surrogates, \uD834\uDD65). A long
// entry is cut after `characters` characters, an escaped one counting as
// one, and ends in "…".
std::string quotedEntry(std::string_view entry, std::size_t characters = kQuotedCharacters);

}  // namespace vxe
