// The paid status of the search panel: the invoice query carries it in
// every search mode, the other sales queries never do. The rows are each
// routine's, in its own file or written from its type's description
// (sales_types_test.cpp).

#include "RetrievalSuites.h"

namespace vxe::test {
namespace {

TEST_P(SalesPaidStatus, OnlyTheQueriesThatHaveOneCarryIt) {
  const PaidStatusCase& c = GetParam();
  RetrievalFixture x(c.exportType, c.company);
  x.choosePaidStatus(c.paidStatus);
  if (c.setUp) c.setUp(x);

  x.run();

  expectRequests(x, c.asked, c.notAsked);
  expectColumns(x, c.columns);
}

}  // namespace
}  // namespace vxe::test
