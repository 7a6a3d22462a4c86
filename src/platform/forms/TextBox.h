#pragma once
// A one-line text box. A new text, typed by the user or set by code, runs
// the change handler at once; setting the text it already has runs nothing.

#include <functional>
#include <string>

#include "platform/forms/Control.h"

namespace vxe {

// The two system colours a text box's background takes: the window
// background of an editable box, the button face of one the search options
// have switched off.
enum class SystemColor { WindowBackground, ButtonFace };

class TextBox : public Control {
 public:
  TextBox() = default;
  explicit TextBox(std::string text) : text_(std::move(text)) {}

  const std::string& text() const { return text_; }
  void setText(std::string text);

  SystemColor backColor() const { return backColor_; }
  void setBackColor(SystemColor color);

  void setChangeHandler(std::function<void()> handler) { onChange_ = std::move(handler); }

 private:
  std::string text_;
  SystemColor backColor_ = SystemColor::WindowBackground;
  std::function<void()> onChange_;
};

}  // namespace vxe
