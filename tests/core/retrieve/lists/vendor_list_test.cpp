// The vendor list rows: every fixed cell in its column and text form, the
// currency, prefill-account and custom-field cells each present exactly with
// their columns, and the include-inactive name range. What every list shares
// is in list_types_test.cpp.

#include <gtest/gtest.h>

#include "ListTypes.h"

namespace vxe::test {
namespace {

// Every helper below reaches the vendor list through this alias: its export type, entry and
// company builders, progress count and name caption.
const ListType& kType = kVendorList;

// One active vendor carrying every value the fixed columns read, plus two PrefillAccountRef
// elements, a currency and a vendor custom field. Where the tests show a prefill account, it is
// only the first one, Supplies, never Freight.
const std::string kFullVendor = kType.entry(
    "90000001-1", "Harbor Supply",
    el("CompanyName", "Harbor Supply Co") + el("Salutation", "Mr.") + el("FirstName", "Ned") + el("MiddleName", "J") +
        el("LastName", "Poole") +
        "<VendorAddress><Addr1>Harbor Supply Co</Addr1><Addr2>Attn: Ned</Addr2><Addr3>9 Wharf</Addr3>"
        "<Addr4>Shed 2</Addr4><Addr5>Dock C</Addr5><City>Salem</City><State>MA</State>"
        "<PostalCode>01970</PostalCode><Country>US</Country></VendorAddress>" +
        el("Phone", "555-7") + el("AltPhone", "555-8") + el("Fax", "555-9") + el("Email", "ned@harbor.test") +
        el("Contact", "Ned") + el("AltContact", "Ivy") + el("NameOnCheck", "Harbor Supply Company") +
        el("AccountNumber", "V-77") + el("Notes", "Net terms agreed") + ref("VendorTypeRef", "Materials") +
        ref("TermsRef", "Net 15") + el("CreditLimit", "2500.00") + el("VendorTaxIdent", "12-3456789") +
        el("IsVendorEligibleFor1099", "true") + el("Balance", "-310.125") + ref("PrefillAccountRef", "Supplies") +
        ref("PrefillAccountRef", "Freight") + ref("CurrencyRef", "US Dollar") + customField("Region", "East"));

// At interface version 7.0, with the fixture's other settings left as they start, the row is the
// 32 fixed cells and nothing after them. Country comes before the postal code, the balance keeps
// all of -310.125, and a credit limit of 2500.00 reads 2500.
INSTANTIATE_TEST_SUITE_P(VendorList, GoldenRows,
                         ::testing::Values(GoldenCase{.name = "the full row",
                                                      .exportType = kType.exportType,
                                                      .company = kType.company(kFullVendor),
                                                      .setUp = [](RetrievalFixture& x) { x.interfaceVersion = 7.0f; },
                                                      .rows = {{"90000001-1",
                                                                "Y",
                                                                "Harbor Supply",
                                                                "Harbor Supply Co",
                                                                "Harbor Supply Co",
                                                                "Attn: Ned",
                                                                "9 Wharf",
                                                                "Shed 2",
                                                                "Dock C",
                                                                "Salem",
                                                                "MA",
                                                                "US",
                                                                "01970",
                                                                "V-77",
                                                                "Ned",
                                                                "Ivy",
                                                                "ned@harbor.test",
                                                                "555-7",
                                                                "555-8",
                                                                "555-9",
                                                                "Mr.",
                                                                "Ned",
                                                                "J",
                                                                "Poole",
                                                                "-310.125",
                                                                "2500",
                                                                "Harbor Supply Company",
                                                                "Net terms agreed",
                                                                "Net 15",
                                                                "Materials",
                                                                "12-3456789",
                                                                "Y"}},
                                                      .progress = kType.progress(1)}),
                         caseName<GoldenCase>);

// After the 32 fixed cells, each optional cell comes only with its column. Currency needs the
// multi-currency layout, Prefill Account appears at version 8.0 but not at 7.0, and Region appears
// only when it is defined as a vendor field.
TEST(VendorList, OptionalCellsFollowTheirColumns) {
  // One run's settings, with the cells and captions expected from index 32 on; tail and
  // tailCaptions always have the same length.
  struct Case {
    float version;
    bool multiCurrency;
    bool vendorField;
    Cells tail;  // the cells after "Eligible for 1099"
    Cells tailCaptions;
  };
  // The third case turns multi-currency off, so the vendor's CurrencyRef gives no cell even at
  // 8.0. At 13.0 all three optional cells follow, in the order currency, prefill account, region.
  const std::vector<Case> cases = {
      {7.0f, true, false, {"US Dollar"}, {"Currency"}},
      {8.0f, true, false, {"US Dollar", "Supplies"}, {"Currency", "Prefill Account"}},
      {8.0f, false, true, {"Supplies", "East"}, {"Prefill Account", "Region"}},
      {13.0f, true, true, {"US Dollar", "Supplies", "East"}, {"Currency", "Prefill Account", "Region"}},
  };
  // The include-inactive switch must leave the tail unchanged; the vendor is active, so its one
  // row comes either way.
  for (const bool inactiveToo : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.version) + (c.multiCurrency ? " currency" : "") + (c.vendorField ? " field" : "") +
                   (inactiveToo ? " include-inactive" : ""));
      // A new fixture for each pass, so no version, layout or custom-field setting carries from
      // one case into the next.
      RetrievalFixture x(kType.exportType, kType.company(kFullVendor));
      x.gIncludeInactive = inactiveToo;
      x.interfaceVersion = c.version;
      x.layout.multiCurrency = c.multiCurrency;
      // A customer field of the same name never reaches a vendor row.
      x.customFields(c.vendorField ? std::vector<CustomFieldDef>{{"Customer", "Tier"}, {"Vendor", "Region"}}
                                   : std::vector<CustomFieldDef>{{"Customer", "Region"}});
      x.run();
      // ASSERT_EQ returns from the whole test and ends both loops, so the indexing below never
      // runs on a missing row.
      ASSERT_EQ(x.rows().size(), 1u);
      const Cells row = x.rows()[0], captions = x.captions();
      // For example, the 13.0 case expects 32 plus 3, that is 35 cells.
      ASSERT_EQ(row.size(), 32u + c.tail.size());
      // Index 31 is the 32nd and last fixed cell, Eligible for 1099, so the tail begins right
      // after it.
      EXPECT_EQ(row[31], "Y");
      EXPECT_EQ(Cells(row.begin() + 32, row.end()), c.tail);
      // The captions are checked from the same index, which ties each optional cell to its column
      // heading.
      EXPECT_EQ(Cells(captions.begin() + 32, captions.end()), c.tailCaptions);
    }
  }
}

