/*
 * Builds the whole ABA list in memory and checks each data cell on the way. The file is written
 * through AtomicFile only after every cell has passed, so a refused cell leaves the target
 * untouched.
 */
#include "run/export/WriteABAFile.h"

#include <string_view>

#include "platform/RuntimeError.h"
#include "platform/files/AtomicFile.h"

namespace vxe {
namespace {

std::string characterName(std::string_view what, std::string_view separator) {
  // CR and LF are named before the separator because breaker reports them first.
  if (what == "\r") return "a carriage return";
  if (what == "\n") return "a line feed";
  if (separator == ",") return "a comma";
  if (separator == "\t") return "a TAB";
  return "the separator \"" + std::string(separator) + "\"";
}

// What in the cell would break the list, or "" when nothing does.
std::string_view breaker(std::string_view cell, std::string_view separator) {
  for (const char c : cell) {
    // CR and LF are looked for before the separator, so a cell holding both is reported for its
    // line break.
    if (c == '\r') return "\r";
    if (c == '\n') return "\n";
  }
  if (!separator.empty() && cell.find(separator) != std::string_view::npos) return separator;
  return {};
}

}  // namespace

void WriteABAFile(const Grid& fg, const std::string& strFileName, const std::string& strSeparator) {
  const int cols = fg.Cols();
  std::string text;
  for (int r = 1; r < fg.Rows(); ++r) {
    for (int c = 0; c < cols; ++c) {
      const std::string_view cell = fg.cellView(r, c);
      if (const std::string_view bad = breaker(cell, strSeparator); !bad.empty()) {
        throw RuntimeError(err::InvalidProcedureCall,
                           "The ABA list was not written: row " + std::to_string(r) + ", column \"" +
                               fg.TextMatrix(0, c) + "\" holds " + characterName(bad, strSeparator) +
                               ", which the bank file cannot carry without breaking its line. Correct the "
                               "value in QuickBooks or remove the row, then export again.");
      }
      text += cell;
      text += strSeparator;
    }
    // Every cell was followed by the separator; the line drops the last one.
    if (cols > 0) text.resize(text.size() - strSeparator.size());
    text += "\r\n";
  }
  text += "\r\n";

  AtomicFile out(strFileName);
  out.open();
  out.write(text);
  out.commit();
}

}  // namespace vxe
