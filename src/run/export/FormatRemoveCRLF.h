#pragma once
// The NO_CRLF switch: line feeds inside cells become blanks before an export.

#include "toolkit/WindowParts.h"

namespace vxe {

// Replaces every line feed in the data cells (row 1 on) by one blank;
// carriage returns stay, so CR LF becomes CR and a blank. The caption row is
// not touched. A run-time error shows the error box "Error in frmMain:
// Function FormatRemoveCRLF" and leaves the cells changed so far.
void FormatRemoveCRLF(const WindowParts& window);

}  // namespace vxe
