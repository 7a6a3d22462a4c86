// Companies written by the snapshot generator read through the library: the
// generator and the request processor meet only at the snapshot format, so
// this is where a difference between the two shows.

#include <gtest/gtest.h>

#include <string>

#include "core/qb/QbFixtures.h"
#include "qb/QBCompany.h"
#include "qb/QueryCollection.h"
#include "qbgen/CompanyGenerator.h"

namespace vxe::qb {
namespace {

// Small counts with all seven flags set below turned on. The edition picks the country variant,
// and the version defaults to 13.0.
qbgen::GeneratorOptions everything(const std::string& edition, const std::string& version = "13.0") {
  qbgen::GeneratorOptions o;
  o.customers = 12;
  o.vendors = 4;
  o.items = 30;
  o.invoices = 40;
  o.linesPerInvoice = 4;
  o.edition = edition;
  o.qbxmlVersion = version;
  // A chained assignment: each flag in the chain is set to true.
  o.multicurrency = o.sites = o.bins = o.serialLot = o.customFields = o.groups = o.unitsOfMeasure = true;
  return o;
}

// Each case generates a company for one edition and version and reads it through the library. The
// page size is 7, so the 40 invoices arrive over six pages: five of seven and one of five.
TEST(GeneratedCompany, EveryEditionReadsThroughTheLibrary) {
  struct Case {
    qbgen::GeneratorOptions options;
    std::string qbxmlVersion;
    std::string country;
  } const cases[] = {
      {everything("US"), "13.0", "US"},     {everything("US", "4.0"), "4.0", "US"},
      {everything("UK3.0"), "UK3.0", "UK"}, {everything("CA3.0"), "CA3.0", "CA"},
      {everything("AU3.0"), "AU3.0", "AU"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.qbxmlVersion);
    // The version is also passed as the snapshot's name, and the connection must then report that
    // version and the edition's country.
    test::OpenLibrary library(CompanySnapshot::fromText(qbgen::generateCompany(c.options), c.qbxmlVersion), 7);
    EXPECT_EQ(library.connection->QBXMLVersion(), c.qbxmlVersion);
    EXPECT_EQ(library.connection->Country(), c.country);

    QueryCollection& invoices = library.globals.InvoiceQuery();
    invoices.SetIncludeCustomFields(true);
    invoices.SetIncludeLinkedTxns(true);
    invoices.RunRefRange("", "ZZZZ", true);
    // Every generated invoice must come back, across all the pages.
    ASSERT_EQ(invoices.Count(), c.options.invoices);
    int groups = 0;
    for (int i = 1; i <= invoices.Count(); ++i) {
      const Record invoice = invoices.Item(i);
      ASSERT_TRUE(invoice.text("TxnID"));
      ASSERT_TRUE(invoice.date("TxnDate"));
      const LineList lines = invoice.itemLines();
      EXPECT_EQ(lines.Count(), c.options.linesPerInvoice);
      for (int j = 1; j <= lines.Count(); ++j) {
        const Record line = lines.Item(j);
        // The value is discarded; the read must only succeed. Group lines are read by TotalAmount,
        // other lines by Amount.
        line.amount(line.isGroupLine() ? "TotalAmount" : "Amount");
        if (line.isGroupLine()) {
          ++groups;
          EXPECT_GT(line.itemLines().Count(), 0);
          // The item a group line names must resolve to an item record, and its ItemType must be
          // 6.
          ASSERT_TRUE(line.ItemRecord());
          EXPECT_EQ(line.ItemRecord()->ItemType(), 6);
        }
      }
    }
    // At least one group line across all invoices, so the group branch above really ran.
    EXPECT_GT(groups, 0);

    QueryCollection& customers = library.globals.CustomerQuery();
    customers.RunWholeList(50000);
    // At least as many customers as were asked for.
    EXPECT_GE(customers.Count(), c.options.customers);
    library.globals.ItemQuery().RunWholeList();
    EXPECT_EQ(library.globals.ItemQuery().Count(), c.options.items);
    library.globals.AccountQuery().RunWholeList(50000);
    EXPECT_GT(library.globals.AccountQuery().Count(), 0);
    // These results are discarded; each call must simply complete for this edition, including one
    // definition query for every owner kind.
    library.connection->Company().Preferences().IsUsingAccountNumbers();
    for (int owner : {owner::Customer, owner::Vendor, owner::Employee, owner::Item})
      library.connection->Company().CustomFieldDefQuery(owner);
  }
}

}  // namespace
}  // namespace vxe::qb