// Traced through the three entries: false and a missing flag both read N. A zero or missing
// balance reads 0, while a zero or missing credit limit leaves the cell empty. 1500.50 reads
// 1500.5, and 100.00005 reads 100.0001. The second entry is inactive and is listed only because
// includeInactive is true.
TEST(VendorList, FlagsAmountsAndLimits) {
  expectEntryCells(
      kType,
      {
          {el("IsVendorEligibleFor1099", "false") + el("Balance", "0.00") + el("CreditLimit", "0.00"),
           true,
           {{"Is Active", "Y"}, {"Eligible for 1099", "N"}, {"Balance", "0"}, {"Credit Limit", ""}}},
          {"", false, {{"Is Active", "N"}, {"Eligible for 1099", "N"}, {"Balance", "0"}, {"Credit Limit", ""}}},
          {el("IsVendorEligibleFor1099", "true") + el("Balance", "1500.50") + el("CreditLimit", "100.00005"),
           true,
           {{"Is Active", "Y"}, {"Eligible for 1099", "Y"}, {"Balance", "1500.5"}, {"Credit Limit", "100.0001"}}},
      },
      /*includeInactive=*/true);
}

// With an interface older than the one the case's name gives, the row still has all 32 cells.
// Address Line5 and Notes come out empty, while Address Line4 still holds Shed 2.
INSTANTIATE_TEST_SUITE_P(VendorList, ListOlderInterface,
                         ::testing::Values(OlderInterfaceCase{.name = "before version 6 no line five and no notes",
                                                              .exportType = kType.exportType,
                                                              .company = kType.company(kFullVendor),
                                                              .cells = 32,
                                                              .empty = {"Address Line5", "Notes"},
                                                              .kept = {{"Address Line4", {"Shed 2"}}}}),
                         caseName<OlderInterfaceCase>);

// With inactive entries, upper-cased names are tested over the whole list.
INSTANTIATE_TEST_SUITE_P(VendorList, ListNameRange,
                         ::testing::Values(NameRangeCase{
                             .name = "include inactive tests the upper cased name",
                             .exportType = kType.exportType,
                             .company = kType.company(kType.entry("1", "acme") + kType.entry("2", "Acme Supply") +
                                                      kType.entry("3", "ACME", "", false) + kType.entry("4", "Ace")),
                             .includeInactive = true,
                             .from = "Acme",
                             .to = "Acme",
                             .columns = {{kType.nameCaption, {"acme", "ACME"}}},
                             .notAsked = {"<FromName>"}}),
                         caseName<NameRangeCase>);

}  // namespace
}  // namespace vxe::test
