// Since Last Export on the list exports: the entries modified since the
// time the last export stored. The rows are written from each list's
// description (list_types_test.cpp).

#include <algorithm>

#include "core/retrieve/RetrievalSuites.h"

namespace vxe::test {
namespace {

TEST_P(ListSinceLastExport, TheEntriesModifiedSinceTheStoredTime) {
  const SinceLastExportCase& c = GetParam();
  RetrievalFixture x(c.exportType, c.company);
  x.gIncludeInactive = c.includeInactive;
  x.clock.setNow(DateTime{Date{2024, 6, 1}, 12, 0, 0});
  x.lblLastDate.setCaption(c.lastDate);
  x.optFilter.select(2);
  if (c.setUp) c.setUp(x);

  x.run();

  expectNoErrorBox(x);
  const Cells names = x.column(c.caption);
  if (c.partial) {
    for (const std::string& name : c.kept) {
      EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
  } else {
    EXPECT_EQ(names, c.kept);
  }
  for (const std::string& name : c.dropped) {
    EXPECT_EQ(std::find(names.begin(), names.end(), name), names.end()) << name;
  }
}

}  // namespace
}  // namespace vxe::test
