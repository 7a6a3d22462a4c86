#pragma once
// The desktop's own names for the user's folders, kept in user-dirs.dirs in
// the configuration folder as shell lines such as
//   XDG_DOCUMENTS_DIR="$HOME/Documents"
// The folder the program uses is the one Qt reads from that file, so the
// file is read here the way Qt reads it: a line that begins with "XDG_",
// names its folder up to the last "_DIR=" in it and gives the rest as the
// value, a pair of double quotes around the value taken off; of several
// lines for one folder the last counts. Nothing else is unquoted or
// expanded ("$HOME" stays as it is written).

#include <optional>
#include <string>
#include <string_view>

namespace vxe {

// The value, as its bytes stand in the file, that the text of a
// user-dirs.dirs gives the folder `name` ("DOCUMENTS"); nothing when no line
// names it.
std::optional<std::string> userDirsValue(std::string_view text, std::string_view name);

}  // namespace vxe
