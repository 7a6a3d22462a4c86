// The retrieval run and the export on the main form, over the real library
// and a small company: the unattended run from its command line to the
// written file and the exit status, its failures, and an interactive
// session with the Delete key and the export time.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <utility>

#include "ProgramFixture.h"
#include "run/DeleteRows.h"
#include "support/GridTables.h"
#include "toolkit/TxnSearch.h"

namespace vxe {
namespace {

namespace fs = std::filesystem;
using test::ProgramFixture;

std::vector<std::string> unattended(const std::string& file) {
  std::vector<std::string> arguments = {
      "/AUTORUN", "/TXN=Invoice", "/FILTER=DATE", "/RANGEFROM=1/1/2000", "/RANGETO=12/31/2030", "/EXPORTFORMAT=CSV"};
  if (!file.empty()) arguments.push_back("/FILENAME=" + file);
  return arguments;
}

TEST(MainFormRun, TheUnattendedRunRetrievesExportsAndEndsOK) {
  ProgramFixture p;
  const std::string out = p.file("out.csv");
  MainForm& form = p.start(unattended(out));
  // The export happens a minute and a half after the query.
  form.routines.set("GetInvoices", [&p](RetrievalContext& context) {
    test::smallInvoices(context);
    p.clock.advanceMilliseconds(90'000);
  });

  form.Form_Activate();

  ASSERT_EQ(form.autoRunResult(), std::optional<std::string>("OK")) << p.dialogs.texts().size();
  EXPECT_EQ(form.exitStatus(), 0);
  EXPECT_TRUE(form.unloaded());
  EXPECT_EQ(p.clock.pauses(), std::vector<int>{2000});
  EXPECT_EQ(form.sta.simpleText(), "AutoRun - Records Exported");
  EXPECT_TRUE(p.dialogs.boxes().empty()) << p.dialogs.lastBox().text;

  const std::string bytes = test::readFileBytes(out);
  EXPECT_TRUE(bytes.starts_with("TxnId,Customer,Customer Account Number,TxnDate,RefNumber,Class,")) << bytes;
  EXPECT_NE(bytes.find("\r\n100-1700000100,Acme,,1/5/2024,1,,,0,"), std::string::npos);
  EXPECT_NE(bytes.find(",\"Line one, \"\"quoted\"\"\nline two\","), std::string::npos) << "the memo stays one cell";
  EXPECT_TRUE(
      bytes.ends_with("\r\n110-1700000110,Acme:Job 1,,1/10/2024,2,,,20,,,,,,,,,,,,,,,,,,,,12:00:00 AM,,,,,,,,,,,"
                      "12:00:00 AM,2,Widget,,,,,20,,,,,20,,,\r\n"))
      << bytes;
  // The time stored is the query's, not the export's.
  EXPECT_EQ(p.settings.get("FilterLastDate", "Invoice"), "1/15/2024 9:30:00 AM");
  EXPECT_EQ(form.lblLastDate.caption(), "1/15/2024 9:30:00 AM");
}

struct FailureCase {
  const char* name;
  std::string fileName;  // "" for none; "missing" for a folder that does not exist
  const char* routine;   // "reports", "throws" or "" for the small routine
  std::optional<std::string> result;
  const char* firstBoxTitle;
};

TEST(MainFormRun, AnUnattendedRunThatExportsNothingIsNoSuccess) {
  const FailureCase cases[] = {
      {"the export fails", "missing", "", "AutoRun - The export reported an error. The file was not written.",
       "Error in frmMain: Sub cmdExportTxns_Click"},
      {"no file name", "", "", "AutoRun - No file name was given (/FILENAME=...). Nothing was exported.",
       "VXE AutoRun"},
      {"the routine reports an error", "out.csv", "reports",
       "AutoRun - The retrieval reported an error. Nothing was exported.", "Error in frmMain: Function GetInvoices"},
      {"the routine fails without a report", "out.csv", "throws", "", "Error in frmMain: Function AutoRun"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramFixture p;
    const std::string out = c.fileName == "missing" ? p.file("missing/out.csv")
                            : c.fileName.empty()    ? std::string()
                                                    : p.file(c.fileName);
    MainForm& form = p.start(unattended(out));
    const std::string routine = c.routine;
    if (routine == "reports") {
      form.routines.set("GetInvoices", [](RetrievalContext& context) {
        context.window.fg.AddItem({"half"});
        Procedure proc(routineErrorTitle("GetInvoices"));
        try {
          throw RuntimeError(3100, "The name of the list element is already in use");
        } catch (...) {
          reportRoutineError(context, proc);
        }
      });
    } else if (routine == "throws") {
      form.routines.set("GetInvoices", [](RetrievalContext& context) {
        context.window.fg.AddItem({"half"});
        throw RuntimeError(13, "Type mismatch");
      });
    }

    form.Form_Activate();

    EXPECT_EQ(form.autoRunResult(), c.result);
    EXPECT_NE(form.exitStatus(), 0);
    EXPECT_FALSE(form.unloaded()) << "the window stays for the user to see what happened";
    EXPECT_TRUE(p.clock.pauses().empty());
    if (!out.empty()) {
      EXPECT_FALSE(fs::exists(out));
    }
    EXPECT_EQ(p.settings.get("FilterLastDate", "Invoice"), "");
    ASSERT_FALSE(p.dialogs.boxes().empty());
    EXPECT_EQ(p.dialogs.boxes().front().title, c.firstBoxTitle);
    EXPECT_EQ(p.dialogs.lastBox().title, "VXE AutoRun");
    // Whatever failed, the window is usable again.
    EXPECT_TRUE(form.cmdRetrieveTxns.enabled());
    EXPECT_TRUE(form.cmdExportTxns.enabled());
    EXPECT_TRUE(form.fg.Redraw());
    EXPECT_EQ(form.frm.mousePointer(), MousePointer::Default);
  }
}

// An unattended run holds the lock of its type from its retrieval until its
// time is stored; other types' locks are none of its business.
TEST(MainFormRun, TheUnattendedRunHoldsTheLockOfItsType) {
  ProgramFixture p;
  p.runLocks.busy = {"Sales Receipt", "Check"};
  const std::string out = p.file("out.csv");
  MainForm& form = p.start(unattended(out));
  std::multiset<std::string> heldWhileRetrieving;
  form.routines.set("GetInvoices", [&](RetrievalContext& context) {
    heldWhileRetrieving = p.runLocks.held();
    test::smallInvoices(context);
  });

  form.Form_Activate();

  ASSERT_EQ(form.autoRunResult(), std::optional<std::string>("OK")) << p.dialogs.lastBox().text;
  EXPECT_EQ(p.runLocks.asked, std::vector<std::string>{"Invoice"});
  EXPECT_EQ(heldWhileRetrieving, std::multiset<std::string>{"Invoice"});
  EXPECT_TRUE(p.runLocks.held().empty()) << "the lock is let go when the run ends";
  EXPECT_EQ(p.settings.get("FilterLastDate", "Invoice"), "1/15/2024 9:30:00 AM");
}

// A run that cannot be sure it is the only one of its type touches nothing:
// no retrieval, no file, the stored time as it was, and it says why.
TEST(MainFormRun, AnUnattendedRunWithoutTheLockOfItsTypeExportsNothing) {
  struct Case {
    const char* name;
    bool busy;
    const char* cause;  // why the lock could not be tried, when not busy
    const char* status;
    const char* result;
  };
  const Case cases[] = {
      {"another run holds it", true, "", "AutoRun - Export already running",
       "AutoRun - An export of Invoice is running (lock file: /fake/locks/Invoice.lock). Nothing was exported."},
      {"it cannot be tried", false, "Permission denied", "AutoRun - Export lock failed",
       "AutoRun - The lock of the Invoice exports could not be taken (lock file: /fake/locks/Invoice.lock: "
       "Permission denied). Nothing was exported."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramFixture p;
    if (c.busy) {
      p.runLocks.busy = {"Invoice"};
    } else {
      p.runLocks.failures = {{"Invoice", c.cause}};
    }
    const std::string out = p.file("out.csv");
    std::vector<std::string> arguments = unattended(out);
    // Since the last export, which takes no range.
    arguments[2] = "/FILTER=SINCELASTEXPORT";
    arguments.erase(arguments.begin() + 3, arguments.begin() + 5);
    p.settings.set("FilterLastDate", "Invoice", "1/1/2020");
    MainForm& form = p.start(arguments);
    bool retrieved = false;
    form.routines.set("GetInvoices", [&retrieved](RetrievalContext&) { retrieved = true; });

    form.Form_Activate();

    EXPECT_EQ(form.autoRunResult(), std::optional<std::string>(c.result));
    EXPECT_NE(form.exitStatus(), 0);
    EXPECT_EQ(form.sta.simpleText(), c.status);
    EXPECT_FALSE(retrieved);
    EXPECT_FALSE(fs::exists(out));
    EXPECT_EQ(p.settings.get("FilterLastDate", "Invoice"), "1/1/2020");
    EXPECT_TRUE(p.clock.pauses().empty());
    ASSERT_EQ(p.dialogs.boxes().size(), 1u);
    EXPECT_EQ(p.dialogs.lastBox().text, c.result);
    EXPECT_EQ(p.dialogs.lastBox().title, "VXE AutoRun");
  }
}

TEST(MainFormRun, ASavedMapThatOKRefusesStopsTheUnattendedRun) {
  const std::pair<const char*, std::string> maps[] = {
      {"an order that does not read", "TxnId,True,Id,,first\r\n"},
      {"an include that does not read", "TxnId,Maybe,Id,,1\r\n"},
  };
  for (const auto& [what, lines] : maps) {
    SCOPED_TRACE(what);
    ProgramFixture p;
    const std::string out = p.file("out.csv");
    std::vector<std::string> arguments = unattended(out);
    arguments.insert(arguments.begin() + 1, "1");  // "/AUTORUN 1"
    MainForm& form = p.start(arguments);
    p.settings.set("FilterLastDate", "Invoice", "1/1/2020");
    test::writeFileBytes((fs::path(form.app.userFolder) / "Invoice map.dat").string(), "[VXE 5.0 Map]\r\n" + lines);

    form.Form_Activate();

    EXPECT_EQ(form.autoRunResult(),
              std::optional<std::string>("AutoRun - The saved field map could not be applied. Nothing was exported."));
    EXPECT_NE(form.exitStatus(), 0);
    EXPECT_EQ(form.sta.simpleText(), "AutoRun - Field map refused");
    EXPECT_FALSE(fs::exists(out));
    EXPECT_EQ(p.settings.get("FilterLastDate", "Invoice"), "1/1/2020");
    // The dialog said what is wrong, then the run said why it stopped.
    ASSERT_EQ(p.dialogs.boxes().size(), 2u);
    EXPECT_NE(p.dialogs.boxes().front().text.find("The field map cannot be applied."), std::string::npos);
    EXPECT_EQ(p.dialogs.lastBox().title, "VXE AutoRun");
  }
}

TEST(MainFormRun, WithoutADisplayTheRunOpensNothing) {
  for (const bool headless : {false, true}) {
    SCOPED_TRACE(headless ? "no display" : "a display");
    ProgramFixture p;
    p.headless = headless;
    const std::string out = p.file("out.csv");
    MainForm& form = p.start(unattended(out));
    form.chkOpenExcel.setValue(CheckBox::Checked);

    form.Form_Activate();

    EXPECT_EQ(form.autoRunResult(), std::optional<std::string>("OK"));
    EXPECT_TRUE(fs::exists(out));
    if (headless) {
      EXPECT_TRUE(p.shell.calls.empty());
    } else {
      EXPECT_EQ(p.shell.calls, (std::vector<test::FakeShell::Call>{{test::FakeShell::Action::OpenFile, out}}));
    }
  }
}

TEST(MainFormRun, SwitchDatesCellsAndTheExportTimeFollowTheRegionalSettings) {
  struct Case {
    const char* name;
    Locale locale;
    const char* from;
    const char* to;
    const char* firstRow;  // the start of the first data row
    const char* stamp;
  };
  const Case cases[] = {
      {"en-US", Locale::enUS(), "1/1/2000", "12/31/2030", "\r\n100-1700000100,Acme,,1/5/2024,1,",
       "1/15/2024 9:30:00 AM"},
      {"en-GB", Locale::fromRegionalSettings("dd/MM/yyyy", "HH:mm:ss t", '.', ',', "am", "pm", "£"), "01/01/2000",
       "31/12/2030", "\r\n100-1700000100,Acme,,05/01/2024,1,", "15/01/2024 09:30:00"},
      {"de-DE", Locale::fromRegionalSettings("dd.MM.yy", "HH:mm:ss t", ',', '.', "AM", "PM", "€"), "01.01.2000",
       "31.12.2030", "\r\n100-1700000100,Acme,,05.01.2024,1,", "15.01.2024 09:30:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramFixture p;
    p.locale = c.locale;
    const std::string out = p.file("out.csv");
    MainForm& form = p.start({"/AUTORUN", "/TXN=Invoice", "/FILTER=DATE", std::string("/RANGEFROM=") + c.from,
                              std::string("/RANGETO=") + c.to, "/EXPORTFORMAT=CSV", "/FILENAME=" + out});
    EXPECT_EQ(form.dtpFrom.value(), (Date{2000, 1, 1}));
    EXPECT_EQ(form.dtpTo.value(), (Date{2030, 12, 31}));

    form.Form_Activate();

    ASSERT_EQ(form.autoRunResult(), std::optional<std::string>("OK")) << p.dialogs.lastBox().text;
    const std::string bytes = test::readFileBytes(out);
    EXPECT_NE(bytes.find(c.firstRow), std::string::npos) << bytes;
    EXPECT_EQ(p.settings.get("FilterLastDate", "Invoice"), c.stamp);
    EXPECT_EQ(form.lblLastDate.caption(), c.stamp);
  }
}

TEST(MainFormRun, AnInteractiveSessionRetrievesDeletesRowsAndExports) {
  ProgramFixture p;
  MainForm& form = p.start({"/TXN=Invoice", "/NOEXCEL"});
  form.optFilter.select(0);
  form.txtRefNoFrom.setText("1");
  form.txtRefNoTo.setText("2");
  form.optExport.select(0);
  EXPECT_EQ(form.cmdExportTxns.toolTipText(), "Exports records to a CSV delimited flat text file");

  form.cmdRetrieveTxns.click();
  ASSERT_EQ(form.fg.Rows(), 5);
  EXPECT_EQ(form.sta.simpleText(), "Idle");
  EXPECT_TRUE(form.cmdExportTxns.enabled());

  form.fg.setSelectedRows(std::vector<int>{2, 3});
  form.fg_KeyDown(kKeyDelete, 0);
  ASSERT_EQ(form.fg.Rows(), 3);

  const std::string out = p.file("invoices.csv");
  p.dialogs.chooseFileNext(out);
  form.cmdExportTxns.click();

  const std::string bytes = test::readFileBytes(out);
  EXPECT_NE(bytes.find("\r\n100-1700000100,Acme,"), std::string::npos);
  EXPECT_NE(bytes.find("\r\n110-1700000110,Acme:Job 1,"), std::string::npos);
  EXPECT_EQ(bytes.find("12:00:00 AM,1,,"), std::string::npos) << "the deleted group line is not written";
  ASSERT_EQ(p.dialogs.fileRequests().size(), 1u);
  EXPECT_EQ(p.dialogs.fileRequests()[0].filter, "Comma Delimited Text (*.csv)|*.csv");
  EXPECT_EQ(form.lblLastDate.caption(), "1/15/2024 9:30:00 AM");
  EXPECT_TRUE(form.optFilter.enabled(2));
  EXPECT_TRUE(p.shell.calls.empty()) << "NOEXCEL";
  EXPECT_EQ(p.settings.get("Settings", "TxnType"), "Invoice");
  EXPECT_TRUE(p.runLocks.asked.empty()) << "a session at the window takes no lock";
}

// Every file the run reads, locks or keeps is refused as the target of the
// window's save, by any path that leads to it, and so is the place of one
// not there yet; the box names both paths and the file stays.
TEST(MainFormRun, NoExportReplacesAFileTheRunReads) {
  struct Case {
    const char* what;
    std::vector<std::string> switches;
    // The input's path, once the form has started.
    std::function<std::string(ProgramFixture& p, MainForm& form)> input;
    const char* spelling;      // how the target leads to it: "link", "hard link" or "dotted"
    bool mapRecorded = false;  // the type's map was saved elsewhere, as the dialog's Save As leaves it
    bool absent = false;       // the input is not there (a lock not held, a log not yet written)
  };
  const auto inUserFolder = [](const char* name) {
    return [name](ProgramFixture&, MainForm& form) { return (fs::path(form.app.userFolder) / name).string(); };
  };
  const auto inProgramFolder = [](const char* name) {
    return [name](ProgramFixture& p, MainForm&) { return (fs::path(p.folders.programFolderPath) / name).string(); };
  };
  const auto inConfig = [](const char* name) {
    return [name](ProgramFixture& p, MainForm&) { return p.file(std::string("config/") + name); };
  };
  const Case cases[] = {
      {"the company being read", {}, [](ProgramFixture& p, MainForm&) { return p.file("company.qbxml"); }, "link"},
      {"the company being read", {}, [](ProgramFixture& p, MainForm&) { return p.file("company.qbxml"); }, "hard link"},
      {"the field map", {}, inUserFolder("Invoice map.dat"), "dotted"},
      {"the field map", {}, [](ProgramFixture& p, MainForm&) { return p.file("chosen.dat"); }, "link", true},
      {"the filter selections file", {}, inUserFolder("VXE Filter.txt"), "link"},
      {"the field-type file", {}, inProgramFolder("fields.vxe"), "dotted"},
      {"the settings file", {}, [](ProgramFixture& p, MainForm&) { return p.settings.file; }, "hard link"},
      {"the connection log", {"/LOG_ERROR"}, inProgramFolder("debuglog.txt"), "link"},
      // What the run reads, locks or keeps beside those, whatever the switches.
      {"the connection log", {}, inProgramFolder("debuglog.txt"), "hard link"},
      {"the connection log", {}, inProgramFolder("debuglog.txt"), "dotted", false, true},
      {"the file that names the documents folder", {}, inConfig("user-dirs.dirs"), "link"},
      {"the file that names the documents folder", {}, inConfig("user-dirs.dirs"), "dotted", false, true},
      {"the record of the settings", {}, inUserFolder("settings.txt"), "link"},
      {"the settings file's lock", {}, inConfig("KWT_VXE7/KWT_VXE7.ini.lock"), "dotted", false, true},
      {"the settings file's lock", {}, inConfig("KWT_VXE7/KWT_VXE7.ini.lock"), "link"},
      {"the lock of the Invoice exports", {}, inConfig("KWT_VXE7/Invoice.lock"), "link"},
      {"the lock of the Bill exports", {}, inConfig("KWT_VXE7/Bill.lock"), "dotted", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " by a " + c.spelling);
    ProgramFixture p;
    const std::string company = p.file("company.qbxml");
    test::writeFileBytes(company, "<company/>");
    p.globals.SetDefaultCompanyPath(company);
    p.settings.file = p.file("KWT_VXE7.ini");
    test::writeFileBytes(p.settings.file, "[Settings]\r\n");
    p.settings.lockFile = p.file("config/KWT_VXE7/KWT_VXE7.ini.lock");
    p.folders.folderNamesFilePath = p.file("config/user-dirs.dirs");
    p.runLocks.folder = p.file("config/KWT_VXE7");
    if (c.mapRecorded) p.settings.set("MapFiles", "Invoice", p.file("chosen.dat"));
    std::vector<std::string> arguments = {"/TXN=Invoice", "/NOEXCEL"};
    arguments.insert(arguments.end(), c.switches.begin(), c.switches.end());
    MainForm& form = p.start(arguments);
    const std::string input = c.input(p, form);
    fs::create_directories(fs::path(input).parent_path());
    if (!c.absent && !fs::exists(input)) test::writeFileBytes(input, "kept");
    form.optFilter.select(0);
    form.txtRefNoFrom.setText("1");
    form.txtRefNoTo.setText("2");
    form.cmdRetrieveTxns.click();
    ASSERT_EQ(form.fg.Rows(), 5);

    const std::string spelling = c.spelling;
    std::string target = p.file("target.csv");
    if (spelling == "link") fs::create_symlink(input, target);
    if (spelling == "hard link") fs::create_hard_link(input, target);
    if (spelling == "dotted")
      target = (fs::path(input).parent_path() / "." / ".." / fs::path(input).parent_path().filename() /
                fs::path(input).filename())
                   .string();
    p.dialogs.chooseFileNext(target);
    const std::size_t boxesBefore = p.dialogs.boxes().size();
    // As the retrieval left it (the record of the settings is written anew
    // after each).
    const std::string before = c.absent ? "" : test::readFileBytes(input);
    form.cmdExportTxns.click();

    if (c.absent) {
      EXPECT_FALSE(fs::exists(input)) << "nothing was written in its place";
    } else {
      EXPECT_EQ(test::readFileBytes(input), before);
    }
    ASSERT_EQ(p.dialogs.boxes().size(), boxesBefore + 1) << "one box, no question";
    EXPECT_EQ(p.dialogs.lastBox().title, "Error in frmMain: Sub cmdExportTxns_Click");
    const std::string text = p.dialogs.lastBox().text;
    EXPECT_TRUE(text.starts_with("Line: 0 Path/File access error: " + target + " (the same file as " + c.what + ", "))
        << text;
    EXPECT_NE(text.find(input + "; nothing was written)"), std::string::npos) << text;
    EXPECT_EQ(form.lblLastDate.caption(), "");
  }
}

// The save dialog would give a name that is not UTF-8 back with replacement
// characters, another file's name: it is not offered one.
TEST(MainFormRun, TheSaveDialogIsOfferedOnlyAFileNameInUtf8) {
  for (const std::string& name : {std::string("caf\xC3\xA9.csv"), std::string("caf\xE9.csv")}) {
    ProgramFixture p;
    MainForm& form = p.start({"/TXN=Invoice", "/NOEXCEL", "/FILENAME=" + p.file(name)});
    form.optFilter.select(0);
    form.txtRefNoFrom.setText("1");
    form.txtRefNoTo.setText("2");
    form.cmdRetrieveTxns.click();
    p.dialogs.chooseFileNext("");
    form.cmdExportTxns.click();
    ASSERT_EQ(p.dialogs.fileRequests().size(), 1u);
    EXPECT_EQ(p.dialogs.fileRequests()[0].fileName, name.find('\xE9') == 3 ? "" : p.file(name));
  }
}

// The ABA deposit list takes what was modified since its last export, as the
// other transaction exports do: laying the grid out for the run keeps the
// option the user chose.
TEST(MainFormRun, TheAbaListRetrievesWhatChangedSinceItsLastExport) {
  ProgramFixture p;
  p.settings.set("FilterLastDate", "Deposit ABA", "1/10/2024 8:30:00 AM");
  MainForm& form = p.start({"/DEPOSIT ABA", "/TXN=Deposit ABA"});
  std::optional<TxnSearch> asked;
  form.routines.set("GetDepositsBankExport",
                    [&asked](RetrievalContext& context) { asked = selectDateSearch(context); });
  ASSERT_TRUE(form.optFilter.enabled(2));
  form.optFilter.select(2);

  form.cmdRetrieveTxns.click();

  EXPECT_TRUE(form.optFilter.value(2));
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->kind, TxnSearch::Kind::DateRange);
  EXPECT_TRUE(asked->useDateModified);
  EXPECT_EQ(asked->from, (DateTime{{2024, 1, 10}, 8, 30, 0}));
}

TEST(MainFormRun, WhatTheDateBoxesShowIsWhatTheRetrievalAndTheSettingsTake) {
  struct Case {
    const char* what;
    const char* typedFrom;  // "" for nothing typed
    const char* typedTo;
    bool byExport;  // the export saves the settings; else a retrieval
    Date from, to;  // the dates taken
  };
  const Case cases[] = {
      {"a typed From, not committed", "11/20/2023", "", false, {2023, 11, 20}, {2024, 1, 31}},
      {"both typed", "12/1/2023", "1/2/24", false, {2023, 12, 1}, {2024, 1, 2}},
      {"typed before an export", "12/1/2023", "", true, {2023, 12, 1}, {2024, 1, 31}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramFixture p;
    MainForm& form = p.start({"/TXN=Invoice", "/FILTER=DATE", "/RANGEFROM=1/1/2024", "/RANGETO=1/31/2024", "/NOEXCEL"});
    std::optional<std::pair<Date, Date>> searched;
    form.routines.set("GetInvoices", [&searched](RetrievalContext& context) {
      searched = {context.search.dateFrom, context.search.dateTo};
      test::smallInvoices(context);
    });
    if (c.byExport) form.cmdRetrieveTxns.click();
    searched.reset();

    if (*c.typedFrom) form.dtpFrom.type(c.typedFrom, p.locale);
    if (*c.typedTo) form.dtpTo.type(c.typedTo, p.locale);
    if (c.byExport) {
      p.dialogs.chooseFileNext(p.file("out.csv"));
      form.cmdExportTxns.click();
      EXPECT_FALSE(searched);
      EXPECT_TRUE(fs::exists(p.file("out.csv")));
    } else {
      form.cmdRetrieveTxns.click();
      ASSERT_TRUE(searched);
      EXPECT_EQ(searched->first, c.from);
      EXPECT_EQ(searched->second, c.to);
    }

    EXPECT_EQ(form.dtpFrom.value(), c.from);
    EXPECT_EQ(form.dtpTo.value(), c.to);
    EXPECT_FALSE(form.dtpFrom.typed() || form.dtpTo.typed()) << "the boxes show their dates";
    EXPECT_EQ(p.settings.get("Settings", "DateFrom"), p.locale.dateText(c.from));
    EXPECT_EQ(p.settings.get("Settings", "DateTo"), p.locale.dateText(c.to));
    EXPECT_EQ(p.dialogs.beeps(), 0);
  }
}

// The program started on January's invoices, each retrieval counted.
MainForm& startOnJanuaryInvoices(ProgramFixture& p, int& retrievals) {
  MainForm& form = p.start({"/TXN=Invoice", "/FILTER=DATE", "/RANGEFROM=1/1/2024", "/RANGETO=1/31/2024", "/NOEXCEL"});
  form.routines.set("GetInvoices", [&retrievals](RetrievalContext& context) {
    ++retrievals;
    test::smallInvoices(context);
  });
  return form;
}

// A typed text that is no date is never replaced behind the user's back:
// the retrieval or export that would read it stops before it changes
// anything, the caret goes back into the box, one beep sounds, and the
// status bar says which date is wrong and goes on saying it.
TEST(MainFormRun, ATextThatIsNoDateStopsTheActionThatWouldReadIt) {
  enum class Before { Nothing, Enter, Leave };
  struct Case {
    const char* what;
    const char* typedFrom;  // "" for nothing typed
    const char* typedTo;
    Before before;    // what the user did in the box before the action
    bool byExport;    // else a retrieval
    const char* box;  // the box that takes the caret
    const char* status;
  };
  const Case cases[] = {
      {"To, then Alt+D", "", "2/30/2024", Before::Nothing, false, "To",
       "To: \"2/30/2024\" is not a date. Correct it, or press Esc for 1/31/2024."},
      {"From, marked by Enter", "13/45/2023", "", Before::Enter, false, "From",
       "From: \"13/45/2023\" is not a date. Correct it, or press Esc for 1/1/2024."},
      {"From, then a click on the button", "abc", "", Before::Leave, false, "From",
       "From: \"abc\" is not a date. Correct it, or press Esc for 1/1/2024."},
      {"a good From, a bad To", "12/1/2023", "abc", Before::Nothing, false, "To",
       "To: \"abc\" is not a date. Correct it, or press Esc for 1/31/2024."},
      {"before an export", "abc", "", Before::Nothing, true, "From",
       "From: \"abc\" is not a date. Correct it, or press Esc for 1/1/2024."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramFixture p;
    int retrievals = 0;
    MainForm& form = startOnJanuaryInvoices(p, retrievals);
    form.cmdRetrieveTxns.click();
    ASSERT_EQ(retrievals, 1);
    const std::string savedFrom = p.settings.get("Settings", "DateFrom");
    const std::size_t boxes = p.dialogs.boxes().size();
    const int rows = form.fg.Rows();
    ASSERT_GT(rows, 1);

    if (*c.typedFrom) form.dtpFrom.type(c.typedFrom, p.locale);
    if (*c.typedTo) form.dtpTo.type(c.typedTo, p.locale);
    DatePicker& refused = std::string(c.box) == "From" ? form.dtpFrom : form.dtpTo;
    if (c.before == Before::Enter) refused.enter(p.locale);
    if (c.before == Before::Leave) refused.leave(p.locale);
    const int beepsBefore = p.dialogs.beeps();
    std::vector<std::string> focused;
    const Subscription watchFrom = form.dtpFrom.observe([&](const ControlChange& change) {
      if (change.aspect == Aspect::Focus) focused.push_back("From");
    });
    const Subscription watchTo = form.dtpTo.observe([&](const ControlChange& change) {
      if (change.aspect == Aspect::Focus) focused.push_back("To");
    });

    if (c.byExport) {
      p.dialogs.chooseFileNext(p.file("out.csv"));
      form.cmdExportTxns.click();
      EXPECT_TRUE(p.dialogs.fileRequests().empty()) << "no save dialog";
      EXPECT_FALSE(fs::exists(p.file("out.csv")));
    } else {
      form.cmdRetrieveTxns.click();
      EXPECT_EQ(retrievals, 1) << "no second retrieval";
    }

    EXPECT_EQ(focused, std::vector<std::string>{c.box});
    EXPECT_EQ(p.dialogs.beeps() - beepsBefore, 1);
    EXPECT_EQ(p.dialogs.boxes().size(), boxes) << "no box";
    EXPECT_EQ(form.sta.simpleText(), c.status) << "nothing after the refusal overwrote it";
    EXPECT_EQ(refused.typed(),
              std::optional<std::string>(std::string(&refused == &form.dtpFrom ? c.typedFrom : c.typedTo)));
    EXPECT_TRUE(refused.marked());
    EXPECT_EQ(p.settings.get("Settings", "DateFrom"), savedFrom) << "the settings are not saved";
    EXPECT_EQ(form.fg.Rows(), rows) << "the grid keeps the last retrieval's rows";

    // Given up, the text takes its complaint off the status line.
    refused.cancelTyped();
    EXPECT_EQ(form.sta.simpleText(), "Idle");
  }
}

// A date range whose From is after its To is refused at the window before
// anything is asked of the company: one box, the dates as the boxes show
// them in the regional settings, and the grid keeps the rows of the last
// retrieval. A search that does not read the dates is not held up by them.
TEST(MainFormRun, AReversedDateRangeIsRefusedInOneBoxAndTheGridKeepsItsRows) {
  const Locale enGB = Locale::fromRegionalSettings("dd/MM/yyyy", "HH:mm:ss t", '.', ',', "am", "pm", "\xC2\xA3");
  struct Case {
    const char* what;
    Locale locale;
    const char* typedFrom;
    const char* typedTo;
    int option;        // the search selected: 0 Ref No, 1 Date
    const char* says;  // "" when the retrieval goes on
  };
  const Case cases[] = {
      {"en-US", Locale::enUS(), "12/10/2023", "12/1/2023", 1,
       "The date range's From, 12/10/2023, is after its To, 12/1/2023: nothing was retrieved. Set From on or "
       "before To and try again."},
      {"en-GB", enGB, "10/12/2023", "01/12/2023", 1,
       "The date range's From, 10/12/2023, is after its To, 01/12/2023: nothing was retrieved. Set From on or "
       "before To and try again."},
      {"one day", Locale::enUS(), "1/5/2024", "1/5/2024", 1, ""},
      {"searched by Ref No", Locale::enUS(), "12/10/2023", "12/1/2023", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramFixture p;
    p.locale = c.locale;
    MainForm& form = p.start({"/TXN=Invoice", "/NOEXCEL"});
    form.optFilter.select(0);
    form.txtRefNoFrom.setText("1");
    form.txtRefNoTo.setText("ZZZZ");
    form.cmdRetrieveTxns.click();
    const test::Table before = test::tableOf(form.fg);
    ASSERT_GT(before.size(), 1u);
    const std::size_t boxes = p.dialogs.boxes().size();

    form.optFilter.select(c.option);
    form.dtpFrom.type(c.typedFrom, p.locale);
    form.dtpTo.type(c.typedTo, p.locale);
    form.cmdRetrieveTxns.click();

    const std::vector<MessageBoxRequest> shown(p.dialogs.boxes().begin() + static_cast<std::ptrdiff_t>(boxes),
                                               p.dialogs.boxes().end());
    if (!*c.says) {
      EXPECT_TRUE(shown.empty()) << shown.front().text;
      continue;
    }
    ASSERT_EQ(shown.size(), 1u) << shown.back().text;
    EXPECT_EQ(shown[0].text, c.says);
    EXPECT_EQ(shown[0].title, "Varnley Exporter 7.0");
    EXPECT_EQ(shown[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(test::tableOf(form.fg), before);
    EXPECT_EQ(form.sta.simpleText(), "Idle");
  }
}

// Leaving a box says what is wrong without a beep; Enter beeps too. A box
// that the chosen search leaves disabled keeps its text and stops nothing.
TEST(MainFormRun, LeavingABoxSaysItHoldsNoDateAndADisabledBoxStopsNothing) {
  ProgramFixture p;
  int retrievals = 0;
  MainForm& form = startOnJanuaryInvoices(p, retrievals);

  form.dtpTo.type("abc", p.locale);
  form.dtpTo.leave(p.locale);
  EXPECT_EQ(form.sta.simpleText(), "To: \"abc\" is not a date. Correct it, or press Esc for 1/31/2024.");
  EXPECT_EQ(p.dialogs.beeps(), 0);
  form.dtpTo.enter(p.locale);
  EXPECT_EQ(p.dialogs.beeps(), 1);
  // Correcting the other box leaves this box's complaint standing.
  form.dtpFrom.type("abc", p.locale);
  form.dtpFrom.leave(p.locale);
  form.dtpTo.leave(p.locale);
  form.dtpFrom.type("1/2/2024", p.locale);
  form.dtpFrom.leave(p.locale);
  EXPECT_EQ(form.sta.simpleText(), "To: \"abc\" is not a date. Correct it, or press Esc for 1/31/2024.");

  form.optFilter.select(0);
  form.txtRefNoFrom.setText("1");
  form.txtRefNoTo.setText("ZZZZ");
  ASSERT_FALSE(form.dtpTo.enabled());
  form.cmdRetrieveTxns.click();
  EXPECT_EQ(retrievals, 1);
  EXPECT_EQ(form.dtpTo.typed(), std::optional<std::string>("abc"));
  EXPECT_EQ(p.settings.get("Settings", "DateTo"), "1/31/2024");
  EXPECT_EQ(p.dialogs.beeps(), 1);
}

// What the user meets in the From box, step by step: the mark and the
// complaint stay while its text is no date, whatever is typed on, and a
// retrieval or export refuses only when its search reads the box (a list
// greys "Date" and reads names; "Ref No" disables the box and hides the mark).
TEST(MainFormRun, AWrongDateIsMarkedWhileItStandsAndStopsOnlyTheSearchThatReadsIt) {
  enum class Op { Type, Retrieve, Export, SelectType, SelectOption };
  struct Step {
    Op op;
    const char* arg;     // the text typed, the export type, the option
    bool marked;         // From shows the mark afterwards
    const char* status;  // the status line afterwards; nullptr: no complaint, whatever it says
    int retrievals;      // retrievals run so far
    int beeps;           // beeps so far
  };
  auto complaint = [](const char* typed) {
    return std::string("From: \"") + typed + "\" is not a date. Correct it, or press Esc for 1/1/2024.";
  };
  const std::string wrong = complaint("2/30/2023");
  const std::string wrongX = complaint("2/30/2023X");
  const std::string wrongEmpty = complaint("");
  struct Case {
    const char* what;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"typing on and back keeps the mark and the complaint, which quotes the text",
       {{Op::Type, "2/30/2023", false, "Idle", 0, 0},
        {Op::Retrieve, "", true, wrong.c_str(), 0, 1},
        {Op::Type, "2/30/2023X", true, wrongX.c_str(), 0, 1},
        {Op::Type, "2/30/2023", true, wrong.c_str(), 0, 1},
        {Op::Type, "", true, wrongEmpty.c_str(), 0, 1},
        {Op::Retrieve, "", true, wrongEmpty.c_str(), 0, 2}}},
      {"a date typed over it takes both away, and the retrieval takes it",
       {{Op::Type, "2/30/2023", false, "Idle", 0, 0},
        {Op::Retrieve, "", true, wrong.c_str(), 0, 1},
        {Op::Type, "2/28/2023", false, "Idle", 0, 1},
        {Op::Retrieve, "", false, nullptr, 1, 1}}},
      {"Ref No disables the box: no mark, no complaint, no refusal; Date brings the mark back",
       {{Op::Type, "2/30/2023", false, "Idle", 0, 0},
        {Op::Retrieve, "", true, wrong.c_str(), 0, 1},
        {Op::SelectOption, "0", false, "Idle", 0, 1},
        {Op::Retrieve, "", false, nullptr, 1, 1},
        {Op::SelectOption, "1", true, nullptr, 1, 1},
        {Op::Retrieve, "", true, wrong.c_str(), 1, 2}}},
      {"a list greys Date and reads no date: it retrieves, the export saves",
       {{Op::Type, "2/30/2023", false, "Idle", 0, 0},
        {Op::SelectType, "Customer List", false, nullptr, 0, 0},
        {Op::Retrieve, "", true, nullptr, 1, 0},
        {Op::Export, "", true, nullptr, 1, 0},
        {Op::SelectType, "Invoice", true, nullptr, 1, 0},
        {Op::Retrieve, "", true, wrong.c_str(), 1, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramFixture p;
    MainForm& form = p.start({"/TXN=Invoice", "/FILTER=DATE", "/RANGEFROM=1/1/2024", "/RANGETO=1/31/2024", "/NOEXCEL"});
    form.txtRefNoFrom.setText("1");
    form.txtRefNoTo.setText("ZZZZ");
    int retrievals = 0;
    std::optional<Date> from;
    form.routines.set("GetInvoices", [&](RetrievalContext& context) {
      ++retrievals;
      from = context.search.dateFrom;
      test::smallInvoices(context);
    });
    for (const char* name : {"GetCustomerList", "GetCustomerListActiveInactive"})
      form.routines.set(name, [&](RetrievalContext& context) {
        ++retrievals;
        context.window.fg.AddItem({"80000001-1", "True", "Acme"});
      });

    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      const Step& step = c.steps[i];
      SCOPED_TRACE("step " + std::to_string(i + 1));
      switch (step.op) {
        case Op::Type: form.dtpFrom.type(step.arg, p.locale); break;
        case Op::Retrieve: form.cmdRetrieveTxns.click(); break;
        case Op::Export:
          p.dialogs.chooseFileNext(p.file("out.csv"));
          form.cmdExportTxns.click();
          EXPECT_TRUE(fs::exists(p.file("out.csv")));
          // The box it did not read keeps its text; the settings keep its last date.
          EXPECT_EQ(p.settings.get("Settings", "DateFrom"), "1/1/2024");
          break;
        case Op::SelectType:
          for (int t = 0; t < form.lstTxn.listCount(); ++t)
            if (form.lstTxn.list(t) == step.arg) form.lstTxn.setListIndex(t);
          ASSERT_EQ(form.lstTxn.text(), step.arg);
          break;
        case Op::SelectOption: form.optFilter.select(std::stoi(step.arg)); break;
      }
      EXPECT_EQ(form.dtpFrom.marked(), step.marked);
      if (step.status)
        EXPECT_EQ(form.sta.simpleText(), step.status);
      else
        EXPECT_EQ(form.sta.simpleText().find("is not a date"), std::string::npos) << form.sta.simpleText();
      EXPECT_EQ(retrievals, step.retrievals);
      EXPECT_EQ(p.dialogs.beeps(), step.beeps);
    }
    EXPECT_EQ(form.dtpFrom.value(), from.value_or(Date{2024, 1, 1})) << "a retrieval took the date the box held";
    EXPECT_TRUE(p.dialogs.boxes().empty()) << "no box: " << p.dialogs.texts().front();
  }
}

TEST(MainFormRun, AReportNamesItselfInTheRightHandPanelOnlyWhileItRuns) {
  ProgramFixture p;
  MainForm& form = p.start({"/TXN=Journal Report", "/FILTER=DATE", "/RANGEFROM=1/1/2000", "/RANGETO=12/31/2030"});
  std::vector<std::string> panel;
  const Subscription watch = form.sta.observe([&](const ControlChange& change) {
    if (change.aspect == Aspect::PanelText) panel.push_back(form.sta.panelText(1));
  });

  form.cmdRetrieveTxns.click();
  EXPECT_EQ(panel, (std::vector<std::string>{"Retrieving Journal", ""}));

  // Nor does a later run of another type show it.
  p.dialogs.answerNext(MsgAnswer::Yes);  // no Ref No range: get all
  for (int i = 0; i < form.lstTxn.listCount(); ++i)
    if (form.lstTxn.list(i) == "Invoice") form.lstTxn.setListIndex(i);
  form.optFilter.select(0);
  form.cmdRetrieveTxns.click();
  EXPECT_EQ(form.fg.TextMatrix(0, 0), "TxnId");
  EXPECT_EQ(form.sta.panelText(1), "");
  EXPECT_EQ(panel.size(), 2u);
}

TEST(MainFormRun, TheCheckedNamesFilterTheRetrievedRows) {
  ProgramFixture p;
  MainForm& form = p.start({"/TXN=Invoice"});
  form.txtRefNoFrom.setText("1");
  form.lstNames.setChecked(form.lstNames.addItem("Acme:Job 1 [C]"), true);
  p.dialogs.answerNext(MsgAnswer::No);  // do not save the selections

  form.cmdRetrieveTxns.click();

  EXPECT_EQ(p.dialogs.texts().front(),
            "Save Name, Account and Class selection filters for future exports? Note these selections are saved to "
            "the local computer as plain text and are not encrypted.");
  EXPECT_EQ(test::columnOf(form.fg, form.fg.ColIndex("Customer")),
            (std::vector<std::string>{"Customer", "Acme:Job 1"}));
  EXPECT_FALSE(form.gSaveFilterSelections);
}

TEST(MainFormRun, EveryRunStartsWithEmptyLookupTables) {
  ProgramFixture p;
  MainForm& form = p.start({"/TXN=Invoice", "/SHOW_EMAIL"});
  form.txtRefNoFrom.setText("1");
  form.cmdRetrieveTxns.click();
  // The e-mail column needs the customers.
  EXPECT_EQ(GetCustomerEmail("Acme", form.lookups, p.dialogs), "ap@acme.example");
  EXPECT_FALSE(form.gRunReportedError);

  // A bill run loads no customers, and finds none left from the invoices.
  for (int i = 0; i < form.lstTxn.listCount(); ++i)
    if (form.lstTxn.list(i) == "Bill") form.lstTxn.setListIndex(i);
  form.cmdRetrieveTxns.click();
  EXPECT_EQ(form.lookups.gCustomerTable.Rows(), 0u);
  EXPECT_EQ(GetCustomerEmail("Acme", form.lookups, p.dialogs), "");
}

}  // namespace
}  // namespace vxe
