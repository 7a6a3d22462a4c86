#pragma once
// A list box. A check-box list shows a check box before every entry (the
// filter lists); a sorted list keeps its entries in alphabetical order as
// they are added, comparing without regard to letter case, an entry equal to
// others going after them. Checks belong to entries: they move with them and
// go when they are removed. Checking or unchecking runs no handler.

#include <string>
#include <vector>

#include "platform/forms/ListControl.h"

namespace vxe {

class ListBox : public ListControl {
 public:
  struct Options {
    bool sorted = false;
    bool checkBoxes = false;
  };

  ListBox() = default;
  explicit ListBox(Options options) : options_(options) {}

  bool sorted() const { return options_.sorted; }
  bool checkBoxes() const { return options_.checkBoxes; }

  // An index outside the list raises error 381.
  bool isChecked(int index) const { return entry(index).checked; }
  void setChecked(int index, bool checked);
  int checkedCount() const;
  // The texts of the checked entries, in list order.
  std::vector<std::string> checkedTexts() const;

 protected:
  int insertPosition(const std::string& text) const override;

 private:
  Options options_;
};

}  // namespace vxe
