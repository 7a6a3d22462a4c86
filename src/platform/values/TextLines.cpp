/*
 * Splits a text into lines, choosing the line end once for the whole text: CR LF if it appears
 * anywhere, otherwise any lone CR or LF.
 */
#include "platform/values/TextLines.h"

namespace vxe {

std::vector<std::string_view> textLines(std::string_view text) {
  const bool windowsEnds = text.find("\r\n") != std::string_view::npos;
  std::vector<std::string_view> lines;
  for (;;) {
    const auto end = windowsEnds ? text.find("\r\n") : text.find_first_of("\r\n");
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return lines;
    text.remove_prefix(end + (windowsEnds ? 2 : 1));
  }
}

}  // namespace vxe
