#pragma once
// What every control of a form has: enabled, visible, a tool tip, and change
// observers through which a view mirrors what code does to the control.
//
// Disabling a control only keeps the user away from it: code still sets its
// value, and its handler still runs (the search options are selected and
// their handler run while disabled, for instance).

#include <string>

#include "platform/forms/ChangeObservers.h"

namespace vxe {

class Control {
 public:
  Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control() = default;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool visible() const { return visible_; }
  void setVisible(bool visible);
  const std::string& toolTipText() const { return toolTip_; }
  void setToolTipText(std::string text);
  // Puts the caret in the control: the user is to act there next (correct
  // what an action refused, say). A view gives its widget the focus.
  void setFocus() const { notify(Aspect::Focus); }

  [[nodiscard]] Subscription observe(ChangeObserver observer) { return observers_.subscribe(std::move(observer)); }

 protected:
  void notify(Aspect aspect, int index = -1) const { observers_.notify({aspect, index}); }
  // After the observers heard of a new enabled state: for a control whose
  // look also depends on it.
  virtual void enabledChanged() {}

 private:
  ChangeObservers observers_;
  bool enabled_ = true;
  bool visible_ = true;
  std::string toolTip_;
};

}  // namespace vxe
