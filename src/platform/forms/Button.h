#pragma once
// A command button. click() is the one way in for the user's click (through
// the view, which only offers it while the button is enabled) and for code
// that presses the button itself; it runs the click handler at once, to its
// end, whatever the enabled state.

#include <functional>
#include <string>

#include "platform/forms/Control.h"

namespace vxe {

class Button : public Control {
 public:
  explicit Button(std::string caption = {}) : caption_(std::move(caption)) {}

  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);

  void click();
  void setClickHandler(std::function<void()> handler) { onClick_ = std::move(handler); }

 private:
  std::string caption_;
  std::function<void()> onClick_;
};

}  // namespace vxe
