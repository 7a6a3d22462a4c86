/*
 * These tests run MainForm's start-up and its retrieval connection (fnQBConnect) against the
 * fixture's company object, which raises the queued errors in openFailures one open at a time and
 * records opens, Simple Start opens, log files, connections and closes. During start-up a failure
 * is recognised by its text; it shows one message box and ends the program with a nonzero exit
 * status. In a retrieval a failure is recognised by its error number; it resets the status bar and
 * the pointer but leaves the window open. A Simple Start refusal in either place leads to a second
 * open, and a failure of that second open goes to the generic error box of the routine it escaped
 * from. The country and the tax-code edition are worked out from the qbXML version string, the
 * interface version and the company's own answer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellFixture.h"

namespace vxe {
namespace {

using test::FakeShell;
using test::ShellFixture;

// The text shared by every "not running" start-up case.
constexpr const char* kStartQuickBooks = "Please start Quickbooks and open your company file before continuing.";
// The page that is opened when a download question is answered OK.
constexpr const char* kDownloadPage = "https://www.varnley.example/download.asp?exporter";

// description is the error text the library raises. Start-up picks its message from this text, so
// all cases can share one error number.
struct StartupFailure {
  std::string description;
  std::string text;  // the box's text; empty: the error box
  MsgIcon icon;
  MsgButtons buttons;
};

TEST(ConnectionTest, EachStartUpFailureHasItsMessageAndEndsTheProgram) {
  // The last case differs from the first only in letter case and falls to the error box, so the
  // text match is case-sensitive.
  const std::vector<StartupFailure> cases = {
      {"QuickBooks is not running", kStartQuickBooks, MsgIcon::None, MsgButtons::OK},
      {"Could not start QuickBooks.", kStartQuickBooks, MsgIcon::None, MsgButtons::OK},
      // Several texts: the first in the table's order decides.
      {"The QuickBooks user has denied access. QuickBooks is not running", kStartQuickBooks, MsgIcon::None,
       MsgButtons::OK},
      {"The QuickBooks user has denied access.",
       "You need the QuickBooks administrator to grant access for this application. If you have already denied "
       "access for this application, you will need to exit this program and return to QuickBooks and do the "
       "following\r\n\r\n1. Click Edit/Preferences\r\n2. Select Integrated Applications and select the Company "
       "Preferences tab\r\n3. Remove the Application - Kestrow Consulting\r\n4. Restart the wizard and when "
       "QuickBooks prompts for access choose YES, WHENEVER THIS QUICKBOOKS COMPANY FILE IS OPEN",
       MsgIcon::Critical, MsgButtons::OK},
      {"Cannot open. If the QuickBooks company data file is not open, open it.",
       "Please open a QuickBooks company file before continuing.", MsgIcon::None, MsgButtons::OK},
      {"Class does not support Automation or does not support expected interface",
       "Error connecting to QuickBooks. This error can be repaired by downloading the latest version of the "
       "software. Click OK to close this program and open a web browser to download the latest version of the "
       "software.",
       MsgIcon::Exclamation, MsgButtons::OKCancel},
      {"ActiveX component can't create object",
       "Error connecting to QuickBooks. Be sure QuickBooks is installed on this machine. If it is then this error "
       "can be repaired by downloading the latest version of the software. Click OK to close this program and "
       "open a web browser to download the latest version of the software.",
       MsgIcon::Exclamation, MsgButtons::OKCancel},
      {"quickbooks is not running", "", MsgIcon::Critical, MsgButtons::OK},
  };
  for (const StartupFailure& c : cases) {
    SCOPED_TRACE(c.description);
    ShellFixture f;
    // The same error number is used for every case, so only the text can choose the branch.
    f.company().openFailures.push_back(RuntimeError(-2147220472, c.description));
    MainForm& form = f.start({"/AUTORUN"});
    EXPECT_TRUE(form.unloaded());
    EXPECT_NE(form.exitStatus(), 0);
    // An empty list shows the failure ended start-up before the export types were filled in.
    EXPECT_EQ(form.lstTxn.listCount(), 0);
    ASSERT_EQ(f.dialogs.boxes().size(), 1u);
    const MessageBoxRequest& box = f.dialogs.lastBox();
    if (c.text.empty()) {
      // An unrecognised text falls to the routine's generic error box, whose text holds the
      // routine's line tag, the description and the error number.
      EXPECT_EQ(box.title, "Error in frmMirel: Function IsQuickBooksRunning.");
      EXPECT_EQ(box.text, "Line: 3706 " + c.description + "\r\r(Error #-2147220472)");
    } else {
      EXPECT_EQ(box.text, c.text);
      EXPECT_EQ(box.title, "Varnley Exporter 7.0");
      EXPECT_EQ(box.icon, c.icon);
      EXPECT_EQ(box.buttons, c.buttons);
    }
    // The download questions answered OK open the download page.
    std::vector<FakeShell::Call> opened;
    // The dialogs answer OK unless told otherwise, so each OK/Cancel question opens the page
    // exactly once and the other cases open nothing.
    if (c.buttons == MsgButtons::OKCancel) opened.push_back({FakeShell::Action::OpenUrl, kDownloadPage});
    EXPECT_EQ(f.shell.calls, opened);
  }
}

TEST(ConnectionTest, ADownloadQuestionAnsweredCancelOpensNothing) {
  ShellFixture f;
  // Cancel declines the download but still ends the program, so the form unloads and the shell is
  // never called.
  f.company().openFailures.push_back(RuntimeError(429, "ActiveX component can't create object"));
  f.dialogs.answerNext(MsgAnswer::Cancel);
  EXPECT_TRUE(f.start().unloaded());
  EXPECT_TRUE(f.shell.calls.empty());
}

TEST(ConnectionTest, SimpleStartIsOpenedTheSecondWay) {
  ShellFixture f;
  // The refusal is queued for the first open only, so the second way goes through.
  f.company().openFailures.push_back(
      RuntimeError(-2147220446, "This application does not support QuickBooks Simple Start Edition."));
  MainForm& form = f.start();
  EXPECT_FALSE(form.unloaded());
  EXPECT_TRUE(f.dialogs.boxes().empty());
  EXPECT_EQ(f.company().simpleStartOpens, 1);
  ASSERT_TRUE(f.company().simpleStartOptions);
  // The four option values are checked exactly as passed to the second open.
  EXPECT_EQ(f.company().simpleStartOptions->first, -2147483633L);
  EXPECT_EQ(f.company().simpleStartOptions->second, 0);
  EXPECT_EQ(f.company().simpleStartOptions->third, 1);
  EXPECT_EQ(f.company().simpleStartOptions->fourth, 1);
  // A filled list proves start-up ran to its end after the second way.
  EXPECT_EQ(form.lstTxn.listCount(), 32);
}

TEST(ConnectionTest, AFailedSimpleStartOpenReachesTheStartUpsReport) {
  ShellFixture f;
  // Error number 1 with only part of the usual text still takes the second way, so start-up
  // recognises Simple Start by the text alone.
  f.company().openFailures.push_back(RuntimeError(1, "does not support QuickBooks Simple Start Edition"));
  f.company().simpleStartFailure = RuntimeError(-2147220470, "Could not open");
  MainForm& form = f.start();
  ASSERT_EQ(f.dialogs.boxes().size(), 1u);
  // The second way's failure is not matched against the message table. It escapes to Form_Load's
  // generic handler, which reports it and stops the remaining start-up steps.
  EXPECT_EQ(f.dialogs.lastBox().title, "Error in frmMain: Sub Form_Load");
  EXPECT_EQ(f.dialogs.lastBox().text, "Line: 6263 Could not open\r\r(Error #-2147220470)");
  // The window opens in the state reached.
  EXPECT_FALSE(form.unloaded());
  EXPECT_EQ(form.lstTxn.listCount(), 0);
}

TEST(ConnectionTest, ARetrievalOpensASimpleStartCompanyTheSecondWayToo) {
  const RuntimeError simpleStart(-2147220446, "This application does not support QuickBooks Simple Start Edition.");
  ShellFixture f;
  f.company().openFailures.push_back(simpleStart);
  MainForm& form = f.start();
  // Start-up used up the first queued refusal, so it is queued again for the retrieval.
  // simpleStartOpens then counts both second opens.
  f.company().openFailures.push_back(simpleStart);
  EXPECT_TRUE(form.fnQBConnect());
  EXPECT_TRUE(form.gConnected);
  EXPECT_EQ(f.company().simpleStartOpens, 2);
  EXPECT_TRUE(f.dialogs.boxes().empty());

  // When the second way fails too, that failure is the one reported.
  f.company().openFailures.push_back(simpleStart);
  f.company().simpleStartFailure = RuntimeError(-2147220470, "Could not open");
  EXPECT_FALSE(form.fnQBConnect());
  // The retrieval reports this failure with its own generic box, not with any message from the
  // retrieval table.
  EXPECT_EQ(f.dialogs.lastBox().text, "Line: 3684 Could not open\r\r(Error #-2147220470)");
}

// The window writes its log as it comes; an unattended run holds it until
// it goes ahead (see the refusal tests).
TEST(ConnectionTest, OnlyTheExactLogSwitchHandsOverTheLogFile) {
  // logged says whether the log file is handed over at all. writes is the mode it must carry when
  // it is.
  struct Case {
    std::vector<std::string> arguments;
    bool logged;
    qb::LogWrites writes;
  };
  // /LOG_ERRORS also counts, so the switch is matched as an upper-case prefix of an argument.
  // Lower case and the same word inside another switch's value do not count. With /AUTORUN the log
  // is held rather than written at once.
  const Case cases[] = {
      {{"/LOG_ERROR"}, true, qb::LogWrites::AtOnce},
      {{"/LOG_ERRORS"}, true, qb::LogWrites::AtOnce},
      {{"/log_error"}, false, {}},
      {{"/FILENAME=/srv/LOG_ERROR/out.csv"}, false, {}},
      {{"/TXN=Bill", "/LOG_ERROR", "/AUTORUN"}, true, qb::LogWrites::Held},
      {{}, false, {}},
  };
  for (const auto& [arguments, logged, writes] : cases) {
    ShellFixture f;
    MainForm& form = f.start(arguments);
    const std::vector<std::string> expected =
        logged ? std::vector<std::string>{inFolder(f.folders.programFolderPath, "debuglog.txt")}
               : std::vector<std::string>{};
    EXPECT_EQ(f.company().logFiles, expected);
    if (logged) {
      EXPECT_EQ(f.company().logWrites, std::vector<qb::LogWrites>{writes});
    }
    // A retrieval's connection never logs.
    ASSERT_TRUE(form.fnQBConnect());
    EXPECT_EQ(f.company().logFiles, expected);
  }
}

TEST(ConnectionTest, ARetrievalsConnectionReplacesTheStartUpOne) {
  ShellFixture f;
  MainForm& form = f.start();
  // The status text is cleared first so the check below proves fnQBConnect itself sets it.
  form.sta.setSimpleText("");
  EXPECT_TRUE(form.fnQBConnect());
  EXPECT_TRUE(form.gConnected);
  // Two connections and no close: the retrieval opens a new connection while the start-up one is
  // left in place.
  EXPECT_EQ(f.company().connectionsMade, 2);
  EXPECT_EQ(form.sta.simpleText(), "Connecting to QuickBooks..");
  EXPECT_EQ(f.company().closes, 0);
}

// number is the error the retrieval's open raises. An empty text means no message is matched, and
// the generic box is expected.
struct RetrievalFailure {
  int number;
  std::string text;
};

TEST(ConnectionTest, EachRetrievalOpenFailureHasItsMessage) {
  // Unlike the start-up refusal text, this one breaks its second sentence with CR LF and says
  // "utility" instead of "wizard".
  const std::string accessDenied =
      "You need the QuickBooks administrator to grant access for this application. If you have already denied "
      "access for this application,\r\nyou will need to exit this program and return to QuickBooks and do the "
      "following\r\n\r\n1. Click Edit/Preferences\r\n2. Select Integrated Applications and select the Company "
      "Preferences tab\r\n3. Remove the Application - Kestrow Consulting\r\n4. Restart the utility and when "
      "QuickBooks prompts for access choose YES, WHENEVER THIS QUICKBOOKS COMPANY FILE IS OPEN";
  const std::string startQuickBooks = "Please start QuickBooks and open a company file before starting this utility";
  // Two numbers map to the same message in each pair, and 12345 maps to none, so it exercises the
  // generic box.
  const RetrievalFailure cases[] = {
      {-2147220457, "Please open a QuickBooks file before starting this utility"},
      {-2147220472, startQuickBooks},
      {-2147220458, startQuickBooks},
      {-2147220454, accessDenied},
      {-2147220448, accessDenied},
      {12345, ""},
  };
  for (const RetrievalFailure& c : cases) {
    SCOPED_TRACE(c.number);
    ShellFixture f;
    MainForm& form = f.start();
    // The hourglass is set before the failure to prove that the failure path puts the pointer back
    // to the default.
    form.frm.setMousePointer(MousePointer::Hourglass);
    f.company().openFailures.push_back(RuntimeError(c.number, "Open failed"));
    EXPECT_FALSE(form.fnQBConnect());
    EXPECT_FALSE(form.gConnected);
    EXPECT_EQ(form.sta.simpleText(), "Idle");
    EXPECT_EQ(form.frm.mousePointer(), MousePointer::Default);
    ASSERT_EQ(f.dialogs.boxes().size(), 1u);
    const MessageBoxRequest& box = f.dialogs.lastBox();
    if (c.text.empty()) {
      EXPECT_EQ(box.title, "Error in frmMain: Function fnQBConnectLoad");
      EXPECT_EQ(box.text, "Line: 3684 Open failed\r\r(Error #12345)");
    } else {
      EXPECT_EQ(box.text, c.text);
      EXPECT_EQ(box.icon, MsgIcon::Critical);
      EXPECT_EQ(box.title, "Varnley Exporter 7.0");
    }
    EXPECT_FALSE(form.unloaded());
  }
}

TEST(ConnectionTest, Error430BeforeARetrievalOffersTheDownload) {
  // Both answers are tried: OK ends the program and opens the page once, while Cancel keeps the
  // window and opens nothing.
  for (const MsgAnswer answer : {MsgAnswer::OK, MsgAnswer::Cancel}) {
    ShellFixture f;
    MainForm& form = f.start();
    f.company().openFailures.push_back(RuntimeError(430, "Class does not support Automation"));
    f.dialogs.answerNext(answer);
    EXPECT_FALSE(form.fnQBConnect());
    EXPECT_EQ(f.dialogs.lastBox().buttons, MsgButtons::OKCancel);
    EXPECT_EQ(form.unloaded(), answer == MsgAnswer::OK);
    EXPECT_EQ(f.shell.calls.size(), answer == MsgAnswer::OK ? 1u : 0u);
  }
}

TEST(ConnectionTest, TheCountryComesFromTheEdition) {
  struct Case {
    std::string qbxml;
    float version;
    std::string companyCountry;
    std::string country;
    bool taxCodeEdition;
  };
  // Across these cases, a "CA" or "AU" prefix on the qbXML version gives the country regardless of
  // the company's answer. With a plain version the company is asked at 6.0 and 13.0, but at 5.0
  // the answer "CA" is ignored and US is assumed. An empty version string gives an empty country.
  // A tax-code edition is any result other than US, the empty one included.
  const Case cases[] = {
      {"13.0", 13.0f, "US", "US", false}, {"13.0", 13.0f, "CA", "CA", true}, {"6.0", 6.0f, "UK", "UK", true},
      {"5.0", 5.0f, "CA", "US", false},   {"CA3.0", 2.0f, "US", "CA", true}, {"AU3.0", 2.0f, "", "AU", true},
      {"", 13.0f, "US", "", true},
  };
  for (const Case& c : cases) {
    ShellFixture f;
    MainForm& form = f.start();
    f.company().qbxmlVersion = c.qbxml;
    f.company().interfaceVersion = c.version;
    f.company().country = c.companyCountry;
    EXPECT_EQ(form.GetCountry(), c.country) << c.qbxml << " " << c.version;
    EXPECT_EQ(form.IsTaxCodeEdition(), c.taxCodeEdition) << c.qbxml << " " << c.version;
  }
}

TEST(ConnectionTest, ACountryThatCannotBeAskedIsEmpty) {
  ShellFixture f;
  MainForm& form = f.start();
  // Every later question to the company fails with this error.
  f.company().questionFailure = RuntimeError(-2147220472, "No answer");
  // The failure is reported in GetCountry's generic box and the country comes back empty instead
  // of ending anything.
  EXPECT_EQ(form.GetCountry(), "");
  ASSERT_EQ(f.dialogs.boxes().size(), 1u);
  EXPECT_EQ(f.dialogs.lastBox().title, "Error in frmMirel: Function GetCountry");
  EXPECT_EQ(f.dialogs.lastBox().text, "Line: 6802 No answer\r\r(Error #-2147220472)");
}

}  // namespace
}  // namespace vxe
