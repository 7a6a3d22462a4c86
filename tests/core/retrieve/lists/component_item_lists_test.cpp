// The group and assembly item lists: a row per component line with the
// item's own cells (and custom fields) on every one, no row for an item
// without lines, and a query held to the one item type.

#include <gtest/gtest.h>

#include "ListTypes.h"

namespace vxe::test {
namespace {

// Every test item is active and shares one modified time. The fullName flag is passed straight
// through: false for groups, true for inventory items and assemblies.
std::string item(const std::string& element, const std::string& listId, const std::string& name,
                 const std::string& body, bool fullName) {
  return test::entry(element, listId, name, body, true, "2024-01-05T10:00:00", fullName);
}
// The quantity goes in as raw text, so kBadItems can give one that is no number.
std::string groupLine(const std::string& itemName, const std::string& quantity) {
  return "<ItemGroupLine>" + ref("ItemRef", itemName) + el("Quantity", quantity) + "</ItemGroupLine>";
}
// Assembly lines name their component through ItemInventoryRef rather than the group line's
// ItemRef.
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

// These are the assembly's own cells, which open each of its rows. "39.00" reads as "39" and
// "12.50" as "12.5", while "16.125" keeps its three decimals.
const Cells kMount = {"4",      "Mount",       "Y",  "Sales",       "COGS", "Stock",
                      "16.125", "Mount parts", "39", "Cleat mount", "12.5"};

// Dock Kit's three lines give three rows and Empty Kit gives none, yet progress counts both
// groups. Likewise Mount gives two rows and Bare none, and progress counts two assemblies. The
// inventory item "bolt" shows in neither list.
INSTANTIATE_TEST_SUITE_P(
    ComponentItemLists, GoldenRows,
    ::testing::Values(GoldenCase{.name = "a group row per component line",
                                 .exportType = kGroupItemList.exportType,
                                 .company = kGroupItemList.company(kItems),
                                 .setUp =
                                     [](RetrievalFixture& x) {
                                       // Only the Item definition yields a cell. Each group row
                                       // ends in seven cells with Color last, so the Customer
                                       // definition adds nothing.
                                       x.customFields({{"Customer", "Region"}, {"Item", "Color"}});
                                     },
                                 .rows = {{"2", "Dock Kit", "Y", "Cleats, installed", "Cleat", "4", "Steel"},
                                          {"2", "Dock Kit", "Y", "Cleats, installed", "Installation", "2.5", "Steel"},
                                          {"2", "Dock Kit", "Y", "Cleats, installed", "Delivery", "1", "Steel"}},
                                 .columns = {{"Color", {"Steel", "Steel", "Steel"}}},
                                 .progress = kGroupItemList.progress(2)},
                      GoldenCase{.name = "an assembly row per component line",
                                 .exportType = kAssemblyItemList.exportType,
                                 .company = kAssemblyItemList.company(kItems),
                                 .setUp =
                                     [](RetrievalFixture& x) {
                                       // Color comes after the component name, its quantity and
                                       // the assembly's own sales tax code "Tax".
                                       x.customFields({{"Item", "Color"}});
                                     },
                                 .rows = {joined(kMount, {"Cleat", "1", "Tax", "Black"}),
                                          joined(kMount, {"Shackle", "0.5", "Tax", "Black"})},
                                 .progress = kAssemblyItemList.progress(2)}),
    caseName<GoldenCase>);

// Neither list has an include-inactive form: the switch changes nothing.
NameRangeCase range(const ListType& type, bool includeInactive, std::string from, std::string to, std::string request,
                    Cells names) {
  // Members are initialized in order, so the name is built from from and to before the later
  // members move them out.
  return {.name = type.exportType + " " + from + " to " + to + (includeInactive ? " include inactive" : ""),
          .exportType = type.exportType,
          .company = type.company(kItems),
          .includeInactive = includeInactive,
          .from = std::move(from),
          .to = std::move(to),
          .columns = {{type.nameCaption, std::move(names)}},
          .asked = {std::move(request)}};
}

// There is one name cell per Dock Kit line, three in all.
const Cells kDockKit{"Dock Kit", "Dock Kit", "Dock Kit"};

// Empty Kit and Bare fall inside their ranges too, but they have no lines and so add no rows. Each
// case also checks that the request uses its own list's query.
INSTANTIATE_TEST_SUITE_P(
    ComponentItemLists, ListNameRange,
    ::testing::Values(range(kGroupItemList, false, "a", "m", "<ItemGroupQueryRq", kDockKit),
                      range(kGroupItemList, true, "a", "m", "<ItemGroupQueryRq", kDockKit),
                      range(kGroupItemList, false, "", "ZZZZ", "<ItemGroupQueryRq", kDockKit),
                      range(kAssemblyItemList, false, "a", "z", "<ItemInventoryAssemblyQueryRq", {"Mount", "Mount"}),
                      range(kAssemblyItemList, true, "a", "z", "<ItemInventoryAssemblyQueryRq", {"Mount", "Mount"})),
    caseName<NameRangeCase>);

// Group A fails on its second line's quantity. Assembly B fails on its build point, which comes
// before its only line.
const std::string kBadItems =
    item("ItemGroupRet", "1", "A", groupLine("Cleat", "1") + groupLine("Bolt", "many"), false) +
    item("ItemInventoryAssemblyRet", "2", "B", el("Sublevel", "0") + el("BuildPoint", "x") + assemblyLine("Cleat", "1"),
         true);

// The error title names the routine that failed. For the assembly no row is left at all, so the
// component column is empty.
INSTANTIATE_TEST_SUITE_P(ComponentItemLists, RetrievalErrors,
                         ::testing::Values(
                             // The group's first line was added before its second failed.
                             ErrorCase{.name = "a group line quantity that is no number",
                                       .exportType = kGroupItemList.exportType,
                                       .company = kGroupItemList.company(kBadItems),
                                       .title = "Error in frmMain: Function GetGroupItemList",
                                       .columns = {{"Group Line Item Name", {"Cleat"}}}},
                             ErrorCase{.name = "a build point that is no number",
                                       .exportType = kAssemblyItemList.exportType,
                                       .company = kAssemblyItemList.company(kBadItems),
                                       .title = "Error in frmMain: Function GetAssemblyItemList",
                                       .columns = {{"Component Item Name", {}}}}),
                         caseName<ErrorCase>);

}  // namespace
}  // namespace vxe::test
