/*
 * Checks how MainForm saves and restores its settings through the fixture's fake store, and how
 * SaveSettings writes the settings.txt dump in the user folder. Saved values are read back by
 * starting a second form on the same fixture. Stored values that match nothing fall back to
 * defaults. A stored date that is not a date stops the restore with an error naming the setting,
 * and a lost connection stops the save before any write. The dump leaves out secrets and the pipe
 * format, reports a run of write failures once, and is replaced by a new file, never rewritten in
 * place.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ShellFixture.h"

namespace vxe {
namespace {

namespace fs = std::filesystem;
using test::FakeSettingsStore;
using test::ShellFixture;

// Rebuilt on each call because some cases remove or block the dump path between saves.
std::string dumpPath(const ShellFixture& f) { return (fs::path(f.userFolder()) / "settings.txt").string(); }

TEST(SettingsTest, WhatIsSavedComesBackAtTheNextStart) {
  ShellFixture f;
  {
    MainForm& form = f.start();
    f.selectType("Invoice");
    form.optFilter.select(1);
    form.dtpFrom.setValue({2023, 2, 1});
    form.dtpTo.setValue({2023, 12, 31});
    form.txtRefNoFrom.setText("INV-100");
    form.txtRefNoTo.setText("INV-200");
    form.optExport.select(2);
    form.chkSuppress.setValue(CheckBox::Checked);
    form.cboPaidStatus.setListIndex(2);
    form.chkUseDateModified.setValue(CheckBox::Checked);
    form.chkOpenExcel.setValue(CheckBox::Checked);
    form.chkFormatDateCurrency.setValue(CheckBox::Checked);
    // Set directly, so the save raises no warning box; the test asserts none appears.
    form.gSaveFilterSelections = true;
    form.SaveSettings();
    EXPECT_TRUE(f.dialogs.boxes().empty());
  }
  // The last-export time is stored only after the save. The restart shows it in lblLastDate and
  // enables filter option 2.
  f.settings.set("FilterLastDate", "Invoice", "1/10/2024 4:05:06 PM");

  MainForm& form = f.start();
  EXPECT_EQ(form.lstTxn.text(), "Invoice");
  EXPECT_EQ(form.optFilter.selected(), 1);
  EXPECT_EQ(form.dtpFrom.value(), (Date{2023, 2, 1}));
  EXPECT_EQ(form.dtpTo.value(), (Date{2023, 12, 31}));
  EXPECT_EQ(form.txtRefNoFrom.text(), "INV-100");
  EXPECT_EQ(form.txtRefNoTo.text(), "INV-200");
  EXPECT_EQ(form.optExport.selected(), 2);
  EXPECT_EQ(form.chkSuppress.value(), CheckBox::Checked);
  // The grid's column count follows the restored type.
  EXPECT_EQ(form.fg.Cols(), 39);
  EXPECT_EQ(form.cboPaidStatus.text(), "Unpaid");
  EXPECT_EQ(form.chkUseDateModified.value(), CheckBox::Checked);
  EXPECT_EQ(form.chkOpenExcel.value(), CheckBox::Checked);
  // SuppressHeader was never ticked, so it comes back clear.
  EXPECT_EQ(form.chkSuppressHeader.value(), CheckBox::Unchecked);
  EXPECT_EQ(form.chkFormatDateCurrency.value(), CheckBox::Checked);
  EXPECT_TRUE(form.gSaveFilterSelections);
  EXPECT_FALSE(form.gIncludeAcctNoConfirmed);
  EXPECT_EQ(form.lblLastDate.caption(), "1/10/2024 4:05:06 PM");
  EXPECT_TRUE(form.optFilter.enabled(2));
  EXPECT_TRUE(f.dialogs.boxes().empty());
}

TEST(SettingsTest, KeysAreWrittenInOrderAndTheEndDateReadsBackWhateverItsCase) {
  ShellFixture f;
  MainForm& form = f.start();
  // Clearing after start drops the writes made while starting, so writes() holds only this save's.
  f.settings.clear();
  form.SaveSettings();

  std::vector<std::string> keys;
  for (const FakeSettingsStore::Write& write : f.settings.writes()) {
    EXPECT_EQ(write.section, "Settings");
    keys.push_back(write.key);
  }
  // The order is fixed. The end date is written under "Dateto", while the key after it is spelled
  // "DateToInvariant".
  EXPECT_EQ(keys,
            (std::vector<std::string>{"TxnType", "FilterBy", "DateFrom", "DateFromInvariant", "Dateto",
                                      "DateToInvariant", "RefFrom", "RefTo", "ExportFormat", "Suppress", "PaidStatus",
                                      "UseModifiedDate", "OpenExcel", "SuppressHeader", "FormatDateCurrency",
                                      "IncludeAcctNo", "WarnSaveFilterSelections", "WarnSaveIncludeAcctNo"}));
  // Reading "DateTo" finds the value written as "Dateto", so the lookup ignores letter case. The
  // invariant form puts the ISO date before the local one, for example "2024-01-15 1/15/2024".
  EXPECT_EQ(f.settings.get("Settings", "DateTo"), "1/15/2024");
  EXPECT_EQ(f.settings.get("Settings", "DateToInvariant"), "2024-01-15 1/15/2024");
}

TEST(SettingsTest, TheDumpListsTheSettingsButNoSecret) {
  ShellFixture f;
  // Installation values are stored so the dump can be checked for their absence.
  f.settings.set("Installation", "AccessCode", "8080808080");
  f.settings.set("Installation", "ApplicationId", "Private Id");
  f.company().quickBooksVersion = "QuickBooks Premier 2023";
  MainForm& form = f.start({"/TXN=Deposit"});
  form.lstNames.addItem("Zed");
  // Names were added Zed first but are expected sorted, "Abel, Inc." before "Zed", and joined by
  // commas.
  form.lstNames.addItem("Abel, Inc.");
  form.lstNames.setChecked(0, true);
  form.lstNames.setChecked(1, true);
  form.lstClasses.addItem("East");
  form.lstItems.addItem("Widget");
  form.lstItems.setChecked(0, true);
  form.chkSuppressHeader.setValue(CheckBox::Grayed);

  form.SaveSettings();

  const std::string dump = test::readFileBytes(dumpPath(f));
  // Each line is key, tab, value and CR LF. The expected dump has no invariant dates and no
  // warning flags, and spells "DateTo" in full. Only the checked names get a line: the unchecked
  // class and the checked item add none.
  EXPECT_EQ(dump,
            "VXE Version\t7.02\r\n"
            "QB Version\tQuickBooks Premier 2023\r\n"
            "Country\tUS\r\n"
            "qbXML Version\t13.0\r\n"
            "TxnType\tDeposit\r\n"
            "FilterBy\tFilterBy Date\r\n"
            "DateFrom\t1/15/2024\r\n"
            "DateTo\t1/15/2024\r\n"
            "RefFrom\t\r\n"
            "RefTo\t\r\n"
            "ExportFormat\tTAB\r\n"
            "Suppress\t0\r\n"
            "PaidStatus\tAll\r\n"
            "UseModifiedDate\t0\r\n"
            "OpenExcel\t0\r\n"
            "SuppressHeader\t2\r\n"
            "FormatDateCurrency\t0\r\n"
            "IncludeAcctNo\t0\r\n"
            "Names Selected\tAbel, Inc.,Zed\r\n");
  EXPECT_EQ(dump.find("8080808080"), std::string::npos);
  EXPECT_EQ(dump.find("Private Id"), std::string::npos);
  // A grey box is stored as "2" and comes back clear.
  EXPECT_EQ(f.settings.get("Settings", "SuppressHeader"), "2");
  EXPECT_EQ(f.start().chkSuppressHeader.value(), CheckBox::Unchecked);
}

TEST(SettingsTest, PipeIsNeverSaved) {
  ShellFixture f;
  // A stored "0" is set first, so the test can show that the pipe format chosen by the switch
  // never overwrites it.
  f.settings.set("Settings", "ExportFormat", "0");
  MainForm& form = f.start({"/EXPORTFORMAT=PIPE"});
  // Index 3 is the pipe format chosen through the switch.
  ASSERT_EQ(form.optExport.selected(), 3);
  form.SaveSettings();
  EXPECT_EQ(f.settings.get("Settings", "ExportFormat"), "0");
  // With pipe selected, the dump has no ExportFormat line at all. The next start, without the
  // switch, opens on the stored 0.
  EXPECT_EQ(test::readFileBytes(dumpPath(f)).find("ExportFormat"), std::string::npos);
  EXPECT_EQ(f.start().optExport.selected(), 0);
}

TEST(SettingsTest, StoredValuesThatMatchNothingFallBack) {
  ShellFixture f;
  f.settings.set("Settings", "TxnType", "Deposit ABA");  // offered only under its switch
  f.settings.set("Settings", "PaidStatus", "PAID");      // differs in letter case only
  f.settings.set("Settings", "FilterBy", "2");           // no stored time for the type
  f.settings.set("Settings", "ExportFormat", "7");
  f.settings.set("Settings", "Suppress", "yes");
  MainForm& form = f.start();
  EXPECT_EQ(form.lstTxn.text(), "Account List");
  EXPECT_EQ(form.cboPaidStatus.text(), "All");
  // Option 2 stays selected but disabled, since the type has no stored last-export time.
  EXPECT_EQ(form.optFilter.selected(), 2);
  EXPECT_FALSE(form.optFilter.enabled(2));
  // The unknown format 7 falls back to index 1, and the non-numeric Suppress falls back to
  // unchecked.
  EXPECT_EQ(form.optExport.selected(), 1);
  EXPECT_EQ(form.chkSuppress.value(), CheckBox::Unchecked);
}

// A saved "Since Last Export" with a stored time opens as saved, but for a
// type that offers no such search, which opens on "Date" as its layout puts
// it.
TEST(SettingsTest, AnUnattendedRunLeavesTheSavedSuppressAsAReportFoundIt) {
  // A report's layout ticks "Suppress Transaction Lines". The window keeps
  // the tick, in view; an unattended run, seen by no one, saves the box as
  // the saved settings and its switches left it.
  struct Case {
    const char* what;
    std::vector<std::string> arguments;
    const char* savedType;  // the type selected when the program starts
    const char* saved;      // the stored "Suppress"
    // The stored "Suppress" expected after the run or the save.
    const char* kept;
  };
  const Case cases[] = {
      {"a report given by its switch", {"/AUTORUN", "/TXN=Journal Report"}, "Invoice", "0", "0"},
      {"the other report", {"/AUTORUN", "/TXN=Transaction Detail Report"}, "Invoice", "0", "0"},
      {"a report that was the saved type", {"/AUTORUN"}, "Journal Report", "0", "0"},
      {"a tick saved before", {"/AUTORUN", "/TXN=Journal Report"}, "Invoice", "1", "1"},
      {"the switch's own choice", {"/AUTORUN", "/TXN=Journal Report", "/SUPPRESSLINES=1"}, "Invoice", "0", "1"},
      {"the window, which shows the tick", {}, "Journal Report", "0", "1"},
      {"a type with lines ticked by its switch",
       {"/AUTORUN", "/TXN=Invoice", "/SUPPRESSLINES=1"},
       "Journal Report",
       "0",
       "1"},
      // Nor does the tick of the report the run passed through reach a type with lines.
      {"a type with lines after the saved report", {"/AUTORUN", "/TXN=Invoice"}, "Journal Report", "0", "0"},
      {"a type with lines after a report's switch",
       {"/AUTORUN", "/TXN=Journal Report", "/TXN=Invoice"},
       "Invoice",
       "0",
       "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShellFixture f;
    f.settings.set("Settings", "TxnType", c.savedType);
    f.settings.set("Settings", "Suppress", c.saved);
    std::vector<std::string> arguments = c.arguments;
    // Only unattended cases get a date filter and an output file. The window case has no arguments
    // and saves directly.
    if (!arguments.empty()) {
      arguments.push_back("/FILTER=DATE");
      arguments.push_back("/FILENAME=" + f.scratch.file("out.csv"));
    }
    MainForm& form = f.start(arguments);
    if (arguments.empty()) {
      form.SaveSettings();
    } else {
      form.Form_Activate();
      EXPECT_EQ(form.autoRunResult(), std::optional<std::string>("OK"));
    }
    // The store's value is checked rather than the box's, since the store is what the next start
    // reads.
    EXPECT_EQ(f.settings.get("Settings", "Suppress"), c.kept);
  }
}

TEST(SettingsTest, ASavedSinceLastExportOpensOnlyForATypeThatOffersIt) {
  const struct {
    const char* type;
    int selected;
    bool enabled;
  } cases[] = {{"Invoice", 2, true}, {"Payroll Detail Report", 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    ShellFixture f;
    f.settings.set("Settings", "TxnType", c.type);
    f.settings.set("Settings", "FilterBy", "2");
    f.settings.set("FilterLastDate", c.type, "1/10/2024 8:30:00 AM");
    MainForm& form = f.start();
    ASSERT_EQ(form.lstTxn.text(), c.type);
    EXPECT_EQ(form.optFilter.selected(), c.selected);
    EXPECT_EQ(form.optFilter.enabled(2), c.enabled);
    EXPECT_EQ(form.lblLastDate.caption(), "1/10/2024 8:30:00 AM");
  }
}

TEST(SettingsTest, AStoredTickOfIncludeAcctNoAsksUnlessConfirmed) {
  {
    ShellFixture f;
    f.settings.set("Settings", "IncludeAcctNo", "1");
    // Answering No to the question at start leaves the box unticked.
    f.dialogs.answerNext(MsgAnswer::No);
    MainForm& form = f.start();
    ASSERT_EQ(f.dialogs.boxes().size(), 1u);
    EXPECT_EQ(f.dialogs.lastBox().buttons, MsgButtons::YesNo);
    EXPECT_EQ(form.chkIncludeAcctNo.value(), CheckBox::Unchecked);
  }
  {
    ShellFixture f;
    f.settings.set("Settings", "IncludeAcctNo", "1");
    // The stored confirmation skips the question and keeps the tick.
    f.settings.set("Settings", "WarnSaveIncludeAcctNo", "True");
    MainForm& form = f.start();
    EXPECT_TRUE(f.dialogs.boxes().empty());
    EXPECT_EQ(form.chkIncludeAcctNo.value(), CheckBox::Checked);
    EXPECT_TRUE(form.gIncludeAcctNoConfirmed);
  }
}

TEST(SettingsTest, ARestoreStopsAtAStoredDateThatIsNoDateAndNamesItsSetting) {
  struct Case {
    const char* key;
    std::string stored;
    std::string text;
  };
  // The shared tail of each expected text: the settings file path, two CRs and the error number.
  const std::string file = " (settings file: /fake/KWT_VXE7.ini)\r\r(Error #13)";
  const Case cases[] = {
      {"DateFrom", "sometime",
       "Line: 0 Type mismatch: the setting \"DateFrom\" in section \"Settings\" holds \"sometime\", which is not a "
       "date" +
           file},
      // Saved under "Dateto"; a long value is quoted in part.
      {"Dateto", std::string(300, '9'),
       "Line: 0 Type mismatch: the setting \"DateTo\" in section \"Settings\" holds \"" + std::string(200, '9') +
           "\xE2\x80\xA6\", which is not a date" + file},
  };
  for (const Case& c : cases) {
    ShellFixture f;
    f.settings.set("Settings", "TxnType", "Bill");
    f.settings.set("Settings", c.key, c.stored);
    f.settings.set("Settings", "RefFrom", "B-1");
    MainForm& form = f.start();
    ASSERT_EQ(f.dialogs.boxes().size(), 1u) << c.key;
    EXPECT_EQ(f.dialogs.lastBox().title, "Error in frmMain: Function GetProgramSettings");
    EXPECT_EQ(f.dialogs.lastBox().text, c.text);
    // The steps before it keep their effect, the later ones do not run; the
    // start-up goes on.
    EXPECT_EQ(form.lstTxn.text(), "Bill");
    // RefFrom, stored as "B-1", comes after the dates in the restore, so it stays empty once the
    // restore stops at a date.
    EXPECT_EQ(form.txtRefNoFrom.text(), "");
    EXPECT_EQ(form.sta.simpleText(), "Idle");
  }
}

TEST(SettingsTest, AConnectionThatNoLongerAnswersStopsTheSaveBeforeAnyWrite) {
  ShellFixture f;
  MainForm& form = f.start();
  // Cleared after start, so any write seen afterwards comes from this save.
  f.settings.clear();
  // The next question put to the company fails, as a dropped connection would.
  f.company().questionFailure = RuntimeError(-2147220472, "Lost the connection");
  form.SaveSettings();
  ASSERT_EQ(f.dialogs.boxes().size(), 1u);
  EXPECT_EQ(f.dialogs.lastBox().title, "Error in frmMain: Function SaveSettings");
  EXPECT_EQ(f.dialogs.lastBox().text, "Line: 7482 Lost the connection\r\r(Error #-2147220472)");
  // Neither the store nor the dump is written.
  EXPECT_TRUE(f.settings.writes().empty());
  EXPECT_FALSE(fs::exists(dumpPath(f)));
}

// The dump is a record nothing reads back: a dump that cannot be written
// is told once, naming the file, and the run goes on.
TEST(SettingsTest, ADumpThatCannotBeWrittenIsToldOnceNamingTheFile) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> block;
    std::string reason;
  };
  // Each block puts something at the dump path that an ordinary write cannot replace. The "{}" in
  // each reason is replaced by that path.
  const Case cases[] = {
      {"a folder", [](const std::string& path) { fs::create_directories(path); },
       "Path/File access error: {} (is a folder)"},
      {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
       "Path/File access error: {} (is a FIFO)"},
      // A file the user made read-only is not replaced behind his back.
      {"a read-only file",
       [](const std::string& path) {
         test::writeFileBytes(path, "kept");
         fs::permissions(path, fs::perms::owner_read);
       },
       "Permission denied: {}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShellFixture f;
    MainForm& form = f.start();
    c.block(dumpPath(f));
    // Three saves but one box: the failure is told once until a write succeeds again.
    for (int i = 0; i < 3; ++i) form.SaveSettings();
    ASSERT_EQ(f.dialogs.boxes().size(), 1u);
    const MessageBoxRequest& box = f.dialogs.lastBox();
    EXPECT_EQ(box.title, "Varnley Exporter 7.0");
    std::string reason = c.reason;
    reason.replace(reason.find("{}"), 2, dumpPath(f));
    // Written after a retrieval as well as before an export: the box speaks of both.
    EXPECT_EQ(box.text, "The record of the settings could not be written: " + reason +
                            ". The settings themselves are kept; retrieving and exporting go on without this record.");
    // The failed dump does not stop the store itself from being written.
    EXPECT_EQ(f.settings.get("Settings", "TxnType"), form.lstTxn.text()) << "the settings are saved";
    // Only the read-only case leaves a regular file there, and its content must be untouched.
    if (fs::is_regular_file(dumpPath(f))) {
      EXPECT_EQ(test::readFileBytes(dumpPath(f)), "kept");
    }

    // Once it can be written again, a later failure is told again.
    fs::remove_all(dumpPath(f));
    form.SaveSettings();
    EXPECT_TRUE(fs::is_regular_file(dumpPath(f)));
    fs::remove_all(dumpPath(f));
    c.block(dumpPath(f));
    form.SaveSettings();
    EXPECT_EQ(f.dialogs.boxes().size(), 2u);
  }

  // An unattended run exports as it would have, and says so once.
  ShellFixture f;
  // The unattended case blocks the path with a folder before the form starts.
  fs::create_directories(dumpPath(f));
  const std::string out = f.scratch.file("out.csv");
  MainForm& form = f.start({"/AUTORUN", "/TXN=Invoice", "/FILENAME=" + out});
  form.Form_Activate();
  EXPECT_EQ(form.autoRunResult(), std::optional<std::string>("OK"));
  EXPECT_EQ(form.exitStatus(), 0);
  std::size_t told = 0;
  for (const MessageBoxRequest& box : f.dialogs.boxes()) {
    // Counts the boxes that name the dump path. None may carry the generic line-number error text.
    told += box.text.find(dumpPath(f)) != std::string::npos;
    EXPECT_EQ(box.text.find("Error occurred at line"), std::string::npos) << box.text;
  }
  EXPECT_EQ(told, 1u);
}

// The dump is replaced whole, never emptied and written again in place: a
// run killed between the two left an empty record. A second name of the old
// file still holds the old record after the save, which only a new file put
// in its place leaves so; and nothing else is left beside it.
TEST(SettingsTest, TheDumpIsReplacedByANewFileNeverRewrittenInPlace) {
  ShellFixture f;
  MainForm& form = f.start();
  form.SaveSettings();
  const std::string written = test::readFileBytes(dumpPath(f));
  ASSERT_FALSE(written.empty());
  const fs::path oldName = fs::path(f.scratch.file("old settings.txt"));
  // A hard link keeps the old file reachable under a second name after the save.
  fs::create_hard_link(dumpPath(f), oldName);
  // Unusual permissions, expected on the new file too, so the replacement must carry over the old
  // file's mode.
  fs::permissions(dumpPath(f), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  form.txtRefNoFrom.setText("INV-7");
  form.SaveSettings();

  EXPECT_TRUE(f.dialogs.boxes().empty());
  // The link still reads the old record only if a new file took the name.
  EXPECT_EQ(test::readFileBytes(oldName.string()), written) << "the old file was written over";
  EXPECT_NE(test::readFileBytes(dumpPath(f)).find("INV-7"), std::string::npos);
  EXPECT_EQ(fs::status(dumpPath(f)).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // Any leftover temporary file with "settings.txt" in its name would show up here.
  std::vector<std::string> beside;
  for (const auto& entry : fs::directory_iterator(f.userFolder()))
    if (entry.path().filename().string().find("settings.txt") != std::string::npos)
      beside.push_back(entry.path().filename().string());
  EXPECT_EQ(beside, std::vector<std::string>{"settings.txt"});
}

}  // namespace
}  // namespace vxe
