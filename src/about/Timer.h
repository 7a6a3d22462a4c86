#pragma once
// A form's timer: off until code turns it on (setEnabled), it asks the view
// to call tick() every interval while it is on. tick() runs the timer's
// handler, as the view's clock or a test decides.

#include <functional>

#include "platform/forms/Control.h"

namespace vxe {

class Timer : public Control {
 public:
  explicit Timer(int intervalMs) : intervalMs_(intervalMs) { setEnabled(false); }

  int interval() const { return intervalMs_; }
  void setTimerHandler(std::function<void()> handler) { onTimer_ = std::move(handler); }
  void tick() {
    if (enabled() && onTimer_) onTimer_();
  }

 private:
  int intervalMs_;
  std::function<void()> onTimer_;
};

}  // namespace vxe
