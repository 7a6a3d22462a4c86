/*
 * Replaces line feeds with blanks in the grid's data cells, in place and one cell at a time,
 * before an export.
 */
#include "run/export/FormatRemoveCRLF.h"

#include <algorithm>
#include <string>

#include "platform/ErrorBox.h"

namespace vxe {

void FormatRemoveCRLF(const WindowParts& window) {
  Procedure proc("Error in frmMain: Function FormatRemoveCRLF");
  try {
    Grid& fg = window.fg;
    const int cols = fg.Cols();
    std::string text;
    for (int r = 1; r < fg.Rows(); ++r) {
      for (int c = 0; c < cols; ++c) {
        proc.at(1);
        const std::string_view cell = fg.cellView(r, c);
        // A cell without a line feed is not rewritten, and one buffer is reused for every cell
        // that changes.
        if (cell.find('\n') == std::string_view::npos) continue;
        proc.at(2);
        text.assign(cell);
        std::replace(text.begin(), text.end(), '\n', ' ');
        fg.setTextMatrix(r, c, text);
      }
    }
  } catch (...) {
    proc.report(window.dialogs);
  }
}

}  // namespace vxe
