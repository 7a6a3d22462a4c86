#pragma once
// The status bar: one simple text (the status texts "Idle", "Retrieving
// Records, Please Wait..", ...) and a fixed number of panels, each with its
// own text. Panels are numbered from 1, as the window's code names them
// ("the first panel" is panel 1).

#include <string>
#include <vector>

#include "platform/forms/Control.h"

namespace vxe {

class StatusBar : public Control {
 public:
  explicit StatusBar(int panelCount = 1);

  const std::string& simpleText() const { return simpleText_; }
  void setSimpleText(std::string text);

  int panelCount() const { return static_cast<int>(panels_.size()); }
  // A panel number outside 1 to panelCount() raises error 35600 (index out
  // of bounds).
  const std::string& panelText(int panel) const;
  void setPanelText(int panel, std::string text);

 private:
  std::string simpleText_;
  std::vector<std::string> panels_;
};

}  // namespace vxe
