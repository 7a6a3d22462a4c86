#include "platform/forms/ListBox.h"

#include <algorithm>
#include <cctype>

namespace vxe {

namespace {
// Byte-wise, ASCII letters folded to lower case.
bool lessIgnoringCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}
}  // namespace

void ListBox::setChecked(int index, bool checked) {
  Entry& e = entry(index);
  if (e.checked == checked) return;
  e.checked = checked;
  notify(Aspect::ItemChecked, index);
}

int ListBox::checkedCount() const {
  return static_cast<int>(std::count_if(entries().begin(), entries().end(), [](const Entry& e) { return e.checked; }));
}

int ListBox::insertPosition(const std::string& text) const {
  if (!options_.sorted) return listCount();
  auto it = std::upper_bound(entries().begin(), entries().end(), text,
                             [](const std::string& t, const Entry& e) { return lessIgnoringCase(t, e.text); });
  return static_cast<int>(it - entries().begin());
}

}  // namespace vxe
