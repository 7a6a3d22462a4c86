// The other-name list rows: the 24 cells in their columns whatever optional
// columns the company would give other lists. What every list shares (the
// selection, which stays with the library's queries even when inactive
// entries are asked for) is in list_types_test.cpp.

#include <gtest/gtest.h>

#include "ListTypes.h"

namespace vxe::test {
namespace {

// Every case below reads its export type, company builder and progress text from the other-name
// list's description through this alias.
const ListType& kType = kOtherNameList;

// A single entry that fills every member the row can show, including the fifth address line, plus
// a Notes value and a Region custom field. The expected row shows neither the notes nor the
// region. It also gives its own column order: country before postal code, account number before
// the contacts, then email and phones, and the name parts last.
const std::string kFullOtherName =
    kType.entry("70000001-1", "Town Clerk",
                el("CompanyName", "Town of Bath") + el("Salutation", "Dr.") + el("FirstName", "Ana") +
                    el("MiddleName", "M") + el("LastName", "Reyes") +
                    "<OtherNameAddress><Addr1>Town Hall</Addr1><Addr2>Room 2</Addr2><Addr3>55 Front St</Addr3>"
                    "<Addr4>Floor 1</Addr4><Addr5>Desk 4</Addr5><City>Bath</City><State>ME</State>"
                    "<PostalCode>04530</PostalCode><Country>US</Country></OtherNameAddress>" +
                    el("Phone", "555-4") + el("AltPhone", "555-5") + el("Fax", "555-6") +
                    el("Email", "clerk@bath.test") + el("Contact", "Ana") + el("AltContact", "Sam") +
                    el("AccountNumber", "ON-3") + el("Notes", "Permits") + customField("Region", "North"));

// No currency, no custom fields and none asked for.
INSTANTIATE_TEST_SUITE_P(
    OtherNameList, GoldenRows,
    ::testing::Values(GoldenCase{
        .name = "the twenty four cells whatever the company offers",
        .exportType = kType.exportType,
        .company = kType.company(kFullOtherName),
        .setUp =
            [](RetrievalFixture& x) {
              // Turning on multiple currencies and asking for Region on customers and vendors
              // would add columns to other lists. A leak here would push the row past its 24
              // cells.
              x.layout.multiCurrency = true;
              x.customFields({{"Customer", "Region"}, {"Vendor", "Region"}});
            },
        .rows =
            {{"70000001-1",      "Y",     "Town Clerk", "Town of Bath", "Town Hall", "Room 2", "55 Front St", "Floor 1",
              "Desk 4",          "Bath",  "ME",         "US",           "04530",     "ON-3",   "Ana",         "Sam",
              "clerk@bath.test", "555-4", "555-5",      "555-6",        "Dr.",       "Ana",    "M",           "Reyes"}},
        .progress = kType.progress(1),
        .notAsked = {"<OwnerID>"}}),
    caseName<GoldenCase>);

// The row keeps 24 cells. "Address Line5" stays empty, while "Address Line4" still holds "Floor 1"
// in its usual column.
INSTANTIATE_TEST_SUITE_P(OtherNameList, ListOlderInterface,
                         ::testing::Values(OlderInterfaceCase{.name = "before version 6 no line five",
                                                              .exportType = kType.exportType,
                                                              .company = kType.company(kFullOtherName),
                                                              .cells = 24,
                                                              .empty = {"Address Line5"},
                                                              .kept = {{"Address Line4", {"Floor 1"}}}}),
                         caseName<OlderInterfaceCase>);

}  // namespace
}  // namespace vxe::test
