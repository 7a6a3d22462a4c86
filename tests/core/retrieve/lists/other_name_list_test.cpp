// The other-name list rows: the 24 cells in their columns whatever optional
// columns the company would give other lists, and the selection, which
// stays with the library's queries even when inactive entries are asked for.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/retrieve/RetrievalSuites.h"

namespace vxe {
namespace {

using test::caseName;
using test::customField;
using test::el;
using test::ErrorCase;
using test::kNoRecordsBox;
using test::ListNameRange;
using test::ListSinceLastExport;
using test::NameRangeCase;
using test::RetrievalErrors;
using test::RetrievalFixture;
using test::SinceLastExportCase;

// An other name as the company gives it: a name but no full name.
std::string otherName(const std::string& listId, const std::string& name, const std::string& body,
                      bool active = true, const std::string& modified = "2024-01-05T10:00:00") {
  return test::nameOnlyEntry("OtherNameRet", listId, name, body, active, modified);
}

const std::string kFullOtherName = otherName(
    "70000001-1", "Town Clerk",
    el("CompanyName", "Town of Bath") + el("Salutation", "Dr.") + el("FirstName", "Ana") + el("MiddleName", "M") +
        el("LastName", "Reyes") +
        "<OtherNameAddress><Addr1>Town Hall</Addr1><Addr2>Room 2</Addr2><Addr3>55 Front St</Addr3>"
        "<Addr4>Floor 1</Addr4><Addr5>Desk 4</Addr5><City>Bath</City><State>ME</State>"
        "<PostalCode>04530</PostalCode><Country>US</Country></OtherNameAddress>" +
        el("Phone", "555-4") + el("AltPhone", "555-5") + el("Fax", "555-6") + el("Email", "clerk@bath.test") +
        el("Contact", "Ana") + el("AltContact", "Sam") + el("AccountNumber", "ON-3") + el("Notes", "Permits") +
        customField("Region", "North"));

test::TestCompany otherNames(const std::string& entries) {
  return test::listCompany("OtherName", entries);
}

TEST(OtherNameList, RowHoldsTheTwentyFourCellsWhateverTheCompanyOffers) {
  test::RetrievalFixture x("Other Name List", otherNames(kFullOtherName));
  x.layout.multiCurrency = true;
  x.customFields({{"Customer", "Region"}, {"Vendor", "Region"}});
  x.run();
  const std::vector<std::string> expected = {
      "70000001-1", "Y", "Town Clerk", "Town of Bath",
      "Town Hall", "Room 2", "55 Front St", "Floor 1", "Desk 4", "Bath", "ME", "US", "04530",
      "ON-3", "Ana", "Sam", "clerk@bath.test", "555-4", "555-5", "555-6", "Dr.", "Ana", "M", "Reyes"};
  ASSERT_EQ(x.rows().size(), 1u);
  EXPECT_EQ(x.rows()[0], expected);
  EXPECT_EQ(x.captions().size(), 24u);
  EXPECT_NE(std::find(x.statusLog.begin(), x.statusLog.end(), "Loading 1 of 1 other names.."), x.statusLog.end());
  EXPECT_TRUE(x.boxTitles().empty());
  EXPECT_EQ(x.requests().find("<OwnerID>"), std::string::npos);
}

TEST(OtherNameList, OlderInterfaceLeavesLineFiveEmpty) {
  test::RetrievalFixture x("Other Name List", otherNames(kFullOtherName));
  x.interfaceVersion = 5.0f;
  x.run();
  ASSERT_EQ(x.rows().size(), 1u);
  EXPECT_EQ(x.rows()[0].size(), 24u);
  EXPECT_EQ(x.cell(0, "Address Line5"), "");
  EXPECT_EQ(x.cell(0, "Address Line4"), "Floor 1");
}

// The other-name list has no include-inactive form: the library's query
// of the range serves both.
NameRangeCase range(bool includeInactive) {
  return {.name = includeInactive ? "include inactive still uses the librarys queries" : "the librarys queries",
          .exportType = "Other Name List",
          .company = otherNames(otherName("1", "Abbot", "") + otherName("2", "Baker", "", false) +
                                otherName("3", "Cole", "") + otherName("4", "Dale", "")),
          .includeInactive = includeInactive,
          .from = "B",
          .to = "D",
          .columns = {{"Other Name", {"Cole"}}},
          .asked = {"<FromName>B</FromName>"}};
}

INSTANTIATE_TEST_SUITE_P(OtherNameList, ListNameRange, ::testing::Values(range(false), range(true)),
                         caseName<NameRangeCase>);

INSTANTIATE_TEST_SUITE_P(
    OtherNameList, ListSinceLastExport,
    ::testing::Values(SinceLastExportCase{.name = "modified entries",
                                          .exportType = "Other Name List",
                                          .company = otherNames(otherName("1", "Old", "", true, "2023-06-01T10:00:00") +
                                                                otherName("2", "New", "", true, "2024-03-01T10:00:00") +
                                                                otherName("3", "Gone", "", false, "2024-04-01T10:00:00")),
                                          .includeInactive = true,
                                          .lastDate = "1/1/2024 9:00:00 AM",
                                          .caption = "Other Name",
                                          .kept = {"New"},
                                          .dropped = {"Old"},
                                          .partial = true}),
    caseName<SinceLastExportCase>);

INSTANTIATE_TEST_SUITE_P(OtherNameList, RetrievalErrors,
                         ::testing::Values(ErrorCase{.name = "a last export text that is no date",
                                                     .exportType = "Other Name List",
                                                     .company = otherNames(kFullOtherName),
                                                     .setUp =
                                                         [](RetrievalFixture& x) {
                                                           x.lblLastDate.setCaption("never");
                                                           x.optFilter.select(2);
                                                         },
                                                     .title = "Error in frmMain: Function GetOtherNameList",
                                                     .moreBoxes = {kNoRecordsBox},
                                                     .columns = {{"Other Name", {}}}}),
                         caseName<ErrorCase>);

}  // namespace
}  // namespace vxe
