/*
 * Setting the tab checks the index first, so a bad index changes nothing and runs no handler.
 */
#include "app/FilterTabs.h"

#include "platform/RuntimeError.h"
#include "platform/forms/HandlerCall.h"

namespace vxe {

FilterTabs::FilterTabs()
    : captions_{"Search Filter", "Options", "Names Filter", "Accounts Filter", "Classes Filter", "Items Filter"} {}

void FilterTabs::setCurrentTab(int index) {
  if (index < 0 || index >= count()) raise(err::InvalidPropertyValue);
  if (index == current_) return;
  current_ = index;
  notify(Aspect::Value);
  // The handler runs after current_ has changed, so inside it currentTab() already gives the new
  // tab.
  runHandler(onClick_);
}

}  // namespace vxe
