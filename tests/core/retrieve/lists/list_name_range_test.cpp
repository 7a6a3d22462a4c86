// The name range of the list exports: asked of the library for active
// entries, or tested on the upper-cased names over the whole list when
// inactive entries are wanted. The rows are each list's, in its own file or
// written from its description (list_types_test.cpp).

#include <algorithm>

#include "core/retrieve/RetrievalSuites.h"

namespace vxe::test {
namespace {

TEST_P(ListNameRange, TheEntriesInTheRange) {
  const NameRangeCase& c = GetParam();
  RetrievalFixture x(c.exportType, c.company);
  x.gIncludeInactive = c.includeInactive;
  x.txtRefNoFrom.setText(c.from);
  x.txtRefNoTo.setText(c.to);
  if (c.setUp) c.setUp(x);

  x.run();

  expectNoErrorBox(x);
  expectColumns(x, c.columns);
  expectRequests(x, c.asked, c.notAsked);
  if (!c.progress.empty()) {
    EXPECT_NE(std::find(x.statusLog.begin(), x.statusLog.end(), c.progress), x.statusLog.end()) << c.progress;
  }
}

}  // namespace
}  // namespace vxe::test
