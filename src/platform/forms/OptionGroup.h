#pragma once
// A group of option buttons addressed by index from 0, of which at most one
// is selected (optFilter(0..2), optExport(0..3), optBasis(0..1)). Each option
// has its own caption, enabled and visible state and tool tip.
//
// Selecting an option that is not yet selected, by code or by the user's
// click, runs the group's click handler at once with the option's index; a
// disabled or hidden option can still be selected by code. Selecting the
// option that is already selected runs nothing.

#include <functional>
#include <string>
#include <vector>

#include "platform/forms/ChangeObservers.h"

namespace vxe {

class OptionGroup {
 public:
  static constexpr int None = -1;

  // One option per caption; `selected` is the option selected at load, or None.
  explicit OptionGroup(std::vector<std::string> captions, int selected = None);
  OptionGroup(const OptionGroup&) = delete;
  OptionGroup& operator=(const OptionGroup&) = delete;

  int count() const { return static_cast<int>(options_.size()); }
  int selected() const { return selected_; }
  // An index outside the group raises error 340 (no such control array element).
  bool value(int index) const;
  void select(int index);

  const std::string& caption(int index) const;
  void setCaption(int index, std::string caption);
  bool enabled(int index) const;
  void setEnabled(int index, bool enabled);
  bool visible(int index) const;
  void setVisible(int index, bool visible);
  const std::string& toolTipText(int index) const;
  void setToolTipText(int index, std::string text);

  void setClickHandler(std::function<void(int index)> handler) { onClick_ = std::move(handler); }
  [[nodiscard]] Subscription observe(ChangeObserver observer) { return observers_.subscribe(std::move(observer)); }

 private:
  struct Option {
    std::string caption;
    bool enabled = true;
    bool visible = true;
    std::string toolTip;
  };
  Option& at(int index);
  const Option& at(int index) const;

  std::vector<Option> options_;
  int selected_ = None;
  std::function<void(int)> onClick_;
  ChangeObservers observers_;
};

}  // namespace vxe
