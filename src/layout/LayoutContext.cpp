#include "layout/LayoutContext.h"

namespace vxe {

bool isTaxCodeEdition(const LayoutContext& context) {
  // No short cut: a failing country lookup shows its box at every evaluation.
  const std::string prefix = context.qbxmlVersion().substr(0, 2);
  const float version = context.interfaceVersion();
  const std::string country = context.country();
  return prefix == "UK" || prefix == "AU" || prefix == "CA" || (version >= 6.0f && country != "US");
}

}  // namespace vxe
