// "Format Date/Currency" and the Delete key on the result grid.

#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "run/DeleteRows.h"
#include "run/FormatGridContents.h"

namespace vxe {
namespace {

using test::Table;

struct FormatCase {
  const char* key;
  const char* text;
  const char* expected;
};

// Each case is one column: its key is also its caption.
const FormatCase kFormatCases[] = {
    {"Payment Amount", "1500", "1500.00"},
    {"TxnLine Cost", "2.5", "2.50"},
    {"amount due", "-12.5", "-12.50"},  // the key is compared upper-cased
    {"TxnLine Amount", "1,234.5", "1234.50"},
    {"TxnLine Amount", "N/A", "N/A"},
    {"TxnLine Amount", "", ""},
    {"RefNumber", "1001", "1001"},  // a number, but not an amount or a cost
    {"Quantity", "3.25", "3.25"},
    {"TxnDate", "1/5/2018", "01/05/2018"},
    {"TxnDate", "12/31/2024 3:04:05 PM", "12/31/2024"},
    {"TxnDate", "2018-01-05", "01/05/2018"},
    {"TxnLine Amount", "1/5/2018", "01/05/2018"},  // dates are tried first
    // A time of day names no day: the zero date and times stay as they are.
    {"Ship Date", "12:00:00 AM", "12:00:00 AM"},
    {"Time", "3:04 PM", "3:04 PM"},
    {"TxnDate", "Jan 5", "Jan 5"},  // no year: not a date
    {"TxnId", "80000001-1234567890", "80000001-1234567890"},
    {"Customer", "Acme, Inc.", "Acme, Inc."},
    {"Memo", "Paid 1/5/2018 in cash", "Paid 1/5/2018 in cash"},
};

TEST(FormatGridContents, FormatsDatesEverywhereAndNumbersOnlyInAmountAndCostColumns) {
  test::WindowFixture w;
  Table table(2);
  for (const auto& c : kFormatCases) {
    table[0].push_back(c.key);
    table[1].push_back(c.text);
  }
  test::fillGrid(w.fg, table);

  EXPECT_TRUE(FormatGridContents(w.parts()));
  for (int c = 0; c < w.fg.Cols(); ++c) {
    const auto& expected = kFormatCases[c];
    EXPECT_EQ(w.fg.TextMatrix(1, c), expected.expected) << expected.key << " \"" << expected.text << "\"";
    EXPECT_EQ(w.fg.TextMatrix(0, c), expected.key) << "captions that are not dates stay";
  }
  EXPECT_EQ(w.sta.simpleText(), "Formatting dates and numbers..");
  EXPECT_TRUE(w.dialogs.boxes().empty());
}

// The cells hold what the retrievals wrote under each regional setting: the
// short date (and general date), and amounts with the decimal separator. A
// date becomes month/day/year with "/" under every one of them, since
// joined by a day-first locale's own separator it would read as another day
// there; an amount keeps the locale's decimal separator.
TEST(FormatGridContents, DatesBecomeMonthDayYearWithSlashesUnderEveryLocaleAndAmountsKeepItsSeparator) {
  struct Case {
    const char* name;
    Locale locale;
    const char* date;      // 4 December 2023 in the locale's short date
    const char* dateTime;  // and with a time of day
    const char* amount;
    const char* fixed;
  };
  const Case cases[] = {
      {"en-US", Locale::enUS(), "12/4/2023", "12/4/2023 3:04:05 PM", "1500.5", "1500.50"},
      {"en-GB", Locale::fromRegionalSettings("dd/MM/yyyy", "HH:mm:ss", '.', ',', "am", "pm", "\xC2\xA3"), "04/12/2023",
       "04/12/2023 15:04:05", "1500.5", "1500.50"},
      {"de-DE", Locale::fromRegionalSettings("dd.MM.yyyy", "HH:mm:ss", ',', '.', "", "", "\xE2\x82\xAC"), "04.12.2023",
       "04.12.2023 15:04:05", "1.500,5", "1500,50"},
      {"nl-NL, dashes", Locale::fromRegionalSettings("d-M-yyyy", "HH:mm:ss", ',', '.', "", "", "\xE2\x82\xAC"),
       "4-12-2023", "4-12-2023 15:04:05", "-12,5", "-12,50"},
      {"en-CA, year first", Locale::fromRegionalSettings("yyyy-MM-dd", "h:mm:ss AP", '.', ',', "a.m.", "p.m.", "$"),
       "2023-12-04", "2023-12-04 3:04:05 p.m.", "513.48", "513.48"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.locale.dateText(Date{2023, 12, 4}), c.date);
    ASSERT_EQ(c.locale.dateTimeText(DateTime{Date{2023, 12, 4}, 15, 4, 5}), c.dateTime);
    test::WindowFixture w;
    test::fillGrid(
        w.fg, {{"TxnDate", "TimeModified", "Payment Amount", "RefNumber"}, {c.date, c.dateTime, c.amount, "1001"}});

    EXPECT_TRUE(FormatGridContents(w.parts(), c.locale));
    EXPECT_EQ(test::tableOf(w.fg), (Table{{"TxnDate", "TimeModified", "Payment Amount", "RefNumber"},
                                          {"12/04/2023", "12/04/2023", c.fixed, "1001"}}));
  }
}

TEST(FormatGridContents, CaptionsAreCellsLikeAnyOtherAndKeysDecideTheAmountColumns) {
  test::WindowFixture w;
  test::fillGrid(w.fg, {{"1/2/2020", "5"}, {"x", "7"}});
  w.fg.setColKey(1, "Cost");

  EXPECT_TRUE(FormatGridContents(w.parts()));
  EXPECT_EQ(test::tableOf(w.fg), (Table{{"01/02/2020", "5.00"}, {"x", "7.00"}}));
}

TEST(FormatGridContents, AnErrorIsReportedAndTheCellsAlreadyFormattedStay) {
  test::WindowFixture w;
  test::fillGrid(w.fg, {{"Amount"}, {"1"}, {"2"}, {"3"}});
  test::FailingListener failAtSecond(1);
  w.fg.setListener(&failAtSecond);

  EXPECT_FALSE(FormatGridContents(w.parts()));
  w.fg.setListener(nullptr);
  EXPECT_EQ(test::columnOf(w.fg, 0), (std::vector<std::string>{"Amount", "1.00", "2.00", "3"}));
  ASSERT_EQ(w.dialogs.boxes().size(), 1u);
  EXPECT_EQ(w.dialogs.lastBox().title, "Error in frmMain: Function FormatGridContents");
  EXPECT_EQ(w.dialogs.lastBox().icon, MsgIcon::Critical);
}

Table fiveRows() { return {{"Ref"}, {"a"}, {"b"}, {"c"}, {"d"}, {"e"}}; }

struct DeleteCase {
  const char* name;
  std::vector<int> selected;
  std::vector<std::string> left;  // the Ref column after the key
  bool removed;
};

TEST(DeleteRows, TheDeleteKeyRemovesTheSelectedRowsInOnePass) {
  const DeleteCase cases[] = {
      {"three rows picked with Ctrl", {4, 1, 2}, {"Ref", "c", "e"}, true},
      {"the last row", {5}, {"Ref", "a", "b", "c", "d"}, true},
      {"every data row", {1, 2, 3, 4, 5}, {"Ref"}, true},
      {"nothing selected", {}, {"Ref", "a", "b", "c", "d", "e"}, false},
      {"the caption row among them", {0, 3}, {"Ref", "a", "b", "c", "d", "e"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::WindowFixture w;
    test::fillGrid(w.fg, fiveRows());
    w.fg.setSelectedRows(c.selected);
    w.sta.setSimpleText("before");

    fg_KeyDown(w.parts(), kKeyDelete, 0);

    EXPECT_EQ(test::columnOf(w.fg, 0), c.left);
    EXPECT_EQ(w.frm.mousePointer(), MousePointer::Default);
    if (c.removed) {
      EXPECT_TRUE(w.dialogs.boxes().empty());
      EXPECT_EQ(w.sta.simpleText(), "Idle");
      EXPECT_EQ(w.fg.SelectedRows(), 0);
    } else {
      ASSERT_EQ(w.dialogs.boxes().size(), 1u);
      EXPECT_EQ(w.dialogs.lastBox().text,
                "No rows selected. Click on a row to select it. You can use the Ctrl key to select and unselect "
                "multiple rows.");
      EXPECT_EQ(w.dialogs.lastBox().icon, MsgIcon::Information);
      EXPECT_EQ(w.sta.simpleText(), "before");
    }
  }
}

TEST(DeleteRows, OtherKeysAreIgnoredWhateverTheShiftState) {
  test::WindowFixture w;
  test::fillGrid(w.fg, fiveRows());
  w.fg.setSelectedRows(std::vector<int>{2});
  for (int key : {8, 13, 45, 47}) fg_KeyDown(w.parts(), key, 0);
  EXPECT_EQ(w.fg.Rows(), 6);
  fg_KeyDown(w.parts(), kKeyDelete, 2);  // Ctrl+Delete deletes too
  EXPECT_EQ(w.fg.Rows(), 5);
  EXPECT_TRUE(w.dialogs.boxes().empty());
}

TEST(DeleteRows, AFailureRestoresThePointerAndIsReported) {
  test::WindowFixture w;
  test::fillGrid(w.fg, fiveRows());
  w.fg.setSelectedRows(std::vector<int>{1, 2});
  test::FailingListener failing(0);
  w.fg.setListener(&failing);

  EXPECT_FALSE(DeleteRows(w.parts()));
  w.fg.setListener(nullptr);
  EXPECT_EQ(w.frm.mousePointer(), MousePointer::Default);
  ASSERT_EQ(w.dialogs.boxes().size(), 1u);
  EXPECT_EQ(w.dialogs.lastBox().title, "Error in frmMain: Function DeleteRows");
}

}  // namespace
}  // namespace vxe
