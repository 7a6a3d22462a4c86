#pragma once
// A main form on fake platform services and a scripted company: the program
// folder holds the installed field-type file, the documents folder is a
// scratch folder, and every connection the form makes answers from one
// shared company description whose opens can be made to fail.

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ProgramStart.h"
#include "app/SplashForm.h"
#include "app/mainform/MainForm.h"
#include "core/qb/QbFixtures.h"
#include "layout/DataDictionary.h"
#include "platform/RuntimeError.h"
#include "qb/CompanyConnection.h"
#include "support/FakeClock.h"
#include "support/FakeDialogs.h"
#include "support/FakeFolders.h"
#include "support/FakeRunLocks.h"
#include "support/FakeSettingsStore.h"
#include "support/FakeShell.h"
#include "support/FakeSystemInfo.h"
#include "support/TestSupport.h"

namespace vxe::test {

// What every connection answers, and what was asked of them.
struct FakeCompany {
  float interfaceVersion = 13.0f;
  std::string qbxmlVersion = "13.0";
  std::string country = "US";
  std::string quickBooksVersion = "QuickBooks Pro 2024";
  CompanyCapabilities capabilities;
  int unitOfMeasureSets = 0;
  std::map<int, std::vector<std::string>> customFields;  // owner code -> field names
  std::map<CompanyList, std::vector<CompanyListEntry>> lists;

  // The next opens fail with these errors, in turn; an empty entry opens.
  std::deque<std::optional<RuntimeError>> openFailures;
  std::optional<RuntimeError> simpleStartFailure;
  // Once set, every question to an open connection fails with it.
  std::optional<RuntimeError> questionFailure;

  int connectionsMade = 0;
  std::vector<OpenArguments> opens;
  int simpleStartOpens = 0;
  std::optional<SimpleStartOptions> simpleStartOptions;
  std::vector<std::string> logFiles;
  std::vector<qb::LogWrites> logWrites;  // how each log file was set
  int logReleases = 0;
  int closes = 0;
  std::vector<CompanyList> listsRead;
};

class FakeConnection : public CompanyConnection {
 public:
  explicit FakeConnection(FakeCompany& company) : company_(company) {}

  void setLogFile(const std::string& path, qb::LogWrites writes) override {
    company_.logFiles.push_back(path);
    company_.logWrites.push_back(writes);
  }
  void releaseLog() override { ++company_.logReleases; }
  void open(const OpenArguments& arguments) override {
    company_.opens.push_back(arguments);
    if (company_.openFailures.empty()) return;
    const std::optional<RuntimeError> failure = company_.openFailures.front();
    company_.openFailures.pop_front();
    if (failure) throw *failure;
  }
  void openSimpleStart(const OpenArguments& arguments, const SimpleStartOptions& options) override {
    company_.opens.push_back(arguments);
    ++company_.simpleStartOpens;
    company_.simpleStartOptions = options;
    if (company_.simpleStartFailure) throw *company_.simpleStartFailure;
  }
  void close() override { ++company_.closes; }

  float interfaceVersion() override { return ask(company_.interfaceVersion); }
  std::string qbxmlVersion() override { return ask(company_.qbxmlVersion); }
  std::string country() override { return ask(company_.country); }
  std::string quickBooksVersion() override { return ask(company_.quickBooksVersion); }
  CompanyCapabilities capabilities() override { return ask(company_.capabilities); }
  int unitOfMeasureSetCount() override { return ask(company_.unitOfMeasureSets); }
  std::vector<std::string> customFieldNames(int ownerCode) override {
    const auto found = company_.customFields.find(ownerCode);
    return ask(found == company_.customFields.end() ? std::vector<std::string>{} : found->second);
  }
  std::vector<CompanyListEntry> listEntries(CompanyList list) override {
    company_.listsRead.push_back(list);
    const auto found = company_.lists.find(list);
    return ask(found == company_.lists.end() ? std::vector<CompanyListEntry>{} : found->second);
  }

