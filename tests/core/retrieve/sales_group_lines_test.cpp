// Group lines of the sales records: with group lines shown, a line whose
// item is a group item gives a row per component in its place, the
// record's cells on each; without, the group line is a row of its own
// values. The rows are each routine's, in its own file or written from its
// type's description (sales_types_test.cpp).

#include "RetrievalSuites.h"

namespace vxe::test {
namespace {

TEST_P(SalesGroupLines, ComponentRowsStandInTheGroupLinesPlace) {
  const GroupLineCase& c = GetParam();
  RetrievalFixture x(c.exportType, c.company);
  x.gShowGroup = c.showGroup;
  if (c.setUp) c.setUp(x);

  x.run();

  expectNoErrorBox(x);
  expectColumns(x, c.columns);
  // Only an expansion looks the group item up.
  if (c.items == GroupLineCase::Items::LookedUp) expectRequests(x, {"ItemQueryRq"}, {});
  if (c.items == GroupLineCase::Items::NotLookedUp) expectRequests(x, {}, {"ItemQueryRq"});
}

}  // namespace
}  // namespace vxe::test
