/*
 * Returns the first run input that isSamePlace matches with the target, or nothing.
 */
#include "run/export/RunInputs.h"

#include "platform/files/SameFile.h"

namespace vxe {

std::optional<RunInput> inputAt(const std::string& target, const std::vector<RunInput>& inputs) {
  for (const RunInput& input : inputs)
    if (isSamePlace(target, input.path)) return input;
  return std::nullopt;
}

}  // namespace vxe
