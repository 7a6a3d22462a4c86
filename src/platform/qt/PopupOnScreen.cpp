/*
 * The popup's rectangle is worked out from plain rectangles, so it can be computed without
 * widgets. The widget is then placed using the work area of the screen under the control's centre.
 */
#include "platform/qt/PopupOnScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace vxe {

QRect popupPlaceBeside(QSize popup, const QRect& control, const QRect& available) {
  // QRect's right and bottom are its last pixels; these are one past them.
  const int availableRight = available.x() + available.width();
  const int availableBottom = available.y() + available.height();
  // The left edge starts at the control's left, moves left to fit, and never passes the area's
  // left. A popup 300 wide for a control at x 1800 in an area 0..1920 gets 1620.
  const int left = std::max(std::min(control.x(), availableRight - popup.width()), available.x());
  const int below = control.y() + control.height();
  const int roomBelow = availableBottom - below;
  const int roomAbove = control.y() - available.y();
  int top = below;
  if (popup.height() > roomBelow) {
    if (popup.height() <= roomAbove)
      top = control.y() - popup.height();
    else
      top = roomAbove > roomBelow ? available.y() : availableBottom - popup.height();
  }
  // The final max keeps the top within the area even when the popup is taller than the area.
  return {QPoint(left, std::max(top, available.y())), popup};
}

void placePopupBeside(QWidget& popup, const QWidget& control) {
  const QRect at(control.mapToGlobal(QPoint(0, 0)), control.size());
  const QScreen* screen = QGuiApplication::screenAt(at.center());
  if (!screen) screen = control.screen();
  // With no screen found at all, the popup simply goes one pixel below the control's last row.
  const QRect place = screen ? popupPlaceBeside(popup.frameGeometry().size(), at, screen->availableGeometry())
                             : QRect(at.bottomLeft() + QPoint(0, 1), popup.frameGeometry().size());
  // A window's position is its frame's.
  popup.move(place.topLeft());
}

}  // namespace vxe
