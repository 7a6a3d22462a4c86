/*
 * ReadFieldLengths reads the field file from the program folder into a FieldLengthTable, an
 * optional sequence of FieldTypeRow with an export type, a caption and a code, and returns Read,
 * Failed or Missing. Lines are cut only at CR LF and fields only at commas, with no trimming, and
 * a line holding more than three fields raises an error after the first three are stored. A
 * missing file leaves the table empty and asks for a reinstall, and at start-up that ends the
 * program. An unreadable file is reported but start-up goes on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellFixture.h"
#include "app/FieldLengthTable.h"

namespace vxe {
namespace {

using test::ShellFixture;

// Holds only the three compared texts, so whole tables can be compared as vectors with the
// defaulted ==.
struct Row {
  std::string exportType, caption, code;
  bool operator==(const Row&) const = default;
};

// Dereferences the table, so callers check has_value first.
std::vector<Row> rowsOf(const FieldLengthTable& table) {
  std::vector<Row> rows;
  for (const FieldTypeRow& row : *table) rows.push_back({row.exportType, row.caption, row.code});
  return rows;
}

struct FieldLengthTableTest : ::testing::Test {
  ShellFixture f;
  FieldLengthTable table;

  // Writes text as the field file, then reads it back into table through the fixture's dialogs.
  FieldLengthResult read(const std::string& text) {
    f.writeFieldFile(text);
    return ReadFieldLengths(f.folders.programFolderPath, "fields.vxe", table, f.dialogs, "Varnley Exporter 7.0");
  }
};

TEST_F(FieldLengthTableTest, LinesAreCutAtCrLfAndFieldsTakenAsTheyStand) {
  struct Case {
    std::string name;
    std::string text;
    std::vector<Row> rows;
  };
  // An empty file still yields one row of empty fields. A line end at the very end of the file
  // likewise yields an empty last row.
  const std::vector<Case> cases = {
      {"empty file", "", {{"", "", ""}}},
      {"trailing line end gives an empty last row",
       "Invoice,Subtotal,5\r\nBill,Memo,0\r\n",
       {{"Invoice", "Subtotal", "5"}, {"Bill", "Memo", "0"}, {"", "", ""}}},
      {"an empty line stores nothing",
       "Invoice,A,0\r\n\r\nBill,B,5",
       {{"Invoice", "A", "0"}, {"", "", ""}, {"Bill", "B", "5"}}},
      {"blanks around a comma stay", "Invoice , Subtotal ,5", {{"Invoice ", " Subtotal ", "5"}}},
      {"short lines leave their missing fields empty",
       "Invoice\r\nBill,Memo",
       {{"Invoice", "", ""}, {"Bill", "Memo", ""}}},
      {"a lone CR or LF is part of the field", "Invoice,A\r,0\nBill", {{"Invoice", "A\r", "0\nBill"}}},
  };
  for (const Case& c : cases) {
    // Emptying the table keeps one case's rows from leaking into the next.
    table.reset();
    EXPECT_EQ(read(c.text), FieldLengthResult::Read) << c.name;
    ASSERT_TRUE(table.has_value()) << c.name;
    EXPECT_EQ(rowsOf(table), c.rows) << c.name;
  }
  EXPECT_TRUE(f.dialogs.boxes().empty());
}

TEST_F(FieldLengthTableTest, AFourthFieldFailsAfterTheFirstThreeWereStored) {
  // Lines ended by LF alone are one long line: its fourth field fails.
  EXPECT_EQ(read("Invoice,Subtotal,5\nBill,Memo,0\n"), FieldLengthResult::Failed);
  ASSERT_TRUE(table.has_value());
  // "Bill,Memo,0" joins the third field of the single line, and its first comma opens a fourth
  // field. That raises "Subscript out of range" (error 9), while the three fields already stored
  // stay in the table.
  EXPECT_EQ(rowsOf(table), (std::vector<Row>{{"Invoice", "Subtotal", "5\nBill"}}));
  ASSERT_EQ(f.dialogs.boxes().size(), 1u);
  EXPECT_EQ(f.dialogs.lastBox().title, "Error in frmMirel: Function ReadFieldLengths");
  EXPECT_EQ(f.dialogs.lastBox().text, "Line: 9050 Subscript out of range\r\r(Error #9)");
}

TEST_F(FieldLengthTableTest, TheTableGrowsPastTheOriginalLineLimit) {
  std::string text;
  for (int i = 0; i < 6000; ++i) text += "Invoice,Caption " + std::to_string(i) + ",0\r\n";
  EXPECT_EQ(read(text), FieldLengthResult::Read);
  // 6000 lines plus the final line end give 6001 rows, and index 5999 is the last filled row.
  ASSERT_EQ(table->size(), 6001u);
  EXPECT_EQ((*table)[5999].caption, "Caption 5999");
}

TEST_F(FieldLengthTableTest, AMissingFileAsksForAReinstallAndMakesNoTable) {
  f.removeFieldFile();
  EXPECT_EQ(ReadFieldLengths(f.folders.programFolderPath, "fields.vxe", table, f.dialogs, "Varnley Exporter 7.0"),
            FieldLengthResult::Missing);
  // Missing leaves the optional empty rather than holding an empty table.
  EXPECT_FALSE(table.has_value());
  ASSERT_EQ(f.dialogs.boxes().size(), 1u);
  const MessageBoxRequest& box = f.dialogs.lastBox();
  EXPECT_EQ(box.text,
            "Could not find the field length file \"fields.vxe\". This file is required by the program and must "
            "exist in the program directory. Please reinstall the program to restore this file.");
  EXPECT_EQ(box.icon, MsgIcon::Critical);
  EXPECT_EQ(box.title, "Varnley Exporter 7.0");
}

TEST(FieldLengthStartupTest, WithoutTheFileTheProgramEndsBeforeTheListIsFilled) {
  ShellFixture f;
  f.removeFieldFile();
  MainForm& form = f.start();
  EXPECT_TRUE(form.unloaded());
  EXPECT_EQ(form.lstTxn.listCount(), 0);
  EXPECT_NE(form.exitStatus(), 0);
  // The reinstall box is the only text shown.
  EXPECT_EQ(f.dialogs.texts().size(), 1u);
}

TEST(FieldLengthStartupTest, AnUnreadableFileIsReportedAndStartUpGoesOn) {
  ShellFixture f;
  // The fourth field fails the read, but only the field-length step is reported.
  f.writeFieldFile("Account List,Account Name,0,extra\r\n");
  MainForm& form = f.start();
  EXPECT_FALSE(form.unloaded());
  EXPECT_EQ(form.lstTxn.listCount(), 32);
  ASSERT_FALSE(f.dialogs.boxes().empty());
  EXPECT_EQ(f.dialogs.boxes().front().title, "Error in frmMirel: Function ReadFieldLengths");
  // The exit status stays 0 because the program goes on running.
  EXPECT_EQ(form.exitStatus(), 0);
}

}  // namespace
}  // namespace vxe
