#pragma once
// Removing the selected rows of the result grid with the Delete key.

#include "toolkit/WindowParts.h"

namespace vxe {

// The key code of the Delete key.
inline constexpr int kKeyDelete = 46;

// Removes every selected data row in one pass; the other rows keep their
// order. With no row selected, or the caption row among the selection, it
// only says how to select rows and gives false. While it works the pointer
// is the hourglass and the status reads "Deleting Rows..."; it ends with the
// default pointer and "Idle". A run-time error restores the pointer, shows
// the error box "Error in frmMain: Function DeleteRows" and gives false.
bool DeleteRows(const WindowParts& window);

// The grid's key-down event: the Delete key removes the selected rows; every
// other key, and the shift state, is passed over.
void fg_KeyDown(const WindowParts& window, int keyCode, int shift);

}  // namespace vxe
