#pragma once
// Work the user starts (a click, a choice, the first activation with its
// unattended run) runs on the window thread and may take minutes: a
// retrieval of a million rows, the field map applied to them, an export.
// Meanwhile the windows go on painting whenever the work asks for a repaint
// (pump), but take no input: what the user clicks or types then is dropped,
// never queued to act once the work is over. Boxes the work shows take
// input as usual.
//
// Closing a window meanwhile (its close button, Alt+F4) would cut the work
// short, so the request waits: the window is told (closeWaitsEvent(), so
// that it can say so) and closed once the work during which it was asked
// has ended.
//
// Mark such work with a WindowWork for as long as it runs. When it ends,
// the input that arrived while it pumped is thrown away, the focus goes
// back to the control that had it (disabling the focused button during the
// work moved the focus on to a control the user never chose) unless the work
// gave it to a control of its choice, and the windows whose closing was
// asked for are closed.

#include <QEvent>
#include <QList>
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
  // events (exposure, resizing, activation, a request to close); input that
  // arrives meanwhile is dropped, timers wait. Does nothing outside a
  // WindowWork, without an application, or when called from within itself.
  static void pump();

  // Sent to a window whose closing waits for the work to end.
  static QEvent::Type closeWaitsEvent();

  // The work puts the focus on widget (the control whose input an action
  // refused): it stays there when the work ends.
  static void giveFocus(QWidget* widget);

 private:
  friend class InputDropper;
  void closeLater(QWidget* window);

  unsigned long pumpsAtStart_;
  QPointer<QWidget> focus_;
  WindowWork* outer_;
  QList<QPointer<QWidget>> closes_;
};

}  // namespace vxe
