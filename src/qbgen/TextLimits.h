#pragma once
// Length limits of qbXML text fields count characters, not bytes.

#include <cstddef>
#include <string>
#include <string_view>

namespace vxe::qbgen {

// Number of characters (code points) in UTF-8 text.
std::size_t utf8Length(std::string_view text);

// The text cut to at most `maxChars` characters, never inside a character.
std::string truncateUtf8(std::string_view text, std::size_t maxChars);

}  // namespace vxe::qbgen
