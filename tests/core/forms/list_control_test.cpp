/*
 * Tests ListBox and ComboBox through their shared ListControl interface. It covers entries kept in
 * the order they were added or sorted without regard to case, and a current entry and per-entry
 * checks that follow their entry as others are added or removed. It also checks the notices and
 * click-handler runs each operation causes. Out-of-range positions must raise their error and
 * leave the list's count and current entry as they were.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/RuntimeError.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/ListBox.h"

namespace vxe {
namespace {

// Reads every entry by position, so the result follows the control's current order.
std::vector<std::string> entries(const ListControl& list) {
  std::vector<std::string> out;
  for (int i = 0; i < list.listCount(); ++i) out.push_back(list.list(i));
  return out;
}

// The observer captures into by reference, so into must outlive the returned Subscription.
Subscription recordChanges(ListControl& list, std::vector<ControlChange>& into) {
  return list.observe([&into](const ControlChange& c) { into.push_back(c); });
}

TEST(ListBox, PlainListKeepsTheOrderEntriesWereAdded) {
  ListBox list;
  for (const char* t : {"Account List", "Assembly Item List", "Bill", "Journal Report", "Invoice"}) list.addItem(t);
  EXPECT_EQ(entries(list),
            (std::vector<std::string>{"Account List", "Assembly Item List", "Bill", "Journal Report", "Invoice"}));
}

TEST(ListBox, SortedListPlacesEachEntryIgnoringCaseAndReturnsItsPosition) {
  ListBox names({.sorted = true, .checkBoxes = true});
  struct Step {
    const char* text;
    int position;
  };
  // "adams [C]" sorts first although it is lowercase, and "Baker [E]" lands after it. Compared
  // without case, "smith [C]" goes before "Smith [V]" by its bracket text. The second "Smith [V]"
  // equals an entry and goes after it, at 4, and the empty text sorts to 0.
  const Step steps[] = {
      {"Smith [V]", 0}, {"adams [C]", 0}, {"Baker [E]", 1},
      {"smith [C]", 2}, {"Smith [V]", 4},  // equal to an entry: goes after it
      {"", 0},
  };
  for (const Step& s : steps) EXPECT_EQ(names.addItem(s.text), s.position) << s.text;
  EXPECT_EQ(entries(names),
            (std::vector<std::string>{"", "adams [C]", "Baker [E]", "smith [C]", "Smith [V]", "Smith [V]"}));
}

TEST(ListBox, CurrentEntryAndChecksStayWithTheirEntry) {
  ListBox names({.sorted = true, .checkBoxes = true});
  names.addItem("Carter [C]");
  names.addItem("Evans [V]");
  names.setListIndex(1);
  names.setChecked(1, true);  // Evans
  int clicks = 0;
  names.setClickHandler([&] { ++clicks; });

  // Inserting at 0 shifts Evans from 1 to 2, and both the current index and the check follow it.
  names.addItem("Abbot [O]");  // before both
  EXPECT_EQ(names.text(), "Evans [V]");
  EXPECT_EQ(names.listIndex(), 2);
  EXPECT_TRUE(names.isChecked(2));
  EXPECT_FALSE(names.isChecked(0));

  names.addItem("Zeller [E]");  // after: nothing moves
  EXPECT_EQ(names.listIndex(), 2);

  // Removing entry 0 shifts Evans back to 1 with its check.
  names.removeItem(0);
  EXPECT_EQ(names.text(), "Evans [V]");
  EXPECT_TRUE(names.isChecked(1));
  EXPECT_EQ(names.checkedCount(), 1);
  EXPECT_EQ(clicks, 0) << "moving the current entry is no click";
}

TEST(ListBox, RemovingTheCurrentEntryOrClearingLeavesNoneWithoutAClick) {
  ListBox list;
  for (const char* t : {"All", "Paid", "Unpaid"}) list.addItem(t);
  int clicks = 0;
  list.setClickHandler([&] { ++clicks; });
  std::vector<ControlChange> changes;
  Subscription sub = recordChanges(list, changes);

  list.setListIndex(1);
  list.removeItem(1);
  EXPECT_EQ(list.listIndex(), ListControl::None);
  EXPECT_EQ(list.text(), "");
  list.setListIndex(1);  // "Unpaid"
  list.clear();
  EXPECT_EQ(list.listIndex(), ListControl::None);
  EXPECT_EQ(list.listCount(), 0);
  list.clear();  // already empty: nothing to tell

  // Both clicks come from the two setListIndex calls. The five notices are the first selection,
  // the removal at 1, the second selection, then a Value notice and ItemsCleared from clear; the
  // second clear adds nothing.
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(changes, (std::vector<ControlChange>{{Aspect::Value, -1},
                                                 {Aspect::ItemRemoved, 1},
                                                 {Aspect::Value, -1},
                                                 {Aspect::Value, -1},
                                                 {Aspect::ItemsCleared, -1}}));
}

TEST(ListBox, ChecksAreCountedAndToldOnlyWhenTheyChange) {
  ListBox accounts({.sorted = false, .checkBoxes = true});
  for (const char* t : {"1000", "1200", "4000"}) accounts.addItem(t);
  std::vector<ControlChange> changes;
  Subscription sub = recordChanges(accounts, changes);

  // Checking entry 2 twice gives one notice. After 0 is checked and 2 is cleared, one check
  // remains.
  accounts.setChecked(2, true);
  accounts.setChecked(2, true);
  accounts.setChecked(0, true);
  accounts.setChecked(2, false);

  EXPECT_EQ(accounts.checkedCount(), 1);
  EXPECT_EQ(changes,
            (std::vector<ControlChange>{{Aspect::ItemChecked, 2}, {Aspect::ItemChecked, 0}, {Aspect::ItemChecked, 2}}));
}

TEST(ListBox, BadPositionsRaiseTheOriginalErrorsAndChangeNothing) {
  ListBox list;
  list.addItem("Invoice");
  list.setListIndex(0);
  struct Case {
    const char* what;
    std::function<void()> act;
    int error;
  };
  const Case cases[] = {
      {"ListIndex 1 of 1 entry", [&] { list.setListIndex(1); }, err::InvalidPropertyValue},
      {"ListIndex -2", [&] { list.setListIndex(-2); }, err::InvalidPropertyValue},
      {"List(1)", [&] { (void)list.list(1); }, 381},
      {"List(-1)", [&] { (void)list.list(-1); }, 381},
      {"RemoveItem 3", [&] { list.removeItem(3); }, 381},
      {"checked entry 1", [&] { (void)list.isChecked(1); }, 381},
      {"check entry -1", [&] { list.setChecked(-1, true); }, 381},
  };
  // Every row runs against the same one-entry list with entry 0 current. ListIndex -2 is refused,
  // while ListControl::None is accepted in the ComboBox test below.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      c.act();
      ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), c.error);
    }
    EXPECT_EQ(list.listCount(), 1);
    EXPECT_EQ(list.listIndex(), 0);
  }
}

TEST(ComboBox, TextIsThePickedEntry) {
  ComboBox paid;
  for (const char* t : {"All", "Paid", "Unpaid"}) paid.addItem(t);
  // With no entry picked the text is empty, and setting None afterwards empties it again.
  EXPECT_EQ(paid.text(), "");
  paid.setListIndex(2);
  EXPECT_EQ(paid.text(), "Unpaid");
  paid.setListIndex(ListControl::None);
  EXPECT_EQ(paid.text(), "");
}

}  // namespace
}  // namespace vxe
