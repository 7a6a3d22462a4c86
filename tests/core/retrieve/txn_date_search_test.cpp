// The search options of the types that search dates: each option's filter
// in the query and the records it gives. The rows are each type's, in its
// own file (dateSearches in RetrievalSuites.h writes them).

#include "RetrievalSuites.h"

namespace vxe::test {
namespace {

TEST_P(TxnDateSearch, EachOptionSearchesItsPeriod) {
  const DateSearchCase& c = GetParam();
  RetrievalFixture x(c.exportType, c.company);
  x.optFilter.select(c.option);
  x.chkUseDateModified.setValue(c.useDateModified ? CheckBox::Checked : CheckBox::Unchecked);
  x.lblLastDate.setCaption("1/10/2024 8:30:00 AM");
  if (c.setUp) c.setUp(x);

  x.run();

  Cells asked = {c.filter};
  asked.insert(asked.end(), c.asked.begin(), c.asked.end());
  expectRequests(x, asked, c.notAsked);
  EXPECT_EQ(x.column(c.idCaption), c.ids);
}

}  // namespace
}  // namespace vxe::test
