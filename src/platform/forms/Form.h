#pragma once
// What the window's code asks of the window as a whole: its caption, the
// mouse pointer (the hourglass while a retrieval or a filter fill runs) and
// a repaint now, in the middle of work that does not return to the event
// loop, so that the status texts and the cleared grid are seen.

#include <string>

#include "platform/forms/ChangeObservers.h"

namespace vxe {

enum class MousePointer { Default, Hourglass };

class Form {
 public:
  explicit Form(std::string caption = {}) : caption_(std::move(caption)) {}
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);

  MousePointer mousePointer() const { return pointer_; }
  void setMousePointer(MousePointer pointer);

  // Asks the view to paint the window now; without a view it does nothing.
  void repaint() const { observers_.notify({Aspect::Repaint}); }

  [[nodiscard]] Subscription observe(ChangeObserver observer) { return observers_.subscribe(std::move(observer)); }

 private:
  std::string caption_;
  MousePointer pointer_ = MousePointer::Default;
  ChangeObservers observers_;
};

}  // namespace vxe
