// Generated companies of every edition through the bill retrieval: a row
// for every pair of expense and item lines (the longer list deciding), each
// row as wide as the layout.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>

#include "../RetrievalFixture.h"
#include "qbgen/CompanyGenerator.h"

namespace vxe {
namespace {

TEST(BillGeneratedCompanies, EveryEditionExportsItsBillsSideBySide) {
  for (const char* edition : {"US", "UK3.0", "CA3.0", "AU3.0"}) {
    SCOPED_TRACE(edition);
    qbgen::GeneratorOptions o;
    o.invoices = 0;
    o.bills = 12;
    o.linesPerBill = 7;
    o.seed = 5;
    o.edition = edition;
    o.multicurrency = o.unitsOfMeasure = true;
    const std::string text = qbgen::generateCompany(o);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(text.c_str()));
    std::size_t rows = 0;
    for (const pugi::xpath_node& bill : doc.select_nodes("//BillRet"))
      rows +=
          std::max(bill.node().select_nodes("ExpenseLineRet").size(), bill.node().select_nodes("ItemLineRet").size());
    ASSERT_GT(rows, 12u);

    test::RetrievalFixture x("Bill", qb::CompanySnapshot::fromText(text, "generated company"));
    x.qbxmlVersion = std::string(edition) == "US" ? "13.0" : edition;
    x.layout.multiCurrency = x.layout.unitsOfMeasure = true;
    x.txtRefNoTo.setText("ZZZZZZZZ");

    x.run();

    ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
    const test::Table table = x.rows();
    EXPECT_EQ(table.size(), rows);
    for (const auto& row : table) EXPECT_EQ(row.size(), x.captions().size());
  }
}

}  // namespace
}  // namespace vxe
