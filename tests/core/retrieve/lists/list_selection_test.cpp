// Which entries the list routines choose, across the list kinds: an entry
// without IsActive is active for the query and in its cell, the
// include-inactive name range folds accented letters, and "Since Last
// Export" with inactive entries included still sees every change.

#include <gtest/gtest.h>

#include "core/retrieve/RetrievalFixture.h"

namespace vxe {
namespace {

using test::el;
using test::RetrievalFixture;

struct ListKind {
  std::string exportType;
  std::string kind;      // "Customer"
  std::string element;   // "CustomerRet"
  std::string nameCaption;
  std::string extra;  // elements the kind needs after IsActive
  bool inactiveForm = true;  // INCLUDE_INACTIVE has a routine of its own
};

const ListKind kKinds[] = {
    {"Customer List", "Customer", "CustomerRet", "Customer", ""},
    {"Vendor List", "Vendor", "VendorRet", "Vendor", ""},
    {"Account List", "Account", "AccountRet", "Account Name", el("Sublevel", "0") + el("AccountType", "Bank")},
    {"Other Name List", "OtherName", "OtherNameRet", "Other Name", "", false},
    {"Employee List", "Employee", "EmployeeRet", "Employee", ""},
    {"Item List", "Item", "ItemInventoryRet", "Item Name", el("Sublevel", "0")},
    {"Price Level List", "PriceLevel", "PriceLevelRet", "Name",
     el("PriceLevelType", "FixedPercentage") + el("PriceLevelFixedPercentage", "-5"), false},
};

// An entry of the kind; `active` empty leaves IsActive out.
std::string listEntry(const ListKind& kind, const std::string& id, const std::string& name, const std::string& active,
                      const std::string& modified = "2024-01-05T10:00:00") {
  return "<" + kind.element + ">" + el("ListID", id) + el("TimeCreated", "2023-01-02T09:00:00-05:00") +
         el("TimeModified", modified + "-05:00") + el("EditSequence", "1") + el("Name", name) +
         el("FullName", name) + (active.empty() ? "" : el("IsActive", active)) + kind.extra + "</" + kind.element +
         ">\n";
}

TEST(ListSelection, AnEntryWithoutIsActiveIsActiveForTheQueryAndTheCell) {
  for (const ListKind& kind : kKinds) {
    for (const bool includeInactive : {false, true}) {
      SCOPED_TRACE(kind.exportType + (includeInactive ? " with inactive entries" : ""));
      const std::string entries = listEntry(kind, "1", "Unsaid", "") + listEntry(kind, "2", "Retired", "false") +
                                  listEntry(kind, "3", "Working", "true");
      RetrievalFixture x(kind.exportType, test::listCompany(kind.kind, entries));
      x.gIncludeInactive = includeInactive;
      x.run();
      if (includeInactive && kind.inactiveForm) {
        EXPECT_EQ(x.column(kind.nameCaption), (std::vector<std::string>{"Unsaid", "Retired", "Working"}));
        EXPECT_EQ(x.column("Is Active"), (std::vector<std::string>{"Y", "N", "Y"}));
      } else {
        EXPECT_EQ(x.column(kind.nameCaption), (std::vector<std::string>{"Unsaid", "Working"}));
        EXPECT_EQ(x.column("Is Active"), (std::vector<std::string>{"Y", "Y"}));
      }
    }
  }
}

TEST(ListSelection, IncludeInactiveRangeFoldsAccentedLetters) {
  struct Case {
    std::string from, to;
    std::vector<std::string> kept;
  };
  const Case cases[] = {
      {"é", "ézzz", {"Écluse", "élan"}},
      {"É", "ÉZZZ", {"Écluse", "élan"}},
      {"ÉL", "ÉLZ", {"élan"}},
      {"a", "zzzz", {"Zoë"}},  // accented capitals sort above Z
      {"zoë", "ZOË", {"Zoë"}},
  };
  const ListKind& kind = kKinds[0];
  const std::string entries = listEntry(kind, "1", "Écluse", "false") + listEntry(kind, "2", "élan", "true") +
                              listEntry(kind, "3", "Zoë", "false");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from + ".." + c.to);
    RetrievalFixture x(kind.exportType, test::listCompany(kind.kind, entries));
    x.gIncludeInactive = true;
    x.txtRefNoFrom.setText(c.from);
    x.txtRefNoTo.setText(c.to);
    x.run();
    EXPECT_EQ(x.column(kind.nameCaption), c.kept);
  }
}

TEST(ListSelection, IncludeInactiveSinceLastExportKeepsEveryChangedEntry) {
  for (const ListKind& kind : kKinds) {
    SCOPED_TRACE(kind.exportType);
    const std::string entries = listEntry(kind, "1", "Old", "true", "2023-06-01T10:00:00") +
                                listEntry(kind, "2", "Closed", "false", "2024-03-01T10:00:00") +
                                listEntry(kind, "3", "New", "true", "2024-04-01T10:00:00");
    RetrievalFixture x(kind.exportType, test::listCompany(kind.kind, entries));
    x.gIncludeInactive = true;
    // The name range plays no part in an incremental export.
    x.txtRefNoFrom.setText("X");
    x.txtRefNoTo.setText("");
    x.clock.setNow(DateTime{Date{2024, 6, 1}, 12, 0, 0});
    x.lblLastDate.setCaption("1/1/2024 9:00:00 AM");
    x.optFilter.select(2);
    x.run();
    // A list without an include-inactive form: its active entries only.
    const std::vector<std::string> changed =
        kind.inactiveForm ? std::vector<std::string>{"Closed", "New"} : std::vector<std::string>{"New"};
    EXPECT_EQ(x.column(kind.nameCaption), changed);
    EXPECT_TRUE(x.boxTitles().empty());
  }
}

}  // namespace
}  // namespace vxe
