// An error in the middle of a retrieval: one box under the title of the
// routine (or of the part of it) that met it and no second one saying that
// no record was found, the run told it failed, the rows before it kept and
// the captions as the error found them. The rows are each routine's, in its
// own file or written from its type's description.

#include "RetrievalSuites.h"

namespace vxe::test {
namespace {

TEST_P(RetrievalErrors, OneBoxUnderTheRoutinesTitleAndTheRowsBeforeItKept) {
  const ErrorCase& c = GetParam();
  RetrievalFixture x(c.exportType, c.company);
  if (c.setUp) c.setUp(x);

  const RetrievalOutcome outcome = x.run();

  EXPECT_TRUE(outcome.errorReported) << "an unattended run must not pass this off as a whole export";
  ASSERT_EQ(x.boxTitles(), Cells{c.title});
  EXPECT_NE(x.dialogs.boxes()[0].text.find("(Error #" + std::to_string(c.errorNumber) + ")"), std::string::npos)
      << x.dialogs.boxes()[0].text;
  expectColumns(x, c.columns);
  expectCaptionsAt(x, c.captionsAt);
  expectAbsent(x, c.absentCaptions);
}

}  // namespace
}  // namespace vxe::test
