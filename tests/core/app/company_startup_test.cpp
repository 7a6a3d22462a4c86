// The start-up and the retrieval's connection over the real QuickBooks
// library and company snapshots: each failure the library raises reaches the
// branch of the open routines that recognises it.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "ShellFixture.h"
#include "app/QbCompanyConnection.h"
#include "qb/QBGlobals.h"

namespace vxe {
namespace {

using test::ShellFixture;

// The shipped sample company snapshot, found under the source tree. Tests that must change or
// delete a company copy it into the scratch folder first.
const std::string kSampleCompany = std::string(VXE_SOURCE_DIR) + "/data/sample-company.qbxml";

// Builds a minimal qbXML answer from the pieces a test varies. rootAttributes is pasted straight
// into the QBXML start tag, so it must begin with a space, as in " accessDenied=\"true\"". Passing
// "" gives a bare root. hostRet goes inside a HostQueryRs whose status is always OK, so only the
// root and the host answer tell two snapshots apart.
std::string snapshot(const std::string& rootAttributes, const std::string& hostRet) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<QBXML" + rootAttributes +
         ">\n<QBXMLMsgsRs>\n<HostQueryRs statusCode=\"0\" statusSeverity=\"Info\" statusMessage=\"Status OK\">" +
         hostRet + "</HostQueryRs>\n</QBXMLMsgsRs>\n</QBXML>\n";
}

// A host answer with qbXML 13.0 and country US. The denied company reuses it so that the root
// attribute is the only thing setting that company apart.
const std::string kUsHost =
    "<HostRet><ProductName>QuickBooks Pro 2024</ProductName><MajorVersion>34</MajorVersion>"
    "<MinorVersion>0</MinorVersion><Country>US</Country><SupportedQBXMLVersion>13.0</SupportedQBXMLVersion>"
    "</HostRet>";

// A Simple Start host answer with no Country element and qbXML 8.0. The library refuses the first
// open of such a company, and the form must then take its second way.
const std::string kSimpleStartHost =
    "<HostRet><ProductName>QuickBooks Simple Start 2010</ProductName><MajorVersion>20</MajorVersion>"
    "<MinorVersion>0</MinorVersion><SupportedQBXMLVersion>8.0</SupportedQBXMLVersion></HostRet>";

// globals is declared before connections because connections takes it at construction. Any default
// company path set on globals reaches every connection the form opens, including those made inside
// a loop of cases.
struct CompanyStartupTest : ::testing::Test {
  ShellFixture f;
  qb::QBGlobals globals;
  QbConnectionMaker connections{globals};

