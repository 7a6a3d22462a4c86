#pragma once
// A text quoted in a message at a length a reader can take in, in characters
// a reader can see: a switch's value or a file's line may be any length and
// hold any bytes, and a message that repeats a hundred kilobytes of it, or
// carries its NULs and other control characters raw (which end the text
// early, move the cursor or vanish on the way), hides what it says.

#include <cstddef>
#include <string>
#include <string_view>

namespace vxe {

inline constexpr std::size_t kQuotedCharacters = 200;

// The text when it holds at most `characters` characters; else its first
// `characters` characters followed by "…". Characters are counted in UTF-8,
// so a character is never cut in two. A control character stands as its
// picture (NUL as U+2400 "SYMBOL FOR NULL", LF as U+240A, DEL as U+2421;
// U+0080 to U+009F, which have none, as U+FFFD), except TAB, which shows as
// the blank it is.
std::string clippedText(std::string_view text, std::size_t characters = kQuotedCharacters);

}  // namespace vxe
