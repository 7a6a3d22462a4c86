// Generated companies of every edition, with every feature, through the
// invoice retrieval: a row for every line (every component of a shown
// group), each row as wide as the layout, and in the tax editions the GST
// and PST adding up to the invoice's sales tax.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cmath>
#include <map>

#include "RetrievalFixture.h"
#include "qbgen/CompanyGenerator.h"

namespace vxe {
namespace {

using test::RetrievalFixture;

// Switches on every optional feature the generator has, so each edition's company holds
// currencies, sites, bins, serial and lot numbers, custom fields, groups and units of measure; the
// counts keep the run small while giving many invoices of several lines.
qbgen::GeneratorOptions everyFeature(const std::string& edition) {
  qbgen::GeneratorOptions o;
  o.customers = 20;
  o.items = 40;
  o.invoices = 60;
  o.linesPerInvoice = 6;
  o.seed = 11;
  o.edition = edition;
  o.multicurrency = o.sites = o.bins = o.serialLot = o.customFields = o.groups = o.unitsOfMeasure = true;
  return o;
}

// The rows line mode gives with group lines shown: one per ordinary line,
// one per component of a group line.
std::size_t expectedLineRows(const pugi::xml_document& doc) {
  // Only the direct component lines of a group are counted, and the group line itself adds no row:
  // an invoice with two plain lines and a group of three components counts 5.
  std::size_t rows = 0;
  for (const pugi::xpath_node& inv : doc.select_nodes("//InvoiceRet")) {
    rows += inv.node().select_nodes("InvoiceLineRet").size();
    rows += inv.node().select_nodes("InvoiceLineGroupRet/InvoiceLineRet").size();
  }
  return rows;
}

void turnOnEveryColumn(RetrievalFixture& x, const pugi::xml_document& doc) {
  x.layout.multiCurrency = x.layout.unitsOfMeasure = x.layout.inventorySites = x.layout.inventoryBins = true;
  x.layout.serialLotNumbers = x.layout.showEmail = x.layout.showTemplate = x.layout.showCustomerMessage = true;
  x.layout.showToBePrintedEmailed = true;
  x.layout.customFieldsLoaded = true;
  // The outer loop runs over owners, so every Customer field is added before any Item field; a
  // definition assigned to both owners is added once under each.
  for (const char* owner : {"Customer", "Item"})
    for (const pugi::xpath_node& def : doc.select_nodes("//DataExtDefRet"))
      for (const pugi::xml_node assign : def.node().children("AssignToObject"))
        if (std::string(assign.child_value()) == owner)
          x.layout.customFields.push_back({owner, def.node().child_value("DataExtName")});
}

// Rounding to whole cents lets sums of parsed decimals compare exactly: "9.38" gives 938, and an
// empty cell counts as 0.
double cents(const std::string& text) { return std::round(std::stod(text.empty() ? "0" : text) * 100.0); }

TEST(InvoiceGeneratedCompanies, EveryEditionExportsEveryLineUnderTheLayout) {
  for (const char* edition : {"US", "UK3.0", "CA3.0", "AU3.0"}) {
    SCOPED_TRACE(edition);
    const std::string text = qbgen::generateCompany(everyFeature(edition));
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(text.c_str()));
    // The US edition runs as qbXML version 13.0; the other editions pass their own name as the
    // version.
    const std::string version = std::string(edition) == "US" ? "13.0" : edition;

    RetrievalFixture lines("Invoice", qb::CompanySnapshot::fromText(text, edition));
    lines.qbxmlVersion = version;
    // Group lines are shown so each component gets its own row, which is what expectedLineRows
    // counts.
    lines.gShowGroup = true;
    turnOnEveryColumn(lines, doc);
    lines.run();
    ASSERT_TRUE(lines.dialogs.boxes().empty()) << lines.dialogs.lastBox().text;
    // Rows() includes the caption row, hence the minus one.
    EXPECT_EQ(static_cast<std::size_t>(lines.fg.Rows() - 1), expectedLineRows(doc));
    EXPECT_EQ(lines.fg.Cols(), static_cast<int>(columnsFor("Invoice", LayoutMode::Line, lines.layout).size()));

    RetrievalFixture header("Invoice", qb::CompanySnapshot::fromText(text, edition));
    header.qbxmlVersion = version;
    header.headerMode();
    turnOnEveryColumn(header, doc);
    header.run();
    ASSERT_TRUE(header.dialogs.boxes().empty()) << header.dialogs.lastBox().text;
    // An assertion rather than an expectation, so the column cells read below line up one to one
    // with the invoices.
    ASSERT_EQ(static_cast<std::size_t>(header.fg.Rows() - 1), doc.select_nodes("//InvoiceRet").size());
    // The tax split is checked only in the tax editions; the US run ends here.
    if (version == "13.0") continue;

    std::map<std::string, std::string> salesTax;
    for (const pugi::xpath_node& inv : doc.select_nodes("//InvoiceRet"))
      salesTax[inv.node().child_value("TxnID")] = inv.node().child_value("SalesTaxTotal");
    // Columns are read by caption, one cell per invoice in row order; an id missing from the map
    // reads as empty and so counts as 0 cents.
    const std::vector<std::string> ids = header.column("TxnId"), gst = header.column("GST"), pst = header.column("PST");
    int withPst = 0;
    for (std::size_t i = 0; i < ids.size(); ++i) {
      EXPECT_EQ(cents(gst[i]) + cents(pst[i]), cents(salesTax[ids[i]])) << ids[i];
      if (cents(pst[i]) != 0) ++withPst;
    }
    // The Canadian company must have at least one invoice with PST; in the other tax editions
    // every cent of sales tax must land in GST.
    if (std::string(edition) == "CA3.0") {
      EXPECT_GT(withPst, 0) << "Canadian invoices charge GST and PST";
    } else {
      EXPECT_EQ(withPst, 0) << "one tax item: everything is GST";
    }
  }
}

}  // namespace
}  // namespace vxe
