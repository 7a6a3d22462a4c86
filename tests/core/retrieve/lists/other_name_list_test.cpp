// The other-name list rows: the 24 cells in their columns whatever optional
// columns the company would give other lists, and the selection, which
// stays with the library's queries even when inactive entries are asked for.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/retrieve/RetrievalFixture.h"

namespace vxe {
namespace {

using test::el;
using test::customField;

// An other name as the company gives it: a name but no full name.
std::string otherName(const std::string& listId, const std::string& name, const std::string& body,
                      bool active = true, const std::string& modified = "2024-01-05T10:00:00") {
  return "<OtherNameRet>" + el("ListID", listId) + el("TimeCreated", "2023-01-02T09:00:00-05:00") +
         el("TimeModified", modified + "-05:00") + el("EditSequence", "1") + el("Name", name) +
         el("IsActive", active ? "true" : "false") + body + "</OtherNameRet>\n";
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

TEST(OtherNameList, IncludeInactiveStillUsesTheLibrarysQueries) {
  const std::string entries = otherName("1", "Abbot", "") + otherName("2", "Baker", "", false) +
                              otherName("3", "Cole", "") + otherName("4", "Dale", "");
  for (const bool inactiveToo : {false, true}) {
    SCOPED_TRACE(inactiveToo);
    test::RetrievalFixture x("Other Name List", otherNames(entries));
    x.gIncludeInactive = inactiveToo;
    x.txtRefNoFrom.setText("B");
    x.txtRefNoTo.setText("D");
    x.run();
    EXPECT_EQ(x.column("Other Name"), (std::vector<std::string>{"Cole"}));
    EXPECT_NE(x.requests().find("<FromName>B</FromName>"), std::string::npos);
    EXPECT_TRUE(x.boxTitles().empty());
  }
}

TEST(OtherNameList, SinceLastExportAsksForModifiedEntries) {
  const std::string entries = otherName("1", "Old", "", true, "2023-06-01T10:00:00") +
                              otherName("2", "New", "", true, "2024-03-01T10:00:00") +
                              otherName("3", "Gone", "", false, "2024-04-01T10:00:00");
  test::RetrievalFixture x("Other Name List", otherNames(entries));
  x.gIncludeInactive = true;
  x.clock.setNow(DateTime{Date{2024, 6, 1}, 12, 0, 0});
  x.lblLastDate.setCaption("1/1/2024 9:00:00 AM");
  x.optFilter.select(2);
  x.run();
  const std::vector<std::string> names = x.column("Other Name");
  EXPECT_NE(std::find(names.begin(), names.end(), "New"), names.end());
  EXPECT_EQ(std::find(names.begin(), names.end(), "Old"), names.end());
}

TEST(OtherNameList, ErrorsAreReportedUnderTheRoutinesName) {
  test::RetrievalFixture x("Other Name List", otherNames(kFullOtherName));
  x.lblLastDate.setCaption("never");
  x.optFilter.select(2);
  x.run();
  EXPECT_TRUE(x.rows().empty());
  ASSERT_FALSE(x.boxTitles().empty());
  EXPECT_EQ(x.boxTitles().front(), "Error in frmMain: Function GetOtherNameList");
}

}  // namespace
}  // namespace vxe