  // makeForm prepares the fixture for the arguments. The form is then replaced by one that opens
  // companies through connections, and Main runs the whole start-up without windows. Each call
  // destroys the previous form, so a reference returned earlier must not be used after the next
  // call.
  MainForm& start(const std::vector<std::string>& arguments = {}) {
    f.makeForm(arguments);
    f.form = std::make_unique<MainForm>(*f.platform, connections);
    NoWindows windows;
    Main(*f.form, f.splash, windows);
    return *f.form;
  }
  // Writes text into the scratch folder and returns its path, so a test can open a company it made
  // on the spot.
  std::string company(const std::string& name, const std::string& text) const {
    const std::string path = f.scratch.file(name);
    test::writeFileBytes(path, text);
    return path;
  }
};

// No /QB_COMPANY_PATH is given, so the company comes from the default path alone.
TEST_F(CompanyStartupTest, TheSampleCompanyOpensAndAnswers) {
  globals.SetDefaultCompanyPath(kSampleCompany);
  MainForm& form = start({"/AUTORUN", "/TXN=Invoice", "/FILENAME=" + f.scratch.file("invoices.csv")});
  EXPECT_FALSE(form.unloaded());
  EXPECT_TRUE(f.dialogs.boxes().empty()) << f.dialogs.lastBox().text;
  EXPECT_EQ(form.lstTxn.text(), "Invoice");
  EXPECT_EQ(form.GetCountry(), "US");
  EXPECT_FALSE(form.IsTaxCodeEdition());

  // Form_Activate carries out the unattended export asked for by /AUTORUN, reports "OK" and then
  // unloads the form.
  form.Form_Activate();
  EXPECT_EQ(form.autoRunResult(), std::optional<std::string>("OK"));
  EXPECT_TRUE(form.unloaded());
  // The settings dump holds tab-separated name and value lines ended by CR LF. The 13.0 comes from
  // the sample's host answer.
  const std::string dump = test::readFileBytes(f.userFolder() + "/settings.txt");
  EXPECT_NE(dump.find("qbXML Version\t13.0\r\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("TxnType\tInvoice\r\n"), std::string::npos) << dump;
}

TEST_F(CompanyStartupTest, EachFailureOfTheStartUpOpenHasItsMessage) {
  struct Case {
    std::string name;
    std::string defaultCompany;
    std::vector<std::string> arguments;
    std::string text;
    std::string thenSays;  // what follows the text, or ""
  };
  // The root carries accessDenied, so opening this company raises the refusal branch rather than a
  // missing-file one.
  const std::string denied = company("denied.qbxml", snapshot(" accessDenied=\"true\"", kUsHost));
  // A company that is there but cannot be reached: behind a link to itself,
  // or (for a user the system holds to permissions) in a folder that user
  // may not search.
  std::filesystem::create_directory_symlink("loop", f.scratch.path() / "loop");
  // The link "loop" has the relative target "loop", which names itself. Resolving this path
  // therefore fails with too many symbolic link levels, and stat reports that error instead of
  // "does not exist".
  const std::string looped = f.scratch.file("loop/company.qbxml");
  const std::string locked = f.scratch.file("locked/company.qbxml");
  std::filesystem::create_directory(f.scratch.path() / "locked");
  test::writeFileBytes(locked, test::readFileBytes(kSampleCompany));
  // With perms::none not even the owner may search the folder, so reaching the copied company
  // inside fails with permission denied.
  std::filesystem::permissions(f.scratch.path() / "locked", std::filesystem::perms::none);
  // The scratch folder can be removed again however the test ends.
  struct Unlock {
    std::filesystem::path folder;
    // Uses the error_code overload so that restoring the permissions never throws from a
    // destructor. Because it is a destructor, it also runs when an ASSERT leaves the test early.
    ~Unlock() {
      std::error_code ignored;
      std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ignored);
    }
  } const unlock{f.scratch.path() / "locked"};
  // An effective user of root (uid 0) passes any folder permission, so the locked case would open
  // normally. The locked case is added only when permissions are enforced.
  const bool permissionsHold = ::geteuid() != 0;
  // Two cases keep a valid default path while the switch names a bad one, so the switch wins over
  // the default. Cases whose path exists but cannot be used append the path and the system's
  // reason after "\r\r".
  std::vector<Case> cases = {
      {"no company at all", "", {}, "Please start Quickbooks and open your company file before continuing.", ""},
      {"a company that does not exist",
       kSampleCompany,
       {"/QB_COMPANY_PATH=" + f.scratch.file("gone.qbxml")},
       "Please open a QuickBooks company file before continuing.",
       "\r\rThe company \"" + f.scratch.file("gone.qbxml") + "\" does not exist."},
      {"a folder for a company",
       kSampleCompany,
       {"/QB_COMPANY_PATH=" + f.scratch.path().string()},
       "Please open a QuickBooks company file before continuing.",
       "\r\rThe company \"" + f.scratch.path().string() + "\" is a folder, not a company."},
      {"a company that refuses the program",
       "",
       {"/QB_COMPANY_PATH=" + denied},
       "You need the QuickBooks administrator to grant access for this application.",
       ""},
      {"a company behind a link to itself",
       kSampleCompany,
       {"/QB_COMPANY_PATH=" + looped},
       "Please open a QuickBooks company file before continuing.",
       "\r\rThe company \"" + looped +
           "\" cannot be reached: " + std::make_error_code(std::errc::too_many_symbolic_link_levels).message() + "."},
  };
  if (permissionsHold) {
    cases.push_back({"a company in a folder that cannot be searched",
                     kSampleCompany,
                     {"/QB_COMPANY_PATH=" + locked},
                     "Please open a QuickBooks company file before continuing.",
                     "\r\rThe company \"" + locked + "\" cannot be reached: " +
                         std::make_error_code(std::errc::permission_denied).message() + "."});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Replacing the dialogs makes each case count only its own boxes. globals is shared by all
    // cases, so the default path is set again on every pass.
    f.dialogs = test::FakeDialogs();
    globals.SetDefaultCompanyPath(c.defaultCompany);
    MainForm& form = start(c.arguments);
    EXPECT_TRUE(form.unloaded());
    EXPECT_NE(form.exitStatus(), 0);
    ASSERT_EQ(f.dialogs.boxes().size(), 1u);
    // Only the start of the text is compared, because the no-company and refusal texts may go on
    // past what the table holds.
    EXPECT_TRUE(f.dialogs.lastBox().text.starts_with(c.text)) << f.dialogs.lastBox().text;
    if (!c.thenSays.empty()) {
      EXPECT_EQ(f.dialogs.lastBox().text, c.text + c.thenSays);
    }
  }
}

TEST_F(CompanyStartupTest, ASimpleStartCompanyOpensTheSecondWay) {
  const std::string simple = company("simple.qbxml", snapshot("", kSimpleStartHost));
  MainForm& form = start({"/QB_COMPANY_PATH=" + simple});
  EXPECT_FALSE(form.unloaded());
  EXPECT_TRUE(f.dialogs.boxes().empty()) << f.dialogs.lastBox().text;
  // 32 entries means start-up finished filling the export type list after the second way
  // succeeded.
  EXPECT_EQ(form.lstTxn.listCount(), 32);
}

TEST_F(CompanyStartupTest, ACompanyGoneBeforeARetrievalEndsOnlyThatRetrieval) {
  const std::string path = company("company.qbxml", test::readFileBytes(kSampleCompany));
  MainForm& form = start({"/QB_COMPANY_PATH=" + path});
  ASSERT_FALSE(form.unloaded());
  // The company vanishes after a successful start-up, so only the retrieval's own open meets the
  // failure.
  std::filesystem::remove(path);

  EXPECT_FALSE(form.fnQBConnect());
  EXPECT_EQ(f.dialogs.lastBox().text, "Please open a QuickBooks file before starting this utility");
  // The failure ends the retrieval alone: the form stays loaded, unlike the start-up failures,
  // which unload it.
  EXPECT_FALSE(form.gConnected);
  EXPECT_FALSE(form.unloaded());
}

}  // namespace
}  // namespace vxe
