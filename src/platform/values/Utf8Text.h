#pragma once
// Bytes that are meant as UTF-8 text and may be none: a path typed in
// another encoding, say, whose bytes name a file UTF-8 cannot spell.

#include <cstddef>
#include <string>
#include <string_view>

namespace vxe {

// Where the first byte is that belongs to no UTF-8 character (a surrogate's
// bytes and those of a character cut off by the end belong to none); npos
// when there is none.
std::size_t firstStrayByte(std::string_view bytes);

inline bool isUtf8(std::string_view bytes) { return firstStrayByte(bytes) == std::string_view::npos; }

// The bytes as text a message can quote: each byte that belongs to no UTF-8
// character written as "\x" and two hex digits ("caf\xE9.csv"), the rest
// as it is.
std::string strayBytesShown(std::string_view bytes);

// What a message says of a name whose bytes are not UTF-8, naming it and its
// first stray byte: `HOME ("/home/h\xE9") holds the byte 0xE9, which is not
// UTF-8`; "" when the bytes are UTF-8.
std::string notUtf8Verdict(std::string_view what, std::string_view bytes);

}  // namespace vxe
