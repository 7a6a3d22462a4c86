#pragma once
// A check box: value 0 (clear), 1 (ticked) or 2 (greyed). Setting a new value,
// by code or by the user's click in the view, runs the click handler at once;
// setting the value it already has runs nothing.

#include <functional>
#include <string>

#include "platform/forms/Control.h"

namespace vxe {

class CheckBox : public Control {
 public:
  static constexpr int Unchecked = 0;
  static constexpr int Checked = 1;
  static constexpr int Grayed = 2;

  explicit CheckBox(std::string caption = {}, int value = Unchecked);

  int value() const { return value_; }
  // Raises error 380 (invalid property value) for anything but 0, 1 or 2.
  void setValue(int value);

  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);

  void setClickHandler(std::function<void()> handler) { onClick_ = std::move(handler); }

 private:
  std::string caption_;
  int value_;
  std::function<void()> onClick_;
};

}  // namespace vxe