 private:
  template <class T>
  T ask(const T& answer) {
    if (company_.questionFailure) throw *company_.questionFailure;
    return answer;
  }
  FakeCompany& company_;
};

// A company whose queries find no records, for the retrievals to read.
inline std::shared_ptr<const qb::CompanySnapshot> companyWithoutRecords() {
  return qb::CompanySnapshot::fromText(
      "<?xml version=\"1.0\"?>\n<?qbxml version=\"13.0\"?>\n<QBXML><QBXMLMsgsRs>"
      "<HostQueryRs statusCode=\"0\" statusSeverity=\"Info\" statusMessage=\"Status OK\"><HostRet>"
      "<ProductName>QuickBooks Pro 2024</ProductName><MajorVersion>34</MajorVersion><MinorVersion>0</MinorVersion>"
      "<Country>US</Country><SupportedQBXMLVersion>13.0</SupportedQBXMLVersion></HostRet></HostQueryRs>"
      "</QBXMLMsgsRs></QBXML>",
      "no records");
}

class FakeConnectionMaker : public ConnectionMaker {
 public:
  std::unique_ptr<CompanyConnection> newConnection() override {
    ++company.connectionsMade;
    return std::make_unique<FakeConnection>(company);
  }
  qb::QBGlobals* library() override { return &records.globals; }
  FakeCompany company;
  qb::test::OpenLibrary records{companyWithoutRecords()};
};

class ShellFixture {
 public:
  ShellFixture() : folders(scratch.path().string()) {
    std::filesystem::create_directories(folders.programFolderPath);
    writeFieldFile(dataDictionaryText());
  }

  void writeFieldFile(const std::string& text) const {
    writeFileBytes((std::filesystem::path(folders.programFolderPath) / "fields.vxe").string(), text);
  }
  void removeFieldFile() const {
    std::filesystem::remove(std::filesystem::path(folders.programFolderPath) / "fields.vxe");
  }

  // A form whose command line is the given arguments, not yet started.
  MainForm& makeForm(const std::vector<std::string>& arguments = {},
                     const std::string& executableName = "varnley-exporter") {
    form.reset();
    platform = std::make_unique<Platform>(Platform{dialogs, store ? *store : settings, shell, folders, clock,
                                                   systemInfo, runLocks, folders.programFolderPath, executableName,
                                                   CommandLine::fromArguments(arguments)});
    platform->console = &console;
    platform->headless = headless;
    form = std::make_unique<MainForm>(*platform, connections);
    return *form;
  }

  // Runs the program's start: the splash, the folders, the load and the
  // start-up work, without windows.
  MainForm& start(const std::vector<std::string>& arguments = {},
                  const std::string& executableName = "varnley-exporter") {
    MainForm& made = makeForm(arguments, executableName);
    NoWindows windows;
    Main(made, splash, windows);
    return made;
  }

  std::string userFolder() const {
    return (std::filesystem::path(folders.documentsPath) / "01 Varnley Exporter 7.0").string();
  }
  FakeCompany& company() { return connections.company; }

  // Selects the export type of that text, which lays the grid out.
  void selectType(const std::string& type) const {
    for (int i = 0; i < form->lstTxn.listCount(); ++i) {
      if (form->lstTxn.list(i) == type) {
        form->lstTxn.setListIndex(i);
        return;
      }
    }
    throw std::invalid_argument("no export type " + type);
  }

  // The captions of the grid's row 0.
  std::vector<std::string> captions() const {
    std::vector<std::string> out;
    for (int c = 0; c < form->fg.Cols(); ++c) out.push_back(form->fg.TextMatrix(0, c));
    return out;
  }

  // A start without a display.
  bool headless = false;
  // A store to use instead of the in-memory one (a real settings file).
  SettingsStore* store = nullptr;

  ScratchDir scratch;
  FakeDialogs dialogs;
  FakeSettingsStore settings;
  FakeShell shell;
  FakeFolders folders;
  FakeClock clock;
  FakeSystemInfo systemInfo;
  FakeRunLocks runLocks;
  FakeConnectionMaker connections;
  // What the program told standard error beside its boxes.
  std::ostringstream console;
  SplashForm splash;
  std::unique_ptr<Platform> platform;
  std::unique_ptr<MainForm> form;
};

}  // namespace vxe::test
