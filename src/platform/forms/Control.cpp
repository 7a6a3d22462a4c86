/*
 * Setters for the state every control shares; an unchanged value returns early and tells no
 * observer.
 */
#include "platform/forms/Control.h"

namespace vxe {

void Control::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  notify(Aspect::Enabled);
  // Runs after the Enabled notice, so a subclass's own notices follow it.
  enabledChanged();
}

void Control::setVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  notify(Aspect::Visible);
}

void Control::setToolTipText(std::string text) {
  if (toolTip_ == text) return;
  toolTip_ = std::move(text);
  notify(Aspect::ToolTip);
}

}  // namespace vxe
