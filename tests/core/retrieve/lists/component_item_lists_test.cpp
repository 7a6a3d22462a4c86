// The group and assembly item lists: a row per component line with the
// item's own cells (and custom fields) on every one, no row for an item
// without lines, and a query held to the one item type.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/retrieve/RetrievalFixture.h"

namespace vxe {
namespace {

using test::customField;
using test::el;
using test::ref;
using test::RetrievalFixture;

std::string item(const std::string& element, const std::string& listId, const std::string& name,
                 const std::string& body, bool fullName) {
  return "<" + element + ">" + el("ListID", listId) + el("TimeCreated", "2023-01-02T09:00:00-05:00") +
         el("TimeModified", "2024-01-05T10:00:00-05:00") + el("EditSequence", "1") + el("Name", name) +
         (fullName ? el("FullName", name) : "") + el("IsActive", "true") + body + "</" + element + ">\n";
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

TEST(ComponentItemLists, TheQueryHoldsToTheOneItemType) {
  struct Case {
    std::string exportType, from, to, request;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"Group Item List", "a", "m", "ItemGroupQueryRq", {"Dock Kit", "Dock Kit", "Dock Kit"}},
      {"Assembly Item List", "a", "z", "ItemInventoryAssemblyQueryRq", {"Mount", "Mount"}},
      {"Group Item List", "", "ZZZZ", "ItemGroupQueryRq", {"Dock Kit", "Dock Kit", "Dock Kit"}},
  };
  for (const Case& c : cases) {
    for (const bool inactiveToo : {false, true}) {
      SCOPED_TRACE(c.exportType + " " + c.from + ".." + c.to + (inactiveToo ? " include-inactive" : ""));
      RetrievalFixture x(c.exportType, test::listCompany("Item", kItems));
      // Neither list has an include-inactive form.
      x.gIncludeInactive = inactiveToo;
      x.txtRefNoFrom.setText(c.from);
      x.txtRefNoTo.setText(c.to);
      x.run();
      EXPECT_EQ(x.column(c.exportType == "Group Item List" ? "Group Name" : "Assembly Item Name"), c.names);
      EXPECT_NE(x.requests().find(c.request), std::string::npos);
    }
  }
}

TEST(ComponentItemLists, ErrorsEndTheRoutineUnderItsOwnName) {
  const std::string entries =
      item("ItemGroupRet", "1", "A", groupLine("Cleat", "1") + groupLine("Bolt", "many"), false) +
      item("ItemInventoryAssemblyRet", "2", "B",
           el("Sublevel", "0") + el("BuildPoint", "x") + assemblyLine("Cleat", "1"), true);
  for (const std::string type : {"Group", "Assembly"}) {
    RetrievalFixture x(type + " Item List", test::listCompany("Item", entries));
    x.run();
    // The group's first line was added before its second failed.
    EXPECT_EQ(x.rows().size(), type == "Group" ? 1u : 0u);
    // (An assembly list left empty is then reported as finding nothing.)
    ASSERT_FALSE(x.boxTitles().empty());
    EXPECT_EQ(x.boxTitles().front(), "Error in frmMain: Function Get" + type + "ItemList");
  }
}

}  // namespace
}  // namespace vxe
