/*
 * Places a window centred on its screen's work area by its outer frame: innerAreaCentredByFrame
 * does the arithmetic, and placeFrameOnScreen gives it the screen, minimum size and frame, then
 * resizes and moves the window.
 */
#include "platform/qt/FrameOnScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace vxe {

QRect innerAreaCentredByFrame(QSize wanted, QSize minimum, QMargins frame, const QRect& available) {
  const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
  // The frame comes off the area first and the minimum wins last, so a minimum larger than the
  // area still gives that minimum.
  const QSize inner = wanted.boundedTo(available.size() - frameSize).expandedTo(minimum);
  const QSize outer = inner + frameSize;
  // Example: area left 0, width 1920, outer width 816 gives left 552; an outer wider than the area
  // stays at the area's left.
  const int left = std::max(available.left() + (available.width() - outer.width()) / 2, available.left());
  const int top = std::max(available.top() + (available.height() - outer.height()) / 2, available.top());
  return {QPoint(left + frame.left(), top + frame.top()), inner};
}

QMargins knownFrameMargins(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  return handle ? handle->frameMargins() : QMargins();
}

void placeFrameOnScreen(QWidget& window, QSize wanted, QMargins guessedFrame) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  // With no screen to centre on, only the size is set.
  if (!screen) {
    window.resize(wanted.expandedTo(window.minimumSize()));
    return;
  }
  const QMargins known = knownFrameMargins(window);
  const QMargins frame = known.isNull() ? guessedFrame : known;
  const QRect inner = innerAreaCentredByFrame(wanted, window.minimumSize(), frame, screen->availableGeometry());
  window.resize(inner.size());
  // A window's position is its frame's.
  window.move(inner.topLeft() - QPoint(frame.left(), frame.top()));
}

}  // namespace vxe
