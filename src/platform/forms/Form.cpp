/*
 * Caption and pointer setters that tell observers only when the value really changes.
 */
#include "platform/forms/Form.h"

namespace vxe {

void Form::setCaption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  observers_.notify({Aspect::Caption});
}

void Form::setMousePointer(MousePointer pointer) {
  if (pointer_ == pointer) return;
  pointer_ = pointer;
  observers_.notify({Aspect::MousePointer});
}

}  // namespace vxe
