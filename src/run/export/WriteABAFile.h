#pragma once
// The ABA list of "Deposit ABA" exports in CSV or Tab format: the bank's
// plain list, one line per deposit line, without quotes.

#include <string>

#include "platform/grid/Grid.h"

namespace vxe {

// Writes every data row of the grid (never the caption row) as its cells
// joined by the separator, each line ending with CR LF, and one more CR LF
// after the last line (the list ends with an empty line). The text is UTF-8.
//
// A bank file without quotes cannot carry a cell that holds the separator,
// a CR or a LF: such a cell would split the line. Before anything is written
// every cell is checked, and the first offending one raises run-time error
// 5 naming its row, column and character; the file is then not touched. The
// file is written whole beside the target and renamed over it, so a failed
// write leaves an earlier file as it was (file errors as in AtomicFile.h).
// No error report of its own.
void WriteABAFile(const Grid& fg, const std::string& strFileName, const std::string& strSeparator);

}  // namespace vxe
