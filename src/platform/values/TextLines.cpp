#include "platform/values/TextLines.h"

namespace vxe {

std::vector<std::string_view> textLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (;;) {
    const auto end = text.find_first_of("\r\n");
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return lines;
    const bool crLf = text.compare(end, 2, "\r\n") == 0;
    text.remove_prefix(end + (crLf ? 2 : 1));
  }
}

}  // namespace vxe
