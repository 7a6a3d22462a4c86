#pragma once
// Why a map file is not applied: a map is applied whole or not at all, so a
// file with one line that cannot be read as its format gives it changes no
// row. The user is told the file's line to look at.

#include <string>

namespace vxe {

struct MapFileFault {
  int line = 0;        // the line at fault, from 1 as an editor counts them; 0 when no one line is
  std::string reason;  // what is wrong, a clause that names the line itself ("line 3 names ...")

  bool operator==(const MapFileFault&) const = default;
};

}  // namespace vxe
