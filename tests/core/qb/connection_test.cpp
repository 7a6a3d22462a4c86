/*
 * Checks connections opened on snapshot files and on the small company: how each failed open is
 * numbered and worded, the alternate open and its four options, what a connection reports about
 * its host and how that shapes the requests it sends, and that reads on an unopened connection
 * raise NotOpen. The log tests follow one file through appends, held writes released later, and
 * writes that fail, where the failure is told once and the file is never written again. Company
 * tests check that preferences are asked once per session and that custom field definitions are
 * filtered by owner. snapshotText builds minimal snapshot files, and openFailure runs an open that
 * must fail and returns its error.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/qb/QbFixtures.h"
#include "platform/RuntimeError.h"
#include "qb/QBCompany.h"
#include "qb/QueryCollection.h"
#include "qb/qbxml/QbErrors.h"
#include "support/InterruptAfter.h"
#include "support/TestSupport.h"

namespace vxe::qb {
namespace {

using test::kAccessCode;
using test::kAppName;

// A small snapshot text with the given root attributes and host.
std::string snapshotText(const std::string& rootAttributes, const std::string& hostRet) {
  // rootAttributes is pasted straight after "<QBXML", so it needs its own leading space, as in "
  // accessDenied=\"true\""; an empty string gives a bare root. The snapshot holds only the host
  // response, so a preference query on it finds nothing.
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<QBXML" + rootAttributes +
         ">\n<QBXMLMsgsRs>\n<HostQueryRs statusCode=\"0\" statusSeverity=\"Info\" statusMessage=\"Status OK\">" +
         hostRet + "</HostQueryRs>\n</QBXMLMsgsRs>\n</QBXML>\n";
}

// Lists 12.0 and 13.0; the version test expects 13.0 to be chosen, the last and highest listed.
const std::string kUsHost =
    "<HostRet><ProductName>QuickBooks Pro 2024</ProductName><MajorVersion>34</MajorVersion>"
    "<MinorVersion>0</MinorVersion><Country>US</Country><SupportedQBXMLVersion>12.0</SupportedQBXMLVersion>"
    "<SupportedQBXMLVersion>13.0</SupportedQBXMLVersion><QBFileMode>SingleUser</QBFileMode></HostRet>";

// The texts the start-up open looks for, in the order it looks for them.
const char* const kRecognisedTexts[] = {
    "QuickBooks is not running",
    "Could not start QuickBooks",
    "The QuickBooks user has denied access.",
    "If the QuickBooks company data file is not open",
    "Class does not support Automation",
    "ActiveX component can't create object",
    "does not support QuickBooks Simple Start Edition",
};

// Walks kRecognisedTexts in order and returns the first one found anywhere in the description, so
// a description holding two is matched by the earlier; an empty string means none was found, which
// the cases write as "" for descriptions shown unchanged.
std::string firstRecognised(const std::string& description) {
  for (const char* text : kRecognisedTexts)
    if (description.find(text) != std::string::npos) return text;
  return "";
}

// A fresh connection per call; if Open throws, the connection must report it is not open and the
// error is returned by value. If Open succeeds the failure is recorded and RuntimeError(0, "")
// comes back, whose number and empty text then fail the caller's checks too.
RuntimeError openFailure(QBGlobals& globals, const std::string& companyPath,
                         const std::string& accessCode = kAccessCode) {
  auto connection = globals.NewConnection();
  try {
    connection->Open(kAppName, kAppName, 2, accessCode, companyPath, 0);
  } catch (const RuntimeError& e) {
    EXPECT_FALSE(connection->IsOpen());
    return e;
  }
  ADD_FAILURE() << "opened " << companyPath;
  return RuntimeError(0, "");
}

// Each case gets fresh globals so one case's default company path cannot reach another. An empty
// company path falls back to the default path, which is why the third case fails on the missing
// default file while the first, with both empty, reports not running. The last case reuses the
// access-denied file yet gets BadAccessCode, so the ten-digit check on the code comes before the
// company's denial.
TEST(QBConnection, EachOpenFailureCarriesTheNumberAndTheWordsItsCallersRecognise) {
  vxe::test::ScratchDir dir;
  const std::string denied = dir.file("denied.qbxml");
  vxe::test::writeFileBytes(denied, snapshotText(" accessDenied=\"true\"", kUsHost));
  const std::string simpleStart = dir.file("simple.qbxml");
  vxe::test::writeFileBytes(simpleStart, snapshotText("",
                                                      "<HostRet><ProductName>QuickBooks Simple Start 2010</ProductName>"
                                                      "<MajorVersion>20</MajorVersion><MinorVersion>0</MinorVersion>"
                                                      "<SupportedQBXMLVersion>8.0</SupportedQBXMLVersion></HostRet>"));
  const std::string broken = dir.file("broken.qbxml");
  // The closing tag </Nam> does not match <Name>, and nothing is closed after it, so the file is
  // not well-formed XML.
  vxe::test::writeFileBytes(broken, "<QBXML>\n<QBXMLMsgsRs>\n<CustomerQueryRs>\n<CustomerRet><Name>A</Nam>\n");

  struct Case {
    const char* what;
    std::string defaultCompany;
    std::string companyPath;
    std::string accessCode;
    int number;
    std::string recognised;  // "" when the description is shown as it is
  } const cases[] = {
      {"no company at all", "", "", kAccessCode, qberr::NotRunning, "QuickBooks is not running"},
      {"the named company does not exist", "", dir.file("missing.qbxml"), kAccessCode, qberr::CompanyNotOpen,
       "If the QuickBooks company data file is not open"},
      {"the company open in QuickBooks does not exist", dir.file("gone.qbxml"), "", kAccessCode, qberr::CompanyNotOpen,
       "If the QuickBooks company data file is not open"},
      {"a folder is not a company", "", dir.path().string(), kAccessCode, qberr::CompanyNotOpen,
       "If the QuickBooks company data file is not open"},
      {"the company denies access", "", denied, kAccessCode, qberr::AccessDenied,
       "The QuickBooks user has denied access."},
      {"a Simple Start company", "", simpleStart, kAccessCode, qberr::SimpleStart,
       "does not support QuickBooks Simple Start Edition"},
      {"a company that is not well-formed", "", broken, kAccessCode, qberr::BadSnapshot, ""},
      {"an access code that is not ten digits", "", denied, "12345", qberr::BadAccessCode, ""},
  };
  for (const Case& c : cases) {
    QBGlobals globals;
    globals.SetDefaultCompanyPath(c.defaultCompany);
    const RuntimeError e = openFailure(globals, c.companyPath, c.accessCode);
    EXPECT_EQ(e.number(), c.number) << c.what << ": " << e.description();
    EXPECT_EQ(firstRecognised(e.description()), c.recognised) << c.what << ": " << e.description();
  }
  // The numbers the retrieval's open recognises.
  EXPECT_EQ(qberr::NotRunning, -2147220472);
  // These compare the constants with literal values, so renumbering any of them fails here even if
  // the library and the cases above change together.
  EXPECT_EQ(qberr::CompanyNotOpen, -2147220457);
  EXPECT_EQ(qberr::AccessDenied, -2147220454);
}

// A host whose only supported version is 8.0 refuses the plain open, and refuses the alternate
// open until all four options have been set; once opened, the connection speaks 8.0 and the
// options keep the values given.
TEST(QBConnection, ASimpleStartCompanyOpensWithTheAlternateOpenAndItsOptions) {
  vxe::test::ScratchDir dir;
  const std::string path = dir.file("simple.qbxml");
  vxe::test::writeFileBytes(path, snapshotText("",
                                               "<HostRet><ProductName>QuickBooks Simple Start 2010</ProductName>"
                                               "<MajorVersion>20</MajorVersion><MinorVersion>0</MinorVersion>"
                                               "<SupportedQBXMLVersion>8.0</SupportedQBXMLVersion></HostRet>"));
  QBGlobals globals;
  auto connection = globals.NewConnection();
  EXPECT_THROW(connection->Open(kAppName, kAppName, 2, kAccessCode, path, 0), RuntimeError);
  EXPECT_THROW(connection->OpenAlternate(kAppName, kAppName, 2, kAccessCode, path, 1, 0), RuntimeError)
      << "not without the options";
  SimpleStartOpenOptions& options = connection->SimpleStartOptions();
  // 0x8000000F is above the int32 range, so the cast yields a negative value (modular since
  // C++20); the same cast is used when reading it back, so both sides compare equal.
  options.Set(1, static_cast<std::int32_t>(0x8000000F));
  options.Set(2, 0);
  options.Set(3, 1);
  EXPECT_THROW(connection->OpenAlternate(kAppName, kAppName, 2, kAccessCode, path, 1, 0), RuntimeError)
      << "not with three of four";
  options.Set(4, 1);
  connection->OpenAlternate(kAppName, kAppName, 2, kAccessCode, path, 1, 0);
  EXPECT_TRUE(connection->IsOpen());
  EXPECT_EQ(connection->QBXMLVersion(), "8.0");
  EXPECT_EQ(options.Get(1), static_cast<std::int32_t>(0x8000000F));
  // Option numbers run 1 to 4; the fifth is refused.
  EXPECT_THROW(options.Set(5, 0), RuntimeError);
}

// Each case builds a library on a snapshot holding only that host. The UK host lists UK2.0 and
// UK3.0 after 1.0; the connection takes UK3.0 as its version text but reports 3.0 as the interface
// version, so the number is read without the prefix. A host with no Country element reports US and
// counts as the US edition.
TEST(QBConnection, ReportsTheVersionsAndCountryOfTheHost) {
  struct Case {
    std::string host;
    float interfaceVersion;
    std::string qbxmlVersion;
    std::string country;
    bool us;
  } const cases[] = {
      {kUsHost, 13.0f, "13.0", "US", true},
      {"<HostRet><ProductName>QuickBooks Pro 2006</ProductName><MajorVersion>16</MajorVersion><MinorVersion>0"
       "</MinorVersion><Country>UK</Country><SupportedQBXMLVersion>1.0</SupportedQBXMLVersion>"
       "<SupportedQBXMLVersion>UK2.0</SupportedQBXMLVersion><SupportedQBXMLVersion>UK3.0</SupportedQBXMLVersion>"
       "</HostRet>",
       3.0f, "UK3.0", "UK", false},
      {"<HostRet><ProductName>QuickBooks Premier 2023</ProductName><MajorVersion>33</MajorVersion>"
       "<MinorVersion>0</MinorVersion><Country>CA</Country><SupportedQBXMLVersion>13.0</SupportedQBXMLVersion>"
       "</HostRet>",
       13.0f, "13.0", "CA", false},
      {"<HostRet><ProductName>QuickBooks Pro 2005</ProductName><MajorVersion>15</MajorVersion><MinorVersion>0"
       "</MinorVersion><SupportedQBXMLVersion>4.1</SupportedQBXMLVersion></HostRet>",
       4.1f, "4.1", "US", true},
  };
  for (const Case& c : cases) {
    test::OpenLibrary library(CompanySnapshot::fromText(snapshotText("", c.host), "host"));
    QBConnection& connection = *library.connection;
    EXPECT_FLOAT_EQ(connection.InterfaceVersion(), c.interfaceVersion) << c.qbxmlVersion;
    EXPECT_EQ(connection.QBXMLVersion(), c.qbxmlVersion);
    EXPECT_EQ(connection.Country(), c.country);
    EXPECT_EQ(connection.IsUSEdition(), c.us) << c.qbxmlVersion;
    // RunWholeList sends a query through the recording transport, whose header line must carry the
    // host's chosen version.
    library.globals.CustomerQuery().RunWholeList();
    EXPECT_NE(library.lastRequest().find("<?qbxml version=\"" + c.qbxmlVersion + "\"?>"), std::string::npos)
        << "requests speak the host's version";
    // Requests carry an iterator attribute only for hosts at 5.0 and above, so the 4.1 case must
    // send none.
    const bool iterates = library.lastRequest().find("iterator=") != std::string::npos;
    EXPECT_EQ(iterates, c.interfaceVersion >= 5.0f) << "iterators came with 5.0";
  }
  test::OpenLibrary library;
  // The product name followed by the major and minor numbers joined by a dot: 33 and 0 in the
  // fixture give 33.0.
  EXPECT_EQ(library.connection->QuickBooksVersion(), "QuickBooks Premier 2023 33.0");
}

// Company is among the reads, so even asking for the company object needs an open connection.
TEST(QBConnection, MembersOfAConnectionThatIsNotOpenRaise) {
  QBGlobals globals;
  auto connection = globals.NewConnection();
  const std::function<void()> reads[] = {
      [&] { connection->InterfaceVersion(); },  [&] { connection->QBXMLVersion(); }, [&] { connection->Country(); },
      [&] { connection->QuickBooksVersion(); }, [&] { connection->Company(); },
  };
  for (const auto& read : reads) {
    try {
      read();
      ADD_FAILURE() << "read from a closed connection";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), qberr::NotOpen);
    }
  }
  connection->Close();  // closing twice is harmless
}

// Two connections write to one log: the first fails to open, the second opens and runs one invoice
// query. The file must keep its earlier content, record the failed open with its recognised text,
// and hold the host query, the invoice request and its response.
TEST(QBConnection, TheLogHoldsRequestsAndResponsesButNoSecrets) {
  vxe::test::ScratchDir dir;
  const std::string company = dir.file("company.qbxml");
  vxe::test::writeFileBytes(company, test::kSmallCompany);
  const std::string log = dir.file("debuglog.txt");
  const std::string earlier = "Open: an earlier run\n";
  vxe::test::writeFileBytes(log, earlier);

  QBGlobals globals;
  auto failed = globals.NewConnection();
  failed->SetLogFile(log);
  EXPECT_THROW(failed->Open(kAppName, kAppName, 2, kAccessCode, dir.file("missing.qbxml"), 0), RuntimeError);

  auto connection = globals.NewConnection();
  connection->SetLogFile(log);
  connection->Open(kAppName, kAppName, 2, kAccessCode, company, 0);
  globals.InvoiceQuery().RunRefRange("1", "1");

  const std::string text = vxe::test::readFileBytes(log);
  EXPECT_TRUE(text.starts_with(earlier)) << "the log is appended to, never replaced";
  EXPECT_NE(text.find("Open failed: If the QuickBooks company data file is not open"), std::string::npos) << text;
  EXPECT_NE(text.find("<HostQueryRq"), std::string::npos);
  EXPECT_NE(text.find("<InvoiceQueryRq"), std::string::npos);
  EXPECT_NE(text.find("<InvoiceQueryRs"), std::string::npos);
  EXPECT_EQ(text.find(kAccessCode), std::string::npos) << "the access code never reaches the log";
  EXPECT_EQ(text.find(kAppName), std::string::npos) << "nor the application's identity";
}

// An unattended run holds its log until it goes ahead: nothing reaches the
// file before the release, everything after it, in order; a log never
// released is never written.
TEST(QBConnection, AHeldLogIsWrittenOnlyOnceReleased) {
  // The block's closing brace destroys a connection that never released its log, after a failed
  // open and a successful one on the same object, so the check below it covers both kinds of
  // entry.
  vxe::test::ScratchDir dir;
  const std::string company = dir.file("company.qbxml");
  vxe::test::writeFileBytes(company, test::kSmallCompany);
  const std::string log = dir.file("debuglog.txt");
  QBGlobals globals;
  {
    auto refused = globals.NewConnection();
    refused->SetLogFile(log, LogWrites::Held);
    EXPECT_THROW(refused->Open(kAppName, kAppName, 2, kAccessCode, dir.file("missing.qbxml"), 0), RuntimeError);
    refused->Open(kAppName, kAppName, 2, kAccessCode, company, 0);
    globals.InvoiceQuery().RunRefRange("1", "1");
  }
  EXPECT_FALSE(std::filesystem::exists(log)) << "a log never released is never written";

  auto connection = globals.NewConnection();
  connection->SetLogFile(log, LogWrites::Held);
  connection->Open(kAppName, kAppName, 2, kAccessCode, company, 0);
  EXPECT_FALSE(std::filesystem::exists(log));
  connection->ReleaseLog();
  const std::string held = vxe::test::readFileBytes(log);
  EXPECT_NE(held.find("<HostQueryRq"), std::string::npos) << held;
  globals.InvoiceQuery().RunRefRange("1", "1");
  const std::string text = vxe::test::readFileBytes(log);
  EXPECT_TRUE(text.starts_with(held));
  // Searching from the end of the released text shows the invoice request was appended after it
  // rather than found among the held entries.
  EXPECT_NE(text.find("<InvoiceQueryRq", held.size()), std::string::npos) << "after the release, at once";
  connection->ReleaseLog();  // a second release changes nothing
  EXPECT_EQ(vxe::test::readFileBytes(log), text);
}

// A log that cannot be written is told once, naming the file and why, and
// the connection answers as it would without a log. Nothing later reaches
// the file, so it never holds a log with a gap in it.
TEST(QBConnection, ALogThatCannotBeWrittenIsToldOnceAndTheConnectionGoesOn) {
  // Every case runs twice, writing at once and held, each in its own scratch folder. The expected
  // list holds exactly one message even though the open and two queries each give the log
  // something to write, so a failure is told once and never retried.
  struct Case {
    const char* what;
    std::function<std::string(vxe::test::ScratchDir&)> logPath;  // "" skips the case here
    std::string reason;
  };
  const Case cases[] = {
      {"a folder in its place",
       [](vxe::test::ScratchDir& dir) {
         std::filesystem::create_directory(dir.file("debuglog.txt"));
         return dir.file("debuglog.txt");
       },
       "it is a folder, not a regular file"},
      {"its folder missing", [](vxe::test::ScratchDir& dir) { return dir.file("gone/debuglog.txt"); },
       "No such file or directory"},
      // Opened to append the ordinary way, a FIFO waits for a reader for ever.
      {"a FIFO in its place",
       [](vxe::test::ScratchDir& dir) {
         EXPECT_EQ(::mkfifo(dir.file("debuglog.txt").c_str(), 0600), 0);
         return dir.file("debuglog.txt");
       },
       "it is a FIFO, not a regular file"},
      {"its folder read-only",
       [](vxe::test::ScratchDir& dir) -> std::string {
         if (::geteuid() == 0) return "";  // root writes into read-only folders
         const std::string folder = dir.file("program");
         std::filesystem::create_directory(folder);
         // The folder keeps only read and search for its owner, so creating the log inside it
         // fails with a permission error unless the process is root.
         std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
         return folder + "/debuglog.txt";
       },
       "Permission denied"},
      {"a device in its place",
       [](vxe::test::ScratchDir&) -> std::string { return std::filesystem::exists("/dev/full") ? "/dev/full" : ""; },
       "it is a character device, not a regular file"},
  };
  for (const Case& c : cases) {
    for (const LogWrites writes : {LogWrites::AtOnce, LogWrites::Held}) {
      SCOPED_TRACE(std::string(c.what) + (writes == LogWrites::Held ? ", held" : ", at once"));
      vxe::test::ScratchDir dir;
      const std::string log = c.logPath(dir);
      if (log.empty()) continue;
      const std::string company = dir.file("company.qbxml");
      vxe::test::writeFileBytes(company, test::kSmallCompany);

      std::vector<std::string> told;
      const vxe::test::InterruptAfter waited(10);
      QBGlobals globals;
      auto connection = globals.NewConnection();
      // The third argument is called with each message the log reports; collecting them lets the
      // test count them.
      connection->SetLogFile(log, writes, [&told](const std::string& message) { told.push_back(message); });
      connection->Open(kAppName, kAppName, 2, kAccessCode, company, 0);
      // A held log has nothing to write until released, so no failure can have been told before
      // ReleaseLog.
      if (writes == LogWrites::Held) {
        EXPECT_TRUE(told.empty()) << "a held log is tried only once released";
        connection->ReleaseLog();
      }
      QueryCollection& invoices = globals.InvoiceQuery();
      invoices.RunRefRange("1", "1");
      EXPECT_EQ(invoices.Count(), 1) << "the connection answers as without a log";
      invoices.RunRefRange("1", "1");

      EXPECT_EQ(told, std::vector<std::string>{"The connection log \"" + log + "\" could not be written: " + c.reason +
                                               ". Nothing more is logged; the program goes on."});
    }
  }
}

// The folder is created after the failed first write, so a later write would now succeed; told
// staying at 1 and the file staying absent show the log is shut for good rather than retried.
TEST(QBConnection, ALogThatFailedOnceStaysShutWhenItsFolderComesBack) {
  vxe::test::ScratchDir dir;
  const std::string company = dir.file("company.qbxml");
  vxe::test::writeFileBytes(company, test::kSmallCompany);
  const std::string log = dir.file("gone/debuglog.txt");
  int told = 0;
  QBGlobals globals;
  auto connection = globals.NewConnection();
  connection->SetLogFile(log, LogWrites::AtOnce, [&told](const std::string&) { ++told; });
  connection->Open(kAppName, kAppName, 2, kAccessCode, company, 0);
  std::filesystem::create_directory(dir.file("gone"));
  globals.InvoiceQuery().RunRefRange("1", "1");
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(std::filesystem::exists(log)) << "a log missing its start would pass for a whole one";
}

// The fixture cleared its recording after the open, so the count covers only the two Preferences
// calls and must be 1, the second answered without a request. A preference the company omits reads
// as off, and the bare snapshot with no preferences at all has no record, reports None for serial
// or lot tracking and has no company record.
TEST(QBCompany, PreferencesAskedOncePerSession) {
  test::OpenLibrary library;
  const CompanyPreferences preferences = library.connection->Company().Preferences();
  EXPECT_TRUE(preferences.IsUsingAccountNumbers());
  EXPECT_FALSE(preferences.IsMultiCurrencyOn()) << "a preference the company does not carry is off";
  EXPECT_FALSE(preferences.IsMultiLocationInventoryAvailable());
  EXPECT_EQ(preferences.IsTrackingSerialOrLotNumber(), "SerialNumber");
  EXPECT_TRUE(preferences.IsTrackingOnSalesTransactionsEnabled());
  EXPECT_FALSE(preferences.IsTrackingOnPurchaseTransactionsEnabled());
  EXPECT_FALSE(preferences.IsPersonalDataAccessAllowed());
  library.connection->Company().Preferences().IsUsingAccountNumbers();
  int asked = 0;
  for (const std::string& r : library.transport->requests())
    asked += r.find("<PreferencesQueryRq") != std::string::npos;
  EXPECT_EQ(asked, 1);

  test::OpenLibrary bare(CompanySnapshot::fromText(snapshotText("", kUsHost), "bare"));
  const CompanyPreferences none = bare.connection->Company().Preferences();
  EXPECT_FALSE(none.record());
  EXPECT_EQ(none.IsTrackingSerialOrLotNumber(), "None");
  EXPECT_FALSE(bare.connection->Company().CompanyRecord());
}

// Both Region and SyncKey are defined for Customer, but only Region comes back, leaving out
// SyncKey, whose OwnerID is not 0. Item gives Color, Vendor has none, and 99 is not an owner
// value, so it raises.
TEST(QBCompany, CustomFieldDefinitionsOfOneOwnerDefinedInQuickBooks) {
  test::OpenLibrary library;
  const QBCompany company = library.connection->Company();
  const auto names = [&](int owner) {
    std::vector<std::string> result;
    const RecordList definitions = company.CustomFieldDefQuery(owner);
    for (int k = 1; k <= definitions.Count(); ++k) result.push_back(*definitions.Item(k).text("DataExtName"));
    return result;
  };
  EXPECT_EQ(names(owner::Customer), std::vector<std::string>{"Region"});
  EXPECT_EQ(names(owner::Item), std::vector<std::string>{"Color"});
  EXPECT_TRUE(names(owner::Vendor).empty());
  EXPECT_THROW(company.CustomFieldDefQuery(99), RuntimeError);
}

}  // namespace
}  // namespace vxe::qb

namespace vxe::qb {
namespace {

// An empty access code is accepted where a five-digit one is refused, and an empty company path
// falls back to the default, here the sample company under the source folder that the build names
// in VXE_SOURCE_DIR.
TEST(QBConnection, AnInstallationWithoutAnAccessCodeStillOpensASnapshot) {
  QBGlobals globals;
  globals.SetDefaultCompanyPath(std::string(VXE_SOURCE_DIR) + "/data/sample-company.qbxml");
  auto connection = globals.NewConnection();
  connection->Open(kAppName, kAppName, 2, "", "", 0);
  EXPECT_TRUE(connection->IsOpen());
}

}  // namespace
}  // namespace vxe::qb
