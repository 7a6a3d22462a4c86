// Generated companies of every edition, with every feature and the banking
// and time records, through the banking retrievals: a row for every line
// (for the check family, one per line index of the longer list), each row
// as wide as the layout, and no error report.

#include <gtest/gtest.h>

#include <algorithm>
#include <pugixml.hpp>

#include "../RetrievalFixture.h"
#include "qbgen/CompanyGenerator.h"

namespace vxe {
namespace {

using test::RetrievalFixture;

qbgen::GeneratorOptions withBanking(const std::string& edition) {
  qbgen::GeneratorOptions o;
  o.customers = 20;
  o.vendors = 6;
  o.items = 30;
  o.invoices = 5;
  o.banking = 25;
  o.seed = 5;
  o.edition = edition;
  o.multicurrency = o.sites = o.bins = o.serialLot = o.customFields = o.unitsOfMeasure = true;
  return o;
}

std::size_t count(const pugi::xml_document& doc, const std::string& xpath) {
  return doc.select_nodes(xpath.c_str()).size();
}

// One row per line index of the longer of the two line lists.
std::size_t sideBySideRows(const pugi::xml_document& doc, const std::string& element) {
  std::size_t rows = 0;
  for (const pugi::xpath_node& t : doc.select_nodes(("//" + element).c_str()))
    rows += std::max(t.node().select_nodes("ExpenseLineRet").size(), t.node().select_nodes("ItemLineRet").size());
  return rows;
}

TEST(BankingGeneratedCompanies, EveryEditionExportsEveryBankingRecord) {
  for (const char* edition : {"US", "UK3.0", "CA3.0", "AU3.0"}) {
    SCOPED_TRACE(edition);
    const std::string text = qbgen::generateCompany(withBanking(edition));
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(text.c_str()));
    const bool us = std::string(edition) == "US";
    // Transfers arrived with qbXML 12.0, which the non-US editions never speak.
    EXPECT_EQ(count(doc, "//TransferRet"), us ? 25u : 0u);
    for (const char* kind :
         {"CheckRet", "CreditCardChargeRet", "CreditCardCreditRet", "JournalEntryRet", "DepositRet", "TimeTrackingRet"})
      EXPECT_EQ(count(doc, std::string("//") + kind), 25u) << kind;

    const struct {
      const char* exportType;
      std::size_t rows;
    } types[] = {
        {"Check", sideBySideRows(doc, "CheckRet")},
        {"Credit Card Charge", sideBySideRows(doc, "CreditCardChargeRet")},
        {"Credit Card Credit", sideBySideRows(doc, "CreditCardCreditRet")},
        {"Journal Entry", count(doc, "//JournalDebitLine") + count(doc, "//JournalCreditLine")},
        {"Deposit", count(doc, "//DepositLineRet")},
        {"Deposit ABA", count(doc, "//DepositLineRet")},
        {"Time Tracking", count(doc, "//TimeTrackingRet")},
        {"Transfer", count(doc, "//TransferRet")},
    };
    for (const auto& t : types) {
      SCOPED_TRACE(t.exportType);
      if (t.rows == 0 && !us) continue;
      RetrievalFixture x(t.exportType, qb::CompanySnapshot::fromText(text, edition));
      x.qbxmlVersion = us ? "13.0" : edition;
      x.layout.multiCurrency = x.layout.unitsOfMeasure = x.layout.inventorySites = x.layout.inventoryBins = true;
      x.layout.serialLotNumbers = true;
      x.optFilter.select(1);
      x.dtpFrom.setValue(Date{1990, 1, 1});
      x.dtpTo.setValue(Date{2040, 12, 31});

      x.run();

      ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
      EXPECT_EQ(static_cast<std::size_t>(x.fg.Rows() - 1), t.rows);
      EXPECT_GT(t.rows, 0u);
      EXPECT_EQ(x.fg.Cols(), static_cast<int>(columnsFor(t.exportType, LayoutMode::Line, x.layout).size()));
    }
  }
}

}  // namespace
}  // namespace vxe
