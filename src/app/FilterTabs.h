#pragma once
// The filter tabs of the main window (tabFilter): six fixed tabs, one of them
// shown. Only code and the user's click change the tab; no handler runs here
// (the filter lists fill themselves when their tab is chosen, elsewhere).

#include <string>
#include <vector>

#include "platform/forms/Control.h"

namespace vxe {

class FilterTabs : public Control {
 public:
  FilterTabs();

  int count() const { return static_cast<int>(captions_.size()); }
  const std::string& caption(int index) const { return captions_.at(static_cast<std::size_t>(index)); }
  int currentTab() const { return current_; }
  // An index outside the tabs raises error 380 (invalid property value).
  void setCurrentTab(int index);

 private:
  std::vector<std::string> captions_;
  int current_ = 0;
};

}  // namespace vxe
