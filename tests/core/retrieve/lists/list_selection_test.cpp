// Which entries the list routines choose, over every list of one row per
// entry (ListTypes.h): an entry without IsActive is active for the query
// and in its cell, "Since Last Export" with inactive entries included still
// sees every change, and the include-inactive name range folds accented
// letters.

#include <gtest/gtest.h>

#include "ListTypes.h"

namespace vxe::test {
namespace {

// An entry of the list; `active` empty leaves IsActive out.
std::string listEntry(const ListType& type, const std::string& id, const std::string& name, const std::string& active,
                      const std::string& modified = "2024-01-05T10:00:00") {
  return "<" + type.element + ">" + el("ListID", id) + el("TimeCreated", "2023-01-02T09:00:00-05:00") +
         el("TimeModified", modified + "-05:00") + el("EditSequence", "1") + el("Name", name) +
         (type.fullName ? el("FullName", name) : "") + (active.empty() ? "" : el("IsActive", active)) + type.required +
         "</" + type.element + ">\n";
}

class ListSelection : public ::testing::TestWithParam<ListType> {};

TEST_P(ListSelection, AnEntryWithoutIsActiveIsActiveForTheQueryAndTheCell) {
  const ListType& type = GetParam();
  for (const bool includeInactive : {false, true}) {
    SCOPED_TRACE(includeInactive ? "with inactive entries" : "active entries");
    const std::string entries = listEntry(type, "1", "Unsaid", "") + listEntry(type, "2", "Retired", "false") +
                                listEntry(type, "3", "Working", "true");
    RetrievalFixture x(type.exportType, type.company(entries));
    x.gIncludeInactive = includeInactive;
    x.run();
    if (includeInactive && type.inactiveForm) {
      EXPECT_EQ(x.column(type.nameCaption), (Cells{"Unsaid", "Retired", "Working"}));
      EXPECT_EQ(x.column("Is Active"), (Cells{"Y", "N", "Y"}));
    } else {
      EXPECT_EQ(x.column(type.nameCaption), (Cells{"Unsaid", "Working"}));
      EXPECT_EQ(x.column("Is Active"), (Cells{"Y", "Y"}));
    }
  }
}

TEST_P(ListSelection, IncludeInactiveSinceLastExportKeepsEveryChangedEntry) {
  const ListType& type = GetParam();
  const std::string entries = listEntry(type, "1", "Old", "true", "2023-06-01T10:00:00") +
                              listEntry(type, "2", "Closed", "false", "2024-03-01T10:00:00") +
                              listEntry(type, "3", "New", "true", "2024-04-01T10:00:00");
  RetrievalFixture x(type.exportType, type.company(entries));
  x.gIncludeInactive = true;
  // The name range plays no part in an incremental export.
  x.txtRefNoFrom.setText("X");
  x.txtRefNoTo.setText("");
  x.clock.setNow(DateTime{Date{2024, 6, 1}, 12, 0, 0});
  x.lblLastDate.setCaption("1/1/2024 9:00:00 AM");
  x.optFilter.select(2);
  x.run();
  // A list without an include-inactive form: its active entries only.
  EXPECT_EQ(x.column(type.nameCaption), (type.inactiveForm ? Cells{"Closed", "New"} : Cells{"New"}));
  EXPECT_TRUE(x.boxTitles().empty());
}

std::string listName(const ::testing::TestParamInfo<ListType>& info) { return info.param.name(); }

INSTANTIATE_TEST_SUITE_P(ListTypes, ListSelection, ::testing::ValuesIn(entryLists()), listName);

TEST(ListSelectionOfNames, IncludeInactiveRangeFoldsAccentedLetters) {
  struct Case {
    std::string from, to;
    Cells kept;
  };
  const Case cases[] = {
      {"é", "ézzz", {"Écluse", "élan"}}, {"É", "ÉZZZ", {"Écluse", "élan"}},
      {"ÉL", "ÉLZ", {"élan"}},           {"a", "zzzz", {"Zoë"}},  // accented capitals sort above Z
      {"zoë", "ZOË", {"Zoë"}},
  };
  const ListType& type = kCustomerList;
  const std::string entries = listEntry(type, "1", "Écluse", "false") + listEntry(type, "2", "élan", "true") +
                              listEntry(type, "3", "Zoë", "false");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from + ".." + c.to);
    RetrievalFixture x(type.exportType, type.company(entries));
    x.gIncludeInactive = true;
    x.txtRefNoFrom.setText(c.from);
    x.txtRefNoTo.setText(c.to);
    x.run();
    EXPECT_EQ(x.column(type.nameCaption), c.kept);
  }
}

}  // namespace
}  // namespace vxe::test
