/*
 * Keeps a check box's caption and value, refusing any value but 0, 1 and 2, and tells observers
 * only of real changes.
 */
#include "platform/forms/CheckBox.h"

#include "platform/RuntimeError.h"
#include "platform/forms/HandlerCall.h"

namespace vxe {

namespace {
bool isCheckValue(int value) {
  return value == CheckBox::Unchecked || value == CheckBox::Checked || value == CheckBox::Grayed;
}
}  // namespace

CheckBox::CheckBox(std::string caption, int value) : caption_(std::move(caption)), value_(value) {
  if (!isCheckValue(value)) raise(err::InvalidPropertyValue);
}

// The check comes first, so setValue(3) raises 380 even when nothing would change. Observers hear
// the new value before the click handler runs, so the view already shows it.
void CheckBox::setValue(int value) {
  if (!isCheckValue(value)) raise(err::InvalidPropertyValue);
  if (value_ == value) return;
  value_ = value;
  notify(Aspect::Value);
  runHandler(onClick_);
}

void CheckBox::setCaption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  notify(Aspect::Caption);
}

}  // namespace vxe
