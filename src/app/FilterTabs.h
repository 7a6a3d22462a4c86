#pragma once
// The filter tabs of the main window (tabFilter): six fixed tabs, one of them
// shown. Code and the user's click change the tab; a change runs the click
// handler at once (the filter lists fill themselves when their tab is
// chosen); choosing the tab already shown runs nothing.

#include <functional>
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

  void setClickHandler(std::function<void()> handler) { onClick_ = std::move(handler); }

 private:
  std::vector<std::string> captions_;
  int current_ = 0;
  std::function<void()> onClick_;
};

}  // namespace vxe
