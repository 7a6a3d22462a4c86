#pragma once
// A text quoted in a message at a length a reader can take in: a switch's
// value or a file's line may be any length, and a message that repeats
// a hundred kilobytes of it hides what it says.

#include <cstddef>
#include <string>
#include <string_view>

namespace vxe {

inline constexpr std::size_t kQuotedCharacters = 200;

// The text when it holds at most `characters` characters; else its first
// `characters` characters followed by "…". Characters are counted in UTF-8,
// so a character is never cut in two.
std::string clippedText(std::string_view text, std::size_t characters = kQuotedCharacters);

}  // namespace vxe
