// The filter lists on the main form: when each list fills from the company,
// the saved selections written and restored, Clear Filters, and the grid
// filter after a retrieval.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "../app/ShellFixture.h"
#include "filters/GridFilter.h"

namespace vxe {
namespace {

namespace fs = std::filesystem;
using test::readFileBytes;
using test::ShellFixture;
using test::writeFileBytes;

std::vector<std::string> entries(const ListBox& list) {
  std::vector<std::string> out;
  for (int i = 0; i < list.listCount(); ++i) out.push_back(list.list(i));
  return out;
}

std::vector<std::string> checked(const ListBox& list) {
  std::vector<std::string> out;
  for (int i = 0; i < list.listCount(); ++i)
    if (list.isChecked(i)) out.push_back(list.list(i));
  return out;
}

void check(ListBox& list, const std::string& text) {
  for (int i = 0; i < list.listCount(); ++i) {
    if (list.list(i) == text) {
      list.setChecked(i, true);
      return;
    }
  }
  FAIL() << "no entry " << text;
}

// The end of every box of saved selections not applied: how to drop them.
const std::string kHowToDrop =
    "\r\rTo drop one, delete its line from that file; or click Clear Filters and answer Yes to remove the saved "
    "filter file, which drops every saved selection.";

// Entries of a list that carry a name alone.
std::vector<CompanyListEntry> named(const std::vector<std::string>& names) {
  std::vector<CompanyListEntry> out;
  for (const std::string& name : names) out.push_back({name, "", 0});
  return out;
}

struct FilterFormTest : ::testing::Test {
  ShellFixture f;
  MainForm* form = nullptr;

  void SetUp() override {
    test::FakeCompany& company = f.company();
    company.lists[CompanyList::Customers] = named({"Harbor Marine", "Smith"});
    company.lists[CompanyList::Vendors] = named({"Smith", "Acme Supply"});
    company.lists[CompanyList::Employees] = named({"Riley Tran"});
    company.lists[CompanyList::OtherNames] = named({"Zed"});
    company.lists[CompanyList::Accounts] = {
        {"Checking", "1000", 0}, {"Savings", "  ", 0}, {"Undeposited Funds", "", 0}};
    company.lists[CompanyList::Classes] = named({"West", "East"});
    company.lists[CompanyList::Items] = {
        {"Labor", "", 1}, {"Bolt", "", 2}, {"Widget [A]", "", 2}, {"Odd", "", 0}, {"Strange", "", 13}};
    form = &f.start();
  }

  std::string selectionsFile() const { return (fs::path(f.userFolder()) / "VXE Filter.txt").string(); }

  // Fills all four lists as the Requery buttons do under "Invoice".
  void fillAll() {
    f.selectType("Invoice");
    form->cmdNamesRequery.click();
    form->cmdAccountsRequery.click();
    form->cmdClassesRequery.click();
    form->cmdItemsRequery.click();
  }

  // Selects the export type and lays the grid out afresh, also when the
  // type is selected already.
  void layOut(const std::string& type) {
    f.selectType(type);
    form->lstTxn_Click();
  }

