#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "FieldMapFixture.h"

namespace vxe {
namespace {

namespace fs = std::filesystem;
using test::FieldMapFixture;
using test::readFileBytes;
using test::tableOf;
using test::writeFileBytes;

using MapFilesTest = FieldMapFixture;

const std::string kMacron = "\xC2\xAF";

std::string fixture(const std::string& name) { return std::string(VXE_TEST_DATA_DIR) + "/fieldmap/" + name; }

TEST_F(MapFilesTest, OkSavesTheRowsInDialogOrderAndRecordsThePath) {
  const auto form = open();
  test::edit(*form, "Customer", mapcol::FieldLabel, "Name, Full");
  test::edit(*form, "Customer", mapcol::FieldOrder, "1");
  test::edit(*form, "Memo", mapcol::StaticDefault, "N/A, none");
  test::edit(*form, "TxnId", mapcol::IncludeField, "False");
  form->OKButton.click();

  EXPECT_EQ(readFileBytes(defaultMap()),
            "[VXE 5.0 Map]\r\n"
            "TxnId,False,TxnId,,1\r\n"
            "Customer,True,Name" +
                kMacron +
                " Full,,1\r\n"
                "Class,True,Class,,3\r\n"
                "Memo,True,Memo,N/A" +
                kMacron +
                " none,4\r\n"
                "Class1,True,Class,,5\r\n"
                "Amount,True,Amount,,6\r\n"
                "User Defined 1,False,User Defined 1,,7\r\n");
  EXPECT_EQ(settings.writes(), (std::vector<test::FakeSettingsStore::Write>{{"MapFiles", "Invoice", defaultMap()}}));
  EXPECT_EQ(grid.TextMatrix(0, 0), "Name, Full");
  EXPECT_EQ(grid.TextMatrix(1, 2), "N/A, none");
}

TEST_F(MapFilesTest, TheSavedMapComesBackAtTheNextLoadAndAppliesUnattended) {
  {
    const auto form = open();
    test::edit(*form, "Customer", mapcol::FieldLabel, "Name, Full");
    test::edit(*form, "Memo", mapcol::IncludeField, "False");
    test::edit(*form, "User Defined 1", mapcol::IncludeField, "True");
    test::edit(*form, "User Defined 1", mapcol::StaticDefault, "x,y");
    form->OKButton.click();
  }
  const std::vector<FieldMapEntry> saved = [&] {
    test::fillGrid(grid, test::kInvoiceGrid);
    return open()->fg.entries();
  }();
  EXPECT_EQ(saved[1], (FieldMapEntry{"Customer", "True", "Name, Full", "", "2"}));
  EXPECT_EQ(saved[6], (FieldMapEntry{"User Defined 1", "True", "User Defined 1", "x,y", "7"}));

  // The unattended run: load, then OK at once, with no one to answer.
  test::fillGrid(grid, test::kInvoiceGrid);
  open()->OKButton_Click();
  EXPECT_EQ(tableOf(grid), (test::Table{{"TxnId", "Name, Full", "Class", "Class", "Amount", "User Defined 1"},
                                        {"T1", "Acme", "East", "Retail", "10.50", "x,y"},
                                        {"T2", "Bolt", "West", "Trade", "20.00", "x,y"}}));
  EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(MapFilesTest, AFailedSaveIsReportedOnceNamingTheFileAndRecordsNothing) {
  // The box names the file and the reason once, and says what went on: the
  // map is applied whether or not it was saved.
  const std::string folderAsTarget = scratch.file("a folder.dat");
  fs::create_directory(folderAsTarget);
  const std::string readOnly = scratch.file("read-only.dat");
  writeFileBytes(readOnly, "[VXE 5.0 Map]\r\nMemo,True,Note,,4\r\n");
  fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  struct Case {
    std::string target;
    std::string reason;
  };
  const Case cases[] = {
      {scratch.file("no such folder/Invoice map.dat"),
       "Path not found: " + scratch.file("no such folder/Invoice map.dat")},
      {folderAsTarget, "Path/File access error: " + folderAsTarget + " (is a folder)"},
      {readOnly, "Permission denied: " + readOnly},
  };
  for (const Case& c : cases) {
    for (const bool unattendedRun : {false, true}) {
      SCOPED_TRACE(c.target + (unattendedRun ? ", unattended" : ", in the window"));
      test::fillGrid(grid, test::kInvoiceGrid);
      settings.clear();
      dialogs = test::FakeDialogs();
      unattended = unattendedRun;
      const auto form = open();
      form->lblCurrentMap.setCaption(c.target);
      form->OKButton.click();

      ASSERT_EQ(dialogs.boxes().size(), 1u);
      EXPECT_EQ(dialogs.lastBox().title, FieldMapFixture::kTitle);
      EXPECT_EQ(dialogs.lastBox().text, "The field map could not be saved.\r" + c.reason + "\r\r" +
                                            (unattendedRun ? "The export goes on with the map applied."
                                                           : "The map is applied to the grid all the same."));
      EXPECT_TRUE(settings.writes().empty());
      EXPECT_EQ(form->outcome(), FieldMapOutcome::Applied) << "the map is applied all the same";
      EXPECT_EQ(grid.Cols(), 6);
      EXPECT_EQ(readFileBytes(readOnly), "[VXE 5.0 Map]\r\nMemo,True,Note,,4\r\n");
      std::vector<std::string> names;
      for (const auto& entry : fs::directory_iterator(scratch.path())) names.push_back(entry.path().filename());
      std::sort(names.begin(), names.end());
      EXPECT_EQ(names, (std::vector<std::string>{"a folder.dat", "read-only.dat"})) << "no temporary file is left";
    }
  }
}

TEST_F(MapFilesTest, EachFormatIsReadAtLoad) {
  struct Case {
    const char* file;
    std::vector<FieldMapEntry> changed;  // rows 2 to 4; the others keep their defaults
  };
  const std::vector<FieldMapEntry> versioned = {{"Customer", "True", "Name, Full", "", "4"},
                                                {"Class", "False", "Class", "", "3"},
                                                {"Memo", "True", "Note", "N/A, none", "2"}};
  const std::vector<Case> cases = {
      {"versioned.dat", versioned},
      // The same map saved as "Unicode" by a Windows editor: UTF-16 after a
      // byte-order mark of either order.
      {"versioned-utf16le.dat", versioned},
      {"versioned-utf16be.dat", versioned},
      {"version3.dat",
       {{"Customer", "True", "Client", "a, b", "2"},
        {"Class", "True", "Header Class", "", "3"},
        {"Memo", "False", "Memo", "", "4"}}},
      {"legacy.dat",
       {{"Customer", "True", "Client", "Acme, Inc", "3"},
        {"Class", "False", "Class", "", "3"},
        {"Memo", "True", "Note", "", "4"}}},
  };
  for (const Case& c : cases) {
    settings.clear();
    settings.set("MapFiles", "Invoice", fixture(c.file));
    const auto form = open();
    const std::vector<FieldMapEntry> rows = form->fg.entries();
    EXPECT_EQ(rows[0], (FieldMapEntry{"TxnId", "True", "TxnId", "", "1"})) << c.file;
    EXPECT_EQ(std::vector<FieldMapEntry>(rows.begin() + 1, rows.begin() + 4), c.changed) << c.file;
    EXPECT_EQ(rows[4], (FieldMapEntry{"Class1", "True", "Class", "", "5"})) << c.file;
    EXPECT_EQ(form->lblCurrentMap.caption(), fixture(c.file));
  }
  EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(MapFilesTest, TheMapFileSwitchWinsAndIsRecordedOnceSaved) {
  const std::string named = scratch.file("switch map.dat");
  writeFileBytes(named, "[VXE 5.0 Map]\r\nMemo,True,From switch,,4\r\n");
  writeFileBytes(defaultMap(), "[VXE 5.0 Map]\r\nMemo,True,From default,,4\r\n");
  const std::string recorded = scratch.file("recorded.dat");
  writeFileBytes(recorded, "[VXE 5.0 Map]\r\nMemo,True,From record,,4\r\n");

  auto memoLabel = [&] { return open()->fg.TextMatrix(4, mapcol::FieldLabel); };
  EXPECT_EQ(memoLabel(), "From default");
  settings.set("MapFiles", "Invoice", recorded);
  EXPECT_EQ(memoLabel(), "From record");
  commandLineParts = {"", "AUTORUN 1", "MAP_FILE=" + named};
  EXPECT_EQ(memoLabel(), "From switch");
  commandLineParts = {"", "MAP_FILE=" + scratch.file("missing.dat")};
  EXPECT_EQ(memoLabel(), "From record");

  commandLineParts = {"", "MAP_FILE=" + named};
  const auto form = open();
  EXPECT_EQ(form->lblCurrentMap.caption(), named);
  form->OKButton.click();
  EXPECT_EQ(settings.get("MapFiles", "Invoice"), named);
  EXPECT_NE(readFileBytes(named).find("Memo,True,From switch,,4\r\n"), std::string::npos);
}

TEST_F(MapFilesTest, NothingToReadLeavesTheDefaults) {
  const auto fresh = open()->fg.entries();
  struct Case {
    const char* what;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"empty file", ""},
      {"header alone", "[VXE 5.0 Map]\r\n"},
  };
  for (const Case& c : cases) {
    writeFileBytes(defaultMap(), c.bytes);
    EXPECT_EQ(open()->fg.entries(), fresh) << c.what;
  }
  fs::remove(defaultMap());  // no map saved yet
  EXPECT_EQ(open()->fg.entries(), fresh);
  EXPECT_TRUE(dialogs.boxes().empty());
}

// A map that is there but cannot be read is named, never taken for no map:
// the window would otherwise show the default columns and, with "Save Map"
// ticked, write them where the user's map was meant to be.
TEST_F(MapFilesTest, AMapThatCannotBeReadIsNamedNotPassedOver) {
  fs::remove(defaultMap());
  const std::vector<FieldMapEntry> fresh = open()->fg.entries();
  const std::string nowhere = defaultMap() + ".gone";
  const std::vector<std::pair<std::function<void()>, std::string>> cases = {
      {[&] { fs::create_directory(defaultMap()); }, "it is a folder, not a regular file"},
      {[&] { fs::create_symlink(nowhere, defaultMap()); }, "it is a link that leads nowhere (to \"" + nowhere + "\")"},
  };
  for (const auto& [place, what] : cases) {
    SCOPED_TRACE(what);
    fs::remove(defaultMap());
    place();
    dialogs = test::FakeDialogs();
    const auto form = open();
    ASSERT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_EQ(dialogs.lastBox().text, "The Invoice field map \"" + defaultMap() +
                                          "\" cannot be applied: it cannot be read: " + what +
                                          ".\r\rNothing of it was applied. \"Save Map\" is cleared, so OK leaves "
                                          "the file as it is.");
    EXPECT_EQ(form->fg.entries(), fresh);
    EXPECT_EQ(form->chkSaveMap.value(), CheckBox::Unchecked);
  }
  fs::remove(defaultMap());
}

// Maps no reader can apply whole, each with the reason the box gives.
struct RefusedMap {
  const char* what;
  std::string bytes;
  std::string reason;
};
const std::vector<RefusedMap> kRefusedMaps = {
    {"a line cut short", "[VXE 5.0 Map]\r\nCustomer,True,Client,,2\r\nMemo,True,Note\r\nAmount,True,Total,,6\r\n",
     "line 3 names Memo but has 3 of the 5 fields of a map line (name, include, label, static value, order)"},
    {"a spreadsheet's semicolons", "[VXE 5.0 Map];;;;\r\nCustomer;True;Client;;2\r\n",
     "no line names a field of this export type"},
    {"UTF-16 that lost a byte",
     [] {
       std::string bytes = "\xFF\xFE";
       for (const char c : std::string("[VXE 5.0 Map]\r\nCustomer,True,Client,,2\r\nMemo,True,Note,,4\r\n"))
         bytes += {c, '\0'};
       return bytes.erase(40, 1);
     }(),
     "this UTF-16 file lost or gained a byte in line 2: no line break stands where its rows should be"},
    {"UTF-16 that lost a byte of its byte-order mark",
     [] {
       std::string bytes = "\xFF";
       for (const char c : std::string("[VXE 5.0 Map]\r\nCustomer,True,Client,,2\r\nMemo,True,Note,,4\r\n"))
         bytes += {c, '\0'};
       return bytes;
     }(),
     "line 1 holds a NUL, which no map's text holds: the file is damaged or is no map"},
    {"a NUL in a field name", "[VXE 5.0 Map]\r\nCus" + std::string(1, '\0') + "tomer,True,Client,,2\r\n",
     "line 2 holds a NUL, which no map's text holds: the file is damaged or is no map"},
    {"a blank line before the header", "\r\n[VXE 5.0 Map]\r\nCustomer,True,Client,,2\r\n",
     "the header is not the first line: line 2 holds it"},
};

TEST_F(MapFilesTest, AMapRefusedAtLoadIsNamedAndNeitherAppliedNorWrittenOver) {
  fs::remove(defaultMap());
  const std::vector<FieldMapEntry> fresh = open()->fg.entries();
  enum class Then { Ok, ClearMapThenOk, UnattendedOk };
  for (const RefusedMap& map : kRefusedMaps) {
    for (const Then then : {Then::Ok, Then::ClearMapThenOk, Then::UnattendedOk}) {
      const bool unattendedRun = then == Then::UnattendedOk;
      SCOPED_TRACE(std::string(map.what) + (unattendedRun                  ? ", unattended"
                                            : then == Then::ClearMapThenOk ? ", Clear Map then OK in the window"
                                                                           : ", OK in the window"));
      test::fillGrid(grid, test::kInvoiceGrid);
      dialogs = test::FakeDialogs();
      settings.clear();
      outcomes.clear();
      unattended = unattendedRun;
      writeFileBytes(defaultMap(), map.bytes);

      const auto form = open();
      ASSERT_EQ(dialogs.boxes().size(), 1u);
      EXPECT_EQ(dialogs.lastBox().title, FieldMapFixture::kTitle);
      EXPECT_EQ(dialogs.lastBox().icon, MsgIcon::Critical);
      EXPECT_EQ(dialogs.lastBox().text,
                "The Invoice field map \"" + defaultMap() + "\" cannot be applied: " + map.reason +
                    ".\r\rNothing of it was applied." +
                    (unattendedRun ? "" : " \"Save Map\" is cleared, so OK leaves the file as it is."));
      EXPECT_EQ(form->fg.entries(), fresh) << "not one row of the map is applied";
      EXPECT_EQ(form->lblCurrentMap.caption(), defaultMap());
      EXPECT_TRUE(form->mapRefused());
      EXPECT_TRUE(form->keptLines().empty());

      if (then == Then::ClearMapThenOk) {
        dialogs.answerNext(MsgAnswer::OK);
        form->cmdClearMap.click();
      }
      form->OKButton.click();
      if (unattendedRun) {
        // The run must not export the columns as retrieved under the map's name.
        EXPECT_TRUE(form->loaded());
        EXPECT_TRUE(outcomes.empty());
        EXPECT_EQ(tableOf(grid), test::kInvoiceGrid);
        EXPECT_EQ(dialogs.boxes().size(), 1u) << "the load said it already";
      } else if (then == Then::ClearMapThenOk) {
        EXPECT_EQ(outcomes, std::vector<FieldMapOutcome>{FieldMapOutcome::Applied});
        EXPECT_EQ(dialogs.boxes().size(), 2u) << "the refusal and Clear Map's question";
      } else {
        EXPECT_EQ(outcomes, std::vector<FieldMapOutcome>{FieldMapOutcome::Applied}) << "the rows as shown apply";
      }
      EXPECT_EQ(readFileBytes(defaultMap()), map.bytes) << "the refused file is kept byte for byte";
      EXPECT_TRUE(settings.writes().empty());
    }
  }
}

TEST_F(MapFilesTest, LoadMapOfARefusedFileKeepsTheRowsAndTheCurrentMap) {
  writeFileBytes(defaultMap(), "[VXE 5.0 Map]\r\nMemo,True,Note,,4\r\n");
  const auto form = open();
  const std::vector<FieldMapEntry> before = form->fg.entries();
  for (const RefusedMap& map : kRefusedMaps) {
    SCOPED_TRACE(map.what);
    const std::string file = scratch.file("refused.dat");
    writeFileBytes(file, map.bytes);
    dialogs.chooseFileNext(file);
    form->cmdLoadMap.click();
    EXPECT_EQ(dialogs.lastBox().text, "The Invoice field map \"" + file + "\" cannot be applied: " + map.reason +
                                          ".\r\rNothing of it was applied. The fields and the current map are kept "
                                          "as they were.");
    EXPECT_EQ(form->fg.entries(), before);
    EXPECT_EQ(form->lblCurrentMap.caption(), defaultMap());
  }
  form->OKButton.click();
  EXPECT_EQ(form->outcome(), FieldMapOutcome::Applied);
  EXPECT_NE(readFileBytes(defaultMap()).find("Memo,True,Note,,4\r\n"), std::string::npos);
  EXPECT_EQ(readFileBytes(scratch.file("refused.dat")), kRefusedMaps.back().bytes);
}

TEST_F(MapFilesTest, LoadMapEmptiesTheRowsTheFileDoesNotName) {
  const auto form = open();
  const std::string file = scratch.file("partial.dat");
  writeFileBytes(file, "[VXE 5.0 Map]\r\nMemo,True,Note,,1\r\n");

  form->cmdLoadMap.click();  // cancelled: nothing happens
  EXPECT_EQ(form->lblCurrentMap.caption(), defaultMap());

  dialogs.chooseFileNext(file);
  form->cmdLoadMap.click();
  ASSERT_EQ(dialogs.fileRequests().size(), 2u);
  EXPECT_EQ(dialogs.fileRequests()[1].kind, FileDialogKind::Open);
  EXPECT_EQ(dialogs.fileRequests()[1].filter, "Map Files (*.dat)|*.dat");
  EXPECT_EQ(form->lblCurrentMap.caption(), file);
  EXPECT_EQ(form->fg.row(4).entry, (FieldMapEntry{"Memo", "True", "Note", "", "1"}));
  EXPECT_EQ(form->fg.row(2).entry, (FieldMapEntry{"Customer", "", "", "", "2"}));
  EXPECT_TRUE(settings.writes().empty()) << "loading records nothing";

  form->OKButton.click();  // the emptied labels must be filled first
  EXPECT_EQ(dialogs.lastBox().icon, MsgIcon::Critical);
  EXPECT_TRUE(form->loaded());
}

// The map file is the user's: the lines of columns this grid lacks (the other
// line mode's, a switch's, another type's) and lines that name no column at
// all are written back after the rows, unchanged, however the map is saved.
TEST_F(MapFilesTest, EverySaveWritesTheLinesThatGaveNoRowAfterTheRows) {
  const std::vector<std::string> keptLines = {"TxnLine Amount,True,Amt,,2",
                                              "Customer Email,False,Customer Email,,9",
                                              "User Defined 2,True,Batch,NIGHTLY,8",
                                              "Vendor,True,Supplier" + kMacron + " main,,3",
                                              "RefNumbe,True,Ref,,1",
                                              "memo,False,x,,4"};
  auto joined = [](const std::vector<std::string>& lines, const std::string& end) {
    std::string text;
    for (const std::string& line : lines) text += line + end;
    return text;
  };
  // Read with LF ends, the lines of other columns among the rows.
  const std::string userMap = "[VXE 5.0 Map]\n" + keptLines[0] + "\nMemo,True,Note,,4\n" +
                              joined({keptLines.begin() + 1, keptLines.end()}, "\n") + "\n";
  const std::string rows =
      "[VXE 5.0 Map]\r\nTxnId,True,TxnId,,1\r\nCustomer,True,Customer,,2\r\nClass,True,Class,,3\r\n"
      "Memo,True,Note,,4\r\nClass1,True,Class,,5\r\nAmount,True,Amount,,6\r\nUser Defined 1,False,User Defined "
      "1,,7\r\n";
  const std::string otherMap = "[VXE 5.0 Map]\r\nMemo,True,Other,,4\r\nShip Date,True,Shipped,,9\r\n";
  const std::string other = scratch.file("other.dat");
  const std::string refused = scratch.file("refused.dat");
  const std::string chosen = scratch.file("chosen.dat");

  struct Case {
    const char* what;
    bool unattended;
    std::function<void(ExportOptionsForm&)> save;
    std::string file;      // the file written
    std::string expected;  // what it holds then
  };
  const std::vector<Case> cases = {
      {"OK with Save Map ticked", false, [](ExportOptionsForm& form) { form.OKButton.click(); }, defaultMap(),
       rows + joined(keptLines, "\r\n")},
      {"the unattended run's OK", true, [](ExportOptionsForm& form) { form.OKButton_Click(); }, defaultMap(),
       rows + joined(keptLines, "\r\n")},
      {"Save As another file", false,
       [&](ExportOptionsForm& form) {
         dialogs.chooseFileNext(chosen);
         form.cmdSaveMap.click();
       },
       chosen, rows + joined(keptLines, "\r\n")},
      {"Clear Map, then OK", false,
       [&](ExportOptionsForm& form) {
         dialogs.answerNext(MsgAnswer::OK);
         form.cmdClearMap.click();
         form.OKButton.click();
       },
       defaultMap(),
       "[VXE 5.0 Map]\r\nTxnId,True,TxnId,,1\r\nCustomer,True,Customer,,2\r\nClass,True,Class,,3\r\n"
       "Memo,True,Memo,,4\r\nClass1,True,Class1,,5\r\nAmount,True,Amount,,6\r\nUser Defined 1,True,User Defined "
       "1,,7\r\n" +
           joined(keptLines, "\r\n")},
      {"a Load Map the reader refuses, then OK", false,
       [&](ExportOptionsForm& form) {
         writeFileBytes(refused, "[VXE 5.0 Map]\r\nMemo,True\r\nShip Date,True,Shipped,,9\r\n");
         dialogs.chooseFileNext(refused);
         form.cmdLoadMap.click();
         form.OKButton.click();
       },
       defaultMap(), rows + joined(keptLines, "\r\n")},
      {"Load Map of another file, then OK: that file's lines are kept", false,
       [&](ExportOptionsForm& form) {
         writeFileBytes(other, otherMap);
         dialogs.chooseFileNext(other);
         form.cmdLoadMap.click();
         // The rows the file does not name are emptied: filled in to pass.
         for (int r = 1; r < form.fg.Rows(); ++r) {
           if (!form.fg.TextMatrix(r, mapcol::FieldLabel).empty()) continue;
           form.fg.setTextMatrix(r, mapcol::IncludeField, "True");
           form.fg.setTextMatrix(r, mapcol::FieldLabel, form.fg.TextMatrix(r, mapcol::FieldName));
         }
         form.OKButton.click();
       },
       other,
       "[VXE 5.0 Map]\r\nTxnId,True,TxnId,,1\r\nCustomer,True,Customer,,2\r\nClass,True,Class,,3\r\n"
       "Memo,True,Other,,4\r\nClass1,True,Class1,,5\r\nAmount,True,Amount,,6\r\nUser Defined 1,True,User "
       "Defined 1,,7\r\nShip Date,True,Shipped,,9\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::fillGrid(grid, test::kInvoiceGrid);
    dialogs = test::FakeDialogs();
    settings.clear();
    unattended = c.unattended;
    fs::remove(chosen);
    writeFileBytes(defaultMap(), userMap);
    const auto form = open();
    c.save(*form);
    EXPECT_EQ(readFileBytes(c.file), c.expected);
    if (c.file != defaultMap()) {
      EXPECT_EQ(readFileBytes(defaultMap()), userMap) << "the type's map is left alone";
    }
  }

  // What was kept reads the same at the next load, and is kept again.
  test::fillGrid(grid, test::kInvoiceGrid);
  settings.clear();
  writeFileBytes(defaultMap(), rows + joined(keptLines, "\r\n"));
  const auto form = open();
  EXPECT_EQ(form->fg.row(4).entry, (FieldMapEntry{"Memo", "True", "Note", "", "4"}));
  form->OKButton.click();
  EXPECT_EQ(readFileBytes(defaultMap()), rows + joined(keptLines, "\r\n"));
}

// A map read by position names no column: its lines past the last row are
// written after the rows as they were, and the rows by name.
TEST_F(MapFilesTest, AMapReadByPositionKeepsItsLinesPastTheRows) {
  writeFileBytes(defaultMap(),
                 "True,Id\r\r\nTrue,Client\r\r\nTrue,Class\r\r\nFalse,Memo\r\r\nTrue,Class\r\r\nTrue,"
                 "Total\r\r\nFalse,User Defined 1\r\r\nTrue,Amt,2\r\r\n\r\r\nFalse,Qty,9\r\r\n");
  const auto form = open();
  form->OKButton.click();
  EXPECT_EQ(readFileBytes(defaultMap()),
            "[VXE 5.0 Map]\r\nTxnId,True,Id,,1\r\nCustomer,True,Client,,2\r\nClass,True,Class,,3\r\n"
            "Memo,False,Memo,,4\r\nClass1,True,Class,,5\r\nAmount,True,Total,,6\r\nUser Defined 1,False,User "
            "Defined 1,,7\r\nTrue,Amt,2\r\nFalse,Qty,9\r\n");
}

TEST_F(MapFilesTest, SaveAsAsksBeforeReplacingAFileAndAsksAgainOnCancel) {
  const auto form = open();
  const std::string existing = scratch.file("existing.dat");
  writeFileBytes(existing, "keep");
  const std::string chosen = scratch.file("chosen.dat");

  dialogs.chooseFileNext(existing);
  dialogs.answerNext(MsgAnswer::Cancel);
  dialogs.chooseFileNext(existing);
  dialogs.answerNext(MsgAnswer::OK);
  form->cmdSaveMap.click();
  ASSERT_EQ(dialogs.fileRequests().size(), 2u);
  EXPECT_EQ(dialogs.fileRequests()[0].kind, FileDialogKind::Save);
  EXPECT_EQ(dialogs.fileRequests()[0].filter, "Map Files (*.dat)|*.dat");
  EXPECT_EQ(dialogs.fileRequests()[1].fileName, "") << "the name is cleared after Cancel";
  EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{"Overwrite existing file?", "Overwrite existing file?"}));
  EXPECT_EQ(dialogs.lastBox().icon, MsgIcon::Question);
  EXPECT_EQ(form->lblCurrentMap.caption(), existing);
  EXPECT_TRUE(readFileBytes(existing).starts_with("[VXE 5.0 Map]\r\nTxnId,True,TxnId,,1\r\n"));
  EXPECT_EQ(settings.get("MapFiles", "Invoice"), existing);

  dialogs.chooseFileNext(chosen);
  form->cmdSaveMap.click();
  EXPECT_EQ(dialogs.fileRequests().back().fileName, existing) << "the dialog offers the last name";
  EXPECT_EQ(dialogs.boxes().size(), 2u) << "a new file needs no question";
  EXPECT_EQ(settings.get("MapFiles", "Invoice"), chosen);
  EXPECT_TRUE(form->loaded()) << "Save As leaves the dialog open";
}

}  // namespace
}  // namespace vxe
