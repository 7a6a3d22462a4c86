/*
 * Chooses each column's data type for a workbook export by reading every data cell with the
 * locale's decimal separator, then sets all the types at once.
 */
#include "run/export/FormatStrings.h"

#include <string_view>
#include <vector>

#include "platform/ErrorBox.h"
#include "platform/grid/GridNumbers.h"

namespace vxe {

void FormatStrings(const WindowParts& window, const Locale& locale) {
  Procedure proc("Error in frmMain: Function FormatStrings");
  try {
    proc.at(1);
    Grid& fg = window.fg;
    fg.setDecimalSeparator(locale.decimalSeparator);
    const int cols = fg.Cols();
    // One pass over the rows; a column drops out at its first cell that is
    // not a number.
    std::vector<char> number(static_cast<std::size_t>(cols), 1);
    // Postal columns are made text before any cell is read, so their cells are never checked.
    for (int c = 0; c < cols; ++c)
      if (fg.ColKey(c).find("Postal") != std::string::npos) number[static_cast<std::size_t>(c)] = 0;

    proc.at(2);
    for (int r = 1; r < fg.Rows(); ++r) {
      for (int c = 0; c < cols; ++c) {
        if (!number[static_cast<std::size_t>(c)]) continue;
        const std::string_view text = fg.cellView(r, c);
        // Empty cells neither keep nor drop a column, so a column with no non-empty cell stays
        // double.
        if (text.empty()) continue;
        if (!readSheetNumber(text, locale.decimalSeparator)) number[static_cast<std::size_t>(c)] = 0;
      }
    }

    proc.at(3);
    for (int c = 0; c < cols; ++c)
      fg.setColDataType(c, number[static_cast<std::size_t>(c)] ? coltype::Double : coltype::Text);
  } catch (...) {
    proc.report(window.dialogs);
  }
}

}  // namespace vxe
