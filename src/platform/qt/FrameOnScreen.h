#pragma once
// A window opens centred on its screen's work area (the screen less its
// panels) by its frame, the title bar and borders the window system draws
// around it: centring the window's inner area instead leaves the frame's
// foot, with its resize grips, under a panel at the bottom.
//
// The window system tells the frame's size only once the window is shown, so
// a window is placed before it is shown with a frame of a guessed size, and
// placed again once the real frame is known.

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace vxe {

// The inner area of a window that wants `wanted` pixels and may not be
// smaller than `minimum`, inside a frame of `frame` margins: as large as
// wanted where the whole frame fits within `available`, smaller where it does
// not, and placed so that its frame is centred there. A frame larger than
// the area keeps its top left corner, the title bar, in reach.
QRect innerAreaCentredByFrame(QSize wanted, QSize minimum, QMargins frame, const QRect& available);

// The margins of the window's frame, once the window system has told them;
// none before.
QMargins knownFrameMargins(const QWidget& window);

// Places the window on its screen by innerAreaCentredByFrame, with the frame
// the window system has told or else with `guessedFrame`.
void placeFrameOnScreen(QWidget& window, QSize wanted, QMargins guessedFrame);

}  // namespace vxe
