#pragma once
// A list or a grid that shows in its frame whether it has the focus. The
// desktop's default style marks only the current row of a focused view, and
// that faintly over a selected row: Tab reached the type list, or an empty
// grid, with nothing to show it. Here the frame turns to the highlight colour
// and doubles its line while the view has the focus; its rows stay where
// they are.

class QAbstractScrollArea;

namespace vxe {

void showFocusInFrame(QAbstractScrollArea& view);

}  // namespace vxe
