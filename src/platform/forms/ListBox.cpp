/*
 * Check state and sorted insertion for list boxes. Checks sit on the shared entries, so adding and
 * removing entries carries them along.
 */
#include "platform/forms/ListBox.h"

#include <algorithm>

#include "platform/values/TextCase.h"

namespace vxe {

void ListBox::setChecked(int index, bool checked) {
  Entry& e = entry(index);
  if (e.checked == checked) return;
  e.checked = checked;
  notify(Aspect::ItemChecked, index);
}

int ListBox::checkedCount() const {
  // Counts over all entries, so the cost grows with list length.
  return static_cast<int>(std::count_if(entries().begin(), entries().end(), [](const Entry& e) { return e.checked; }));
}

std::vector<std::string> ListBox::checkedTexts() const {
  std::vector<std::string> texts;
  for (const Entry& e : entries())
    if (e.checked) texts.push_back(e.text);
  return texts;
}

// upper_bound with a case-blind comparison puts a new entry after all equal ones: "apple" added to
// {"Apple", "Banana"} goes to position 1.
int ListBox::insertPosition(const std::string& text) const {
  if (!options_.sorted) return listCount();
  auto it = std::upper_bound(entries().begin(), entries().end(), text,
                             [](const std::string& t, const Entry& e) { return compareNoCase(t, e.text) < 0; });
  return static_cast<int>(it - entries().begin());
}

}  // namespace vxe
