// A report of more rows than one batch read at a time: its rows come into
// the grid in order whichever thread read them; a batch holding a row the
// grid cannot take is copied row by row from its first row, so the rows
// before it stay and the error is the one a copy row by row meets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/retrieve/RetrievalFixture.h"
#include "core/retrieve/reports/ReportCompany.h"
#include "qb/ReportQuery.h"

namespace vxe {
namespace {

using test::reportRow;

// Three batches and some: one posting line a transaction, Trans # 1 on.
const int kRows = static_cast<int>(3 * qb::ReportRows::batchRows() + 17);

std::string journalRows(int badRow = 0) {
  std::string rows;
  for (int n = 1; n <= kRows; ++n)
    rows += reportRow({"2=" + std::to_string(n), "3=Invoice", "4=01/10/2024", "9=1200 · Accounts Receivable",
                       n == badRow ? "40=beyond the columns" : "10=" + std::to_string(n) + ".00"});
  return rows;
}

TEST(ReportRowsInBatches, RowsComeInOrderAcrossBatches) {
  test::RetrievalFixture x("Journal Report",
                           test::TestCompany().withSection(test::journalReport("Accrual", journalRows())));
  x.run();
  ASSERT_TRUE(x.boxTitles().empty()) << x.dialogs.texts().front();
  const test::Table rows = x.rows();
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(kRows));
  for (int n = 1; n <= kRows; ++n) {
    EXPECT_EQ(rows[static_cast<std::size_t>(n - 1)].front(), std::to_string(n));
    EXPECT_EQ(rows[static_cast<std::size_t>(n - 1)][8], std::to_string(n) + ".00");
  }
}

TEST(ReportRowsInBatches, ARowTheGridCannotTakeStopsTheCopyWhereARowByRowCopyWould) {
  // An answer the stand-in company would not give: a cell of a column the
  // grid does not have, in the third batch.
  const int bad = static_cast<int>(2 * qb::ReportRows::batchRows() + 100);
  test::RetrievalFixture x("Journal Report", test::TestCompany());
  x.open.transport->addResponse("<?xml version=\"1.0\" ?><QBXML><QBXMLMsgsRs>" +
                                test::journalReport("Accrual", journalRows(bad)) + "</QBXMLMsgsRs></QBXML>");
  x.run();
  ASSERT_EQ(x.boxTitles(), (std::vector<std::string>{"Error in frmMain: Function GetJournal"}));
  // Left as the error found it: the label column still first, the rows
  // before the bad one whole, its cells before the bad cell written, the
  // rows after it empty.
  const test::Table rows = x.rows();
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(kRows));
  for (int n = 1; n < bad; ++n) {
    const auto& row = rows[static_cast<std::size_t>(n - 1)];
    ASSERT_EQ(row[1], std::to_string(n));
    ASSERT_EQ(row[9], std::to_string(n) + ".00");
  }
  const auto& stopped = rows[static_cast<std::size_t>(bad - 1)];
  EXPECT_EQ(stopped[1], std::to_string(bad));
  EXPECT_EQ(stopped[8], "1200 · Accounts Receivable");
  EXPECT_EQ(stopped[9], "");
  for (int n = bad + 1; n <= kRows; ++n)
    ASSERT_EQ(rows[static_cast<std::size_t>(n - 1)], std::vector<std::string>(rows.front().size())) << "row " << n;
}

}  // namespace
}  // namespace vxe
