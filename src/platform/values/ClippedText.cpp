#include "platform/values/ClippedText.h"

namespace vxe {

std::string clippedText(std::string_view text, std::size_t characters) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A character starts at every byte that is not a continuation byte.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (seen == characters) return std::string(text.substr(0, i)) + "\xE2\x80\xA6";
    ++seen;
  }
  return std::string(text);
}

}  // namespace vxe
