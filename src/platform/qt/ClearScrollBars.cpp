/*
 * Lets the base style draw each scroll bar in full, then paints a rounded handle over its slider:
 * filled in the palette's Mid shade, or Dark while the slider is hovered or pressed, and outlined
 * in Dark. giveClearScrollBars hands one shared instance to the scroll bars found in the window
 * when it is called.
 */
#include "platform/qt/ClearScrollBars.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionSlider>

namespace vxe {

void ClearScrollBars::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                         const QWidget* widget) const {
  QProxyStyle::drawComplexControl(control, option, painter, widget);
  const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
  // Disabled bars and bars whose minimum equals their maximum keep the base style's look.
  if (control != CC_ScrollBar || !bar || !(bar->subControls & SC_ScrollBarSlider) || !(bar->state & State_Enabled) ||
      bar->minimum == bar->maximum)
    return;
  const QRect handle = subControlRect(CC_ScrollBar, bar, SC_ScrollBarSlider, widget).adjusted(1, 1, -1, -1);
  if (handle.isEmpty()) return;
  const bool active = (bar->activeSubControls & SC_ScrollBarSlider) && (bar->state & (State_MouseOver | State_Sunken));
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(bar->palette.color(QPalette::Dark));
  painter->setBrush(bar->palette.color(active ? QPalette::Dark : QPalette::Mid));
  painter->drawRoundedRect(QRectF(handle).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
  painter->restore();
}

void giveClearScrollBars(QWidget& window) {
  auto* style = new ClearScrollBars;
  style->setParent(&window);
  for (QScrollBar* bar : window.findChildren<QScrollBar*>()) bar->setStyle(style);
}

}  // namespace vxe
