// The group and assembly item lists: a row per component line with the
// item's own cells (and custom fields) on every one, no row for an item
// without lines, and a query held to the one item type.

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

std::string item(const std::string& element, const std::string& listId, const std::string& name,
                 const std::string& body, bool fullName) {
  return test::entry(element, listId, name, body, true, "2024-01-05T10:00:00", fullName);
}
std::string groupLine(const std::string& itemName, const std::string& quantity) {
  return "<ItemGroupLine>" + ref("ItemRef", itemName) + el("Quantity", quantity) + "</ItemGroupLine>";
}
std::string assemblyLine(const std::string& itemName, const std::string& quantity) {
  return "<ItemInventoryAssemblyLine>" + ref("ItemInventoryRef", itemName) + el("Quantity", quantity) +
         "</ItemInventoryAssemblyLine>";
}

// Groups, assemblies and the items they are made of, mixed.
const std::string kItems =
    item("ItemInventoryRet", "1", "bolt", el("Sublevel", "0") + el("SalesDesc", "Bolt"), true) +
    item("ItemGroupRet", "2", "Dock Kit",
         el("ItemDesc", "Cleats, installed") + groupLine("Cleat", "4") + groupLine("Installation", "2.5") +
             groupLine("Delivery", "1") + customField("Color", "Steel"),
         false) +
    item("ItemGroupRet", "3", "Empty Kit", el("ItemDesc", "Nothing yet"), false) +
    item("ItemInventoryAssemblyRet", "4", "Mount",
         el("Sublevel", "0") + ref("SalesTaxCodeRef", "Tax") + el("SalesDesc", "Cleat mount") +
             el("SalesPrice", "39.00") + ref("IncomeAccountRef", "Sales") + el("PurchaseDesc", "Mount parts") +
             el("PurchaseCost", "16.125") + ref("COGSAccountRef", "COGS") + ref("AssetAccountRef", "Stock") +
             el("BuildPoint", "12.50") + el("QuantityOnHand", "3") + assemblyLine("Cleat", "1") +
             assemblyLine("Shackle", "0.5") + customField("Color", "Black"),
         true) +
    item("ItemInventoryAssemblyRet", "5", "Bare", el("Sublevel", "0") + el("BuildPoint", "0"), true);

TEST(GroupItemList, ARowPerComponentLine) {
  RetrievalFixture x("Group Item List", test::listCompany("Item", kItems));
  x.customFields({{"Customer", "Region"}, {"Item", "Color"}});
  x.run();
  const std::vector<std::vector<std::string>> expected = {
      {"2", "Dock Kit", "Y", "Cleats, installed", "Cleat", "4", "Steel"},
      {"2", "Dock Kit", "Y", "Cleats, installed", "Installation", "2.5", "Steel"},
      {"2", "Dock Kit", "Y", "Cleats, installed", "Delivery", "1", "Steel"},
  };
  EXPECT_EQ(x.rows(), expected);
  EXPECT_EQ(x.captions().back(), "Color");
  EXPECT_NE(std::find(x.statusLog.begin(), x.statusLog.end(), "Loading 2 of 2 group items.."), x.statusLog.end());
  EXPECT_TRUE(x.boxTitles().empty());
}

TEST(AssemblyItemList, ARowPerComponentLine) {
  RetrievalFixture x("Assembly Item List", test::listCompany("Item", kItems));
  x.customFields({{"Item", "Color"}});
  x.run();
  const std::vector<std::string> mount = {"4",     "Mount",      "Y",           "Sales", "COGS", "Stock", "16.125",
                                          "Mount parts", "39", "Cleat mount", "12.5"};
  std::vector<std::string> first = mount, second = mount;
  for (auto* row : {&first, &second}) row->insert(row->end(), {"", "", "Tax", "Black"});
  first[11] = "Cleat";
  first[12] = "1";
  second[11] = "Shackle";
  second[12] = "0.5";
  EXPECT_EQ(x.rows(), (std::vector<std::vector<std::string>>{first, second}));
  EXPECT_NE(std::find(x.statusLog.begin(), x.statusLog.end(), "Loading 2 of 2 assembly items.."),
            x.statusLog.end());
}

// Neither list has an include-inactive form: the switch changes nothing.
NameRangeCase range(const std::string& exportType, bool includeInactive, std::string from, std::string to,
                    std::string request, std::vector<std::string> names) {
  const bool group = exportType == "Group Item List";
  return {.name = exportType + " " + from + " to " + to + (includeInactive ? " include inactive" : ""),
          .exportType = exportType,
          .company = test::listCompany("Item", kItems),
          .includeInactive = includeInactive,
          .from = std::move(from),
          .to = std::move(to),
          .columns = {{group ? "Group Name" : "Assembly Item Name", std::move(names)}},
          .asked = {std::move(request)}};
}

const std::vector<std::string> kDockKit{"Dock Kit", "Dock Kit", "Dock Kit"};

INSTANTIATE_TEST_SUITE_P(
    ComponentItemLists, ListNameRange,
    ::testing::Values(range("Group Item List", false, "a", "m", "<ItemGroupQueryRq", kDockKit),
                      range("Group Item List", true, "a", "m", "<ItemGroupQueryRq", kDockKit),
                      range("Group Item List", false, "", "ZZZZ", "<ItemGroupQueryRq", kDockKit),
                      range("Assembly Item List", false, "a", "z", "<ItemInventoryAssemblyQueryRq", {"Mount", "Mount"}),
                      range("Assembly Item List", true, "a", "z", "<ItemInventoryAssemblyQueryRq",
                            {"Mount", "Mount"})),
    caseName<NameRangeCase>);

const std::string kBadItems =
    item("ItemGroupRet", "1", "A", groupLine("Cleat", "1") + groupLine("Bolt", "many"), false) +
    item("ItemInventoryAssemblyRet", "2", "B", el("Sublevel", "0") + el("BuildPoint", "x") + assemblyLine("Cleat", "1"),
         true);

INSTANTIATE_TEST_SUITE_P(
    ComponentItemLists, RetrievalErrors,
    ::testing::Values(
        // The group's first line was added before its second failed.
        ErrorCase{.name = "a group line quantity that is no number",
                  .exportType = "Group Item List",
                  .company = test::listCompany("Item", kBadItems),
                  .title = "Error in frmMain: Function GetGroupItemList",
                  .columns = {{"Group Line Item Name", {"Cleat"}}}},
        ErrorCase{.name = "a build point that is no number",
                  .exportType = "Assembly Item List",
                  .company = test::listCompany("Item", kBadItems),
                  .title = "Error in frmMain: Function GetAssemblyItemList",
                  .moreBoxes = {test::kNoRecordsBox},
                  .columns = {{"Component Item Name", {}}}}),
    caseName<ErrorCase>);

}  // namespace
}  // namespace vxe
