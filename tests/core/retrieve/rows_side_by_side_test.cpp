// Rows built on several threads (forEachRecordSideBySide), through the
// statement charge and invoice retrievals on generated companies: whatever
// the chunks the records are split into, the grid and the error the run
// reports are those of a walk in one chunk, record by record on one thread
// -- the first record that fails is the one reported, with the rows before
// it and the statement line the routine was at.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "RetrievalFixture.h"
#include "qbgen/CompanyGenerator.h"

namespace vxe {
namespace {

using test::RetrievalFixture;

constexpr int kCharges = 300;
constexpr int kInvoices = 90;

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

std::string invoiceCompany() {
  qbgen::GeneratorOptions o;
  o.customers = 12;
  o.items = 10;
  o.invoices = kInvoices;
  o.linesPerInvoice = 4;
  o.paychecks = 0;
  o.reports = false;
  o.seed = 6;
  return qbgen::generateCompany(o);
}

struct Spoiled {
  std::string company;
  std::size_t rowsBefore = 0;  // the rows of the file before the first value spoiled
};

// The company with the values the XPath finds at those positions (from 0,
// in the order of the file) replaced by the texts, and what the second
// XPath counts from the first of them.
Spoiled withBadValues(const std::string& company, const char* xpath,
                      const std::vector<std::pair<int, std::string>>& bad, const char* rowsBefore) {
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_string(company.c_str()));
  const pugi::xpath_node_set found = doc.select_nodes(xpath);
  int first = static_cast<int>(found.size());
  for (const auto& [position, text] : bad) {
    found[static_cast<std::size_t>(position)].node().text().set(text.c_str());
    first = std::min(first, position);
  }
  Spoiled spoiled;
  spoiled.rowsBefore = static_cast<std::size_t>(
      pugi::xpath_query(rowsBefore).evaluate_number(found[static_cast<std::size_t>(first)].node()));
  std::ostringstream out;
  doc.save(out, "", pugi::format_raw);
  spoiled.company = out.str();
  return spoiled;
}

struct Walk {
  test::Table rows;
  std::vector<std::string> boxes;
};

// The run of that export type with the records split into chunks of that size.
Walk walkInChunks(const char* exportType, const std::string& company, std::size_t recordsPerChunk) {
  RetrievalFixture x(exportType, qb::CompanySnapshot::fromText(company, "US"));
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

struct SideBySideCase {
  const char* name;
  const char* exportType;
  std::string (*company)();
  std::size_t rows;  // of the whole company
  // Two values spoiled, in different chunks (the later one may well fail
  // first on its thread), what counts the rows before the first, and how
  // its box begins ("" where the retrieval has no error box of its own).
  const char* spoiled;
  std::vector<std::pair<int, std::string>> bad;
  const char* rowsBefore;
  const char* boxBegins;
};

// An invoice's rows are its top-level lines; a value inside a line is
// preceded by the lines before it, that invoice's first lines included.
constexpr const char* kLinesBefore =
    "count(preceding::InvoiceLineRet[parent::InvoiceRet]) + "
    "count(preceding::InvoiceLineGroupRet)";

const SideBySideCase kCases[] = {
    {"StatementCharge",
     "Statement Charge",
     chargeCompany,
     kCharges,
     "//ChargeRet/Amount",
     {{250, "too much"}, {123, "a lot"}},
     "count(preceding::ChargeRet)",
     ""},
    // A line's amount: the lines of its invoice before it stay.
    {"InvoiceLine",
     "Invoice",
     invoiceCompany,
     kInvoices * 4,
     "//InvoiceRet/InvoiceLineRet/Amount",
     {{250, "x"}, {50, "y"}},
     kLinesBefore,
     "Line: 9 "},
    // A header cell: none of the invoice's rows are made.
    {"InvoiceHeader",
     "Invoice",
     invoiceCompany,
     kInvoices * 4,
     "//InvoiceRet/SalesTaxPercentage",
     {{70, "x"}, {20, "y"}},
     kLinesBefore,
     "Line: 4 "},
};

class RowsSideBySide : public ::testing::TestWithParam<SideBySideCase> {};

TEST_P(RowsSideBySide, EveryChunkSizeGivesTheRowsOfOneWalk) {
  const SideBySideCase& c = GetParam();
  const std::string company = c.company();
  const Walk whole = walkInChunks(c.exportType, company, kOneChunk);
  ASSERT_TRUE(whole.boxes.empty()) << whole.boxes.front();
  ASSERT_EQ(whole.rows.size(), c.rows);
  for (const std::size_t size : kChunkSizes) {
    SCOPED_TRACE(size);
    const Walk chunked = walkInChunks(c.exportType, company, size);
    EXPECT_TRUE(chunked.boxes.empty());
    EXPECT_EQ(chunked.rows, whole.rows);
  }
}

TEST_P(RowsSideBySide, TheFirstRecordThatFailsIsReportedWithTheRowsBeforeIt) {
  const SideBySideCase& c = GetParam();
  const Spoiled spoiled = withBadValues(c.company(), c.spoiled, c.bad, c.rowsBefore);
  const Walk whole = walkInChunks(c.exportType, spoiled.company, kOneChunk);
  ASSERT_EQ(whole.boxes.size(), 1u);
  EXPECT_EQ(whole.boxes.front().rfind(c.boxBegins, 0), 0u) << whole.boxes.front();
  EXPECT_GT(spoiled.rowsBefore, 10u);
  EXPECT_EQ(whole.rows.size(), spoiled.rowsBefore);
  for (const std::size_t size : kChunkSizes) {
    SCOPED_TRACE(size);
    const Walk chunked = walkInChunks(c.exportType, spoiled.company, size);
    EXPECT_EQ(chunked.boxes, whole.boxes);
    EXPECT_EQ(chunked.rows, whole.rows);
  }
}

INSTANTIATE_TEST_SUITE_P(Types, RowsSideBySide, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SideBySideCase>& param) { return param.param.name; });

}  // namespace
}  // namespace vxe
