// The price level rows: one row for a fixed-percentage level, one per item
// entry for any other, none for a level without entries.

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

std::string level(const std::string& listId, const std::string& name, const std::string& body, bool active = true) {
  return test::nameOnlyEntry("PriceLevelRet", listId, name, body, active);
}
std::string perItem(const std::string& itemName, const std::string& price) {
  return "<PriceLevelPerItemRet>" + ref("ItemRef", itemName) + price + "</PriceLevelPerItemRet>";
}

const std::string kLevels =
    level("1", "Marina", el("PriceLevelType", "FixedPercentage") + el("PriceLevelFixedPercentage", "-12.50")) +
    level("2", "Wholesale",
          el("PriceLevelType", "PerItem") + perItem("Cleat", el("CustomPrice", "19.95")) +
              perItem("Shackle", el("CustomPrice", "14.00")) + perItem("Rope", el("CustomPricePercent", "-10"))) +
    level("3", "Empty", el("PriceLevelType", "PerItem")) +
    // Only the exact kind text marks a fixed percentage.
    level("4", "Odd", el("PriceLevelType", "fixedpercentage") + el("PriceLevelFixedPercentage", "5") +
                          perItem("Cleat", el("CustomPrice", "20"))) +
    level("5", "Retired", el("PriceLevelType", "FixedPercentage") + el("PriceLevelFixedPercentage", "-5"), false);

TEST(PriceLevelList, FixedPercentageAndPerItemRows) {
  for (const bool inactiveToo : {false, true}) {
    SCOPED_TRACE(inactiveToo ? "include-inactive" : "plain");
    RetrievalFixture x("Price Level List", test::listCompany("PriceLevel", kLevels));
    // The switch changes nothing here: the list has no include-inactive form.
    x.gIncludeInactive = inactiveToo;
    x.run();
    const std::vector<std::vector<std::string>> expected = {
        {"1", "Y", "Marina", "FixedPercentage", "-12.5", "", ""},
        {"2", "Y", "Wholesale", "PerItem", "", "Cleat", "19.95"},
        {"2", "Y", "Wholesale", "PerItem", "", "Shackle", "14.00"},
        {"2", "Y", "Wholesale", "PerItem", "", "Rope", ""},
        {"4", "Y", "Odd", "PerItem", "", "Cleat", "20"},
    };
    EXPECT_EQ(x.rows(), expected);
    EXPECT_NE(std::find(x.statusLog.begin(), x.statusLog.end(), "Loading 4 of 4 price levels.."),
              x.statusLog.end());
    EXPECT_TRUE(x.boxTitles().empty());
  }
}

TEST(PriceLevelList, LevelsWithoutEntriesLeaveNoRow) {
  RetrievalFixture x("Price Level List", test::listCompany("PriceLevel", level("3", "Empty", el("PriceLevelType", "PerItem"))));
  x.run();
  EXPECT_TRUE(x.rows().empty());
  EXPECT_EQ(x.boxTitles(), (std::vector<std::string>{test::kNoRecordsBox}));
}

INSTANTIATE_TEST_SUITE_P(
    PriceLevelList, RetrievalErrors,
    ::testing::Values(ErrorCase{
        .name = "a percentage that is no number",
        .exportType = "Price Level List",
        .company = test::listCompany(
            "PriceLevel",
            level("1", "A", el("PriceLevelType", "FixedPercentage") + el("PriceLevelFixedPercentage", "-1")) +
                level("2", "B", el("PriceLevelType", "FixedPercentage") + el("PriceLevelFixedPercentage", "half"))),
        .title = "Error in frmMain: Function GetPriceLevelList",
        .columns = {{"Name", {"A"}}}}),
    caseName<ErrorCase>);

}  // namespace
}  // namespace vxe
