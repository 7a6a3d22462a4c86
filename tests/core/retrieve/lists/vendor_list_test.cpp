// The vendor list rows: every fixed cell in its column and text form, the
// currency, prefill-account and custom-field cells each present exactly with
// their columns, and the selection of both routines.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/retrieve/RetrievalSuites.h"

namespace vxe {
namespace {

using test::caseName;
using test::customField;
using test::el;
using test::ErrorCase;
using test::ListNameRange;
using test::NameRangeCase;
using test::ref;
using test::RetrievalErrors;
using test::RetrievalFixture;

// A vendor as the company gives it: a name but no full name.
std::string vendor(const std::string& listId, const std::string& name, const std::string& body, bool active = true) {
  return test::nameOnlyEntry("VendorRet", listId, name, body, active);
}

const std::string kFullVendor = vendor(
    "90000001-1", "Harbor Supply",
    el("CompanyName", "Harbor Supply Co") + el("Salutation", "Mr.") + el("FirstName", "Ned") +
        el("MiddleName", "J") + el("LastName", "Poole") +
        "<VendorAddress><Addr1>Harbor Supply Co</Addr1><Addr2>Attn: Ned</Addr2><Addr3>9 Wharf</Addr3>"
        "<Addr4>Shed 2</Addr4><Addr5>Dock C</Addr5><City>Salem</City><State>MA</State>"
        "<PostalCode>01970</PostalCode><Country>US</Country></VendorAddress>" +
        el("Phone", "555-7") + el("AltPhone", "555-8") + el("Fax", "555-9") + el("Email", "ned@harbor.test") +
        el("Contact", "Ned") + el("AltContact", "Ivy") + el("NameOnCheck", "Harbor Supply Company") +
        el("AccountNumber", "V-77") + el("Notes", "Net terms agreed") + ref("VendorTypeRef", "Materials") +
        ref("TermsRef", "Net 15") + el("CreditLimit", "2500.00") + el("VendorTaxIdent", "12-3456789") +
        el("IsVendorEligibleFor1099", "true") + el("Balance", "-310.125") + ref("PrefillAccountRef", "Supplies") +
        ref("PrefillAccountRef", "Freight") + ref("CurrencyRef", "US Dollar") + customField("Region", "East"));

test::TestCompany vendors(const std::string& entries) {
  return test::listCompany("Vendor", entries);
}

TEST(VendorList, FullRowStandsUnderTheLayoutsCaptions) {
  test::RetrievalFixture x("Vendor List", vendors(kFullVendor));
  x.interfaceVersion = 7.0f;
  x.run();
  const std::vector<std::string> expected = {
      "90000001-1", "Y", "Harbor Supply", "Harbor Supply Co",
      "Harbor Supply Co", "Attn: Ned", "9 Wharf", "Shed 2", "Dock C", "Salem", "MA", "US", "01970",
      "V-77", "Ned", "Ivy", "ned@harbor.test", "555-7", "555-8", "555-9", "Mr.", "Ned", "J", "Poole",
      "-310.125", "2500", "Harbor Supply Company", "Net terms agreed", "Net 15", "Materials", "12-3456789", "Y"};
  ASSERT_EQ(x.rows().size(), 1u);
  EXPECT_EQ(x.rows()[0], expected);
  EXPECT_EQ(x.captions().size(), 32u);
  EXPECT_NE(std::find(x.statusLog.begin(), x.statusLog.end(), "Loading 1 of 1 vendors.."), x.statusLog.end());
  EXPECT_TRUE(x.boxTitles().empty());
}

TEST(VendorList, OptionalCellsFollowTheirColumns) {
  struct Case {
    float version;
    bool multiCurrency;
    bool vendorField;
    std::vector<std::string> tail;  // the cells after "Eligible for 1099"
    std::vector<std::string> tailCaptions;
  };
  const std::vector<Case> cases = {
      {7.0f, true, false, {"US Dollar"}, {"Currency"}},
      {8.0f, true, false, {"US Dollar", "Supplies"}, {"Currency", "Prefill Account"}},
      {8.0f, false, true, {"Supplies", "East"}, {"Prefill Account", "Region"}},
      {13.0f, true, true, {"US Dollar", "Supplies", "East"}, {"Currency", "Prefill Account", "Region"}},
  };
  for (const bool inactiveToo : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.version) + (c.multiCurrency ? " currency" : "") +
                   (c.vendorField ? " field" : "") + (inactiveToo ? " include-inactive" : ""));
      test::RetrievalFixture x("Vendor List", vendors(kFullVendor));
      x.gIncludeInactive = inactiveToo;
      x.interfaceVersion = c.version;
      x.layout.multiCurrency = c.multiCurrency;
      // A customer field of the same name never reaches a vendor row.
      x.customFields(c.vendorField ? std::vector<CustomFieldDef>{{"Customer", "Tier"}, {"Vendor", "Region"}}
                                   : std::vector<CustomFieldDef>{{"Customer", "Region"}});
      x.run();
      ASSERT_EQ(x.rows().size(), 1u);
      const std::vector<std::string> row = x.rows()[0], captions = x.captions();
      ASSERT_EQ(row.size(), 32u + c.tail.size());
      EXPECT_EQ(row[31], "Y");
      EXPECT_EQ(std::vector<std::string>(row.begin() + 32, row.end()), c.tail);
      EXPECT_EQ(std::vector<std::string>(captions.begin() + 32, captions.end()), c.tailCaptions);
    }
  }
}

