// Rows built on several threads (forEachRecordSideBySide), through the
// statement charge retrieval on a generated company: whatever the chunks
// the records are split into, the grid and the error the run reports are
// those of a walk in one chunk, record by record on one thread -- the
// first record that fails is the one reported, with the rows before it.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "RetrievalFixture.h"
#include "qbgen/CompanyGenerator.h"

namespace vxe {
namespace {

using test::RetrievalFixture;

constexpr int kCharges = 300;

std::string chargeCompany() {
  qbgen::GeneratorOptions o;
  o.customers = 12;
  o.items = 10;
  o.invoices = 0;
  o.paychecks = 0;
  o.charges = kCharges;
  o.reports = false;
  o.seed = 5;
  return qbgen::generateCompany(o);
}

// The company with the Amount of the charges at those positions (from 0,
// in the order of the file) replaced by the texts.
std::string withBadAmounts(const std::string& company, const std::vector<std::pair<int, std::string>>& bad) {
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_string(company.c_str()));
  const pugi::xpath_node_set charges = doc.select_nodes("//ChargeRet");
  for (const auto& [position, text] : bad)
    charges[static_cast<std::size_t>(position)].node().child("Amount").text().set(text.c_str());
  std::ostringstream out;
  doc.save(out, "", pugi::format_raw);
  return out.str();
}

struct Walk {
  test::Table rows;
  std::vector<std::string> boxes;
};

// The statement charge run with the records split into chunks of that size.
Walk walkInChunks(const std::string& company, std::size_t recordsPerChunk) {
  RetrievalFixture x("Statement Charge", qb::CompanySnapshot::fromText(company, "US"));
  x.optFilter.select(1);
  x.dtpFrom.setValue(Date{1990, 1, 1});
  x.dtpTo.setValue(Date{2099, 12, 31});
  x.lookups.gAccountTable.AddRow({"Accounts Receivable", "11000"});
  x.host.usesAccountNumbers = true;
  x.recordsPerChunk = recordsPerChunk;
  x.run();
  return {x.rows(), x.dialogs.texts()};
}

constexpr std::size_t kOneChunk = kCharges;
// One record a chunk; chunks shorter than a stretch; a stretch and a bit.
constexpr std::size_t kChunkSizes[] = {1, 7, 40};

TEST(RowsSideBySide, EveryChunkSizeGivesTheRowsOfOneWalk) {
  const std::string company = chargeCompany();
  const Walk whole = walkInChunks(company, kOneChunk);
  ASSERT_TRUE(whole.boxes.empty()) << whole.boxes.front();
  ASSERT_EQ(whole.rows.size(), static_cast<std::size_t>(kCharges));
  for (const std::size_t size : kChunkSizes) {
    SCOPED_TRACE(size);
    const Walk chunked = walkInChunks(company, size);
    EXPECT_TRUE(chunked.boxes.empty());
    EXPECT_EQ(chunked.rows, whole.rows);
  }
}

TEST(RowsSideBySide, TheFirstRecordThatFailsIsReportedWithTheRowsBeforeIt) {
  // Two charges fail, in different chunks; the later one may well fail
  // first on its thread.
  const std::string company = withBadAmounts(chargeCompany(), {{250, "too much"}, {123, "a lot"}});
  const Walk whole = walkInChunks(company, kOneChunk);
  ASSERT_EQ(whole.boxes.size(), 1u);
  EXPECT_EQ(whole.rows.size(), 123u);
  for (const std::size_t size : kChunkSizes) {
    SCOPED_TRACE(size);
    const Walk chunked = walkInChunks(company, size);
    EXPECT_EQ(chunked.boxes, whole.boxes);
    EXPECT_EQ(chunked.rows, whole.rows);
  }
}

}  // namespace
}  // namespace vxe
