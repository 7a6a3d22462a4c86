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
    case QEvent::Drop: return true;
    default: return false;
  }
}

struct State {
  int depth = 0;  // WindowWorks alive
  unsigned long pumps = 0;
  bool pumping = false;
  WindowWork* current = nullptr;  // the innermost work
  QPointer<QObject> dropper;
};

State& state() {
  static State s;
  return s;
}

bool onWindowThread() {
  return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

}  // namespace

// Drops input to every widget while the work hands events out; outside those
// moments it lets everything through, so boxes shown by the work answer. A
// window asked to close meanwhile stays open until the work has ended.
class InputDropper : public QObject {
 public:
  using QObject::QObject;
  bool dropping = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!dropping || !watched->isWidgetType()) return false;
    if (event->type() == QEvent::Close) {
      event->ignore();
      if (WindowWork* work = state().current) work->closeLater(static_cast<QWidget*>(watched));
      return true;
    }
    return isInput(event->type());
  }
};

namespace {

InputDropper* dropper() {
  State& s = state();
  if (!s.dropper) {
    s.dropper = new InputDropper(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(s.dropper);
  }
  return static_cast<InputDropper*>(s.dropper.data());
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

WindowWork::WindowWork() : pumpsAtStart_(state().pumps), focus_(QApplication::focusWidget()), outer_(state().current) {
  ++state().depth;
  state().current = this;
}

WindowWork::~WindowWork() {
  State& s = state();
  --s.depth;
  // Input the window system held back while the work pumped is handed out
  // now, and dropped; a request to close among it still belongs to this work.
  if (s.pumps != pumpsAtStart_) handOut(QEventLoop::AllEvents);
  s.current = outer_;
  if (focus_ && focus_->isVisible() && focus_->isEnabled() && QApplication::focusWidget() != focus_ &&
      focus_->window()->isActiveWindow())
    focus_->setFocus(Qt::OtherFocusReason);
  // Closed from the event loop, once whatever started the work (a button's
  // click, say) has returned; work still running around this one holds the
  // request in turn.
  for (const QPointer<QWidget>& window : closes_) {
    if (!window) continue;
    QMetaObject::invokeMethod(
        window.data(),
        [window] {
          if (window) window->close();
        },
        Qt::QueuedConnection);
  }
}

void WindowWork::giveFocus(QWidget* widget) {
  widget->setFocus(Qt::OtherFocusReason);
  for (WindowWork* work = state().current; work; work = work->outer_) work->focus_ = widget;
}

void WindowWork::pump() {
  // Outside marked work (the start-up) nothing is handed out: the main
  // window's first activation must not run before the start-up is done.
  if (!onWindowThread() || state().pumping || state().depth == 0) return;
  ++state().pumps;
  // The user's input is handed out too, to be dropped (a request to close
  // among it is seen now); timers wait: what they start belongs after the
  // work, not inside it.
  handOut(QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers);
}

QEvent::Type WindowWork::closeWaitsEvent() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

void WindowWork::closeLater(QWidget* window) {
  for (const QPointer<QWidget>& waiting : closes_)
    if (waiting == window) return;
  closes_.append(window);
  QEvent told(closeWaitsEvent());
  QCoreApplication::sendEvent(window, &told);
}

}  // namespace vxe
