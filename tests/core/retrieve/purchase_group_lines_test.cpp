// Group lines of the purchase records: the group line is a row of the
// group's own values, its components are not listed, and showing group
// lines changes nothing. The rows are each routine's, in its own file.

#include "RetrievalSuites.h"

namespace vxe::test {
namespace {

TEST_P(PurchaseGroupLines, AGroupLineIsOneRowOfTheGroupsOwnValues) {
  const GroupLineCase& c = GetParam();
  RetrievalFixture x(c.exportType, c.company);
  x.gShowGroup = c.showGroup;
  if (c.setUp) c.setUp(x);

  x.run();

  expectNoErrorBox(x);
  expectColumns(x, c.columns);
}

}  // namespace
}  // namespace vxe::test
