#pragma once
// Work the user starts (a click, a choice, the first activation with its
// unattended run) runs on the window thread and may take minutes: a
// retrieval of a million rows, the field map applied to them, an export.
// Meanwhile the windows go on painting whenever the work asks for a repaint
// (pump), but take no input: what the user clicks or types then is dropped,
// never queued to act once the work is over, and closing a window is
// refused the same way. Boxes the work shows take input as usual.
//
// Mark such work with a WindowWork for as long as it runs. When it ends,
// the input that arrived while it pumped is thrown away, and the focus goes
// back to the control that had it: disabling the focused button during the
// work moved the focus on to a control the user never chose.

#include <QPointer>
#include <QWidget>

namespace vxe {

class WindowWork {
 public:
  WindowWork();
  ~WindowWork();
  WindowWork(const WindowWork&) = delete;
  WindowWork& operator=(const WindowWork&) = delete;

  // Paints what waits to be painted and handles the window system's other
  // events (exposure, resizing, activation); input that arrives meanwhile is
  // dropped, timers wait. Does nothing outside a WindowWork, without an
  // application, or when called from within itself.
  static void pump();

 private:
  unsigned long pumpsAtStart_;
  QPointer<QWidget> focus_;
};

}  // namespace vxe
