// The last-export time from the run that stores it to the next one: the
// next run may be in another time zone or other regional settings, the
// store may fail to write it, and what is stored may have been edited by
// hand or written by an older program. A change made after the stored
// moment is exported by the next "Since Last Export" and one made before it
// is not (one made in the very second of the query goes into both runs).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "core/retrieve/reports/ReportCompany.h"
#include "layout/ExportTypes.h"
#include "layout/SearchAfterLayout.h"
#include "platform/values/DateSerial.h"
#include "platform/values/LocalTime.h"
#include "qb/qbxml/QbValues.h"
#include "support/ScopedTimeZone.h"

namespace vxe {
namespace {

namespace fs = std::filesystem;
using test::ProgramFixture;
using test::ScopedTimeZone;
using Write = test::FakeSettingsStore::Write;

Locale enGB() { return Locale::fromRegionalSettings("dd/MM/yyyy", "HH:mm:ss t", '.', ',', "am", "pm", "£"); }
Locale deDE() { return Locale::fromRegionalSettings("dd.MM.yy", "HH:mm:ss t", ',', '.', "AM", "PM", "€"); }
std::string berlinZone() { return test::zoneNamed("Europe/Berlin", "CET-1CEST,M3.5.0,M10.5.0/3"); }

struct Machine {
  const char* name;
  std::string zone;
  Locale locale;
};

// 1970-01-01 counted from the program's zero date.
constexpr std::int64_t kEpoch = std::int64_t{25569} * 86400;

std::int64_t instantOfUtc(const DateTime& utc) { return secondsSinceZero(utc) - kEpoch; }

// An invoice changed at an instant, its time written in UTC.
std::string invoice(const std::string& id, std::int64_t modified) {
  const std::string time = qb::formatQbDateTime(dateTimeFromSeconds(modified + kEpoch)) + "Z";
  return "<InvoiceRet><TxnID>" + id + "</TxnID><TimeCreated>2020-01-05T10:00:00Z</TimeCreated><TimeModified>" + time +
         "</TimeModified><EditSequence>1</EditSequence><CustomerRef><FullName>Acme</FullName></CustomerRef>"
         "<TxnDate>2020-01-05</TxnDate><RefNumber>" +
         id + "</RefNumber><IsPaid>false</IsPaid><InvoiceLineRet><TxnLineID>" + id +
         "-1</TxnLineID><Desc>Changed</Desc></InvoiceLineRet></InvoiceRet>\n";
}

// The small company with invoices changed a second before, in and a second
// after the moment, and an hour after it, in place of its own.
std::shared_ptr<const qb::CompanySnapshot> changesAround(std::int64_t moment) {
  std::string text = qb::test::kSmallCompany;
  const std::size_t open = text.find('>', text.find("<InvoiceQueryRs")) + 1;
  const std::size_t close = text.find("</InvoiceQueryRs>");
  text.replace(open, close - open,
               "\n" + invoice("before", moment - 1) + invoice("at", moment) + invoice("after", moment + 1) +
                   invoice("later", moment + 3600));
  return qb::CompanySnapshot::fromText(text, "changes");
}

// The ids of the rows of an exported file, its caption row left out.
std::vector<std::string> exportedIds(const std::string& file) {
  std::vector<std::string> ids;
  const std::string bytes = test::readFileBytes(file);
  for (std::size_t row = bytes.find("\r\n"); row != std::string::npos && row + 2 < bytes.size();
       row = bytes.find("\r\n", row + 2))
    ids.push_back(bytes.substr(row + 2, bytes.find(',', row + 2) - row - 2));

  return ids;
}

// A run of the program on a machine, at an instant.
MainForm& startOn(ProgramFixture& p, const Machine& machine, std::int64_t at, std::vector<std::string> arguments) {
  p.locale = machine.locale;
  p.clock.setInstant(at);
  return p.start(arguments);
}

// The first run: a date search whose query runs at the moment. It stores
// the moment as the last export's time, and the search's dates.
void exportByDate(ProgramFixture& p, const Machine& machine, std::int64_t moment) {
  const std::string from = machine.locale.dateText(Date{2000, 1, 1});
  const std::string to = machine.locale.dateText(Date{2030, 12, 31});
  MainForm& form = startOn(p, machine, moment,
                           {"/AUTORUN", "/TXN=Invoice", "/FILTER=DATE", "/RANGEFROM=" + from, "/RANGETO=" + to,
                            "/EXPORTFORMAT=CSV", "/FILENAME=" + p.file("first.csv")});
  form.Form_Activate();
  ASSERT_EQ(form.autoRunResult(), std::optional<std::string>("OK")) << p.dialogs.lastBox().text;
}

std::vector<std::string> sinceLastExport(const std::string& file) {
  return {"/AUTORUN", "/TXN=Invoice", "/FILTER=SINCELASTEXPORT", "/EXPORTFORMAT=CSV", "/FILENAME=" + file};
}

TEST(LastExportTime, NoChangeIsLostOrRepeatedWhenTheZoneOrTheRegionalSettingsChange) {
  const Machine berlinUS{"Berlin en-US", berlinZone(), Locale::enUS()};
  const Machine berlinGB{"Berlin en-GB", berlinZone(), enGB()};
  const Machine losAngelesUS{"Los Angeles en-US", test::losAngelesZone(), Locale::enUS()};
  const Machine indiaDE{"India de-DE", test::kIndiaZone, deDE()};
  const Machine beirutUS{"Beirut en-US", test::beirutZone(), Locale::enUS()};
  struct Case {
    Machine stored, next;
    DateTime utc;  // the stored moment
  };
  const Case cases[] = {
      // 17:00 in Berlin; the next run at 9:00 in Los Angeles reads 5:00 PM
      // as later than its present.
      {berlinUS, losAngelesUS, {{2026, 12, 10}, 16, 0, 0}},
      {losAngelesUS, berlinUS, {{2026, 12, 10}, 16, 0, 0}},
      {losAngelesUS, losAngelesUS, {{2026, 12, 10}, 16, 0, 0}},
      // "1/12/2026" is 12 January stored, 1 December read under en-GB.
      {berlinUS, berlinGB, {{2026, 1, 12}, 15, 0, 0}},
      {berlinGB, berlinUS, {{2026, 1, 12}, 15, 0, 0}},
      {indiaDE, losAngelesUS, {{2026, 6, 1}, 8, 0, 0}},
      {losAngelesUS, indiaDE, {{2026, 6, 1}, 8, 0, 0}},
      // 23:30 of 24 October in Beirut, read the first and the second time.
      {beirutUS, beirutUS, {{2026, 10, 24}, 20, 30, 0}},
      {beirutUS, beirutUS, {{2026, 10, 24}, 21, 30, 0}},
      {beirutUS, losAngelesUS, {{2026, 10, 24}, 21, 30, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored.name) + " then " + c.next.name);
    const std::int64_t moment = instantOfUtc(c.utc);
    ProgramFixture first(changesAround(moment));
    {
      const ScopedTimeZone zone(c.stored.zone);
      exportByDate(first, c.stored, moment);
    }

    ProgramFixture next(changesAround(moment));
    next.settings = first.settings;
    const ScopedTimeZone zone(c.next.zone);
    const std::string out = next.file("next.csv");
    MainForm& form = startOn(next, c.next, moment + 7200, sinceLastExport(out));
    form.Form_Activate();

    ASSERT_EQ(form.autoRunResult(), std::optional<std::string>("OK")) << next.dialogs.lastBox().text;
    EXPECT_TRUE(next.dialogs.boxes().empty()) << next.dialogs.lastBox().text;
    EXPECT_EQ(exportedIds(out), (std::vector<std::string>{"at", "after", "later"}));
  }
}

TEST(LastExportTime, ATimeStoredWithoutItsInvariantFormOrEditedByHandIsReadFromItsText) {
  const Machine losAngeles{"Los Angeles en-US", test::losAngelesZone(), Locale::enUS()};
  const ScopedTimeZone zone(losAngeles.zone);
  const std::int64_t moment = instantOfUtc({{2026, 12, 10}, 16, 0, 0});  // 8:00 AM there
  struct Case {
    const char* what;
    const char* text;
    const char* invariant;  // "" for none, as an older program stored it
    std::vector<std::string> exported;
  };
  const Case cases[] = {
      {"an older program's", "12/10/2026 8:00:00 AM", "", {"at", "after", "later"}},
      {"edited to an hour later",
       "12/10/2026 9:00:00 AM",
       "2026-12-10T08:00:00-08:00 12/10/2026 8:00:00 AM",
       {"later"}},
      {"edited in another form",
       "2026-12-10 8:00:01",
       "2026-12-10T08:00:00-08:00 12/10/2026 8:00:00 AM",
       {"after", "later"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramFixture p(changesAround(moment));
    p.settings.set("FilterLastDate", "Invoice", c.text);
    if (*c.invariant) p.settings.set("FilterLastInstant", "Invoice", c.invariant);
    const std::string out = p.file("out.csv");
    MainForm& form = startOn(p, losAngeles, moment + 7200, sinceLastExport(out));
    form.Form_Activate();

    ASSERT_EQ(form.autoRunResult(), std::optional<std::string>("OK")) << p.dialogs.lastBox().text;
    EXPECT_EQ(exportedIds(out), c.exported);
  }
}

TEST(LastExportTime, AStoredTimeThatNamesNoDayStopsTheRunNamingTheSettingAndTheFile) {
  const std::string garbage(20'000, 'x');
  for (const std::string& stored : {std::string("10:00:00 AM"), std::string("soon"), garbage}) {
    SCOPED_TRACE(stored.substr(0, 20));
    ProgramFixture p;
    p.settings.set("FilterLastDate", "Invoice", stored);
    const std::string out = p.file("out.csv");
    MainForm& form = p.start(sinceLastExport(out));
    form.Form_Activate();

    EXPECT_NE(form.autoRunResult(), std::optional<std::string>("OK"));
    EXPECT_EQ(form.exitStatus(), 1);
    EXPECT_FALSE(fs::exists(out));
    EXPECT_EQ(p.settings.get("FilterLastDate", "Invoice"), stored);
    const std::string said = p.dialogs.boxes().empty() ? std::string() : p.dialogs.boxes().front().text;
    EXPECT_NE(said.find("the setting \"Invoice\" in section \"FilterLastDate\" holds \"" + stored.substr(0, 11)),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("(settings file: /fake/KWT_VXE7.ini)"), std::string::npos) << said;
    EXPECT_LT(said.size(), 600u);
  }
}

// A stored time ahead of the present: the export that stored it ran while
// the clock was ahead, or the clock was put back since. Every type whose
// retrieval searches since the last export stops before it asks anything
// (the one lower bound they all take), exports nothing and keeps the time.
TEST(LastExportTime, AStoredTimeLaterThanThePresentStopsEveryIncrementalTypeAndMovesNothing) {
  const std::string ahead = "1/15/2024 9:30:01 AM";  // a second after the present
  const std::string aheadInstant = "2024-01-15T09:30:01-05:00 " + ahead;
  std::vector<std::string> incremental;
  for (const std::string& type : exportTypeCatalogue(true, true)) {
    if (searchAfterLayout(type, 2, true).selected != 2) continue;
    incremental.push_back(type);
    for (const bool includeInactive : {false, true}) {
      if (includeInactive && !isListType(type)) continue;
      for (const bool invariant : {false, true}) {
        SCOPED_TRACE(type + (includeInactive ? ", inactive included" : "") +
                     (invariant ? ", with its instant" : ", its text alone"));
        ProgramFixture p;
        p.settings.set("FilterLastDate", type, ahead);
        if (invariant) p.settings.set("FilterLastInstant", type, aheadInstant);
        const std::size_t writesBefore = p.settings.writes().size();
        const std::string out = p.file("out.csv");
        std::vector<std::string> arguments = {"/AUTORUN", "/TXN=" + type,      "/FILTER=SINCELASTEXPORT", "/DEPOSIT",
                                              "ABA",      "/EXPORTFORMAT=CSV", "/FILENAME=" + out};
        if (includeInactive) arguments.push_back("/INCLUDE_INACTIVE");
        MainForm& form = p.start(arguments);
        form.Form_Activate();

        EXPECT_NE(form.autoRunResult(), std::optional<std::string>("OK"));
        EXPECT_EQ(form.exitStatus(), 1);
        EXPECT_FALSE(fs::exists(out));
        for (const Write& write :
             std::vector<Write>(p.settings.writes().begin() + writesBefore, p.settings.writes().end()))
          EXPECT_FALSE(write.section.starts_with("FilterLast")) << write.section << " " << write.value;
        const std::string said = p.dialogs.boxes().empty() ? std::string() : p.dialogs.boxes().front().text;
        EXPECT_NE(said.find("The last export time " + ahead + " is later than the present time 1/15/2024 9:30:00 AM"),
                  std::string::npos)
            << said;
        EXPECT_NE(said.find("(the setting \"" + type +
                            "\" in section \"FilterLastDate\", settings file: "
                            "/fake/KWT_VXE7.ini)"),
                  std::string::npos)
            << said;
        EXPECT_NE(said.find("Export the days since that export with the Date search instead"), std::string::npos);
      }
    }
  }
  for (const char* type :
       {"Invoice", "Quendle Bill", "Deposit", "Deposit ABA", "Time Tracking", "Customer List", "Item List"})
    EXPECT_NE(std::find(incremental.begin(), incremental.end(), type), incremental.end()) << type;
}

// At the window the retrieval says the same in its box, and leaves nothing
// to export and the label as it was.
TEST(LastExportTime, AStoredTimeLaterThanThePresentLeavesTheWindowNothingToExport) {
  ProgramFixture p;
  p.settings.set("FilterLastDate", "Invoice", "1/16/2024 8:00:00 AM");
  MainForm& form = p.start({"/TXN=Invoice", "/NOEXCEL"});
  form.optFilter.select(2);
  form.cmdRetrieveTxns.click();

  ASSERT_FALSE(p.dialogs.boxes().empty());
  EXPECT_EQ(p.dialogs.boxes()[0].title, "Error in frmMain: Function GetInvoices");
  EXPECT_NE(p.dialogs.boxes()[0].text.find(
                "The last export time 1/16/2024 8:00:00 AM is later than the present time 1/15/2024 9:30:00 AM"),
            std::string::npos)
      << p.dialogs.boxes()[0].text;
  EXPECT_EQ(form.fg.Rows(), 1);

  p.dialogs.chooseFileNext(p.file("out.csv"));
  form.cmdExportTxns.click();
  EXPECT_EQ(p.dialogs.lastBox().text, "No data to export!");
  EXPECT_FALSE(fs::exists(p.file("out.csv")));
  EXPECT_EQ(form.lblLastDate.caption(), "1/16/2024 8:00:00 AM");
  EXPECT_EQ(p.settings.get("FilterLastDate", "Invoice"), "1/16/2024 8:00:00 AM");
}

// The stored dates of the search are read in any regional settings, and a
// run given both dates does not need them.
TEST(LastExportTime, TheStoredSearchDatesSurviveAChangeOfRegionalSettings) {
  ProgramFixture first;
  first.locale = deDE();
  MainForm& stored = first.start({"/TXN=Invoice", "/FILTER=DATE", "/RANGEFROM=31.01.2024", "/RANGETO=29.02.2024"});
  stored.SaveSettings();
  ASSERT_EQ(first.settings.get("Settings", "DateFrom"), "31.01.2024") << "a text en-US reads as no date";

  ProgramFixture next;
  next.settings = first.settings;
  MainForm& form = next.start({"/TXN=Invoice"});
  EXPECT_TRUE(next.dialogs.boxes().empty()) << next.dialogs.lastBox().text;
  EXPECT_EQ(form.dtpFrom.value(), (Date{2024, 1, 31}));
  EXPECT_EQ(form.dtpTo.value(), (Date{2024, 2, 29}));

  // A date edited by hand into no date stops a run that would read it, and
  // no run that is given both dates.
  ProgramFixture edited;
  edited.settings = first.settings;
  edited.settings.set("Settings", "DateFrom", "31.13.24");
  const std::string out = edited.file("out.csv");
  MainForm& given = edited.start({"/AUTORUN", "/TXN=Invoice", "/FILTER=DATE", "/RANGEFROM=1/1/2000",
                                  "/RANGETO=12/31/2030", "/EXPORTFORMAT=CSV", "/FILENAME=" + out});
  given.Form_Activate();
  EXPECT_EQ(given.autoRunResult(), std::optional<std::string>("OK")) << edited.dialogs.lastBox().text;

  ProgramFixture refused;
  refused.settings = first.settings;
  refused.settings.set("Settings", "DateFrom", "31.13.24");
  MainForm& notGiven = refused.start({"/AUTORUN", "/TXN=Invoice", "/FILTER=DATE", "/RANGETO=12/31/2030",
                                      "/EXPORTFORMAT=CSV", "/FILENAME=" + refused.file("out.csv")});
  notGiven.Form_Activate();
  EXPECT_EQ(notGiven.exitStatus(), 1);
  EXPECT_FALSE(fs::exists(refused.file("out.csv")));
}

// The message says what the next "Since Last Export" does: with a time
// stored before, it searches from that one and exports these records again;
// with none, it stays unavailable (greyed in the window, refused unattended);
// a report, which never offers it, is told nothing of it.
TEST(LastExportTime, ATimeTheStoreCannotWriteIsNoSuccessButTheFileStays) {
  const std::string written =
      "The file was written, but the last export time (1/15/2024 9:30:00 AM) could not be stored: its folder /fake "
      "is read-only. Settings file: /fake/KWT_VXE7.ini.";
  struct Case {
    std::string type;
    std::string storedBefore;
    std::string next;
  };
  const Case cases[] = {
      {"Invoice", "1/1/2024 8:00:00 AM", " Until it can be, \"Since Last Export\" exports these records again."},
      {"Invoice", "",
       " No last export time of Invoice is stored, so \"Since Last Export\" stays unavailable until one can be."},
      {"Journal Report", "1/1/2024 8:00:00 AM", ""},
      {"Journal Report", "", ""},
  };
  for (const Case& c : cases) {
    for (const bool unattended : {true, false}) {
      SCOPED_TRACE(c.type + (unattended ? ", unattended, stored before: \"" : ", at the window, stored before: \"") +
                   c.storedBefore + "\"");
      ProgramFixture p;
      if (!c.storedBefore.empty()) p.settings.set("FilterLastDate", c.type, c.storedBefore);
      p.settings.failure = "its folder /fake is read-only";
      const std::string out = p.file("out.csv");
      // Without a time before, or for a report, "Since Last Export" is not
      // there to choose.
      const bool sinceLastExport = !c.storedBefore.empty() && c.type == "Invoice";
      std::vector<std::string> arguments = sinceLastExport
                                               ? std::vector<std::string>{"/TXN=" + c.type, "/FILTER=SINCELASTEXPORT"}
                                               : std::vector<std::string>{"/TXN=" + c.type, "/FILTER=DATE",
                                                                          "/RANGEFROM=1/1/2000", "/RANGETO=12/31/2030"};
      if (unattended) {
        arguments.insert(arguments.end(), {"/AUTORUN", "/EXPORTFORMAT=CSV", "/FILENAME=" + out});
      } else {
        arguments.push_back("/NOEXCEL");
      }
      MainForm& form = p.start(arguments);
      // The report's own retrieval is not what is weighed here: one row of
      // the tests' own stands for it.
      form.routines.set("GetJournal", [](RetrievalContext& context) { context.window.fg.AddItem({"", "101"}); });
      if (unattended) {
        form.Form_Activate();
      } else {
        form.cmdRetrieveTxns.click();
        p.dialogs.chooseFileNext(out);
        form.cmdExportTxns.click();
      }

      EXPECT_TRUE(fs::file_size(out) > 0) << "the written file stays";
      const std::string expected = written + c.next;
      if (unattended) {
        EXPECT_EQ(form.autoRunResult(), std::optional<std::string>("AutoRun - " + expected));
        EXPECT_EQ(form.exitStatus(), 1);
        EXPECT_EQ(p.dialogs.texts(), std::vector<std::string>{"AutoRun - " + expected});
      } else {
        EXPECT_EQ(p.dialogs.texts(), std::vector<std::string>{expected});
        EXPECT_EQ(form.sta.simpleText(), "Idle");
      }
      EXPECT_EQ(form.optFilter.enabled(2), sinceLastExport) << "as the message says";
    }
  }
}

// After a time the store could not write, the window goes on from the time
// the store holds, as its box says: the label shows that one, and the next
// Since Last Export searches from it and exports the same records again.
TEST(LastExportTime, AfterATimeTheStoreCannotWriteTheWindowGoesOnFromTheStoredOne) {
  const std::string before = "1/1/2024 8:00:00 AM";
  const std::string beforeInstant = "2024-01-01T08:00:00-05:00 " + before;
  ProgramFixture p;
  p.settings.set("FilterLastDate", "Invoice", before);
  p.settings.set("FilterLastInstant", "Invoice", beforeInstant);
  p.settings.failure = "its folder /fake is read-only";
  MainForm& form = p.start({"/TXN=Invoice", "/NOEXCEL"});
  form.optFilter.select(2);
  form.cmdRetrieveTxns.click();
  p.dialogs.chooseFileNext(p.file("first.csv"));
  form.cmdExportTxns.click();
  ASSERT_NE(p.dialogs.lastBox().text.find("could not be stored"), std::string::npos) << p.dialogs.lastBox().text;
  ASSERT_FALSE(exportedIds(p.file("first.csv")).empty());

  EXPECT_EQ(form.lblLastDate.caption(), before);
  EXPECT_TRUE(form.optFilter.enabled(2));
  EXPECT_EQ(p.settings.get("FilterLastDate", "Invoice"), before);
  EXPECT_EQ(p.settings.get("FilterLastInstant", "Invoice"), beforeInstant);

  p.clock.setNow(DateTime{{2024, 1, 15}, 10, 30, 0});
  form.cmdRetrieveTxns.click();
  p.dialogs.chooseFileNext(p.file("next.csv"));
  form.cmdExportTxns.click();
  EXPECT_EQ(form.optFilter.selected(), 2);
  EXPECT_EQ(exportedIds(p.file("next.csv")), exportedIds(p.file("first.csv")));
  EXPECT_EQ(form.lblLastDate.caption(), before);
}

// With no time stored before, the window keeps none: "Since Last Export"
// stays off rather than offer a time no later run will find.
TEST(LastExportTime, AFirstTimeTheStoreCannotWriteLeavesTheWindowWithoutOne) {
  ProgramFixture p;
  p.settings.failure = "its folder /fake is read-only";
  MainForm& form = p.start({"/TXN=Invoice", "/NOEXCEL", "/FILTER=DATE", "/RANGEFROM=1/1/2000", "/RANGETO=12/31/2030"});
  form.cmdRetrieveTxns.click();
  p.dialogs.chooseFileNext(p.file("first.csv"));
  form.cmdExportTxns.click();
  ASSERT_NE(p.dialogs.lastBox().text.find("could not be stored"), std::string::npos) << p.dialogs.lastBox().text;

  EXPECT_EQ(form.lblLastDate.caption(), "");
  EXPECT_FALSE(form.optFilter.enabled(2));
  EXPECT_EQ(p.settings.get("FilterLastDate", "Invoice"), "");
}

// Every export stores its time and shows it; "Since Last Export" is then
// enabled for a type that searches from that time, and stays off for a
// report that does not.
TEST(LastExportTime, AnExportEnablesSinceLastExportOnlyForATypeThatOffersIt) {
  const auto payroll =
      test::TestCompany()
          .withSection(test::payrollDetailReport(test::reportRow(
              {"2=2024-01-12", "3=5121", "4=Paycheck", "5=Riley Tran", "6=Hourly Rate", "8=Checking", "9=800.00"})))
          .snapshot();
  const struct {
    const char* type;
    std::shared_ptr<const qb::CompanySnapshot> company;
    bool enabled;
  } cases[] = {{"Invoice", qb::test::smallCompany(), true}, {"Payroll Detail Report", payroll, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    ProgramFixture p(c.company);
    MainForm& form = p.start(
        {std::string("/TXN=") + c.type, "/NOEXCEL", "/FILTER=DATE", "/RANGEFROM=1/1/2000", "/RANGETO=12/31/2030"});
    form.cmdRetrieveTxns.click();
    ASSERT_GT(form.fg.Rows(), 1) << p.dialogs.lastBox().text;
    p.dialogs.chooseFileNext(p.file("out.csv"));
    form.cmdExportTxns.click();

    EXPECT_EQ(form.lblLastDate.caption(), "1/15/2024 9:30:00 AM");
    EXPECT_EQ(form.optFilter.enabled(2), c.enabled);
  }
}

// By the time the export's time is stored, the file is complete under its
// name; the time and its invariant form are written together.
TEST(LastExportTime, TheTimeIsStoredAfterTheFileIsInPlace) {
  ProgramFixture p;
  const std::string out = p.file("out.csv");
  std::vector<std::string> seen;
  std::string inPlace;  // the file under its name when the time was stored
  p.settings.onWrite = [&](const test::FakeSettingsStore::Write& write) {
    if (write.section.starts_with("FilterLast")) seen.push_back(write.section + ": " + write.value);
    if (write.section == "FilterLastDate") inPlace = test::readFileBytes(out);
  };
  MainForm& form = p.start({"/AUTORUN", "/TXN=Invoice", "/FILTER=DATE", "/RANGEFROM=1/1/2000", "/RANGETO=12/31/2030",
                            "/EXPORTFORMAT=CSV", "/FILENAME=" + out});
  form.Form_Activate();

  ASSERT_EQ(form.autoRunResult(), std::optional<std::string>("OK"));
  EXPECT_EQ(inPlace, test::readFileBytes(out));
  EXPECT_EQ(seen, (std::vector<std::string>{"FilterLastDate: 1/15/2024 9:30:00 AM",
                                            "FilterLastInstant: 2024-01-15T09:30:00-05:00 1/15/2024 9:30:00 AM"}));
}

}  // namespace
}  // namespace vxe
