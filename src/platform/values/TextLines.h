#pragma once
// The lines of a text file the user may have written in any editor.
//
// A file that holds a CR LF anywhere was written by this program or a
// Windows editor: its lines end at CR LF only, and a lone LF or CR inside
// a line belongs to it (an entry holding a line break, a name the company
// keeps with one, stays one entry). A file with no CR LF came from a Linux
// editor (LF) or an old Mac one (a lone CR): it is split at either.

#include <string_view>
#include <vector>

namespace vxe {

// The text split at its line ends, which are left out. A text without one
// is one line; a text ending in one has an empty last line.
std::vector<std::string_view> textLines(std::string_view text);

}  // namespace vxe
