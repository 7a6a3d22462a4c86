#include "platform/qt/FocusScrollArea.h"

#include <QApplication>
#include <QScrollBar>
#include <QTabBar>

namespace vxe {
namespace {

// The control a focused widget stands for: a date box's text field is its
// focus proxy, and the whole box is what the user sees as one. A tab bar is
// its tab widget's proxy too, but stands for its current tab.
const QWidget& controlOf(const QWidget& focused) {
  const QWidget* control = &focused;
  while (!qobject_cast<const QTabBar*>(control) && control->parentWidget() &&
         control->parentWidget()->focusProxy() == control)
    control = control->parentWidget();
  return *control;
}

// Moves the bar so that [start, start + length) lies in the shown span
// [shown, shown + shownLength), or where it is longer, so that it begins
// there (left as it is when it already fills the span).
void showAlong(QScrollBar& bar, int start, int length, int shown, int shownLength) {
  const int end = start + length;
  if (length > shownLength) {
    if (start > shown || end < shown + shownLength) bar.setValue(bar.value() + start - shown);
  } else if (start < shown) {
    bar.setValue(bar.value() + start - shown);
  } else if (end > shown + shownLength) {
    bar.setValue(bar.value() + end - shown - shownLength);
  }
}

}  // namespace

FocusScrollArea::FocusScrollArea(QWidget* parent) : QScrollArea(parent) {
  setFocusPolicy(Qt::NoFocus);
  connect(qApp, &QApplication::focusChanged, this, &FocusScrollArea::focusChanged);
}

FocusScrollArea::~FocusScrollArea() {
  // The controls inside are destroyed after this object has ceased to be a
  // FocusScrollArea, and the one with the focus gives it up as it goes: the
  // signals that would reach this object then must not.
  if (qApp) qApp->disconnect(this);
  for (QTabBar* bar : findChildren<QTabBar*>()) bar->disconnect(this);
}

void FocusScrollArea::showWhole(const QWidget& control) {
  const QWidget* canvas = widget();
  if (!canvas || !canvas->isAncestorOf(&control)) return;
  QRect part = control.rect();
  if (const auto* bar = qobject_cast<const QTabBar*>(&control); bar && bar->currentIndex() >= 0)
    part = bar->tabRect(bar->currentIndex());
  const QRect inCanvas(control.mapTo(canvas, part.topLeft()), part.size());
  // The canvas lies at minus the scroll bars' values within the viewport.
  const QPoint shown = -canvas->pos();
  showAlong(*horizontalScrollBar(), inCanvas.left(), inCanvas.width(), shown.x(), viewport()->width());
  showAlong(*verticalScrollBar(), inCanvas.top(), inCanvas.height(), shown.y(), viewport()->height());
}

bool FocusScrollArea::focusNextPrevChild(bool next) {
  // The focus change itself shows the control; Qt's scroll area would then
  // centre a control wider than the view, tab bar and all.
  return QWidget::focusNextPrevChild(next);
}

void FocusScrollArea::focusChanged(QWidget*, QWidget* now) {
  if (!now || !widget() || !widget()->isAncestorOf(now)) return;
  if (auto* bar = qobject_cast<QTabBar*>(now))
    connect(bar, &QTabBar::currentChanged, this, &FocusScrollArea::showFocus, Qt::UniqueConnection);
  showFocus();
}

void FocusScrollArea::showFocus() {
  if (const QWidget* focused = QApplication::focusWidget()) showWhole(controlOf(*focused));
}

}  // namespace vxe
