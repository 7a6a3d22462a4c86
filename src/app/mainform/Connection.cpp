// The connection to the QuickBooks company: the start-up open, the fresh
// open before every retrieval, and the country of the edition.

#include <cctype>
#include <string>
#include <string_view>

#include "app/mainform/MainForm.h"
#include "platform/ErrorBox.h"
#include "product/InstallationSettings.h"
#include "product/ProductInfo.h"

namespace vxe {
namespace {

// Shown when the open's description says the program is not running or could not be started. The
// box has only OK, so its answer is not read, and the caller gets false.
constexpr const char* kStartQuickBooks = "Please start Quickbooks and open your company file before continuing.";
constexpr const char* kOpenCompanyFile = "Please open a QuickBooks company file before continuing.";

// The start-up text; kAccessDeniedRetrieval below says the same with an extra line break and
// "utility" for "wizard". IsQuickBooksRunning shows this one and fnQBConnect the other.
constexpr const char* kAccessDeniedStartup =
    "You need the QuickBooks administrator to grant access for this application. If you have already denied "
    "access for this application, you will need to exit this program and return to QuickBooks and do the "
    "following\r\n"
    "\r\n"
    "1. Click Edit/Preferences\r\n"
    "2. Select Integrated Applications and select the Company Preferences tab\r\n"
    "3. Remove the Application - Kestrow Consulting\r\n"
    "4. Restart the wizard and when QuickBooks prompts for access choose YES, WHENEVER THIS QUICKBOOKS COMPANY "
    "FILE IS OPEN";

constexpr const char* kAccessDeniedRetrieval =
    "You need the QuickBooks administrator to grant access for this application. If you have already denied "
    "access for this application,\r\n"
    "you will need to exit this program and return to QuickBooks and do the following\r\n"
    "\r\n"
    "1. Click Edit/Preferences\r\n"
    "2. Select Integrated Applications and select the Company Preferences tab\r\n"
    "3. Remove the Application - Kestrow Consulting\r\n"
    "4. Restart the utility and when QuickBooks prompts for access choose YES, WHENEVER THIS QUICKBOOKS COMPANY "
    "FILE IS OPEN";

// Question A is asked at start-up when the description names missing Automation support, and at
// retrieval for error number 430. Question B is asked only at start-up, when the component cannot
// be created.
constexpr const char* kDownloadQuestionA =
    "Error connecting to QuickBooks. This error can be repaired by downloading the latest version of the "
    "software. Click OK to close this program and open a web browser to download the latest version of the "
    "software.";

constexpr const char* kDownloadQuestionB =
    "Error connecting to QuickBooks. Be sure QuickBooks is installed on this machine. If it is then this error "
    "can be repaired by downloading the latest version of the software. Click OK to close this program and open "
    "a web browser to download the latest version of the software.";

// The Simple Start open options: the system button-face colour, then 0, 1, 1.
constexpr SimpleStartOptions kSimpleStartOptions{-2147483633L, 0, 1, 1};

// An empty part is always found, because find("") returns 0.
bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The company here is a snapshot file named by a path the user typed or
// configured: the library's description ends naming it and why it could not
// be read, which the user needs to put the path right.
std::string openCompanyFileMessage(std::string_view description) {
  // Everything from the quoted phrase to the end is kept. For example, "...is not open. The
  // company \"D:\\a.qbw\" cannot be read" becomes the fixed request, two carriage returns, then
  // "The company \"D:\\a.qbw\" cannot be read". Without the phrase, only the fixed request is
  // shown.
  const std::size_t named = description.find("The company \"");
  if (named == std::string_view::npos) return kOpenCompanyFile;
  return std::string(kOpenCompanyFile) + "\r\r" + std::string(description.substr(named));
}

}  // namespace

// Letter case counts in the switch test. Without /LOG_ERROR the result is empty, and the caller
// then sets no log.
std::string MainForm::connectionLogFile() const {
  if (!commandLine().holds("/LOG_ERROR", LetterCase::AsTyped)) return {};
  return inFolder(platform_.programFolder, kDebugLogFile);
}

// The installation settings are read again on each call, so the Simple Start retry builds its
// arguments from the settings as they stand then.
OpenArguments MainForm::openArguments() const {
  const InstallationSettings installation = InstallationSettings::read(platform_.settings);
  return OpenArguments{installation.applicationId, "Kestrow Consulting", 2, installation.accessCode, gCompanyPath, 0};
}

bool MainForm::IsQuickBooksRunning() {
  // Each proc.at records the statement reached, so proc.report can name where a failure happened.
  Procedure proc("Error in frmMirel: Function IsQuickBooksRunning.");
  Dialogs& dialogs = platform_.dialogs;
  try {
    proc.at(3702);
    // Each call makes a new connection and stores it in gConn. The log and the open below reach it
    // through connection().
    gConn = connections_.newConnection();
    proc.at(3703);
    if (const std::string log = connectionLogFile(); !log.empty()) {
      proc.at(3704);
      // An unattended run may yet be refused (a switch, a step of the
      // start-up); its log is held until it goes on to retrieve, so a
      // refused start leaves no log behind.
      connection().setLogFile(log, runsUnattended() ? qb::LogWrites::Held : qb::LogWrites::AtOnce);
    }
    proc.at(3706);
    connection().open(openArguments());
    proc.at(3707);
    return true;
  } catch (...) {
    const RuntimeError error = asRuntimeError(std::current_exception());
    const std::string& description = error.description();
    const std::string& title = applicationTitle();
    // The branches test substrings in this order. A description holding phrases of two branches
    // gets only the earlier branch's handling.
    if (contains(description, "QuickBooks is not running") || contains(description, "Could not start QuickBooks")) {
      dialogs.message(kStartQuickBooks, MsgButtons::OK, MsgIcon::None, title);
    } else if (contains(description, "The QuickBooks user has denied access.")) {
      dialogs.message(kAccessDeniedStartup, MsgButtons::OK, MsgIcon::Critical, title);
    } else if (contains(description, "If the QuickBooks company data file is not open")) {
      dialogs.message(openCompanyFileMessage(description), MsgButtons::OK, MsgIcon::None, title);
    } else if (contains(description, "Class does not support Automation") ||
               contains(description, "ActiveX component can't create object")) {
      const bool a = contains(description, "Class does not support Automation");
      // OK opens the download page and unloads the form. Cancel leaves the form as it is. Either
      // way the function returns false.
      if (dialogs.message(a ? kDownloadQuestionA : kDownloadQuestionB, MsgButtons::OKCancel, MsgIcon::Exclamation,
                          title) == MsgAnswer::OK) {
        platform_.shell.openUrl(InstallationSettings::read(platform_.settings).downloadPageAddress());
        unload();
      }
    } else if (contains(description, "does not support QuickBooks Simple Start Edition")) {
      // The one failure with a second try. Its own failure is not examined
      // here: it travels to the start-up's error report.
      connection().openSimpleStart(openArguments(), kSimpleStartOptions);
      // Reached only if the Simple Start open did not throw. If it throws, the failure leaves this
      // handler, and the caller receives the exception instead of false.
      return true;
    } else {
      // Any unmatched failure gets the procedure's own report, which names the statement last
      // reached.
      proc.report(dialogs, error);
    }
    return false;
  }
}

bool MainForm::fnQBConnect() {
  // Before a retrieval the connection is opened afresh, and gConnected is set only once the open
  // has succeeded. Failures here are sorted by error number, not by the wording of the
  // description.
  Procedure proc("Error in frmMain: Function fnQBConnectLoad");
  Dialogs& dialogs = platform_.dialogs;
  try {
    proc.at(3682);
    sta.setSimpleText("Connecting to QuickBooks..");
    proc.at(3683);
    gConn = connections_.newConnection();
    proc.at(3684);
    try {
      // Only a RuntimeError naming Simple Start is retried. Anything else, and any other exception
      // type, goes straight to the outer handler.
      connection().open(openArguments());
    } catch (const RuntimeError& error) {
      // A Simple Start company opens only with its own options, here as at
      // start-up; the second open's own failure is reported below.
      if (!contains(error.description(), "does not support QuickBooks Simple Start Edition")) throw;
      connection().openSimpleStart(openArguments(), kSimpleStartOptions);
    }
    proc.at(3685);
    gConnected = true;
    proc.at(3686);
    return true;
  } catch (...) {
    const RuntimeError error = asRuntimeError(std::current_exception());
    // The status text and the pointer are reset before any box appears, so the form is not left
    // looking busy behind it.
    sta.setSimpleText("Idle");
    frm.setMousePointer(MousePointer::Default);
    const std::string& title = applicationTitle();
    // Each of the two middle messages is shared by two error numbers. An unlisted number falls to
    // the procedure's report.
    switch (error.number()) {
      case -2147220457:  // 0x80040417
        dialogs.message("Please open a QuickBooks file before starting this utility", MsgButtons::OK, MsgIcon::Critical,
                        title);
        break;
      case -2147220472:  // 0x80040408
      case -2147220458:  // 0x80040416
        dialogs.message("Please start QuickBooks and open a company file before starting this utility", MsgButtons::OK,
                        MsgIcon::Critical, title);
        break;
      case -2147220454:  // 0x8004041A
      case -2147220448:  // 0x80040420
        dialogs.message(kAccessDeniedRetrieval, MsgButtons::OK, MsgIcon::Critical, title);
        break;
      case 430:
        if (dialogs.message(kDownloadQuestionA, MsgButtons::OKCancel, MsgIcon::Exclamation, title) == MsgAnswer::OK) {
          platform_.shell.openUrl(InstallationSettings::read(platform_.settings).downloadPageAddress());
          unload();
        }
        break;
      default: proc.report(dialogs, error); break;
    }
    // Every failure path returns false, including after the download question was answered OK.
    return false;
  }
}

std::string MainForm::GetCountry() {
  Procedure proc("Error in frmMirel: Function GetCountry");
  try {
    proc.at(6802);
    // The country is taken three ways. A version starting with a digit gives the connection's own
    // country when the interface is 6.0 or later, and "US" before that. A version starting
    // otherwise gives its first two characters. For example, "CA3.0" gives "CA", and "2.0" with
    // interface 5.0 gives "US".
    const std::string version = connection().qbxmlVersion();
    // The cast keeps isdigit defined for bytes above 127.
    if (!version.empty() && std::isdigit(static_cast<unsigned char>(version.front()))) {
      proc.at(6803);
      if (connection().interfaceVersion() >= 6.0f) {
        proc.at(6804);
        return connection().country();
      }
      proc.at(6806);
      return "US";
    }
    proc.at(6809);
    // An empty version reaches this line and returns an empty string, since substr(0, 2) of an
    // empty string is empty.
    return version.substr(0, 2);
  } catch (...) {
    // On any failure the error is reported and the country comes back empty, the same as an empty
    // version.
    proc.report(platform_.dialogs);
    return {};
  }
}

}  // namespace vxe