  // A second start of the program on the same user folder and company.
  MainForm& restart() {
    form = &f.start();
    return *form;
  }
};

// ---- filling the lists ------------------------------------------------------

TEST_F(FilterFormTest, EachListShowsItsEntriesSortedWithTheirSuffixes) {
  fillAll();
  EXPECT_EQ(entries(form->lstNames), (std::vector<std::string>{"Acme Supply [V]", "Harbor Marine [C]", "Riley Tran [E]",
                                                               "Smith [C]", "Smith [V]", "Zed [O]"}));
  // With account numbers off every account shows its full name.
  EXPECT_EQ(entries(form->lstAccounts), (std::vector<std::string>{"Checking", "Savings", "Undeposited Funds"}));
  EXPECT_EQ(entries(form->lstClasses), (std::vector<std::string>{"East", "West"}));
  // Items of a type code outside 1..12 get no entry.
  EXPECT_EQ(entries(form->lstItems),
            (std::vector<std::string>{"Bolt [Inventory]", "Labor [Service]", "Widget [A] [Inventory]"}));
  EXPECT_EQ(form->frm.mousePointer(), MousePointer::Default);
  EXPECT_EQ(form->sta.simpleText(), "Idle");
  EXPECT_TRUE(f.dialogs.boxes().empty());
}

TEST_F(FilterFormTest, WithAccountNumbersInUseOnlyNumberedAccountsAreListed) {
  f.company().capabilities.usesAccountNumbers = true;
  f.selectType("Check");
  form->cmdAccountsRequery.click();
  EXPECT_EQ(entries(form->lstAccounts), std::vector<std::string>{"1000"});
}

TEST_F(FilterFormTest, OpeningATabFillsItsEmptyListOnlyForTheTypesThatUseIt) {
  struct Case {
    const char* type;
    int tab;
    bool fills;
    const char* status;  // the status text afterwards
  };
  const Case cases[] = {
      {"Customer List", 2, true, "Idle"},
      {"Customer List", 3, false, "Idle"},
      {"Customer List", 4, false, "Ready"},
      {"Customer List", 5, false, "Ready"},
      {"Invoice", 3, true, "Idle"},
      {"Invoice with Payments", 3, false, "Idle"},
      {"Item Receipt", 3, true, "Idle"},
      {"Deposit", 4, true, "Idle"},
      {"Deposit", 5, false, "Idle"},
      {"Journal Entry", 5, false, "Idle"},
      {"Bill", 5, true, "Idle"},
  };
  for (const Case& c : cases) {
    ShellFixture fresh;
    fresh.company().lists = f.company().lists;
    MainForm& made = fresh.start();
    fresh.selectType(c.type);
    made.sta.setSimpleText("Ready");
    made.tabFilter.setCurrentTab(c.tab);
    const ListBox* lists[] = {&made.lstNames, &made.lstAccounts, &made.lstClasses, &made.lstItems};
    EXPECT_EQ(lists[c.tab - 2]->listCount() > 0, c.fills) << c.type << " tab " << c.tab;
    EXPECT_EQ(made.sta.simpleText(), c.status) << c.type << " tab " << c.tab;
    EXPECT_EQ(made.frm.mousePointer(), MousePointer::Default);
  }
}

TEST_F(FilterFormTest, RequeryFillsAfreshWhereTheTabWouldNot) {
  struct Case {
    const char* type;
    Button MainForm::*button;
    ListBox MainForm::*list;
    std::vector<std::string> after;
  };
  const Case cases[] = {
      // Any type that is not a list brings the items in, not only those with item columns.
      {"Deposit",
       &MainForm::cmdItemsRequery,
       &MainForm::lstItems,
       {"Bolt [Inventory]", "Labor [Service]", "Widget [A] [Inventory]"}},
      {"Customer List", &MainForm::cmdItemsRequery, &MainForm::lstItems, {}},
      {"Invoice with Payments", &MainForm::cmdAccountsRequery, &MainForm::lstAccounts, {}},
      // Classes under a list type: the list, with its checks, is left alone.
      {"Customer List", &MainForm::cmdClassesRequery, &MainForm::lstClasses, {"East", "West"}},
  };
  for (const Case& c : cases) {
    fillAll();
    check(form->lstClasses, "East");
    f.selectType(c.type);
    (form->*c.button).click();
    EXPECT_EQ(entries(form->*c.list), c.after) << c.type;
  }
  EXPECT_EQ(checked(form->lstClasses), std::vector<std::string>{"East"});
}

TEST_F(FilterFormTest, AFilledListKeepsItsEntriesAndChecksUntilItsRequery) {
  fillAll();
  check(form->lstNames, "Smith [V]");
  const std::size_t reads = f.company().listsRead.size();
  f.company().lists[CompanyList::Vendors].push_back({"Newcomer", "", 0});

  f.selectType("Customer List");
  form->tabFilter.setCurrentTab(2);
  form->tabFilter.setCurrentTab(0);
  form->tabFilter.setCurrentTab(2);
  EXPECT_EQ(f.company().listsRead.size(), reads);
  EXPECT_EQ(checked(form->lstNames), std::vector<std::string>{"Smith [V]"});

  form->cmdNamesRequery.click();
  EXPECT_EQ(form->lstNames.listCount(), 7);
  EXPECT_TRUE(checked(form->lstNames).empty());
}

TEST_F(FilterFormTest, AFailingFillReportsUnderItsRoutineAndFreesThePointer) {
  struct Case {
    const char* title;
    std::function<void(MainForm&)> act;
  };
  const Case cases[] = {
      {"Error in frmMain: Sub tabFilter_Click", [](MainForm& m) { m.tabFilter.setCurrentTab(2); }},
      {"Error in frmMain: Sub cmdNamesRequery_Click", [](MainForm& m) { m.cmdNamesRequery.click(); }},
      {"Error in frmMain: Sub cmdAccountsRequery_Click", [](MainForm& m) { m.cmdAccountsRequery.click(); }},
      {"Error in frmMain: Sub cmdClassesRequery_Click", [](MainForm& m) { m.cmdClassesRequery.click(); }},
      {"Error in frmMain: Sub cmdItemsRequery_Click", [](MainForm& m) { m.cmdItemsRequery.click(); }},
  };
  for (const Case& c : cases) {
    ShellFixture fresh;
    MainForm& made = fresh.start();
    fresh.selectType("Invoice");
    fresh.company().questionFailure = RuntimeError(-2147220472, "Could not start QuickBooks.");
    c.act(made);
    ASSERT_EQ(fresh.dialogs.boxes().size(), 1u) << c.title;
    EXPECT_EQ(fresh.dialogs.lastBox().title, c.title);
    EXPECT_NE(fresh.dialogs.lastBox().text.find("Could not start QuickBooks."), std::string::npos);
    EXPECT_EQ(made.frm.mousePointer(), MousePointer::Default) << c.title;
  }
}

// ---- the saved selections -----------------------------------------------------

TEST_F(FilterFormTest, SavingWritesTheHeaderAndEveryCheckedEntryListByList) {
  fillAll();
  check(form->lstItems, "Widget [A] [Inventory]");
  check(form->lstClasses, "West");
  check(form->lstAccounts, "Checking");
  check(form->lstNames, "Smith [V]");
  check(form->lstNames, "Acme Supply [V]");

  EXPECT_TRUE(form->SaveFilterSelections());

  EXPECT_EQ(readFileBytes(selectionsFile()),
            "[VXE 5.0 Filter]\r\nName\tAcme Supply [V]\r\nName\tSmith [V]\r\nAccount\tChecking\r\nClass\tWest\r\n"
            "Item\tWidget [A] [Inventory]\r\n");
}

TEST_F(FilterFormTest, SavingWithNothingCheckedWritesTheHeaderAlone) {
  fillAll();
  EXPECT_TRUE(form->SaveFilterSelections());
  EXPECT_EQ(readFileBytes(selectionsFile()), "[VXE 5.0 Filter]\r\n");
}

TEST_F(FilterFormTest, AFailedSaveIsReportedOnceAndToldToTheCaller) {
  fs::create_directories(selectionsFile());
  EXPECT_FALSE(form->SaveFilterSelections());
  ASSERT_EQ(f.dialogs.boxes().size(), 1u);
  EXPECT_NE(f.dialogs.lastBox().text.find("Error occurred at line"), std::string::npos);
}

TEST_F(FilterFormTest, TheNextStartFillsTheSavedListsAndChecksTheSavedEntries) {
  fillAll();
  check(form->lstNames, "Smith [C]");
  check(form->lstItems, "Bolt [Inventory]");
  ASSERT_TRUE(form->SaveFilterSelections());

  MainForm& next = restart();
  f.company().listsRead.clear();
  // The restore fills what the file names, whatever the export type.
  f.selectType("Customer List");
  next.Form_Activate();

  EXPECT_TRUE(f.dialogs.boxes().empty());
  EXPECT_EQ(checked(next.lstNames), std::vector<std::string>{"Smith [C]"});
  EXPECT_EQ(checked(next.lstItems), std::vector<std::string>{"Bolt [Inventory]"});
  EXPECT_EQ(next.lstNames.listCount(), 6);
  // Lists the file does not name wait for their tab.
  EXPECT_EQ(next.lstAccounts.listCount(), 0);
  EXPECT_EQ(next.lstClasses.listCount(), 0);
  EXPECT_EQ(f.company().listsRead,
            (std::vector<CompanyList>{CompanyList::Customers, CompanyList::Vendors, CompanyList::Employees,
                                      CompanyList::OtherNames, CompanyList::Items}));
  EXPECT_EQ(next.lstNames.listIndex(), 0);
  EXPECT_EQ(next.lstItems.listIndex(), ListControl::None);
  EXPECT_EQ(next.sta.simpleText(), "Idle");
  EXPECT_EQ(next.frm.mousePointer(), MousePointer::Default);
}

TEST_F(FilterFormTest, ASavedAccountNumberMatchesNothingOnceNumbersAreOff) {
  f.company().capabilities.usesAccountNumbers = true;
  writeFileBytes(selectionsFile(), "[VXE 5.0 Filter]\r\nAccount\t1000\r\n");
  form->Form_Activate();
  EXPECT_EQ(checked(form->lstAccounts), std::vector<std::string>{"1000"});

  f.company().capabilities.usesAccountNumbers = false;
  MainForm& next = restart();
  next.Form_Activate();
  EXPECT_EQ(next.lstAccounts.listCount(), 3);
  EXPECT_TRUE(checked(next.lstAccounts).empty());
  // The entry that checks nothing is named, with the file it came from.
  ASSERT_EQ(f.dialogs.boxes().size(), 1u);
  // A notice, titled as the program and without a statement number.
  EXPECT_EQ(f.dialogs.lastBox().title, "Varnley Exporter 7.0");
  EXPECT_EQ(f.dialogs.lastBox().text, "The saved filter selections in \"" + selectionsFile() +
                                          "\" were not all applied:\r- Account \"1000\" matches no entry of the list" +
                                          kHowToDrop);
  // The button the box sends the user to is the one the window shows.
  std::string caption = next.cmdClearFilters.caption();
  std::erase(caption, '&');
  EXPECT_NE(f.dialogs.lastBox().text.find("click " + caption + " and answer Yes"), std::string::npos) << caption;
}

TEST_F(FilterFormTest, ASavedFileIsReadInTheEncodingAndWordsEachLineWasWrittenIn) {
  f.company().lists[CompanyList::Customers].push_back({"Caf\xC3\xA9 Zo\xC3\xAB", "", 0});
  f.company().lists[CompanyList::Classes].push_back({"\xC3\x89st", "", 0});
  for (const char* file : {
           // "Café Zoë [C]" and "Ést" as an earlier version wrote them, in Windows-1252.
           "[VXE 5.0 Filter]\r\nName\tCaf\xE9 Zo\xEB [C]\r\nClass\t\xC9st\r\n",
           // One line rewritten in UTF-8 by a newer program, the other left.
           "[VXE 5.0 Filter]\r\nName\tCaf\xC3\xA9 Zo\xC3\xAB [C]\r\nClass\t\xC9st\r\n",
           // Words as another program writes them.
           "[VXE 5.0 Filter]\r\nNAME \tCaf\xC3\xA9 Zo\xC3\xAB [C]\r\n class\t\xC3\x89st\r\n",
       }) {
    SCOPED_TRACE(file);
    writeFileBytes(selectionsFile(), file);
    MainForm& next = restart();
    const std::size_t boxesBefore = f.dialogs.boxes().size();
    next.Form_Activate();
    EXPECT_EQ(f.dialogs.boxes().size(), boxesBefore);
    EXPECT_EQ(checked(next.lstNames), std::vector<std::string>{"Caf\xC3\xA9 Zo\xC3\xAB [C]"});
    EXPECT_EQ(checked(next.lstClasses), std::vector<std::string>{"\xC3\x89st"});
  }
}

TEST_F(FilterFormTest, AnUnattendedRunWhoseSavedFilterChecksLessThanSavedExportsNothing) {
  // Left out, the entries would leave the names unfiltered: every customer's
  // invoices would go out.
  for (const char* file : {
           "[VXE 5.0 Filter]\r\nName\tGone [C]\r\n",
           // A file without its header: its first line is not read.
           "Name\tSmith [C]\n",
           // A line that names no list, and no list left filtering.
           "[VXE 5.0 Filter]\r\nCustomer\tSmith\r\n",
       }) {
    SCOPED_TRACE(file);
    writeFileBytes(selectionsFile(), file);
    const std::string out = f.scratch.file("out.csv");
    MainForm& run = f.start({"/AUTORUN", "/TXN=Invoice", "/FILENAME=" + out});
    const std::size_t boxesBefore = f.dialogs.boxes().size();
    run.Form_Activate();
    EXPECT_EQ(run.autoRunResult(),
              std::optional<std::string>("AutoRun - Start-up failed (filter selections). Nothing was exported."));
    ASSERT_GT(f.dialogs.boxes().size(), boxesBefore);
    EXPECT_EQ(f.dialogs.boxes()[boxesBefore].title, "Varnley Exporter 7.0");
    EXPECT_EQ(f.dialogs.boxes()[boxesBefore].icon, MsgIcon::Critical);
    EXPECT_NE(run.exitStatus(), 0);
    EXPECT_FALSE(fs::exists(out));
  }
}

TEST_F(FilterFormTest, AListLeftFilteringNothingStopsOnlyARunOfATypeItNarrows) {
  // A list that filters nothing widens only the exports it narrows, by a
  // column of the grid or by the report's own query: a run of any other
  // type exports what it always would, and the warning is still given.
  struct Case {
    const char* file;
    std::vector<std::string> arguments;  // after "/AUTORUN"
    bool refused;
  };
  const char* gone = "[VXE 5.0 Filter]\r\nName\tGone [C]\r\n";
  const char* goneAccount = "[VXE 5.0 Filter]\r\nAccount\tGone\r\n";
  const char* goneClass = "[VXE 5.0 Filter]\r\nClass\tGone\r\n";
  const char* goneItem = "[VXE 5.0 Filter]\r\nItem\tGone [Service]\r\n";
  // A first line not read: what it meant to filter is unknown.
  const char* unread = "Name\tSmith [C]\r\n";
  const Case cases[] = {
      {gone, {"/TXN=Account List"}, false},
      {gone, {"/TXN=Transfer"}, false},
      {gone, {"/TXN=Invoice"}, true},
      {gone, {"/TXN=Journal Report"}, true},
      {goneAccount, {"/TXN=Customer List"}, false},
      {goneAccount, {"/TXN=Estimate"}, false},
      {goneAccount, {"/TXN=Deposit", "/SUPPRESSLINES=1"}, false},
      {goneAccount, {"/TXN=Deposit", "/SUPPRESSLINES=0"}, true},
      // The journal asks the company for the checked accounts; its grid has
      // no account column to compare.
      {goneAccount, {"/TXN=Journal Report"}, true},
      {goneClass, {"/TXN=Purchase Order"}, false},
      {goneClass, {"/TXN=Invoice"}, true},
      {goneItem, {"/TXN=Journal Report"}, false},
      {goneItem, {"/TXN=Estimate"}, true},
      {unread, {"/TXN=Account List"}, false},
      {unread, {"/TXN=Invoice"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.arguments.front() + " " + c.arguments.back());
    writeFileBytes(selectionsFile(), c.file);
    const std::string out = f.scratch.file("out.csv");
    std::vector<std::string> arguments = {"/AUTORUN"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    arguments.push_back("/FILENAME=" + out);
    MainForm& run = f.start(arguments);
    const std::size_t boxesBefore = f.dialogs.boxes().size();
    run.Form_Activate();
    ASSERT_GT(f.dialogs.boxes().size(), boxesBefore);
    EXPECT_EQ(f.dialogs.boxes()[boxesBefore].title, "Varnley Exporter 7.0");
    if (c.refused) {
      EXPECT_EQ(run.autoRunResult(),
                std::optional<std::string>("AutoRun - Start-up failed (filter selections). Nothing was exported."));
      EXPECT_NE(run.exitStatus(), 0);
    } else {
      EXPECT_EQ(run.autoRunResult(), std::optional<std::string>("OK")) << f.dialogs.lastBox().text;
      EXPECT_EQ(run.exitStatus(), 0);
    }
  }
}

TEST_F(FilterFormTest, AnEntryGoneBesideOneStillHeldOnlyWarnsAndTheListStillFilters) {
  // The names still filter by the customer the company holds: the run goes
  // on, and the box names the entry that is gone.
  writeFileBytes(selectionsFile(), "[VXE 5.0 Filter]\r\nName\tSmith [C]\r\nName\tGone [C]\r\n");
  MainForm& run = f.start({"/AUTORUN", "/TXN=Invoice", "/FILENAME=" + f.scratch.file("out.csv")});
  const unsigned long errorsBefore = f.dialogs.errorReports();
  run.Form_Activate();
  EXPECT_EQ(checked(run.lstNames), std::vector<std::string>{"Smith [C]"});
  ASSERT_FALSE(f.dialogs.boxes().empty());
  EXPECT_EQ(f.dialogs.boxes().front().icon, MsgIcon::Exclamation);
  EXPECT_NE(f.dialogs.boxes().front().text.find("Name \"Gone [C]\""), std::string::npos);
  EXPECT_EQ(f.dialogs.errorReports(), errorsBefore);
  EXPECT_NE(run.autoRunResult(),
            std::optional<std::string>("AutoRun - Start-up failed (filter selections). Nothing was exported."));
}

TEST_F(FilterFormTest, WithoutASavedFileTheRestoreDoesNothing) {
  form->sta.setSimpleText("Ready");
  form->Form_Activate();
  EXPECT_TRUE(f.company().listsRead.empty());
  EXPECT_EQ(form->sta.simpleText(), "Ready");
  EXPECT_TRUE(f.dialogs.boxes().empty());
}

TEST_F(FilterFormTest, ADamagedSavedFileIsReportedNamingTheFileAndLosesNoEntry) {
  struct Case {
    const char* what;
    std::function<void(const std::string& path)> make;
    std::string text;  // what the box says after the file's path
    MsgIcon icon;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"a name line without its entry",
       [](const std::string& path) {
         writeFileBytes(path, "[VXE 5.0 Filter]\r\nName\tSmith [C]\r\nName\r\nName\tZed [O]\r\n");
       },
       "\" were not all applied:\r- line 3, \"Name\", is not read: it has no TAB between the list's word and the "
       "entry" +
           kHowToDrop,
       MsgIcon::Exclamation,
       {"Smith [C]", "Zed [O]"}},
      {"a folder in the file's place",
       [](const std::string& path) { fs::create_directories(path); },
       "\" cannot be read: it is a folder, not a regular file\r\r(Error #75)",
       MsgIcon::Critical,
       {}},
      // The user's name for a file that is not there: no file would lose
      // the saved checks unsaid.
      {"a link that leads nowhere in the file's place",
       [](const std::string& path) { fs::create_symlink("gone/VXE Filter.txt", path); },
       "\" cannot be read: it is a link that leads nowhere (to \"gone/VXE Filter.txt\")\r\r(Error #75)",
       MsgIcon::Critical,
       {}},
      // Nothing is checked, and the line may have been meant for any list.
      {"bytes that are no text at all",
       [](const std::string& path) { writeFileBytes(path, std::string("\0\xff\xfe\r\n\x01\x02\tName", 12)); },
       // The control characters are quoted as their pictures.
       "\" were not all applied:\r- line 2, \"\xE2\x90\x81\xE2\x90\x82\tName\", is not read: "
       "\"\xE2\x90\x81\xE2\x90\x82\" is none of the words Name, Account, Class, Item" +
           kHowToDrop,
       MsgIcon::Critical,
       {}},
  };
  for (const Case& c : cases) {
    ShellFixture fresh;
    fresh.company().lists = f.company().lists;
    MainForm& made = fresh.start();
    const std::string path = (fs::path(fresh.userFolder()) / "VXE Filter.txt").string();
    c.make(path);

    made.Form_Activate();

    ASSERT_EQ(fresh.dialogs.boxes().size(), 1u) << c.what;
    const auto& box = fresh.dialogs.lastBox();
    // Entries not applied are a notice; a file that cannot be read stops
    // the restore with its error box.
    const bool notice = c.text.starts_with("\" were not all applied");
    EXPECT_EQ(box.title, notice ? "Varnley Exporter 7.0" : "Error in frmMain: Sub LoadFilterSelections");
    EXPECT_EQ(box.text, (notice ? "" : "Line: 0 ") + std::string("The saved filter selections in \"") + path + c.text)
        << c.what;
    EXPECT_EQ(box.icon, c.icon) << c.what;
    EXPECT_EQ(checked(made.lstNames), c.names) << c.what;
    EXPECT_EQ(made.frm.mousePointer(), MousePointer::Default);
  }
}

// ---- Clear Filters ------------------------------------------------------------

TEST_F(FilterFormTest, ClearFiltersUnchecksEverythingAndEmptiesTheSavedFileOnlyOnYes) {
  struct Case {
    MsgAnswer answer;
    std::string file;
  };
  const Case cases[] = {
      {MsgAnswer::No, "[VXE 5.0 Filter]\r\nName\tSmith [C]\r\n"},
      {MsgAnswer::Yes, "[VXE 5.0 Filter]\r\n\r\n"},
  };
  for (const Case& c : cases) {
    fillAll();
    check(form->lstNames, "Smith [C]");
    check(form->lstAccounts, "Savings");
    check(form->lstItems, "Bolt [Inventory]");
    writeFileBytes(selectionsFile(), "[VXE 5.0 Filter]\r\nName\tSmith [C]\r\n");
    f.dialogs.answerNext(c.answer);

    form->cmdClearFilters.click();

    const MessageBoxRequest& box = f.dialogs.lastBox();
    EXPECT_EQ(box.text, "Filters cleared. Do you also want to remove the saved filter file from the computer?");
    EXPECT_EQ(box.buttons, MsgButtons::YesNo);
    EXPECT_EQ(box.icon, MsgIcon::Question);
    for (const ListBox* list : {&form->lstNames, &form->lstAccounts, &form->lstClasses, &form->lstItems})
      EXPECT_EQ(list->checkedCount(), 0);
    EXPECT_EQ(form->lstNames.listCount(), 6);
    EXPECT_EQ(form->sta.simpleText(), "Idle");
    EXPECT_EQ(readFileBytes(selectionsFile()), c.file);
  }
}

// ---- the grid filter ----------------------------------------------------------

struct GridFilterFormTest : FilterFormTest {
  // Appends a data row with the given cells by column key; the other cells stay empty.
  void row(const std::map<std::string, std::string>& cells) {
    std::vector<std::string> values(static_cast<std::size_t>(form->fg.Cols()));
    for (const auto& [key, text] : cells) {
      const int col = form->fg.ColIndex(key);
      ASSERT_GE(col, 0) << "the layout has no column " << key;
      values[static_cast<std::size_t>(col)] = text;
    }
    form->fg.AddItem(std::span<const std::string>(values));
  }
  // What the retrieval run does before it filters: it loads the account
  // table, from the company's accounts, only where the company numbers them.
  void loadAccountTableAsTheRunDoes() {
    const bool numbers = f.company().capabilities.usesAccountNumbers;
    form->gUseAccountNumbers = numbers;
    form->lookups.clearAll();
    if (!numbers) return;
    for (const CompanyListEntry& account : f.company().lists[CompanyList::Accounts])
      form->lookups.gAccountTable.AddRow({account.name, account.accountNumber});
  }
  std::vector<std::string> cells(const std::string& key) const {
    std::vector<std::string> out;
    const int col = form->fg.ColIndex(key);
    for (int r = 1; r < form->fg.Rows(); ++r) out.push_back(form->fg.TextMatrix(r, col));
    return out;
  }
};

TEST_F(GridFilterFormTest, InvoiceLineRowsAreJudgedOneByOneAndKindsTogether) {
  struct Case {
    const char* what;
    std::vector<std::pair<ListBox MainForm::*, std::string>> checks;
    std::vector<std::string> memos;  // of the rows that stay
  };
  const Case cases[] = {
      {"nothing checked", {}, {"1a", "1b", "1c", "2a"}},
      {"the customer", {{&MainForm::lstNames, "Harbor Marine [C]"}}, {"1a", "1b", "1c"}},
      {"an item", {{&MainForm::lstItems, "Widget [A] [Inventory]"}}, {"1b", "2a"}},
      {"customer and item",
       {{&MainForm::lstNames, "Harbor Marine [C]"}, {&MainForm::lstItems, "Widget [A] [Inventory]"}},
       {"1b"}},
      // The vendor entry of the same name keeps the customer's rows: the suffix plays no part.
      {"the same name as a vendor", {{&MainForm::lstNames, "Smith [V]"}}, {"2a"}},
      {"an account", {{&MainForm::lstAccounts, "Undeposited Funds"}}, {"2a"}},
      {"a class", {{&MainForm::lstClasses, "East"}}, {"2a"}},
  };
  for (const Case& c : cases) {
    fillAll();  // afresh: no entry checked
    for (const auto& [list, text] : c.checks) check(form->*list, text);
    layOut("Invoice");
    row({{"Customer", "Harbor Marine"},
         {"ARAccount", "Accounts Receivable"},
         {"TxnLine Item", "Bolt"},
         {"Memo", "1a"}});
    row({{"Customer", "Harbor Marine"},
         {"ARAccount", "Accounts Receivable"},
         {"TxnLine Item", "WIDGET [a]"},
         {"Memo", "1b"}});
    row({{"Customer", "Harbor Marine"},
         {"ARAccount", "Accounts Receivable"},
         {"TxnLine Item", "Labor "},
         {"Memo", "1c"}});
    row({{"Customer", "SMITH"},
         {"ARAccount", "Undeposited Funds"},
         {"TxnLine Item", "Widget [A]"},
         {"Memo", "2a"},
         {"TxnLine Class", "East"}});
    form->sta.setSimpleText("Ready");

    form->FilterGrid();

    EXPECT_EQ(cells("Memo"), c.memos) << c.what;
    if (c.checks.empty()) {
      EXPECT_EQ(form->sta.simpleText(), "Ready");
    }
    EXPECT_TRUE(f.dialogs.boxes().empty()) << c.what;
  }
}

TEST_F(GridFilterFormTest, SuppressedLinesDecideTheAccountColumnsOfChecksAndDeposits) {
  struct Case {
    const char* type;
    bool suppressed;
    std::vector<std::map<std::string, std::string>> rows;
    std::vector<std::string> kept;  // "Memo" cells
  };
  const Case cases[] = {
      {"Check",
       true,
       {{{"Bank Account", "Checking"}, {"Memo", "a"}}, {{"Bank Account", "Savings"}, {"Memo", "b"}}},
       {"a"}},
      {"Check",
       false,
       {{{"Bank Account", "Savings"}, {"TxnExpLine Account", "Checking"}, {"Memo", "a"}},
        {{"Bank Account", "Checking"}, {"TxnExpLine Account", "Rent"}, {"Memo", "b"}},
        {{"Bank Account", "Savings"}, {"TxnExpLine Account", "Rent"}, {"Memo", "c"}}},
       {"a", "b"}},
      {"Deposit",
       true,
       {{{"Deposit To", "Savings"}, {"Memo", "a"}}, {{"Deposit To", "Rent"}, {"Memo", "b"}}},
       {"a", "b"}},
      {"Deposit",
       false,
       {{{"Deposit To", "Savings"}, {"From Account", "Checking"}, {"Memo", "a"}},
        {{"Deposit To", "Rent"}, {"From Account", "Rent"}, {"Memo", "b"}}},
       {"a"}},
  };
  for (const Case& c : cases) {
    fillAll();
    check(form->lstAccounts, "Checking");
    form->chkSuppress.setValue(c.suppressed ? CheckBox::Checked : CheckBox::Unchecked);
    layOut(c.type);
    for (const auto& cellsOfRow : c.rows) row(cellsOfRow);

    form->FilterGrid();

    EXPECT_EQ(cells("Memo"), c.kept) << c.type << (c.suppressed ? " suppressed" : "");
    EXPECT_EQ(form->sta.simpleText(), "Applying Accounts Filter..");
    form->lstAccounts.setChecked(0, false);
  }
}

// Some account columns show an account as the account display rule writes
// it (its number, where the company numbers its accounts), others as the
// library names it (its full name): a checked account keeps both, in every
// account column of every type.
TEST_F(GridFilterFormTest, ACheckedAccountKeepsTheRowsShowingItByNumberOrByName) {
  struct Case {
    const char* company;
    bool numbers;
    std::string entry;  // as the accounts list shows it
    std::vector<std::string> kept;
  };
  const Case cases[] = {
      {"with account numbers", true, "1000", {"1000", "Checking", "CHECKING"}},
      {"without account numbers", false, "Checking", {"Checking", "CHECKING"}},
  };
  // Cells of other accounts: a subaccount of the checked one, its number, an
  // account numbered with blanks and one without a number.
  const std::vector<std::string> accountCells{"1000", "Checking", "CHECKING",          "Checking:Petty Cash",
                                              "1010", "Savings",  "Undeposited Funds", ""};
  f.company().lists[CompanyList::Accounts].push_back({"Checking:Petty Cash", "1010", 0});
  std::vector<std::string> types;
  for (int i = 0; i < form->lstTxn.listCount(); ++i)
    if (!filterKeys(form->lstTxn.list(i), FilterKind::Accounts, false).empty()) types.push_back(form->lstTxn.list(i));
  ASSERT_FALSE(types.empty());

  for (const Case& c : cases) {
    f.company().capabilities.usesAccountNumbers = c.numbers;
    for (const std::string& type : types) {
      for (const std::string& key : filterKeys(type, FilterKind::Accounts, false)) {
        fillAll();
        check(form->lstAccounts, c.entry);
        form->chkSuppress.setValue(CheckBox::Unchecked);
        layOut(type);
        loadAccountTableAsTheRunDoes();
        for (const std::string& text : accountCells) row({{key, text}});

        form->FilterGrid();

        EXPECT_EQ(cells(key), c.kept) << c.company << ": " << type << ", " << key;
      }
    }
    EXPECT_TRUE(f.dialogs.boxes().empty()) << c.company;
  }
}

TEST_F(GridFilterFormTest, AnUnattendedRunTellsWhatTheSavedChecksRemoved) {
  // A nightly script never sees the window whose checks narrow its runs.
  const std::string header =
      "AutoRun - Saved filter checks narrowed this export (the window's Clear Filters removes them):\n";
  struct Case {
    const char* what;
    bool unattended;
    const char* type;
    std::vector<std::pair<ListBox MainForm::*, std::string>> checks;
    std::string told;
  };
  const Case cases[] = {
      {"a name and a class",
       true,
       "Invoice",
       {{&MainForm::lstNames, "Harbor Marine [C]"}, {&MainForm::lstClasses, "East"}},
       header + "  Names, 1 checked: \"Harbor Marine [C]\"; 1 row removed\n" +
           "  Classes, 1 checked: \"East\"; 3 rows removed\n"},
      {"a long list, named in part",
       true,
       "Invoice",
       {{&MainForm::lstNames, "Acme Supply [V]"},
        {&MainForm::lstNames, "Harbor Marine [C]"},
        {&MainForm::lstNames, "Riley Tran [E]"},
        {&MainForm::lstNames, "Smith [C]"},
        {&MainForm::lstNames, "Smith [V]"},
        {&MainForm::lstNames, "Zed [O]"}},
       header + "  Names, 6 checked: \"Acme Supply [V]\", \"Harbor Marine [C]\", \"Riley Tran [E]\", \"Smith [C]\", "
                "\"Smith [V]\" and 1 more; 0 rows removed\n"},
      {"a report that asks the company",
       true,
       "Journal Report",
       {{&MainForm::lstAccounts, "Checking"}},
       header + "  Accounts, 1 checked: \"Checking\"; asked of the company\n"},
      {"checks that narrow nothing of the type", true, "Customer List", {{&MainForm::lstNames, "Zed [O]"}}, ""},
      {"nothing checked", true, "Invoice", {}, ""},
      {"the window, where the checks are in view", false, "Invoice", {{&MainForm::lstNames, "Smith [C]"}}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    form = &f.start(c.unattended ? std::vector<std::string>{"/AUTORUN"} : std::vector<std::string>{});
    f.console.str("");
    fillAll();
    for (const auto& [list, text] : c.checks) check(form->*list, text);
    layOut(c.type);
    if (c.type == std::string("Invoice")) {
      row({{"Customer", "Harbor Marine"}, {"Memo", "1a"}});
      row({{"Customer", "Harbor Marine"}, {"Memo", "1b"}});
      row({{"Customer", "Harbor Marine"}, {"Memo", "1c"}});
      row({{"Customer", "SMITH"}, {"Memo", "2a"}, {"TxnLine Class", "East"}});
    }

    form->FilterGrid();

    EXPECT_EQ(f.console.str(), c.told);
  }
}

TEST_F(GridFilterFormTest, ATypeWithoutAColumnForACheckedKindKeepsItsRows) {
  fillAll();
  check(form->lstNames, "Zed [O]");
  f.selectType("Customer List");
  form->fg.AddItem({"Harbor Marine"});
  form->fg.AddItem({"Smith"});

  form->FilterGrid();

  EXPECT_EQ(form->fg.Rows(), 3);
  EXPECT_EQ(form->sta.simpleText(), "Applying Names Filter..");
  EXPECT_TRUE(f.dialogs.boxes().empty());
}

}  // namespace
}  // namespace vxe