TEST(VendorList, FlagsAmountsAndLimits) {
  struct Case {
    std::string body;
    bool active;
    std::string eligible, balance, limit;
  };
  const std::vector<Case> cases = {
      {el("IsVendorEligibleFor1099", "false") + el("Balance", "0.00") + el("CreditLimit", "0.00"), true, "N", "0",
       ""},
      {"", false, "N", "0", ""},
      {el("IsVendorEligibleFor1099", "true") + el("Balance", "1500.50") + el("CreditLimit", "100.00005"), true, "Y",
       "1500.5", "100.0001"},
  };
  std::string entries;
  for (std::size_t i = 0; i < cases.size(); ++i)
    entries += vendor(std::to_string(i), std::string("V").append(std::to_string(i)), cases[i].body, cases[i].active);
  test::RetrievalFixture x("Vendor List", vendors(entries));
  x.gIncludeInactive = true;
  x.run();
  ASSERT_EQ(x.rows().size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const int r = static_cast<int>(i);
    EXPECT_EQ(x.cell(r, "Is Active"), cases[i].active ? "Y" : "N");
    EXPECT_EQ(x.cell(r, "Eligible for 1099"), cases[i].eligible);
    EXPECT_EQ(x.cell(r, "Balance"), cases[i].balance);
    EXPECT_EQ(x.cell(r, "Credit Limit"), cases[i].limit);
  }
}

TEST(VendorList, OlderInterfaceLeavesLineFiveAndNotesEmpty) {
  test::RetrievalFixture x("Vendor List", vendors(kFullVendor));
  x.interfaceVersion = 5.0f;
  x.run();
  ASSERT_EQ(x.rows().size(), 1u);
  EXPECT_EQ(x.rows()[0].size(), 32u);
  EXPECT_EQ(x.cell(0, "Address Line5"), "");
  EXPECT_EQ(x.cell(0, "Notes"), "");
  EXPECT_EQ(x.cell(0, "Address Line4"), "Shed 2");
}

INSTANTIATE_TEST_SUITE_P(
    VendorList, ListNameRange,
    ::testing::Values(
        NameRangeCase{.name = "include inactive tests the upper cased name",
                      .exportType = "Vendor List",
                      .company = vendors(vendor("1", "acme", "") + vendor("2", "Acme Supply", "") +
                                         vendor("3", "ACME", "", false) + vendor("4", "Ace", "")),
                      .includeInactive = true,
                      .from = "Acme",
                      .to = "Acme",
                      .columns = {{"Vendor", {"acme", "ACME"}}},
                      .notAsked = {"<FromName>"}},
        NameRangeCase{.name = "the plain form asks the name range of active vendors",
                      .exportType = "Vendor List",
                      .company = vendors(vendor("1", "Abbot", "") + vendor("2", "Baker", "", false) +
                                         vendor("3", "Cole", "") + vendor("4", "Dale", "")),
                      .from = "B",
                      .to = "D",
                      .columns = {{"Vendor", {"Cole"}}},
                      .asked = {"<FromName>B</FromName>"}}),
    caseName<NameRangeCase>);

ErrorCase error(bool includeInactive, const char* title) {
  return {.name = includeInactive ? "include inactive" : "active only",
          .exportType = "Vendor List",
          .company = vendors(vendor("1", "A1", "") + vendor("2", "A2", el("Balance", "lots")) + vendor("3", "A3", "")),
          .setUp = [includeInactive](RetrievalFixture& x) { x.gIncludeInactive = includeInactive; },
          .title = title,
          .columns = {{"Vendor", {"A1"}}}};
}

INSTANTIATE_TEST_SUITE_P(VendorList, RetrievalErrors,
                         ::testing::Values(error(false, "Error in frmMain: Function GetVendorList"),
                                           error(true, "Error in frmMain: Function GetVendorListActiveInactive")),
                         caseName<ErrorCase>);

}  // namespace
}  // namespace vxe
