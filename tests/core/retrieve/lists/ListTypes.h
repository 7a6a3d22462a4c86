#pragma once
// The list types, each described once: its export type, the kind of its
// query and the element of its entries, the column of the names, the
// routine whose title its errors carry and whether include-inactive has a
// routine of its own.
//
// list_types_test.cpp joins every described list to the shared suites of
// RetrievalSuites.h with rows written from its description, and
// list_selection_test.cpp runs the selection over every one; each list's own
// file holds its golden rows and the cells only it has.

#include <string>
#include <utility>
#include <vector>

#include "core/retrieve/RetrievalSuites.h"

namespace vxe::test {

struct ListType {
  std::string exportType;     // "Customer List"
  std::string kind;           // of its query: "Customer"
  std::string element;        // of its entries: "CustomerRet"
  std::string nameCaption;    // the column of the names
  std::string routine;        // "GetCustomerList"
  std::string noun;           // in its progress: "Loading 1 of 1 Customers.."
  bool inactiveForm = true;   // include-inactive has a routine of its own: routine + "ActiveInactive"
  bool fullName = true;       // its entries carry a full name beside the name
  std::string required = {};  // elements every entry of it needs after IsActive
  std::string bad = {};       // an entry's elements the routine fails on ("" for none), required ones included

  // The name of the list's rows in the test names: "CustomerList".
  std::string name() const {
    std::string n;
    for (const char c : exportType)
      if (c != ' ') n += c;
    return n;
  }

  // An entry; `body` follows the required elements.
  std::string entry(const std::string& listId, const std::string& name, const std::string& body = "",
                    bool active = true, const std::string& modified = "2024-01-05T10:00:00") const {
    return test::entry(element, listId, name, required + body, active, modified, fullName);
  }
  std::string badEntry(const std::string& listId, const std::string& name) const {
    return test::entry(element, listId, name, bad, true, "2024-01-05T10:00:00", fullName);
  }
  // These entries and nothing else.
  TestCompany company(const std::string& entries) const { return listCompany(kind, entries); }
  std::string progress(int count) const {
    return "Loading " + std::to_string(count) + " of " + std::to_string(count) + " " + noun + "..";
  }
};

inline const ListType kCustomerList{.exportType = "Customer List",
                                    .kind = "Customer",
                                    .element = "CustomerRet",
                                    .nameCaption = "Customer",
                                    .routine = "GetCustomerList",
                                    .noun = "Customers",
                                    .bad = el("Balance", "lots")};

inline const ListType kVendorList{.exportType = "Vendor List",
                                  .kind = "Vendor",
                                  .element = "VendorRet",
                                  .nameCaption = "Vendor",
                                  .routine = "GetVendorList",
                                  .noun = "vendors",
                                  .fullName = false,
                                  .bad = el("Balance", "lots")};

inline const ListType kAccountList{.exportType = "Account List",
                                   .kind = "Account",
                                   .element = "AccountRet",
                                   .nameCaption = "Account Name",
                                   .routine = "GetAccountList",
                                   .noun = "accounts",
                                   .required = el("Sublevel", "0") + el("AccountType", "Bank"),
                                   .bad = el("Sublevel", "0") + el("AccountType", "Bank") + el("Balance", "lots")};

// Other names have no include-inactive routine: the library's queries serve both.
inline const ListType kOtherNameList{.exportType = "Other Name List",
                                     .kind = "OtherName",
                                     .element = "OtherNameRet",
                                     .nameCaption = "Other Name",
                                     .routine = "GetOtherNameList",
                                     .noun = "other names",
                                     .inactiveForm = false,
                                     .fullName = false};

inline const ListType kEmployeeList{.exportType = "Employee List",
                                    .kind = "Employee",
                                    .element = "EmployeeRet",
                                    .nameCaption = "Employee",
                                    .routine = "GetEmployeeList",
                                    .noun = "employees",
                                    .fullName = false,
                                    .bad = el("HiredDate", "someday")};

// The item list shows every item type; its entries here are inventory parts.
inline const ListType kItemList{.exportType = "Item List",
                                .kind = "Item",
                                .element = "ItemInventoryRet",
                                .nameCaption = "Item Name",
                                .routine = "GetItemList",
                                .noun = "items",
                                .required = el("Sublevel", "0"),
                                .bad = el("Sublevel", "0") + el("QuantityOnHand", "lots")};

// A fixed-percentage level is one row; price levels have no include-inactive routine.
inline const ListType kPriceLevelList{
    .exportType = "Price Level List",
    .kind = "PriceLevel",
    .element = "PriceLevelRet",
    .nameCaption = "Name",
    .routine = "GetPriceLevelList",
    .noun = "price levels",
    .inactiveForm = false,
    .fullName = false,
    .required = el("PriceLevelType", "FixedPercentage") + el("PriceLevelFixedPercentage", "-5"),
    .bad = el("PriceLevelType", "FixedPercentage") + el("PriceLevelFixedPercentage", "half")};

// The group and assembly item lists: a row per component line of each
// item; neither has an include-inactive routine.
inline const ListType kGroupItemList{.exportType = "Group Item List",
                                     .kind = "Item",
                                     .element = "ItemGroupRet",
                                     .nameCaption = "Group Name",
                                     .routine = "GetGroupItemList",
                                     .noun = "group items",
                                     .inactiveForm = false,
                                     .fullName = false};
inline const ListType kAssemblyItemList{.exportType = "Assembly Item List",
                                        .kind = "Item",
                                        .element = "ItemInventoryAssemblyRet",
                                        .nameCaption = "Assembly Item Name",
                                        .routine = "GetAssemblyItemList",
                                        .noun = "assembly items",
                                        .inactiveForm = false};

// The lists of one row per entry.
inline const std::vector<ListType>& entryLists() {
  static const std::vector<ListType> lists = {kCustomerList, kVendorList, kAccountList,   kOtherNameList,
                                              kEmployeeList, kItemList,   kPriceLevelList};
  return lists;
}

// An entry of a list and cells its row must show, by caption.
struct EntryCells {
  std::string body;
  bool active = true;
  std::vector<std::pair<std::string, std::string>> cells;
};

// Runs the list over one entry of each body (named "0", "1", ...) and
// checks the cells of each row.
inline void expectEntryCells(const ListType& type, const std::vector<EntryCells>& entries, bool includeInactive) {
  std::string all;
  for (std::size_t i = 0; i < entries.size(); ++i)
    all += type.entry(std::to_string(i), std::to_string(i), entries[i].body, entries[i].active);
  RetrievalFixture x(type.exportType, type.company(all));
  x.gIncludeInactive = includeInactive;

  x.run();

  ASSERT_EQ(x.rows().size(), entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE("entry " + std::to_string(i));
    for (const auto& [caption, cell] : entries[i].cells)
      EXPECT_EQ(x.cell(static_cast<int>(i), caption), cell) << caption;
  }
}

// The golden rows of a list, with and without inactive entries included:
// the same rows where its entries are all active.
inline std::vector<GoldenCase> withAndWithoutInactive(GoldenCase c) {
  GoldenCase inactiveToo = c;
  inactiveToo.name += " inactive entries included";
  inactiveToo.setUp = [setUp = c.setUp](RetrievalFixture& x) {
    x.gIncludeInactive = true;
    if (setUp) setUp(x);
  };
  return {std::move(c), std::move(inactiveToo)};
}

}  // namespace vxe::test
