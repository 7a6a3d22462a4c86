/*
 * Each setter returns early when the value is unchanged; otherwise it stores the value, notifies
 * observers, and a new text also runs the change handler.
 */
#include "platform/forms/TextBox.h"

#include "platform/forms/HandlerCall.h"

namespace vxe {

void TextBox::setText(std::string text) {
  if (text_ == text) return;
  text_ = std::move(text);
  notify(Aspect::Value);
  runHandler(onChange_);
}

void TextBox::setBackColor(SystemColor color) {
  if (backColor_ == color) return;
  backColor_ = color;
  notify(Aspect::BackColor);
}

}  // namespace vxe
