/*
 * setCaption tells observers only when the text really changes, and click hands its handler to
 * runHandler.
 */
#include "platform/forms/Button.h"

#include "platform/forms/HandlerCall.h"

namespace vxe {

void Button::setCaption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  notify(Aspect::Caption);
}

void Button::click() { runHandler(onClick_); }

}  // namespace vxe
