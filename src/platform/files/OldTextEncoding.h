#pragma once
// The text of a file the program keeps for the user (field maps, saved filter
// selections). Files are written as UTF-8; the program's earlier versions
// wrote them in the Windows code page, and such files are still read. A
// file that begins with a UTF-16 byte-order mark is UTF-16 as a whole (what
// Notepad saves as "Unicode", little-endian, or "Unicode big endian"), the
// mark dropped; a unit that stands for no character (a lone surrogate, a
// last odd byte) becomes U+FFFD, a last odd byte's at the end of the last
// line (before the line ends that close the text), where a reader of the
// lines meets it.

#include <string>
#include <string_view>

namespace vxe {

// The file's bytes as UTF-8 text: UTF-16 after its byte-order mark,
// unchanged when they are valid UTF-8 (a leading byte-order mark dropped),
// else read as Windows-1252. Every byte sequence gives a text: nothing is
// dropped.
std::string utf8FromFileBytes(std::string bytes);

// The same for a file of separate lines, read line by line (a line ends
// after its CR or LF): each line that is valid UTF-8 stays as it is, any other is
// read as Windows-1252. A newer program that rewrote some lines of an older
// file leaves both kinds in it, and each line must still read as written.
// A file in UTF-16 is read whole, as above.
std::string utf8FromFileLines(std::string_view bytes);

}  // namespace vxe
