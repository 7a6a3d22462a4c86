#pragma once
// The lines of a text file the user may have written in any editor: a line
// ends at CR LF (Windows), LF (Linux) or a lone CR (an old Mac).

#include <string_view>
#include <vector>

namespace vxe {

// The text split at its line ends, which are left out. A text without one
// is one line; a text ending in one has an empty last line.
std::vector<std::string_view> textLines(std::string_view text);

}  // namespace vxe
