// The price level rows: one row for a fixed-percentage level, one per item
// entry for any other, none for a level without entries. What every list
// shares is in list_types_test.cpp.

#include <gtest/gtest.h>

#include "ListTypes.h"

namespace vxe::test {
namespace {

const ListType& kType = kPriceLevelList;

// A level of the kind its body names.
std::string level(const std::string& listId, const std::string& name, const std::string& body, bool active = true) {
  return test::entry(kType.element, listId, name, body, active, "2024-01-05T10:00:00", kType.fullName);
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
    level("4", "Odd",
          el("PriceLevelType", "fixedpercentage") + el("PriceLevelFixedPercentage", "5") +
              perItem("Cleat", el("CustomPrice", "20"))) +
    level("5", "Retired", el("PriceLevelType", "FixedPercentage") + el("PriceLevelFixedPercentage", "-5"), false);

// The include-inactive switch changes nothing: the list has no form of its own for it.
INSTANTIATE_TEST_SUITE_P(PriceLevelList, GoldenRows,
                         ::testing::ValuesIn(withAndWithoutInactive(GoldenCase{
                             .name = "fixed percentage and per item rows",
                             .exportType = kType.exportType,
                             .company = kType.company(kLevels),
                             .rows = {{"1", "Y", "Marina", "FixedPercentage", "-12.5", "", ""},
                                      {"2", "Y", "Wholesale", "PerItem", "", "Cleat", "19.95"},
                                      {"2", "Y", "Wholesale", "PerItem", "", "Shackle", "14.00"},
                                      {"2", "Y", "Wholesale", "PerItem", "", "Rope", ""},
                                      {"4", "Y", "Odd", "PerItem", "", "Cleat", "20"}},
                             .progress = kType.progress(4)})),
                         caseName<GoldenCase>);

TEST(PriceLevelList, LevelsWithoutEntriesLeaveNoRow) {
  RetrievalFixture x(kType.exportType, kType.company(level("3", "Empty", el("PriceLevelType", "PerItem"))));
  x.run();
  EXPECT_TRUE(x.rows().empty());
  EXPECT_EQ(x.boxTitles(), (Cells{kNoRecordsBox}));
}

}  // namespace
}  // namespace vxe::test
