/*
 * Pins down the export type catalogue. It covers the catalogue's fixed order, the two types the
 * boolean arguments add ("Quendle Bill" with the first, "Deposit ABA" with the second), and the
 * one-to-one match of catalogue entries with layout tables by position. It also covers the
 * substring rule of isListType and the panel group panelGroupOf gives each type. Every lookup by
 * type text here is exact and case-sensitive, so a variant spelling never finds the catalogued
 * entry.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "layout/ExportTypes.h"
#include "layout/LayoutTable.h"

namespace vxe {
namespace {

TEST(ExportTypeCatalogue, KeepsItsUnsortedOrderAndOffersTheTwoSwitchedTypesOnlyWhenAsked) {
  // The order is not alphabetical: "Quendle Bill" is second and "Journal Report" comes before
  // "Invoice". The layout tables are checked below against these same positions.
  const std::vector<std::string> all{"Account List",
                                     "Quendle Bill",
                                     "Assembly Item List",
                                     "Bill",
                                     "Bill Payment",
                                     "Check",
                                     "Credit Card Charge",
                                     "Credit Card Credit",
                                     "Credit Memo",
                                     "Customer List",
                                     "Deposit",
                                     "Deposit ABA",
                                     "Employee List",
                                     "Estimate",
                                     "Group Item List",
                                     "Journal Entry",
                                     "Journal Report",
                                     "Invoice",
                                     "Invoice with Payments",
                                     "Item List",
                                     "Item Receipt",
                                     "Other Name List",
                                     "Payroll Detail Report",
                                     "Price Level List",
                                     "Purchase Order",
                                     "Receive Payment",
                                     "Sales Order",
                                     "Sales Receipt",
                                     "Statement Charge",
                                     "Time Tracking",
                                     "Transaction Detail Report",
                                     "Transfer",
                                     "Vendor Credit",
                                     "Vendor List"};
  EXPECT_EQ(exportTypeCatalogue(true, true), all);

  // Builds an expected list by dropping the named types from all while keeping the rest in order.
  // Each call below therefore also checks that leaving a type out does not reorder the others.
  auto without = [&](std::initializer_list<const char*> missing) {
    std::vector<std::string> list;
    for (const auto& t : all)
      if (std::find(missing.begin(), missing.end(), t) == missing.end()) list.push_back(t);
    return list;
  };
  // With both switches off, the 34 entries lose both switched types, leaving 32.
  EXPECT_EQ(exportTypeCatalogue(false, false), without({"Quendle Bill", "Deposit ABA"}));
  EXPECT_EQ(exportTypeCatalogue(false, false).size(), 32u);
  EXPECT_EQ(exportTypeCatalogue(true, false), without({"Deposit ABA"}));
  EXPECT_EQ(exportTypeCatalogue(false, true), without({"Quendle Bill"}));
}

TEST(ExportTypeCatalogue, EveryEntryHasALayoutAndEveryLayoutAnEntry) {
  const auto catalogue = exportTypeCatalogue(true, true);
  // layoutTables() must hold one table per catalogue entry at the same index. findLayoutTable must
  // return the address of that element of the same array.
  ASSERT_EQ(layoutTables().size(), catalogue.size());
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    EXPECT_EQ(layoutTables()[i].exportType, catalogue[i]);
    EXPECT_EQ(findLayoutTable(catalogue[i]), &layoutTables()[i]);
  }
  // Lookup is exact: a lowercase variant or one with a trailing blank finds no table and gives
  // nullptr.
  EXPECT_EQ(findLayoutTable("invoice"), nullptr);
  EXPECT_EQ(findLayoutTable("Invoice "), nullptr);
}

TEST(ExportTypeCatalogue, ListTypesAreThoseWhoseTextContainsList) {
  std::vector<std::string> lists;
  for (const auto& t : exportTypeCatalogue(true, true))
    if (isListType(t)) lists.push_back(t);
  // Exactly nine catalogue entries count as lists, and they keep catalogue order.
  EXPECT_EQ(lists, (std::vector<std::string>{"Account List", "Assembly Item List", "Customer List", "Employee List",
                                             "Group Item List", "Item List", "Other Name List", "Price Level List",
                                             "Vendor List"}));
  // Lowercase "list" does not count, while "PlayLists" does, because the test only looks for
  // "List" anywhere in the text.
  EXPECT_FALSE(isListType("Customer list"));  // case-sensitive
  EXPECT_TRUE(isListType("My PlayLists"));    // a substring test
}

TEST(ExportTypeCatalogue, PanelGroups) {
  struct Case {
    const char* type;
    PanelGroup group;
  };
  // Only the listed types map to AccountNumber, Report or NameRange. "Other Name List" is a list
  // type yet falls into Other, and unknown or differently cased text also gives Other.
  const Case cases[] = {
      {"Invoice", PanelGroup::AccountNumber},
      {"Credit Memo", PanelGroup::AccountNumber},
      {"Estimate", PanelGroup::AccountNumber},
      {"Invoice with Payments", PanelGroup::AccountNumber},
      {"Sales Order", PanelGroup::AccountNumber},
      {"Payroll Detail Report", PanelGroup::Report},
      {"Journal Report", PanelGroup::Report},
      {"Transaction Detail Report", PanelGroup::Report},
      {"Account List", PanelGroup::NameRange},
      {"Customer List", PanelGroup::NameRange},
      {"Employee List", PanelGroup::NameRange},
      {"Item List", PanelGroup::NameRange},
      {"Vendor List", PanelGroup::NameRange},
      {"Price Level List", PanelGroup::NameRange},
      {"Assembly Item List", PanelGroup::NameRange},
      {"Group Item List", PanelGroup::NameRange},
      {"Other Name List", PanelGroup::Other},
      {"Sales Receipt", PanelGroup::Other},
      {"Bill", PanelGroup::Other},
      {"invoice", PanelGroup::Other},
      {"", PanelGroup::Other},
  };
  for (const auto& c : cases) EXPECT_EQ(panelGroupOf(c.type), c.group) << c.type;
}

}  // namespace
}  // namespace vxe
