// Reading the saved selections: which lists a file asks to fill, which
// lines it applies, and how the checks land in the lists.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "filters/FilterSelectionsFile.h"
#include "support/TestSupport.h"

namespace vxe {
namespace {

using Fill = std::array<bool, 4>;

// One parsed selection cut down to its list and its entry text, so the cases can compare lines
// without the rest of a SavedSelection.
struct Line {
  FilterKind kind;
  std::string entry;
  bool operator==(const Line&) const = default;
};

// Keeps the order of the selections, so the expectations also check that lines come back in the
// order the file gives them.
std::vector<Line> linesOf(const std::vector<SavedSelection>& selections) {
  std::vector<Line> lines;
  for (const SavedSelection& s : selections) lines.push_back({s.kind, s.entry});
  return lines;
}

// Each case gives text straight to readFilterSelections and checks four results: which of the four
// lists to fill (Names, Accounts, Classes, Items, in the order the "every kind" case shows), the
// lines it places, the first line kept when it is not the header, and the numbers of lines that
// name no list.
TEST(FilterSelectionsReadTest, FillsAndLinesOfAFile) {
  struct Case {
    const char* what;
    std::string text;
    Fill fill;
    std::vector<Line> lines;
    // Left empty when the first line is the header or holds no TAB; the "VXE Filter" case shows
    // that a first line without a TAB is neither read nor reported.
    std::optional<std::string> unreadFirstLine = std::nullopt;
    std::vector<std::size_t> unplaced = {};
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
      {"a list's word in any case and with blanks around it",
       "[VXE 5.0 Filter]\r\nname\tA [C]\r\n NAME \tB [V]\r\nclass  \tEast\r\niTeM\tBolt [Service]\r\n",
       {true, false, true, true},
       {{FilterKind::Names, "A [C]"},
        {FilterKind::Names, "B [V]"},
        {FilterKind::Classes, "East"},
        {FilterKind::Items, "Bolt [Service]"}}},
      {"lines that name no list are kept by their number",
       "[VXE 5.0 Filter]\r\nVendor\tB\r\nName\tA [C]\r\nClass\r\n\tWest\r\nNa me\tC [C]\r\n",
       {true, false, false, false},
       {{FilterKind::Names, "A [C]"}},
       std::nullopt,
       {2, 4, 5, 6}},
      {"blank lines hold nothing", "[VXE 5.0 Filter]\r\n  \r\n\t\r\n \t \r\n", {}, {}},
      // Whatever line ends an editor wrote; CR LF is one end, not two.
      {"lines ended by LF alone",
       "[VXE 5.0 Filter]\nName\tA [C]\nClass\tEast\n",
       {true, false, true, false},
       {{FilterKind::Names, "A [C]"}, {FilterKind::Classes, "East"}}},
      {"lines ended by CR alone",
       "[VXE 5.0 Filter]\rName\tA [C]\rClass\tEast\r",
       {true, false, true, false},
       {{FilterKind::Names, "A [C]"}, {FilterKind::Classes, "East"}}},
      {"LF and CR in one file without CR LF, numbered as read",
       "[VXE 5.0 Filter]\nName\tA [C]\nVendor\tB\rClass\tEast\n\rItem\tBolt [Service]",
       {true, false, true, true},
       {{FilterKind::Names, "A [C]"}, {FilterKind::Classes, "East"}, {FilterKind::Items, "Bolt [Service]"}},
       std::nullopt,
       {3}},
      // A file the window wrote ends its lines at CR LF: an entry that holds
      // a line break (a name the company holds with one) stays one entry.
      {"an entry holding an LF",
       "[VXE 5.0 Filter]\r\nName\tHarbor\nMarine [C]\r\nClass\tRetail\r\n",
       {true, false, true, false},
       {{FilterKind::Names, "Harbor\nMarine [C]"}, {FilterKind::Classes, "Retail"}}},
      {"an entry holding a CR, the last line without its end",
       "[VXE 5.0 Filter]\r\nName\tHarbor\rMarine [C]\r\nItem\tBolt\r\n [Service]",
       {true, false, false, true},
       {{FilterKind::Names, "Harbor\rMarine [C]"}, {FilterKind::Items, "Bolt"}},
       std::nullopt,
       {4}},
      {"a file without its header, in LF",
       "Name\tA [C]\nName\tB [E]\n",
       {true, false, false, false},
       {{FilterKind::Names, "B [E]"}},
       "Name\tA [C]"},
      {"the entry ends at a second TAB",
       "[VXE 5.0 Filter]\r\nClass\tEast\tWest\r\n",
       {false, false, true, false},
       {{FilterKind::Classes, "East"}}},
      {"an empty file", "", {}, {}},
  };
  for (const Case& c : cases) {
    const SavedSelections saved = readFilterSelections(c.text);
    // The fill flags also count the list word of a skipped first line: the file holding only
    // "Name\tA [C]" fills Names, yet it places no line.
    EXPECT_EQ(saved.fill, c.fill) << c.what;
    EXPECT_EQ(linesOf(saved.lines), c.lines) << c.what;
    EXPECT_EQ(saved.unreadFirstLine, c.unreadFirstLine) << c.what;
    std::vector<std::size_t> unplaced;
    // Only the numbers are compared here; the last test checks the stored text of an unplaced
    // line.
    for (const UnplacedLine& line : saved.unplaced) unplaced.push_back(line.number);
    EXPECT_EQ(unplaced, c.unplaced) << c.what;
  }
}

// Four empty, sorted lists with check boxes, one per kind; all() passes them on as names,
// accounts, classes, items.
struct Lists {
  ListBox names{ListBox::Options{.sorted = true, .checkBoxes = true}};
  ListBox accounts{ListBox::Options{.sorted = true, .checkBoxes = true}};
  ListBox classes{ListBox::Options{.sorted = true, .checkBoxes = true}};
  ListBox items{ListBox::Options{.sorted = true, .checkBoxes = true}};
  FilterLists all() { return {names, accounts, classes, items}; }
};

// Returns the texts of the checked entries in the order the list holds them.
std::vector<std::string> checked(const ListBox& list) {
  std::vector<std::string> out;
  for (int i = 0; i < list.listCount(); ++i)
    if (list.isChecked(i)) out.push_back(list.list(i));
  return out;
}

// "Smith [C]" saved twice checks its one exact entry. "smith [C]" stays unchecked because the
// match keeps case. "Gone [C]" and the suffix-less "Bolt" match nothing, and Account "1000" fails
// because the accounts list is empty.
TEST(FilterSelectionsCheckTest, EachSavedTextChecksTheEntryOfExactlyThatText) {
  Lists lists;
  for (const char* name : {"Smith [C]", "Smith [V]", "smith [C]", "Zed [O]"}) lists.names.addItem(name);
  for (const char* item : {"Bolt [Inventory]", "Bolt [Service]"}) lists.items.addItem(item);
  const SavedSelections saved = readFilterSelections(
      "[VXE 5.0 Filter]\r\nName\tSmith [C]\r\nName\tSmith [C]\r\nName\tGone [C]\r\nItem\tBolt [Inventory]\r\n"
      "Item\tBolt\r\nAccount\t1000\r\n");

  // A repeated line whose entry is already checked is not handed back, so unapplied holds three
  // selections, in file order.
  const std::vector<SavedSelection> unapplied = checkSavedSelections(saved, lists.all());

  EXPECT_EQ(checked(lists.names), std::vector<std::string>{"Smith [C]"});
  EXPECT_EQ(checked(lists.items), std::vector<std::string>{"Bolt [Inventory]"});
  // Checking never adds an entry: a saved text the list lacks leaves the list as it was.
  EXPECT_EQ(lists.accounts.listCount(), 0);
  // What checked nothing is handed back: a text no entry equals, and an
  // entry of a list with no entries at all.
  EXPECT_EQ(linesOf(unapplied),
            (std::vector<Line>{
                {FilterKind::Names, "Gone [C]"}, {FilterKind::Items, "Bolt"}, {FilterKind::Accounts, "1000"}}));
}

// unappliedSelectionsText puts a heading that quotes the path first, then one item per problem,
// each begun by CR and "- ", then the drop paragraph after two CRs.
TEST(FilterSelectionsCheckTest, TheMessageNamesTheFileAndEveryEntryNotApplied) {
  // The path is only quoted into the heading; it is never opened here.
  const std::string path = "/home/u/Documents/01 Varnley Exporter 7.0/VXE Filter.txt";
  const std::string head = "The saved filter selections in \"" + path + "\" were not all applied:";
  // How to be rid of what the company no longer holds, at the end of every message.
  const std::string drop =
      "\r\rTo drop one, delete its line from that file; or click Clear Filters and answer Yes to remove the saved "
      "filter file, which drops every saved selection.";
  std::vector<SavedSelection> many;
  // Twelve class selections, C1 to C12: two more than a message lists.
  for (int i = 1; i <= 12; ++i) many.push_back({FilterKind::Classes, std::string("C").append(std::to_string(i))});
  struct Case {
    const char* what;
    std::optional<std::string> unreadFirstLine;
    std::vector<SavedSelection> unapplied;
    std::string text;
    std::vector<UnplacedLine> unplaced = {};
  };
  // With nothing to report the text is empty. At most ten items are listed and the rest are
  // counted, so twelve entries show C1 to C10 and then "and 2 more".
  const Case cases[] = {
      {"everything applied", {}, {}, ""},
      {"one name",
       {},
       {{FilterKind::Names, "Gone [C]"}},
       head + "\r- Name \"Gone [C]\" matches no entry of the list" + drop},
      {"a first line that is no header",
       "Name\tA [C]",
       {{FilterKind::Items, "Bolt"}},
       head + "\r- the first line is not the header [VXE 5.0 Filter] and is not read: \"Name\tA [C]\"" +
           "\r- Item \"Bolt\" matches no entry of the list" + drop},
      {"many: the first ten and a count",
       {},
       many,
       [&] {
         std::string text =
             "The saved filter selections in \"/home/u/Documents/01 Varnley Exporter 7.0/VXE "
             "Filter.txt\" were not all applied:";
         for (int i = 1; i <= 10; ++i)
           text.append("\r- Class \"C").append(std::to_string(i)).append("\" matches no entry of the list");
         return text + "\r- and 2 more" + drop;
       }()},
      {"lines not read, before the entries, within the ten shown",
       {},
       std::vector<SavedSelection>(many.begin(), many.begin() + 9),
       [&] {
         // Unplaced lines come before the entries and count toward the ten: two lines plus C1 to
         // C8 make ten, and C9 becomes "and 1 more". A line with a TAB is reported by its unknown
         // word; one without a TAB is reported for the TAB it lacks.
         std::string text = head +
                            "\r- line 2, \"Customer\tAcme\", is not read: \"Customer\" is none of the words Name, "
                            "Account, Class, Item" +
                            "\r- line 7, \"Class\", is not read: it has no TAB between the list's word and the entry";
         for (int i = 1; i <= 8; ++i)
           text.append("\r- Class \"C").append(std::to_string(i)).append("\" matches no entry of the list");
         return text + "\r- and 1 more" + drop;
       }(),
       {{2, "Customer\tAcme"}, {7, "Class"}}},
      // Refused rightly (the list holds the precomposed letters), the entry
      // is quoted so that it does not read as the list's entry it is not.
      {"an entry whose accents are combining marks",
       {},
       {{FilterKind::Names, "Cafe\xCC\x81 Zoe\xCC\x88 [C]"}},
       head + "\r- Name \"Cafe\\u0301 Zoe\\u0308 [C]\" matches no entry of the list" + drop},
      {"an entry with a quote and a line feed",
       {},
       {{FilterKind::Names, "Say \"Hi\"\nLtd [C]"}},
       head + "\r- Name \"Say \"\"Hi\"\"\\u000ALtd [C]\" matches no entry of the list" + drop},
      {"a long entry quoted in part",
       {},
       {{FilterKind::Accounts, std::string(250, 'a')}},
       head + "\r- Account \"" + std::string(200, 'a') + "\xE2\x80\xA6\" matches no entry of the list" + drop},
  };
  for (const Case& c : cases) {
    // Only the two fields the message reads besides the unapplied list are set; lines and fill
    // keep their defaults.
    SavedSelections saved;
    saved.unreadFirstLine = c.unreadFirstLine;
    saved.unplaced = c.unplaced;
    EXPECT_EQ(unappliedSelectionsText(path, saved, c.unapplied), c.text) << c.what;
  }
}

// The text in UTF-16, each unit in the byte order asked, after its mark when it has one.
std::string utf16(std::u16string_view text, bool littleEndian, bool withMark) {
  // Each unit is split into two bytes and written low byte first for little-endian, so u'N'
  // becomes 'N' and then a NUL. The 0xFEFF mark, written the same way, shows the reader the byte
  // order.
  std::string bytes;
  auto put = [&](char16_t unit) {
    const char low = static_cast<char>(unit & 0xFF);
    const char high = static_cast<char>(unit >> 8);
    bytes += littleEndian ? std::string{low, high} : std::string{high, low};
  };
  if (withMark) put(0xFEFF);
  for (const char16_t unit : text) put(unit);
  return bytes;
}

// A file Notepad saved as "Unicode" (UTF-16 with its byte-order mark) is
// read as such. Without the mark its bytes cannot be told from the old code
// page's: the message quotes the text with its NULs as pictures, clipped.
TEST(FilterSelectionsReadTest, AFileSavedAsUnicodeIsReadAndNoMessageCarriesItsNuls) {
  // The accented letters are expected back as UTF-8 bytes in the lines that are read.
  const std::u16string text = u"[VXE 5.0 Filter]\r\nName\tCaf\u00e9 Zo\u00eb [C]\r\nClass\tEast\r\n";
  test::ScratchDir dir;
  const std::string path = dir.file("VXE Filter.txt");
  // Both byte orders, each with its mark, must read to the same two lines, with nothing unplaced
  // and no unread first line.
  for (const bool littleEndian : {true, false}) {
    test::writeFileBytes(path, utf16(text, littleEndian, true));
    const SavedSelections saved = readFilterSelections(readFilterSelectionsFile(path));
    EXPECT_EQ(linesOf(saved.lines),
              (std::vector<Line>{{FilterKind::Names, "Caf\xC3\xA9 Zo\xC3\xAB [C]"}, {FilterKind::Classes, "East"}}))
        << (littleEndian ? "little-endian" : "big-endian");
    EXPECT_TRUE(saved.unplaced.empty());
    EXPECT_FALSE(saved.unreadFirstLine);
  }

  // Without a mark, the little-endian bytes are read as the old code page. A NUL follows each
  // letter, and CR and LF are no longer next to each other, so the lines split apart. The Name
  // line starts with a NUL and is unplaced. The 300 extra x make a line long enough to be clipped.
  test::writeFileBytes(path, utf16(text + std::u16string(300, u'x'), true, false));
  const SavedSelections saved = readFilterSelections(readFilterSelectionsFile(path));
  const std::string message = unappliedSelectionsText(path, saved, {});
  ASSERT_FALSE(saved.unplaced.empty());
  // Each NUL in the quoted text shows as the three-byte sequence found between the letters, never
  // as a raw zero byte.
  EXPECT_NE(message.find("is not read: \"\xE2\x90\x80N\xE2\x90\x80"
                         "a\xE2\x90\x80m\xE2\x90\x80"),
            std::string::npos)
      << message;
  EXPECT_NE(message.find("\xE2\x80\xA6\""), std::string::npos) << "the quoted text is clipped";
  // The message's own line breaks begin its items, and the paragraph of
  // how to drop them after its last; TAB shows as a blank.
  const std::size_t items = message.rfind("\r\rTo drop one, ");
  // The last "\r\rTo drop one, " marks where the list of items ends.
  ASSERT_NE(items, std::string::npos) << message;
  // Before that point every CR must begin an item, so no CR taken from the file can break a line.
  // Anywhere in the message, TAB and CR are the only bytes below 0x20 allowed.
  for (std::size_t i = 0; i < message.size(); ++i) {
    const auto c = static_cast<unsigned char>(message[i]);
    if (c == '\r' && i < items) {
      EXPECT_EQ(message.substr(i, 3), "\r- ") << i;
    }
    EXPECT_TRUE(c >= 0x20 || c == '\t' || c == '\r') << "a control byte " << int(c) << " at " << i;
  }
}

TEST(FilterSelectionsCheckTest, ALineWithoutItsEntryIsPassedByAndTheRestStillApplies) {
  Lists lists;
  lists.classes.addItem("East");
  lists.classes.addItem("West");

  const SavedSelections saved = readFilterSelections("[VXE 5.0 Filter]\r\nClass\tEast\r\nClass\r\nClass\tWest\r\n");
  EXPECT_TRUE(checkSavedSelections(saved, lists.all()).empty());
  EXPECT_EQ(checked(lists.classes), (std::vector<std::string>{"East", "West"}));
  ASSERT_EQ(saved.unplaced.size(), 1u);
  EXPECT_EQ(saved.unplaced[0].number, 3u);
  EXPECT_EQ(saved.unplaced[0].text, "Class");
}

}  // namespace
}  // namespace vxe
