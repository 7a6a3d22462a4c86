// The optional cells of the sales rows: each switch of the layout adds its
// cells under its own caption, in line mode with the line's and in header
// mode without them. The rows are each type's, in its own file.

#include "RetrievalSuites.h"

namespace vxe::test {
namespace {

TEST_P(SalesOptionalCells, EachCellStandsUnderItsCaption) {
  const OptionalCellsCase& c = GetParam();
  RetrievalFixture x(c.exportType, c.company);
  if (c.header) x.headerMode();
  if (c.setUp) c.setUp(x);

  x.run();

  ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
  expectColumns(x, c.columns);
  expectAbsent(x, c.absentCaptions);
}

}  // namespace
}  // namespace vxe::test
