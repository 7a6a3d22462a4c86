#pragma once
// A line of a map file that gave no row of the dialog it was read into: a
// column of the other line mode, of a switch this run goes without, of
// another export type, or a name the user misspelt. The map file is the
// user's, so such a line is written back after the rows as it was read, and
// the next run that has its column applies it again.

#include <optional>
#include <string>

namespace vxe {

struct KeptMapLine {
  int number = 0;                   // its line in the file read, from 1
  std::string text;                 // as read, without its line end
  std::optional<std::string> name;  // the field it names; none for a line read by position

  bool operator==(const KeptMapLine&) const = default;
};

}  // namespace vxe
