#pragma once
// The layout of the result grid for the selected export type, and the click
// handler of "Suppress Transaction Lines" that runs it again.
//
// `lstTxn_Click` runs in three stages: the frame (grid cleared to one caption
// row and one column, search panel set for the type's group, first filter
// tab, repaint), the type's own block from its layout table, and the common
// tail ("User Defined" columns, last-export time, column keys and data types,
// widths, drawing on, refresh, "Idle"). It keeps no state; whatever a layout
// does not set keeps what the previous layout or the user left.
//
// Errors: error 28 ends the layout silently; any other shows the error box
// "Error in frmMain: Sub lstTxn_Click". Either way the columns and controls
// set so far stay and the later steps do not run.

#include <string>

#include "layout/LayoutContext.h"
#include "layout/LayoutTarget.h"

namespace vxe {

void lstTxn_Click(LayoutTarget& target, const LayoutContext& context);

// The block of "Invoice", "Bill", "Quendle Bill" and "Check" followed by the
// enabling of both search options and "Suppress Transaction Lines"; for any
// other text it does nothing. It reports nothing itself: its errors travel
// to the caller.
void lstTxnTooLarge(LayoutTarget& target, const LayoutContext& context, const std::string& exportType);

// Every change of "Suppress Transaction Lines" lays the grid out again.
void chkSuppress_Click(LayoutTarget& target, const LayoutContext& context);

}  // namespace vxe
