// Every cell of a type's rows in its column and text form: the records of
// a small company written out whole and compared with rows checked by
// hand. The rows are each type's, in its own file.

#include <algorithm>

#include "RetrievalSuites.h"

namespace vxe::test {
namespace {

TEST_P(GoldenRows, EveryCellStandsUnderItsCaption) {
  const GoldenCase& c = GetParam();
  RetrievalFixture x(c.exportType, c.company);
  if (c.header) x.headerMode();
  if (c.setUp) c.setUp(x);

  ASSERT_TRUE(x.run().completed);

  ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
  EXPECT_EQ(x.rows(), c.rows);
  if (!c.captions.empty()) {
    EXPECT_EQ(x.captions(), c.captions);
  }
  expectColumns(x, c.columns);
  if (!c.progress.empty()) {
    EXPECT_NE(std::find(x.statusLog.begin(), x.statusLog.end(), c.progress), x.statusLog.end()) << c.progress;
  }
  expectRequests(x, c.asked, c.notAsked);
}

}  // namespace
}  // namespace vxe::test
