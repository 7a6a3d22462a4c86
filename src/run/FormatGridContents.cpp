/*
 * Rewrites grid cells in place for "Format Date/Currency". A first pass marks the amount columns
 * by their keys. Each cell that holds a digit is then tried as a date and, failing that and only
 * in an amount column, as a number. A cell is written only when its new text differs from the old.
 */
#include "run/FormatGridContents.h"

#include <string>
#include <string_view>
#include <vector>

#include "platform/ErrorBox.h"
#include "platform/values/TextCase.h"

namespace vxe {
namespace {

// Matches anywhere in the upper-cased key, so "UnitCost" and "TotalAmount" both count.
bool isAmountKey(std::string_view key) {
  const std::string upper = upperCase(key);
  return upper.find("AMOUNT") != std::string::npos || upper.find("COST") != std::string::npos;
}

// Every date and every number has a digit; most names and memos are turned
// away here without running the readers.
bool hasDigit(std::string_view text) {
  for (char c : text)
    if (c >= '0' && c <= '9') return true;
  return false;
}

}  // namespace

bool FormatGridContents(const WindowParts& window, const Locale& locale) {
  Procedure proc("Error in frmMain: Function FormatGridContents");
  try {
    proc.at(1);
    window.status("Formatting dates and numbers..");

    proc.at(2);
    Grid& fg = window.fg;
    const int cols = fg.Cols();
    // Worked out once per column, so the key test is not repeated for every row.
    std::vector<bool> amountColumn(static_cast<std::size_t>(cols));
    for (int c = 0; c < cols; ++c) amountColumn[static_cast<std::size_t>(c)] = isAmountKey(fg.ColKey(c));

    std::string formatted;
    for (int r = 0; r < fg.Rows(); ++r) {
      for (int c = 0; c < cols; ++c) {
        proc.at(3);
        const std::string_view text = fg.cellView(r, c);
        if (!hasDigit(text)) continue;
        // The date test comes first, so a date in an amount column is written as a date.
        if (const auto day = locale.readCalendarDateTime(text)) {
          formatted = Locale::paddedDateText(day->date);
        } else if (amountColumn[static_cast<std::size_t>(c)]) {
          const auto number = locale.readNumber(text);
          // Text the locale cannot read as a number keeps its text.
          if (!number) continue;
          formatted = locale.fixedText(*number);
        } else {
          continue;
        }
        proc.at(4);
        if (formatted != text) fg.setTextMatrix(r, c, formatted);
      }
    }
    return true;
  } catch (...) {
    proc.report(window.dialogs);
    return false;
  }
}

}  // namespace vxe
