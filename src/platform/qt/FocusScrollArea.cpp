#include "platform/qt/FocusScrollArea.h"

#include <QApplication>
#include <QFocusEvent>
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

// Whether a focus change of this reason may follow the keys: Tab and
// Shift+Tab, a mnemonic, and the focus the program moves itself (the arrows
// among options, a control greyed with the focus handing it on). A click,
// the window's activation and a popup closing never scroll.
bool mayFollowKeys(Qt::FocusReason reason) {
  switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason: return true;
    default: return false;
  }
}

}  // namespace

FocusScrollArea::FocusScrollArea(QWidget* parent) : QScrollArea(parent) {
  setFocusPolicy(Qt::NoFocus);
  // The focus events carry their reason, and the input before them tells a
  // key from a click where the reason does not.
  qApp->installEventFilter(this);
}

FocusScrollArea::~FocusScrollArea() {
  // The controls inside are destroyed after this object has ceased to be a
  // FocusScrollArea, and the one with the focus gives it up as it goes: the
  // events and signals that would reach this object then must not.
  if (qApp) qApp->removeEventFilter(this);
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

bool FocusScrollArea::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    // A mnemonic or a shortcut takes its key before any key press is sent.
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut: lastInput_ = Input::Keys; break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TabletPress: lastInput_ = Input::Pointer; break;
    case QEvent::FocusIn:
      if (watched->isWidgetType()) focusIn(*static_cast<QWidget*>(watched), static_cast<QFocusEvent*>(event)->reason());
      break;
    default: break;
  }
  return QScrollArea::eventFilter(watched, event);
}

bool FocusScrollArea::focusNextPrevChild(bool next) {
  // The focus change itself shows the control; Qt's scroll area would then
  // centre a control wider than the view, tab bar and all.
  return QWidget::focusNextPrevChild(next);
}

void FocusScrollArea::focusIn(QWidget& widget, Qt::FocusReason reason) {
  if (!this->widget() || !this->widget()->isAncestorOf(&widget)) return;
  if (auto* bar = qobject_cast<QTabBar*>(&widget))
    connect(bar, &QTabBar::currentChanged, this, &FocusScrollArea::tabChosen, Qt::UniqueConnection);
  if (mayFollowKeys(reason) && lastInput_ != Input::Pointer) showWhole(controlOf(widget));
}

void FocusScrollArea::tabChosen() {
  // The arrow keys choose a tab; a click on one leaves it where it is.
  if (lastInput_ == Input::Pointer) return;
  if (auto* bar = qobject_cast<QTabBar*>(QApplication::focusWidget())) showWhole(*bar);
}

}  // namespace vxe
