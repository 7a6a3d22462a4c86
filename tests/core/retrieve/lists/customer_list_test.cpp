// The customer list rows: every fixed cell in its column and text form, the
// optional currency and custom-field cells and the name range of both
// routines. What every list shares is in list_types_test.cpp.

#include <gtest/gtest.h>

#include "ListTypes.h"

namespace vxe::test {
namespace {

// Aliased so every case reads its export type, company wrapper, progress count and name caption
// from the customer list.
const ListType& kType = kCustomerList;

// The bill address fills all five lines. The ship address fills only lines one and five and the
// city, so its other cells come out empty.
const std::string kAddress =
    "<BillAddress><Addr1>Acme Ltd</Addr1><Addr2>Attn: Dana</Addr2><Addr3>1 Quay</Addr3><Addr4>Unit 4</Addr4>"
    "<Addr5>Rear</Addr5><City>Portland</City><State>ME</State><PostalCode>04101</PostalCode><Country>US</Country>"
    "</BillAddress><ShipAddress><Addr1>Pier 3</Addr1><Addr5>Gate B</Addr5><City>Bath</City></ShipAddress>";

// A customer filling every fixed cell.
const std::string kFullCustomer = kType.entry(
    "80000001-1", "Acme",
    el("CompanyName", "Acme Ltd") + ref("CustomerTypeRef", "Retail") + kAddress + el("Phone", "555-1") +
        el("AltPhone", "555-2") + el("Fax", "555-3") + el("Email", "a@acme.test") + el("Contact", "Dana") +
        el("AltContact", "Lee") + el("Salutation", "Ms.") + el("FirstName", "Dana") + el("MiddleName", "Q") +
        el("LastName", "Ames") + ref("TermsRef", "Net 30") + ref("SalesRepRef", "RT") + el("Balance", "1500.50") +
        el("CreditLimit", "0.00") + ref("SalesTaxCodeRef", "Tax") + ref("ItemSalesTaxRef", "State Tax") +
        el("ResaleNumber", "R-9") + el("AccountNumber", "C-100") + ref("PreferredPaymentMethodRef", "Check") +
        el("JobStatus", "InProgress") + el("JobStartDate", "1949-12-31") + el("JobProjectedEndDate", "1950-01-01") +
        el("JobDesc", "Dock\trefit") + ref("JobTypeRef", "Marine") + el("Notes", "Call first") +
        ref("PriceLevelRef", "Wholesale") + ref("CurrencyRef", "US Dollar") + customField("Region", "North") +
        customField("Tier", "Gold"));

// The row has fifty cells. Country comes before PostalCode, "1500.50" reads as "1500.5" and a zero
// credit limit is left empty. Job status InProgress shows as "2", and ISO dates take
// month/day/year form without leading zeros. The currency and custom fields in the data give no
// cells, because neither is switched on here.
INSTANTIATE_TEST_SUITE_P(CustomerList, GoldenRows,
                         ::testing::Values(GoldenCase{.name = "the full row",
                                                      .exportType = kType.exportType,
                                                      .company = kType.company(kFullCustomer),
                                                      .rows = {{"80000001-1", "Y",
                                                                "Acme",       "Acme Ltd",
                                                                "Acme Ltd",   "Attn: Dana",
                                                                "1 Quay",     "Unit 4",
                                                                "Rear",       "Portland",
                                                                "ME",         "US",
                                                                "04101",      "Pier 3",
                                                                "",           "",
                                                                "",           "Gate B",
                                                                "Bath",       "",
                                                                "",           "",
                                                                "C-100",      "Dana",
                                                                "Lee",        "a@acme.test",
                                                                "555-1",      "555-2",
                                                                "555-3",      "Ms.",
                                                                "Dana",       "Q",
                                                                "Ames",       "1500.5",
                                                                "",           "Call first",
                                                                "Net 30",     "Retail",
                                                                "RT",         "Tax",
                                                                "State Tax",  "R-9",
                                                                "Wholesale",  "2",
                                                                "12/31/1949", "1/1/1950",
                                                                "",           "Dock\trefit",
                                                                "Marine",     "Check"}},
                                                      .progress = kType.progress(1)}),
                         caseName<GoldenCase>);

TEST(CustomerList, AmountsLimitsFlagsAndStatusCodes) {
  // Each case is a body, an active flag and the expected cells. A zero balance reads "0" but a
  // zero credit limit reads empty, a missing balance also reads "0", and 0.123456 is rounded to
  // four places. The status codes seen are Awarded 0, None 3 and Pending 5. Inactive entries are
  // let in so the "N" row shows.
  expectEntryCells(kType,
                   {
                       // No job status: the empty cell, not the code of "None".
                       {el("Balance", "0.00") + el("CreditLimit", "1500.50"),
                        true,
                        {{"Is Active", "Y"}, {"Balance", "0"}, {"Credit Limit", "1500.5"}, {"Job Status", ""}}},
                       {el("Balance", "-12.25") + el("CreditLimit", "0.00") + el("JobStatus", "Pending"),
                        false,
                        {{"Is Active", "N"}, {"Balance", "-12.25"}, {"Credit Limit", ""}, {"Job Status", "5"}}},
                       {el("Balance", "0.123456") + el("JobStatus", "None"),
                        true,
                        {{"Is Active", "Y"}, {"Balance", "0.1235"}, {"Credit Limit", ""}, {"Job Status", "3"}}},
                       {el("JobStatus", "Awarded"),
                        true,
                        {{"Is Active", "Y"}, {"Balance", "0"}, {"Credit Limit", ""}, {"Job Status", "0"}}},
                   },
                   /*includeInactive=*/true);
}

// The older interface keeps all fifty cells. It empties only the line-five and notes cells, while
// line four is still filled.
INSTANTIATE_TEST_SUITE_P(CustomerList, ListOlderInterface,
                         ::testing::Values(OlderInterfaceCase{
                             .name = "before version 6 no line five and no notes",
                             .exportType = kType.exportType,
                             .company = kType.company(kFullCustomer),
                             .cells = 50,
                             .empty = {"Bill To Address Line5", "Ship To Address Line5", "Notes"},
                             .kept = {{"Bill To Address Line4", {"Unit 4"}}}}),
                         caseName<OlderInterfaceCase>);

// With multi-currency on, the currency name sits between the last fixed cell and the custom
// fields.
TEST(CustomerList, CurrencyAndCustomerCustomFieldsFollowInTableOrder) {
  RetrievalFixture x(kType.exportType, kType.company(kFullCustomer));
  x.layout.multiCurrency = true;
  // The Vendor definition is skipped, and the three Customer ones keep table order: Tier, Region,
  // then Missing, which this customer has no value for and so gets an empty cell.
  x.customFields({{"Customer", "Tier"}, {"Vendor", "Region"}, {"Customer", "Region"}, {"Customer", "Missing"}});
  x.run();
  ASSERT_EQ(x.rows().size(), 1u);
  const Cells row = x.rows()[0];
  // The 54 cells are fifty fixed ones, one currency cell and three custom cells. Index 49 is the
  // last fixed cell, the payment method.
  ASSERT_EQ(row.size(), 54u);
  EXPECT_EQ(Cells(row.begin() + 49, row.end()), (Cells{"Check", "US Dollar", "Gold", "North", ""}));
  // The query asked for the custom fields.
  EXPECT_NE(x.requests().find("<OwnerID>0</OwnerID>"), std::string::npos);
}

// Definitions owned by vendors and items add no cell, so the row stops at the fiftieth fixed cell,
// "Check".
TEST(CustomerList, NoCustomerDefinitionEndsTheRowAtTheFixedCells) {
  RetrievalFixture x(kType.exportType, kType.company(kFullCustomer));
  x.customFields({{"Vendor", "Region"}, {"Item", "Tier"}});
  x.run();
  ASSERT_EQ(x.rows().size(), 1u);
  EXPECT_EQ(x.rows()[0].size(), 50u);
  EXPECT_EQ(x.rows()[0].back(), "Check");
}

// Baker and Carter are inactive. The entries are not in name order, so the kept cells show entry
// order rather than any sorting.
const std::string kNames = kType.entry("1", "Abbot") + kType.entry("2", "Baker", "", false) + kType.entry("3", "D") +
                           kType.entry("4", "Dalton") + kType.entry("5", "Carter", "", false);

// The expected request depends on the inactive switch, so each case sets exactly one of asked and
// notAsked.
NameRangeCase range(const std::string& name, bool includeInactive, const std::string& from, const std::string& to,
                    const Cells& kept) {
  NameRangeCase c{.name = name,
                  .exportType = kType.exportType,
                  .company = kType.company(kNames),
                  .includeInactive = includeInactive,
                  .from = from,
                  .to = to,
                  .columns = {{kType.nameCaption, kept}}};
  // Without inactive entries the library is asked the range; with them, the
  // whole list is asked for.
  if (includeInactive)
    c.notAsked = {"<FromName>"};
  else
    c.asked = {"<FromName>" + from + "</FromName>"};
  return c;
}

// From "B" to "D" keeps only "D": Abbot sorts below the lower bound, Baker and Carter are
// inactive, and "Dalton" sorts after "D". With inactive entries, "b" to "d" keeps Baker, D and
// Carter in entry order, while Dalton again falls past the bound. The last case keeps nothing
// between "Z" and "ZZZZ", yet its progress counts all five entries.
INSTANTIATE_TEST_SUITE_P(
    CustomerList, ListNameRange,
    ::testing::Values(range("the plain form asks the name range of active customers", false, "B", "D", {"D"}),
                      // With inactive entries, upper-cased names are tested over the whole list.
                      range("b to d", true, "b", "d", {"Baker", "D", "Carter"}),
                      range("everything", true, "", "ZZZZ", {"Abbot", "Baker", "D", "Dalton", "Carter"}),
                      range("one name in either case", true, "dalton", "DALTON", {"Dalton"}),
                      // An empty To box sets no upper bound, as the library's name range does.
                      range("an empty to box", true, "C", "", {"D", "Dalton", "Carter"}),
                      NameRangeCase{.name = "include inactive counts every entry in its progress",
                                    .exportType = kType.exportType,
                                    .company = kType.company(kNames),
                                    .includeInactive = true,
                                    .from = "Z",
                                    .to = "ZZZZ",
                                    .columns = {{kType.nameCaption, {}}},
                                    .progress = kType.progress(5)}),
    caseName<NameRangeCase>);

}  // namespace
}  // namespace vxe::test
