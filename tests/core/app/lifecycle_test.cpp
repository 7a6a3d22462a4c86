/*
 * Drives MainForm through ShellFixture, which starts the form from command-line arguments and
 * records dialogs, clock pauses, settings and company connections. The unattended run begins on
 * the first Form_Activate only when the arguments hold "/AUTORUN" with its slash. Its outcome is
 * read from autoRunResult, exitStatus, the status panels and whether the form unloaded. Other
 * tests click buttons to check retrieval, export, exit, the about box and the field-map dialog.
 * Control changes are watched through Subscription values kept for the length of each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "platform/forms/ControlChange.h"
#include "run/fieldmap/ExportOptionsForm.h"

namespace vxe {
namespace {

namespace fs = std::filesystem;
using test::ShellFixture;

TEST(LifecycleTest, TheFirstActivationRunsOnce) {
  ShellFixture f;
  MainForm& form = f.start({"/AUTORUN", "/TXN=Invoice", "/FILENAME=" + f.scratch.file("out.csv")});
  form.Form_Activate();
  ASSERT_TRUE(form.autoRunResult());
  // Pauses are captured after the first activation, so the second activation can be shown to add
  // none.
  const auto pauses = f.clock.pauses();

  // Later activations (after the about box, say) do nothing.
  form.Form_Activate();
  EXPECT_EQ(f.clock.pauses(), pauses);
  // A retrieval refused before connecting (see the Bill test) leaves the count at 1, so 2 is the
  // start plus the run's one retrieval; a second run would raise it.
  EXPECT_EQ(f.company().connectionsMade, 2);
}

TEST(LifecycleTest, AnUnattendedRunWithoutRecordsWritesNothingAndEndsOK) {
  ShellFixture f;
  const std::string out = f.scratch.file("out.csv");
  MainForm& form = f.start({"/AUTORUN", "/TXN=Invoice", "/FILENAME=" + out});
  bool closed = false;
  form.onUnloaded = [&closed] { closed = true; };
  std::vector<std::string> panel;
  // Records panel 1's text at every panel change, so the test sees the whole sequence of texts and
  // not just the last one.
  const Subscription watch = form.sta.observe([&](const ControlChange& change) {
    if (change.aspect == Aspect::PanelText) panel.push_back(form.sta.panelText(1));
  });

  form.Form_Activate();

  // The first panel says what the run does until the retrieval is over.
  EXPECT_EQ(panel, (std::vector<std::string>{"AutoRun - Loading Data...", ""}));
  EXPECT_EQ(form.sta.simpleText(), "AutoRun - No Records Found");
  EXPECT_EQ(form.autoRunResult(), std::optional<std::string>("OK"));
  EXPECT_FALSE(fs::exists(out));
  // No records means no export, so no last-export time is stamped for the type.
  EXPECT_EQ(f.settings.get("FilterLastDate", "Invoice"), "");
  // The empty range is answered with its default (Yes): "get all".
  EXPECT_EQ(f.dialogs.texts(),
            std::vector<std::string>{"No filter criteria was set. Do you want to get all Invoices?"});
  // The accepted empty range leaves the upper reference box at "ZZZZ".
  EXPECT_EQ(form.txtRefNoTo.text(), "ZZZZ");
  // The single 2000 pause before the unload is the one the headless test shows is skipped.
  EXPECT_EQ(f.clock.pauses(), std::vector<int>{2000});
  EXPECT_TRUE(form.unloaded());
  EXPECT_TRUE(closed);
  EXPECT_EQ(form.exitStatus(), 0);
  // The retrieval's connection is closed with the window.
  EXPECT_EQ(f.company().closes, 1);
  EXPECT_FALSE(form.gConnected);
}

TEST(LifecycleTest, AnUnattendedRunWithoutADisplayEndsWithoutThePauseForItsWindow) {
  // The pause lets a user read the window's last status; without a display
  // there is none, and a nightly script of many runs would wait for nothing.
  ShellFixture f;
  // Set before start, so the run sees no display from its first step.
  f.headless = true;
  MainForm& form = f.start({"/AUTORUN", "/TXN=Invoice", "/FILTER=DATE", "/FILENAME=" + f.scratch.file("out.csv")});
  form.Form_Activate();
  EXPECT_EQ(form.autoRunResult(), std::optional<std::string>("OK"));
  EXPECT_TRUE(form.unloaded());
  EXPECT_TRUE(f.clock.pauses().empty());
}

TEST(LifecycleTest, TheUnattendedRunNeedsTheSwitchWithItsSlash) {
  // Each list lacks "/AUTORUN" exactly: no arguments, a bare "AUTORUN" (even after another
  // switch), or other switches alone. Each starts the form normally, with no result, no unload and
  // no pause.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{}, {"AUTORUN"}, {"/TXN=Bill", "AUTORUN"}, {"/FILENAME=/srv/autorun/out.csv"}}) {
    ShellFixture f;
    MainForm& form = f.start(arguments);
    form.Form_Activate();
    EXPECT_TRUE(form.gStarted);
    EXPECT_FALSE(form.autoRunResult());
    EXPECT_FALSE(form.unloaded());
    EXPECT_TRUE(f.clock.pauses().empty());
  }
}

TEST(LifecycleTest, AnUnattendedRunWhoseConnectionFailsIsNoSuccess) {
  ShellFixture f;
  const std::string out = f.scratch.file("out.csv");
  MainForm& form = f.start({"/AUTORUN", "1", "/FILTER=REFNO", "/RANGEFROM=1", "/FILENAME=" + out});
  // The map file for the Account List type exists, so the run gets as far as opening the company,
  // whose first open is then made to fail.
  test::writeFileBytes(f.userFolder() + "/Account List map.dat", "[VXE 5.0 Map]\r\n");
  f.company().openFailures.push_back(RuntimeError(-2147220457, "Not open"));
  form.Form_Activate();
  // Two boxes: the open failure, then the run's own summary under the "VXE AutoRun" title.
  EXPECT_EQ(f.dialogs.texts(),
            (std::vector<std::string>{"Please open a QuickBooks file before starting this utility",
                                      "AutoRun - The retrieval reported an error. Nothing was exported."}));
  EXPECT_EQ(f.dialogs.lastBox().title, "VXE AutoRun");
  EXPECT_EQ(form.sta.simpleText(), "AutoRun - Retrieval failed");
  EXPECT_FALSE(fs::exists(out));
  EXPECT_EQ(f.settings.get("FilterLastDate", "Invoice"), "");
  // Unlike the successful run, a failed one exits non-zero and neither unloads nor pauses.
  EXPECT_NE(form.exitStatus(), 0);
  // The window stays for the user to see what happened.
  EXPECT_FALSE(form.unloaded());
  EXPECT_TRUE(f.clock.pauses().empty());
}

TEST(LifecycleTest, AnErrorInsideTheRunIsReportedAndTheWindowStays) {
  ShellFixture f;
  MainForm& form = f.start({"/AUTORUN"});
  // The run's range question cannot be answered: the dialogs fail, inside
  // the retrieval run, which has no report of its own.
  f.dialogs.answerNext(MsgAnswer::Cancel);
  form.Form_Activate();

  // Three boxes: the range question that was cancelled, the error report of the AutoRun function,
  // and the run's result box.
  ASSERT_EQ(f.dialogs.boxes().size(), 3u);
  const MessageBoxRequest& report = f.dialogs.boxes()[1];
  EXPECT_EQ(report.title, "Error in frmMain: Function AutoRun");
  EXPECT_TRUE(report.text.starts_with("Line: 7046 ")) << report.text;
  const MessageBoxRequest& result = f.dialogs.boxes()[2];
  EXPECT_EQ(result.title, "VXE AutoRun");
  EXPECT_EQ(result.text, "");
  EXPECT_EQ(result.icon, MsgIcon::Critical);

  // An empty string rather than an empty optional: a run took place but left no result text, which
  // tells it apart from a run never started.
  EXPECT_EQ(form.autoRunResult(), std::optional<std::string>(""));
  EXPECT_FALSE(form.unloaded());
  EXPECT_TRUE(f.clock.pauses().empty());
  EXPECT_NE(form.exitStatus(), 0);
}

// Exit without a retrieval closes nothing; after a retrieval, the open connection is closed once.
TEST(LifecycleTest, ExitClosesOnlyARetrievalsConnection) {
  {
    ShellFixture f;
    MainForm& form = f.start();
    form.cmdExit.click();
    EXPECT_TRUE(form.unloaded());
    EXPECT_EQ(f.company().closes, 0);
  }
  {
    ShellFixture f;
    MainForm& form = f.start();
    // A reference bound is set, so the retrieval goes ahead without the empty-range question.
    form.txtRefNoFrom.setText("1");
    form.cmdRetrieveTxns.click();
    EXPECT_TRUE(form.gConnected);
    form.cmdExit.click();
    EXPECT_EQ(f.company().closes, 1);
    EXPECT_FALSE(form.gConnected);
    // A second unload does nothing more.
    form.unload();
    EXPECT_EQ(f.company().closes, 1);
  }
}

TEST(LifecycleTest, TheButtonsAreGreyDuringARetrievalAndBackAfterIt) {
  ShellFixture f;
  MainForm& form = f.start();
  form.cmdSelectFields.setEnabled(false);  // as a field map leaves it
  std::vector<std::string> seen;
  std::vector<Subscription> subscriptions;
  for (const auto& watched : {std::pair{&form.cmdExit, "exit"},
                              {&form.cmdExportTxns, "export"},
                              {&form.cmdRetrieveTxns, "retrieve"},
                              {&form.cmdAbout, "about"},
                              {&form.cmdSelectFields, "fields"}}) {
    // Plain copies: clang 14 cannot capture structured bindings in a lambda.
    Button* button = watched.first;
    const char* name = watched.second;
    // Button and name are captured by value, and seen by reference. seen is declared before
    // subscriptions, so it outlives every observer.
    subscriptions.push_back(button->observe([&seen, button, name](const ControlChange& change) {
      if (change.aspect == Aspect::Enabled) seen.push_back(std::string(name) + (button->enabled() ? "+" : "-"));
    }));
  }
  int repaints = 0;
  subscriptions.push_back(form.frm.observe([&repaints](const ControlChange& change) {
    if (change.aspect == Aspect::Repaint) ++repaints;
  }));

  form.disableButtons();
  // disableButtons greys four buttons and leaves Select Fields, already grey, alone. enableButtons
  // then restores all five, with Select Fields last.
  EXPECT_EQ(seen, (std::vector<std::string>{"exit-", "export-", "retrieve-", "about-"}));
  form.enableButtons();
  EXPECT_EQ(seen, (std::vector<std::string>{"exit-", "export-", "retrieve-", "about-", "exit+", "export+", "retrieve+",
                                            "about+", "fields+"}));
  // One frame repaint for each of the two calls.
  EXPECT_EQ(repaints, 2);
}

TEST(LifecycleTest, RetrieveWithoutRecordsSaysSoAndSavesTheSettings) {
  ShellFixture f;
  MainForm& form = f.start({"/TXN=Bill"});
  // Paid status list index 1 shows up as "PAID" in gPaidStatus once a retrieval runs.
  form.cboPaidStatus.setListIndex(1);
  f.dialogs.answerNext(MsgAnswer::No);
  form.cmdRetrieveTxns.click();
  // "No" to the empty range ends the run before it connects.
  EXPECT_EQ(f.company().connectionsMade, 1);
  EXPECT_EQ(f.dialogs.texts(), std::vector<std::string>{"No filter criteria was set. Do you want to get all Bills?"});

  form.txtRefNoFrom.setText("B-1");
  form.cmdRetrieveTxns.click();
  EXPECT_EQ(f.company().connectionsMade, 2);
  EXPECT_EQ(form.gPaidStatus, "PAID");
  EXPECT_EQ(form.sta.simpleText(), "Idle");
  EXPECT_EQ(f.settings.get("Settings", "TxnType"), "Bill");
  EXPECT_EQ(f.dialogs.lastBox().text, "No matching records found. Please check filter criteria and try again");
  // Even a retrieval that finds nothing saves the settings and writes the settings.txt dump in the
  // user folder.
  EXPECT_TRUE(fs::exists(fs::path(f.userFolder()) / "settings.txt"));
  EXPECT_TRUE(form.cmdRetrieveTxns.enabled());

  // With nothing retrieved, export and Select Fields each answer with a box instead of acting.
  form.cmdExportTxns.click();
  EXPECT_EQ(f.dialogs.lastBox().text, "No data to export!");
  EXPECT_EQ(f.dialogs.lastBox().icon, MsgIcon::Critical);
  form.cmdSelectFields.click();
  EXPECT_EQ(f.dialogs.lastBox().text, "Please retrieve some records before selecting fields");
}

TEST(LifecycleTest, AboutHandsOverTheAddresses) {
  ShellFixture f;
  MainForm& form = f.start();
  std::vector<AboutBoxTexts> shown;
  form.showAboutBox = [&shown](const AboutBoxTexts& texts) { shown.push_back(texts); };
  form.cmdAbout.click();
  ASSERT_EQ(shown.size(), 1u);
  // Only each address's scheme is checked, so the test holds whatever the addresses are.
  EXPECT_TRUE(shown[0].m_EMailURLText.starts_with("mailto:"));
  EXPECT_TRUE(shown[0].m_HomeURLText.starts_with("https://"));
  EXPECT_TRUE(shown[0].m_OrderURLText.starts_with("https://"));
}

TEST(LifecycleTest, SelectFieldsOpensTheMapWithoutWaitingUnderAutoRun) {
  // The dialog an unattended run opens and presses OK in is shown only where
  // there is a display to show it on.
  const struct {
    bool unattended;
    bool headless;
    // Modal flag of each show of the options form: one modal show for a user, one non-modal show
    // unattended, and no show without a display.
    std::vector<bool> shownModal;
  } cases[] = {
      {false, false, {true}},
      {true, false, {false}},
      {true, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "unattended " << c.unattended << ", headless " << c.headless);
    ShellFixture f;
    MainForm& form = f.start(c.unattended ? std::vector<std::string>{"/AUTORUN", "1"} : std::vector<std::string>{});
    f.platform->headless = c.headless;
    f.selectType("Account List");
    form.fg.AddItem({"80000001", "true", "Bank", "Checking"});
    std::vector<bool> shown;
    form.showExportOptions = [&shown](ExportOptionsForm&, bool modal) { shown.push_back(modal); };

    form.cmdSelectFields.click();
    ASSERT_TRUE(form.frmExportOptions);
    EXPECT_EQ(shown, c.shownModal);
    // The options grid has one row for each column of the main grid, plus one.
    EXPECT_EQ(form.frmExportOptions->fg.Rows(), form.fg.Cols() + 1);

    // OK applies the map and "Select Fields" waits for the next retrieval.
    form.OKButton_Click();
    EXPECT_FALSE(form.frmExportOptions->loaded());
    EXPECT_TRUE(form.gFieldMapApplied);
    EXPECT_FALSE(form.cmdSelectFields.enabled());
    // Select Fields stays grey after OK until enableButtons runs.
    form.enableButtons();
    EXPECT_TRUE(form.cmdSelectFields.enabled());
    EXPECT_TRUE(f.dialogs.boxes().empty());
  }
}

}  // namespace
}  // namespace vxe
