#pragma once
// The files a run reads, or keeps beside it while it runs, by what they are
// to the user. An export written over one of them would destroy it (the
// company replaced by the CSV made from it, the map by the rows it chose),
// so a target that is the same file as one of them, by any spelling of its
// path or through links, is refused.

#include <optional>
#include <string>
#include <vector>

namespace vxe {

struct RunInput {
  std::string what;  // "the company being read", "the settings file", ...
  std::string path;  // as the run names it
};

// The first of the inputs that target is the same file as; nothing when
// it is none of them (or names no file yet).
std::optional<RunInput> inputAt(const std::string& target, const std::vector<RunInput>& inputs);

}  // namespace vxe
