#include "platform/qt/WindowWork.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QThread>

namespace vxe {
namespace {

bool isInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      return true;
    default:
      return false;
  }
}

// Drops input to every widget while the work hands events out; outside those
// moments it lets everything through, so boxes shown by the work answer.
class InputDropper : public QObject {
 public:
  using QObject::QObject;
  bool dropping = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!dropping || !watched->isWidgetType()) return false;
    if (event->type() == QEvent::Close) {
      event->ignore();
      return true;
    }
    return isInput(event->type());
  }
};

struct State {
  int depth = 0;  // WindowWorks alive
  unsigned long pumps = 0;
  bool pumping = false;
  QPointer<InputDropper> dropper;
};

State& state() {
  static State s;
  return s;
}

bool onWindowThread() {
  return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

InputDropper* dropper() {
  State& s = state();
  if (!s.dropper) {
    s.dropper = new InputDropper(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(s.dropper);
  }
  return s.dropper;
}

// Hands out the waiting events with input dropped.
void handOut(QEventLoop::ProcessEventsFlags flags) {
  State& s = state();
  if (s.pumping || !onWindowThread()) return;
  InputDropper* filter = dropper();
  s.pumping = true;
  filter->dropping = true;
  QCoreApplication::processEvents(flags);
  filter->dropping = false;
  s.pumping = false;
}

}  // namespace

WindowWork::WindowWork() : pumpsAtStart_(state().pumps), focus_(QApplication::focusWidget()) { ++state().depth; }

WindowWork::~WindowWork() {
  --state().depth;
  // Input the window system held back while the work pumped is handed out
  // now, and dropped.
  if (state().pumps != pumpsAtStart_) handOut(QEventLoop::AllEvents);
  if (focus_ && focus_->isVisible() && focus_->isEnabled() && QApplication::focusWidget() != focus_ &&
      focus_->window()->isActiveWindow())
    focus_->setFocus(Qt::OtherFocusReason);
}

void WindowWork::pump() {
  // Outside marked work (the start-up) nothing is handed out: the main
  // window's first activation must not run before the start-up is done.
  if (!onWindowThread() || state().pumping || state().depth == 0) return;
  ++state().pumps;
  // Timers wait too: what they start belongs after the work, not inside it.
  handOut(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers);
}

}  // namespace vxe
