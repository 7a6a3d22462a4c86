#pragma once
// Where a popup dropped from a control opens: below the control, its left
// edge under the control's, as a drop-down list opens, but always whole
// within the screen's work area (the screen less its panels). Where the
// screen's right edge cuts it, it moves left; where there is no room below
// the control, it opens above it. A calendar past the screen's edge hid the
// days and the arrow the user needs.

#include <QRect>
#include <QSize>

class QWidget;

namespace vxe {

// The popup's place for a control at `control` (in the screen's
// coordinates), within `available`. Where neither side of the control has
// room, it lies on the side with more, moved in to fit; a popup larger than
// the area keeps its top left corner in reach.
QRect popupPlaceBeside(QSize popup, const QRect& control, const QRect& available);

// Places the shown popup, frame and all, beside the control on the
// control's screen.
void placePopupBeside(QWidget& popup, const QWidget& control);

}  // namespace vxe
