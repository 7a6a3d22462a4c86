// A list's full entry through an older interface version: the cells the
// later versions added stay empty, every other cell stands where it was.
// The rows are each list's, in its own file.

#include "core/retrieve/RetrievalSuites.h"

namespace vxe::test {
namespace {

TEST_P(ListOlderInterface, TheLaterCellsStayEmpty) {
  const OlderInterfaceCase& c = GetParam();
  RetrievalFixture x(c.exportType, c.company);
  x.interfaceVersion = c.interfaceVersion;
  if (c.setUp) c.setUp(x);

  x.run();

  ASSERT_EQ(x.rows().size(), 1u);
  EXPECT_EQ(x.rows()[0].size(), c.cells);
  for (const std::string& caption : c.empty) EXPECT_EQ(x.cell(0, caption), "") << caption;
  expectColumns(x, c.kept);
}

}  // namespace
}  // namespace vxe::test
