#pragma once
// Scroll bars whose handle stands out from its groove. The desktop's default
// style draws the handle a shade lighter than the groove, so that on a wide
// grid the long grey groove reads as the handle: with the first column shown,
// the "handle" seemed to sit at the right end. Here the handle is drawn in the
// palette's darker shades over the style's own, groove and arrows untouched.

#include <QProxyStyle>

class QWidget;

namespace vxe {

class ClearScrollBars : public QProxyStyle {
  Q_OBJECT

 public:
  using QProxyStyle::QProxyStyle;

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget = nullptr) const override;
};

// Gives every scroll bar within the window the clear handle; the style lives
// as long as the window.
void giveClearScrollBars(QWidget& window);

}  // namespace vxe
