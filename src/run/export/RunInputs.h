#pragma once
// The files a run reads, locks or keeps beside it while it runs, by what
// they are to the user. An export written over one of them would destroy
// it (the company replaced by the CSV made from it, the map by the rows it
// chose, a lock another run holds), so a target that is the same file as
// one of them, by any spelling of its path or through links, is refused;
// so is one that would take the place of one not there yet (a lock file is
// there only while it is held), which the run or a later one would read.

#include <optional>
#include <string>
#include <vector>

namespace vxe {

struct RunInput {
  std::string what;  // "the company being read", "the settings file", ...
  std::string path;  // as the run names it
};

// The first of the inputs that target is the same file, or the same place
// for one, as; nothing when it is none of them.
std::optional<RunInput> inputAt(const std::string& target, const std::vector<RunInput>& inputs);

}  // namespace vxe
