// Reading the saved selections: which lists a file asks to fill, which
// lines it applies, and how the checks land in the lists.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "filters/FilterSelectionsFile.h"
#include "platform/RuntimeError.h"

namespace vxe {
namespace {

using Fill = std::array<bool, 4>;

struct Line {
  FilterKind kind;
  std::optional<std::string> entry;
  bool operator==(const Line&) const = default;
};

std::vector<Line> linesOf(const std::vector<SavedSelection>& selections) {
  std::vector<Line> lines;
  for (const SavedSelection& s : selections) lines.push_back({s.kind, s.entry});
  return lines;
}

TEST(FilterSelectionsReadTest, FillsAndLinesOfAFile) {
  struct Case {
    const char* what;
    std::string text;
    Fill fill;
    std::vector<Line> lines;
    std::optional<std::string> unreadFirstLine = std::nullopt;
  };
  const Case cases[] = {
      {"header alone", "[VXE 5.0 Filter]\r\n", {}, {}},
      {"header and an empty line", "[VXE 5.0 Filter]\r\n\r\n", {}, {}},
      {"every kind",
       "[VXE 5.0 Filter]\r\nName\tSmith [V]\r\nAccount\t1000\r\nClass\tEast\r\nItem\tBolt [Inventory]\r\n",
       {true, true, true, true},
       {{FilterKind::Names, "Smith [V]"},
        {FilterKind::Accounts, "1000"},
        {FilterKind::Classes, "East"},
        {FilterKind::Items, "Bolt [Inventory]"}}},
      {"names only",
       "[VXE 5.0 Filter]\r\nName\tA [C]\r\nName\tB [E]\r\n",
       {true, false, false, false},
       {{FilterKind::Names, "A [C]"}, {FilterKind::Names, "B [E]"}}},
      {"the first line is skipped whatever it holds, and kept to be reported",
       "Name\tA [C]\r\n",
       {true, false, false, false},
       {},
       "Name\tA [C]"},
      {"a first line without a TAB holds no entry",
       "VXE Filter\r\nName\tA [C]\r\n",
       {true, false, false, false},
       {{FilterKind::Names, "A [C]"}}},
      {"kinds differing in case or unknown are ignored", "[VXE 5.0 Filter]\r\nname\tA [C]\r\nVendor\tB\r\n", {}, {}},
      {"lines ended by LF alone are one line",
       "[VXE 5.0 Filter]\nName\tA [C]\nClass\tEast\n",
       {true, false, true, false},
       {},
       "[VXE 5.0 Filter]\nName\tA [C]\nClass\tEast\n"},
      {"a known kind without a TAB", "[VXE 5.0 Filter]\r\nClass\r\n", {}, {{FilterKind::Classes, std::nullopt}}},
      {"the entry ends at a second TAB",
       "[VXE 5.0 Filter]\r\nClass\tEast\tWest\r\n",
       {false, false, true, false},
       {{FilterKind::Classes, "East"}}},
      {"an empty file", "", {}, {}},
  };
  for (const Case& c : cases) {
    const SavedSelections saved = readFilterSelections(c.text);
    EXPECT_EQ(saved.fill, c.fill) << c.what;
    EXPECT_EQ(linesOf(saved.lines), c.lines) << c.what;
    EXPECT_EQ(saved.unreadFirstLine, c.unreadFirstLine) << c.what;
  }
}

struct Lists {
  ListBox names{ListBox::Options{.sorted = true, .checkBoxes = true}};
  ListBox accounts{ListBox::Options{.sorted = true, .checkBoxes = true}};
  ListBox classes{ListBox::Options{.sorted = true, .checkBoxes = true}};
  ListBox items{ListBox::Options{.sorted = true, .checkBoxes = true}};
  FilterLists all() { return {names, accounts, classes, items}; }
};

std::vector<std::string> checked(const ListBox& list) {
  std::vector<std::string> out;
  for (int i = 0; i < list.listCount(); ++i)
    if (list.isChecked(i)) out.push_back(list.list(i));
  return out;
}

TEST(FilterSelectionsCheckTest, EachSavedTextChecksTheEntryOfExactlyThatText) {
  Lists lists;
  for (const char* name : {"Smith [C]", "Smith [V]", "smith [C]", "Zed [O]"}) lists.names.addItem(name);
  for (const char* item : {"Bolt [Inventory]", "Bolt [Service]"}) lists.items.addItem(item);
  const SavedSelections saved = readFilterSelections(
      "[VXE 5.0 Filter]\r\nName\tSmith [C]\r\nName\tSmith [C]\r\nName\tGone [C]\r\nItem\tBolt [Inventory]\r\n"
      "Item\tBolt\r\nAccount\t1000\r\n");

  const std::vector<SavedSelection> unapplied = checkSavedSelections(saved, lists.all());

  EXPECT_EQ(checked(lists.names), std::vector<std::string>{"Smith [C]"});
  EXPECT_EQ(checked(lists.items), std::vector<std::string>{"Bolt [Inventory]"});
  EXPECT_EQ(lists.accounts.listCount(), 0);
  // What checked nothing is handed back: a text no entry equals, and an
  // entry of a list with no entries at all.
  EXPECT_EQ(linesOf(unapplied),
            (std::vector<Line>{
                {FilterKind::Names, "Gone [C]"}, {FilterKind::Items, "Bolt"}, {FilterKind::Accounts, "1000"}}));
}

TEST(FilterSelectionsCheckTest, TheMessageNamesTheFileAndEveryEntryNotApplied) {
  const std::string path = "/home/u/Documents/01 Varnley Exporter 7.0/VXE Filter.txt";
  const std::string head = "The saved filter selections in \"" + path + "\" were not all applied:";
  std::vector<SavedSelection> many;
  for (int i = 1; i <= 12; ++i) many.push_back({FilterKind::Classes, std::string("C").append(std::to_string(i))});
  struct Case {
    const char* what;
    std::optional<std::string> unreadFirstLine;
    std::vector<SavedSelection> unapplied;
    std::string text;
  };
  const Case cases[] = {
      {"everything applied", {}, {}, ""},
      {"one name", {}, {{FilterKind::Names, "Gone [C]"}}, head + "\r- Name \"Gone [C]\" matches no entry of the list"},
      {"a first line that is no header",
       "Name\tA [C]",
       {{FilterKind::Items, "Bolt"}},
       head + "\r- the first line is not the header [VXE 5.0 Filter] and is not read: \"Name\tA [C]\"" +
           "\r- Item \"Bolt\" matches no entry of the list"},
      {"many: the first ten and a count",
       {},
       many,
       [] {
         std::string text =
             "The saved filter selections in \"/home/u/Documents/01 Varnley Exporter 7.0/VXE "
             "Filter.txt\" were not all applied:";
         for (int i = 1; i <= 10; ++i)
           text.append("\r- Class \"C").append(std::to_string(i)).append("\" matches no entry of the list");
         return text + "\r- and 2 more";
       }()},
      {"a long entry quoted in part",
       {},
       {{FilterKind::Accounts, std::string(250, 'a')}},
       head + "\r- Account \"" + std::string(200, 'a') + "\xE2\x80\xA6\" matches no entry of the list"},
  };
  for (const Case& c : cases) {
    SavedSelections saved;
    saved.unreadFirstLine = c.unreadFirstLine;
    EXPECT_EQ(unappliedSelectionsText(path, saved, c.unapplied), c.text) << c.what;
  }
}

TEST(FilterSelectionsCheckTest, ALineWithoutItsEntryStopsTheRestoreOnlyWhereItsListHasEntries) {
  Lists lists;
  lists.classes.addItem("East");
  lists.classes.addItem("West");
  lists.names.addItem("A [C]");

  const SavedSelections broken = readFilterSelections("[VXE 5.0 Filter]\r\nClass\tEast\r\nClass\r\nClass\tWest\r\n");
  try {
    checkSavedSelections(broken, lists.all());
    FAIL() << "a class line without its entry was applied";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number(), err::SubscriptOutOfRange);
  }
  EXPECT_EQ(checked(lists.classes), std::vector<std::string>{"East"});

  // An empty list has nothing to look the missing entry up in: the line is passed by.
  const SavedSelections passed = readFilterSelections("[VXE 5.0 Filter]\r\nItem\r\nName\tA [C]\r\n");
  std::vector<SavedSelection> unapplied;
  EXPECT_NO_THROW(unapplied = checkSavedSelections(passed, lists.all()));
  EXPECT_TRUE(unapplied.empty());
  EXPECT_EQ(checked(lists.names), std::vector<std::string>{"A [C]"});
}

}  // namespace
}  // namespace vxe
