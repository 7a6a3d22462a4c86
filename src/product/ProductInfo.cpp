/*
 * Builds the shown version text with minor and revision run together: 7, 0 and 2 give "7.02".
 */
#include "product/ProductInfo.h"

namespace vxe {

std::string programVersionText() {
  return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + std::to_string(kVersionRevision);
}

}  // namespace vxe
