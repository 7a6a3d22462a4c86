#pragma once
// A scroll area keeps the position the user scrolled to while its window
// grows and shrinks again: maximised, a window shows all it holds and its
// scroll bars fall to their start; restored, it shows the part it showed
// before, not its top left corner. Each bar holds its position through any
// change of its range that cuts it, and goes back to it when the range
// allows it again; any other move (the user's, or one to show the focus) is
// the new position.

class QAbstractScrollArea;

namespace vxe {

void keepScrollPosition(QAbstractScrollArea& area);

}  // namespace vxe
