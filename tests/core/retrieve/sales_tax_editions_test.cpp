// The tax editions (qbXML version text beginning "UK", "AU" or "CA"): the
// sales routines that have them put GST and PST under their own captions,
// keyed by them, and the line's tax code in both line tax code columns; a
// numeric version keeps the sales tax cells and captions. The rows are each
// routine's, in its own file or written from its type's description
// (sales_types_test.cpp).

#include "RetrievalSuites.h"

namespace vxe::test {
namespace {

TEST_P(SalesTaxEditions, TheTaxColumnsFollowTheEdition) {
  const TaxEditionCase& c = GetParam();
  RetrievalFixture x(c.exportType, c.company);
  x.qbxmlVersion = c.version;
  x.country = c.country;
  if (c.header) x.headerMode();
  if (c.setUp) c.setUp(x);

  const RetrievalOutcome outcome = x.run();

  EXPECT_FALSE(outcome.errorReported);
  expectNoErrorBox(x);
  expectCaptionsAt(x, c.captionsAt);
  // The run keys the re-captioned columns by their new captions.
  for (const auto& [index, caption] : c.captionsAt) {
    if (caption == "GST" || caption == "PST") {
      EXPECT_EQ(x.fg.ColKey(index), caption);
    }
  }
  expectColumns(x, c.columns);
  expectAbsent(x, c.absentCaptions);
}

}  // namespace
}  // namespace vxe::test
