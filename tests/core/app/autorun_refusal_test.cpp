/*
 * Checks what an unattended run started with /AUTORUN does with its command-line switches on the
 * fixture shell. A refused switch, or a start-up step that fails, ends the run before any
 * retrieval: the result text becomes both the run's result and its last box, the exit status is
 * non-zero, no output file appears and no since-last-export stamp changes. Accepted switch sets,
 * run on a company without records, end OK after a second connection. Each run starts the form
 * with f.start, and Form_Activate then carries out the run. Plain tests cover interactive starts,
 * starts that cannot go on, and empty map files.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ShellFixture.h"

namespace vxe {
namespace {

namespace fs = std::filesystem;
using test::ShellFixture;
using Args = std::vector<std::string>;

// The text every refused switch gives, quoting the part as read; for example refused("/TXN=", "has
// no value") gives AutoRun - The switch "/TXN=" has no value. Nothing was exported.
std::string refused(const std::string& part, const std::string& reason) {
  return "AutoRun - The switch \"" + part + "\" " + reason + ". Nothing was exported.";
}
// The refusal for a value the switch cannot take, followed by what that switch does take.
std::string notUnderstood(const std::string& part, const std::string& takes) {
  return refused(part, "is not understood: " + takes);
}
// Builds a string of unit repeated times times; the length cases use it for runs of two-byte
// letters.
std::string repeated(const std::string& unit, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += unit;
  return text;
}
// The text for a run that ended because a start-up step failed; step names which one.
std::string startupFailed(const std::string& step) {
  return "AutoRun - Start-up failed (" + step + "). Nothing was exported.";
}

// A stored setting, written to the in-memory store before the form starts.
struct Setting {
  std::string section;
  std::string key;
  std::string value;
};

// One refused run: its switches, its stored settings, an optional field-type file, and the result
// text that both the run and its last box must show.
struct RefusalCase {
  const char* what;
  Args arguments;  // after "/AUTORUN", so that "1" makes it "/AUTORUN 1"
  std::vector<Setting> settings;
  std::string fieldFile;  // replaces the installed field-type file when not empty
  std::string result;     // "@USER@" stands for the user folder
};

// Replaces every copy of mark. Each search resumes just past the inserted text, so a replacement
// that itself holds the mark is not replaced again. With mark @USER@ and by /u, "@USER@/a" becomes
// "/u/a".
std::string replaced(std::string text, const std::string& mark, const std::string& by) {
  for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size()))
    text.replace(at, mark.size(), by);
  return text;
}

// Every case runs as "/AUTORUN <arguments> /FILENAME=out.csv".
class AutoRunRefusal : public testing::TestWithParam<RefusalCase> {};

// A refusal must come from the switches or the start-up alone. Only the start-up's connection is
// made, no log is released, no output file appears and the stamps stay as they were.
TEST_P(AutoRunRefusal, EndsTheRunBeforeItRetrievesWithNothingWrittenAndAFailureStatus) {
  const RefusalCase& c = GetParam();
  ShellFixture f;
  // Settings go in before the start, so the start restores them like choices saved by an earlier
  // run.
  for (const Setting& s : c.settings) f.settings.set(s.section, s.key, s.value);
  // An empty fieldFile keeps the file the fixture already wrote.
  if (!c.fieldFile.empty()) f.writeFieldFile(c.fieldFile);
  const std::string out = f.scratch.file("out.csv");
  Args arguments = {"/AUTORUN"};
  arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
  // The output path is always given last and lies in the scratch folder, so whether out.csv exists
  // shows whether anything was written.
  arguments.push_back("/FILENAME=" + out);
  // Collects the stored stamps as key=value from the entries whose section reads filterlastdate.
  // Comparing the list before and after the run shows that no new since-last-export stamp was
  // stored.
  const auto stamps = [&f] {
    std::vector<std::string> keys;
    for (const auto& [name, value] : f.settings.entries())
      if (name.first == "filterlastdate") keys.push_back(name.second + "=" + value);
    return keys;
  };
  // Taken before the start, so a stamp stored by either the start or the run shows up as a
  // difference.
  const std::vector<std::string> stampsBefore = stamps();

  MainForm& form = f.start(arguments);
  // These refusals arise in the run, not in the start, so the form must still be loaded;
  // Form_Activate then carries out the run.
  ASSERT_FALSE(form.unloaded());
  form.Form_Activate();

  // @USER@ in the expected text becomes the user folder, as in the path of a missing saved map.
  const std::string result = replaced(c.result, "@USER@", f.userFolder());
  EXPECT_EQ(form.autoRunResult(), std::optional<std::string>(result));
  // The same text must be the last box shown, under the AutoRun title.
  EXPECT_EQ(f.dialogs.lastBox().text, result);
  EXPECT_EQ(f.dialogs.lastBox().title, "VXE AutoRun");
  // A refused run exits with a non-zero status.
  EXPECT_NE(form.exitStatus(), 0);
  // Only the start-up connection was made: nothing was retrieved, and its
  // log (/LOG_ERROR) was never written.
  EXPECT_EQ(f.company().connectionsMade, 1);
  EXPECT_EQ(f.company().logReleases, 0);
  EXPECT_FALSE(fs::exists(out));
  EXPECT_EQ(stamps(), stampsBefore);
}

// A stored FilterBy of 1 makes Date the saved search. The cases without it show Ref No as the
// search a start falls back to.
const std::vector<Setting> kSavedDateSearch = {{"Settings", "FilterBy", "1"}};

// Each value is one refused run, grouped by the kind of refusal; the last two fail in start-up
// steps rather than in switches. The long-part cases keep 201 characters ahead of the appended
// three-byte mark, whether the letters take one byte or two, so the cut counts characters and not
// bytes.
INSTANTIATE_TEST_SUITE_P(
    SwitchesAndStartUp, AutoRunRefusal,
    testing::Values(
        // A value no switch takes.
        RefusalCase{"an export type that is not in the list",
                    {"/TXN=Invoices"},
                    {},
                    {},
                    notUnderstood("/TXN=Invoices", "TXN takes the name of an export type in the list")},
        RefusalCase{"an unknown filter",
                    {"/FILTER=WEEKLY"},
                    {},
                    {},
                    notUnderstood("/FILTER=WEEKLY", "FILTER takes REFNO, DATE or SINCELASTEXPORT")},
        RefusalCase{"an unknown export format",
                    {"/EXPORTFORMAT=XLS"},
                    {},
                    {},
                    notUnderstood("/EXPORTFORMAT=XLS", "EXPORTFORMAT takes CSV, TAB, EXCEL or PIPE")},
        RefusalCase{"a paid status that is neither",
                    {"/PAIDSTATUS=maybe"},
                    {},
                    {},
                    notUnderstood("/PAIDSTATUS=maybe", "PAIDSTATUS takes PAID, UNPAID or ALL")},
        RefusalCase{"a check box value other than 1 or 0",
                    {"/SUPPRESSHEADER=2"},
                    {},
                    {},
                    notUnderstood("/SUPPRESSHEADER=2", "SUPPRESSHEADER takes 1 or 0")},
        RefusalCase{"a negative number of user fields",
                    {"/USER_FIELDS=-5"},
                    {},
                    {},
                    notUnderstood("/USER_FIELDS=-5", "USER_FIELDS takes a number of columns, 0 or more")},
        RefusalCase{"a number of user fields that does not read",
                    {"/USER_FIELDS=lots"},
                    {},
                    {},
                    notUnderstood("/USER_FIELDS=lots", "USER_FIELDS takes a number of columns, 0 or more")},
        RefusalCase{"a number of user fields that overflows",
                    {"/USER_FIELDS=99999999"},
                    {},
                    {},
                    refused("/USER_FIELDS=99999999", "could not be applied")},
        // A value given to a switch that takes none.
        RefusalCase{
            "a flag given no", {"/INCLUDE_INACTIVE=no"}, {}, {}, refused("/INCLUDE_INACTIVE=no", "takes no value")},
        RefusalCase{"the date modified box given maybe",
                    {"/USEDATEMODIFIED=maybe"},
                    {},
                    {},
                    notUnderstood("/USEDATEMODIFIED=maybe", "USEDATEMODIFIED takes 1 or 0")},
        RefusalCase{"the date modified box with a blank instead of the equals sign",
                    {"/USEDATEMODIFIED", "0"},
                    {},
                    {},
                    refused("/USEDATEMODIFIED 0", "has no \"=\" before its value")},
        RefusalCase{"the field map asked for with an equals sign",
                    {"/AUTORUN=1"},
                    {},
                    {},
                    refused("/AUTORUN=1", "takes no value")},
        RefusalCase{"a flag followed by a word",
                    {"/NOEXCEL", "out.csv"},
                    {},
                    {},
                    refused("/NOEXCEL out.csv", "takes no value")},
        // No value, or a blank where the "=" belongs.
        RefusalCase{"an empty export type", {"/TXN="}, {}, {}, refused("/TXN=", "has no value")},
        RefusalCase{"an empty range", {"/RANGEFROM="}, {}, {}, refused("/RANGEFROM=", "has no value")},
        RefusalCase{"an empty filter", {"/FILTER="}, {}, {}, refused("/FILTER=", "has no value")},
        RefusalCase{"an empty export format", {"/EXPORTFORMAT="}, {}, {}, refused("/EXPORTFORMAT=", "has no value")},
        RefusalCase{"a blank instead of the equals sign",
                    {"/TXN", "Invoice"},
                    {},
                    {},
                    refused("/TXN Invoice", "has no \"=\" before its value")},
        RefusalCase{"a range with a blank instead of the equals sign",
                    {"/FILTER=REFNO", "/RANGEFROM", "1001"},
                    {},
                    {},
                    refused("/RANGEFROM 1001", "has no \"=\" before its value")},
        // A part that names no switch.
        RefusalCase{"a misspelt filter", {"/FILTR=DATE"}, {}, {}, refused("/FILTR=DATE", "names no switch")},
        RefusalCase{
            "a misspelt range", {"/RANGEFORM=1/1/2024"}, {}, {}, refused("/RANGEFORM=1/1/2024", "names no switch")},
        RefusalCase{"a misspelt export format",
                    {"/EXPORTFORMT=EXCEL"},
                    {},
                    {},
                    refused("/EXPORTFORMT=EXCEL", "names no switch")},
        RefusalCase{"an unknown switch", {"/FOO="}, {}, {}, refused("/FOO=", "names no switch")},
        // A long part is quoted to its first 200 characters, never cutting
        // one in two.
        RefusalCase{"a value of a hundred kilobytes",
                    {"/TXN=" + std::string(100000, 'x')},
                    {},
                    {},
                    notUnderstood("/TXN=" + std::string(196, 'x') + "\xE2\x80\xA6",
                                  "TXN takes the name of an export type in the list")},
        RefusalCase{"a long misspelt switch of two-byte letters",
                    {"/FILTR=" + repeated("\xC3\xA9", 300)},
                    {},
                    {},
                    refused("/FILTR=" + repeated("\xC3\xA9", 194) + "\xE2\x80\xA6", "names no switch")},
        RefusalCase{"a part of exactly 200 characters is quoted whole",
                    {"/FOO=" + std::string(195, 'y')},
                    {},
                    {},
                    refused("/FOO=" + std::string(195, 'y'), "names no switch")},
        // The connection log's switch is read only in capitals; a longer
        // name is no switch in any case.
        RefusalCase{"the connection log in small letters",
                    {"/log_error"},
                    {},
                    {},
                    refused("/log_error", "is read only in capitals, as /LOG_ERROR")},
        RefusalCase{"the connection log in mixed letters",
                    {"/Log_Error"},
                    {},
                    {},
                    refused("/Log_Error", "is read only in capitals, as /LOG_ERROR")},
        RefusalCase{"a longer name in capitals", {"/LOG_ERRORS"}, {}, {}, refused("/LOG_ERRORS", "names no switch")},
        RefusalCase{
            "a longer name in small letters", {"/log_errors"}, {}, {}, refused("/log_errors", "names no switch")},
        RefusalCase{
            "the connection log's name run on", {"/LOG_ERRORX"}, {}, {}, refused("/LOG_ERRORX", "names no switch")},
        // A flag's name run on into more letters is a longer name, not the
        // flag given a value.
        RefusalCase{"a flag's name run on", {"/NOEXCELX"}, {}, {}, refused("/NOEXCELX", "names no switch")},
        RefusalCase{
            "a flag's name in the plural", {"/SHOW_EMAILS"}, {}, {}, refused("/SHOW_EMAILS", "names no switch")},
        RefusalCase{"a flag's name run on in small letters",
                    {"/show_groups"},
                    {},
                    {},
                    refused("/show_groups", "names no switch")},
        RefusalCase{"a flag's name after more letters", {"/XNOEXCEL"}, {}, {}, refused("/XNOEXCEL", "names no switch")},
        RefusalCase{"a flag's name of two words run on",
                    {"/QUENDLE", "BILLS"},
                    {},
                    {},
                    refused("/QUENDLE BILLS", "names no switch")},
        RefusalCase{
            "the connection log given a value", {"/LOG_ERROR=1"}, {}, {}, refused("/LOG_ERROR=1", "takes no value")},
        RefusalCase{"the connection log followed by a word",
                    {"/LOG_ERROR", "yes"},
                    {},
                    {},
                    refused("/LOG_ERROR yes", "takes no value")},
        RefusalCase{"the connection log beside an unknown switch",
                    {"/LOG_ERROR", "/TXN=Invoice", "/FOO=1"},
                    {},
                    {},
                    refused("/FOO=1", "names no switch")},
        RefusalCase{"a map file without the field map",
                    {"/MAP_FILE=" + std::string(VXE_SOURCE_DIR) + "/README.md"},
                    {},
                    {},
                    refused("/MAP_FILE=" + std::string(VXE_SOURCE_DIR) + "/README.md", "is read only with /AUTORUN 1")},
        // The field map with no map to apply.
        RefusalCase{"the field map without a saved map",
                    {"1", "/TXN=Invoice"},
                    {},
                    {},
                    refused("/AUTORUN 1",
                            "has no field map to apply: \"@USER@/Invoice map.dat\" cannot be read: File not found")},
        RefusalCase{"the field map from a map file that does not exist",
                    {"1", "/MAP_FILE=/nowhere/map.dat"},
                    {},
                    {},
                    refused("/MAP_FILE=/nowhere/map.dat", "names no map file that exists")},
        // Ranges weighed against the search whose boxes they fill (the
        // orders are in switch_order_test.cpp).
        RefusalCase{"a date that does not read",
                    {"/TXN=Invoice", "/FILTER=DATE", "/RANGEFROM=31/31/2024"},
                    {},
                    {},
                    refused("/RANGEFROM=31/31/2024",
                            "applies nowhere: it reads as no date, and the search whose boxes it fills is Date")},
        RefusalCase{"a Ref No search for a type that has none",
                    {"/TXN=Statement Charge", "/FILTER=DATE", "/FILTER=REFNO", "/RANGEFROM=A", "/RANGETO=B"},
                    {},
                    {},
                    refused("/FILTER=REFNO", "applies nowhere: Statement Charge has no Ref No search")},
        RefusalCase{"a Ref No range for a type that has no Ref No search",
                    {"/RANGEFROM=A", "/TXN=Statement Charge", "/FILTER=DATE", "/FILTER=REFNO"},
                    {},
                    {},
                    refused("/RANGEFROM=A", "applies nowhere: Statement Charge has no Ref No search")},
        RefusalCase{"a filter that the type's layout overrides",
                    {"/FILTER=REFNO", "/TXN=Deposit"},
                    {},
                    {},
                    refused("/FILTER=REFNO", "applies nowhere: Deposit has no Ref No search")},
        RefusalCase{"since the last export of a type never exported",
                    {"/TXN=Invoice", "/FILTER=SINCELASTEXPORT"},
                    {},
                    {},
                    refused("/FILTER=SINCELASTEXPORT", "applies nowhere: no last export of Invoice is stored")},
        RefusalCase{"since the last export of deposits never exported",
                    {"/TXN=Deposit", "/FILTER=SINCELASTEXPORT"},
                    {},
                    {},
                    refused("/FILTER=SINCELASTEXPORT", "applies nowhere: no last export of Deposit is stored")},
        RefusalCase{"since the last export of time entries never exported",
                    {"/TXN=Time Tracking", "/FILTER=SINCELASTEXPORT"},
                    {},
                    {},
                    refused("/FILTER=SINCELASTEXPORT", "applies nowhere: no last export of Time Tracking is stored")},
        RefusalCase{
            "since the last export of a report always searched by date",
            {"/TXN=Journal Report", "/FILTER=SINCELASTEXPORT"},
            {{"FilterLastDate", "Journal Report", "1/1/2024 10:00:00 AM"}},
            {},
            refused("/FILTER=SINCELASTEXPORT", "applies nowhere: Journal Report has no Since Last Export search")},
        RefusalCase{"since the last export of the other report always searched by date",
                    {"/TXN=Transaction Detail Report", "/FILTER=SINCELASTEXPORT"},
                    {{"FilterLastDate", "Transaction Detail Report", "1/1/2024 10:00:00 AM"}},
                    {},
                    refused("/FILTER=SINCELASTEXPORT",
                            "applies nowhere: Transaction Detail Report has no Since Last Export search")},
        RefusalCase{"since the last export of the report searched by name or date",
                    {"/TXN=Payroll Detail Report", "/FILTER=SINCELASTEXPORT"},
                    {{"FilterLastDate", "Payroll Detail Report", "1/1/2024 10:00:00 AM"}},
                    {},
                    refused("/FILTER=SINCELASTEXPORT",
                            "applies nowhere: Payroll Detail Report has no Since Last Export search")},
        RefusalCase{"a date range that ends before it starts",
                    {"/TXN=Invoice", "/FILTER=DATE", "/RANGEFROM=12/31/2030", "/RANGETO=1/1/2000"},
                    {},
                    {},
                    refused("/RANGEFROM=12/31/2030", "gives a date range whose From is after its To (1/1/2000)")},
        RefusalCase{"a To before the saved From",
                    {"/TXN=Invoice", "/FILTER=DATE", "/RANGETO=1/1/2000"},
                    {{"Settings", "DateFrom", "6/1/2020"}},
                    {},
                    refused("/RANGETO=1/1/2000", "gives a date range whose To is before its From (6/1/2020)")},
        RefusalCase{"a date the picker cannot take",
                    {"/TXN=Invoice", "/FILTER=DATE", "/RANGETO=1/1/100"},
                    {},
                    {},
                    refused("/RANGETO=1/1/100", "could not be applied")},
        // Start-up.
        RefusalCase{"a company path that names a folder",
                    {"/QB_COMPANY_PATH=/"},
                    {},
                    {},
                    refused("/QB_COMPANY_PATH=/", "names no company file that can be read")},
        // A path whose bytes are not UTF-8 (Latin-1 "café", a surrogate, a
        // character cut off), shown byte by byte where it is none.
        RefusalCase{"a file name in Latin-1",
                    {"/FILENAME=caf\xE9.csv"},
                    {},
                    {},
                    refused("/FILENAME=caf\\xE9.csv", "is not UTF-8 text (\\xE9 is none): give the path in UTF-8")},
        RefusalCase{"a company path in Latin-1",
                    {"/QB_COMPANY_PATH=/data/soci\xE9t\xE9.qbxml"},
                    {},
                    {},
                    refused("/QB_COMPANY_PATH=/data/soci\\xE9t\\xE9.qbxml",
                            "is not UTF-8 text (\\xE9 is none): give the path in UTF-8")},
        RefusalCase{
            "a map path with a surrogate",
            {"1", "/MAP_FILE=map\xED\xA0\x80.dat"},
            {},
            {},
            refused("/MAP_FILE=map\\xED\\xA0\\x80.dat", "is not UTF-8 text (\\xED is none): give the path in UTF-8")},
        RefusalCase{"a file name whose last character is cut off",
                    {"/FILENAME=out\xC3"},
                    {},
                    {},
                    refused("/FILENAME=out\\xC3", "is not UTF-8 text (\\xC3 is none): give the path in UTF-8")},
        // Any other switch whose bytes are not UTF-8: its value would be
        // saved as no text.
        RefusalCase{"a Ref No range in Latin-1",
                    {"/TXN=Customer", "List", "/FILTER=REFNO", "/RANGEFROM=Caf\xE9", "/RANGETO=Z"},
                    {},
                    {},
                    refused("/RANGEFROM=Caf\\xE9", "is not UTF-8 text (\\xE9 is none): give it in UTF-8")},
        RefusalCase{"an export type in Latin-1",
                    {"/TXN=Customer", "L\xEFst"},
                    {},
                    {},
                    refused("/TXN=Customer L\\xEFst", "is not UTF-8 text (\\xEF is none): give it in UTF-8")},
        RefusalCase{"a paid status with a byte cut off",
                    {"/PAIDSTATUS=PAID\xC3"},
                    {},
                    {},
                    refused("/PAIDSTATUS=PAID\\xC3", "is not UTF-8 text (\\xC3 is none): give it in UTF-8")},
        RefusalCase{"a flag run on into a stray byte",
                    {"/NOEXCEL\xA0"},
                    {},
                    {},
                    refused("/NOEXCEL\\xA0", "is not UTF-8 text (\\xA0 is none): give it in UTF-8")},
        RefusalCase{"a stored date that does not read",
                    {},
                    {{"Settings", "DateFrom", "garbage"}},
                    {},
                    startupFailed("settings restore")},
        RefusalCase{"a field-type file that fails to read",
                    {},
                    {},
                    "Account List,Account Name,0,extra\r\n",
                    startupFailed("field-type file")}),
    [](const testing::TestParamInfo<RefusalCase>& param) {
      // Test names come from what, with each character that is not a letter or digit turned into
      // an underscore, so "a flag given no" becomes a_flag_given_no.
      std::string name;
      for (const char c : std::string(param.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

// The same faulty switches without /AUTORUN are not refused: the values that read are taken, the
// rest are passed over, and no box is shown.
TEST(AutoRunSwitches, AnInteractiveStartKeepsWhatItCouldRead) {
  // Switches an unattended run refuses, without /AUTORUN: nothing is
  // refused, and the start goes on as it always has.
  ShellFixture f;
  MainForm& form = f.start({"/TXN=Invoices", "/EXPORTFORMAT=XLS", "/RANGEFROM=1/1/2024", "/FILTER=DATE", "/TXN", "Bill",
                            "/INCLUDE_INACTIVE=no", "/PAIDSTATUS=maybe", "/FILTR=REFNO", "/FILTER=SINCELASTEXPORT"});
  form.Form_Activate();
  EXPECT_FALSE(form.autoRunResult());
  // /TXN=Invoices names no type, and /TXN followed by Bill has no equals sign, so neither one
  // chooses a type and the list shows Account List.
  EXPECT_EQ(form.lstTxn.text(), "Account List");
  EXPECT_EQ(form.optExport.selected(), 1);
  // A range before the first filter fills the last filter's search: the date goes to its picker.
  EXPECT_EQ(form.dtpFrom.value(), (Date{2024, 1, 1}));
  EXPECT_EQ(form.txtRefNoFrom.text(), "");
  // /INCLUDE_INACTIVE=no still sets the flag, and /PAIDSTATUS=maybe leaves All.
  EXPECT_TRUE(form.gIncludeInactive);
  EXPECT_EQ(form.cboPaidStatus.text(), "All");
  // The last filter wins, and its option stays enabled even though no last export is stored, a
  // case that an unattended run refuses.
  EXPECT_EQ(form.optFilter.selected(), 2);
  EXPECT_TRUE(form.optFilter.enabled(2));
  // An interactive start exits with 0 and shows no box.
  EXPECT_EQ(form.exitStatus(), 0);
  EXPECT_TRUE(f.dialogs.boxes().empty());
}

TEST(AutoRunSwitches, AnInteractiveStartTakesNoValueThatIsNotUtf8) {
  // The window would show the value with replacement characters and save
  // it as no text: it keeps what its boxes held.
  ShellFixture f;
  // A saved Ref No From, which the unreadable range must not replace.
  f.settings.set("Settings", "RefFrom", "A");
  MainForm& form =
      f.start({"/TXN=Customer", "List", "/FILTER=REFNO", "/RANGEFROM=Caf\xE9", "/RANGETO=Z", "/USEDATEMODIFIED=\xE9"});
  form.Form_Activate();
  // The non-UTF-8 RANGEFROM is passed over, so the box keeps the saved A, while the readable
  // RANGETO is taken.
  EXPECT_EQ(form.txtRefNoFrom.text(), "A");
  EXPECT_EQ(form.txtRefNoTo.text(), "Z");
  // The non-UTF-8 value for the date modified box leaves it unchecked.
  EXPECT_EQ(form.chkUseDateModified.value(), CheckBox::Unchecked);
  EXPECT_TRUE(f.dialogs.boxes().empty());
}

// One accepted run: its switches after /AUTORUN, its stored settings, the files to write before
// the run, and an optional check of the form afterwards.
struct ValidCase {
  const char* what;
  Args arguments;  // after "/AUTORUN"; "@DIR@" stands for a scratch folder
  std::vector<Setting> settings;
  std::vector<std::pair<std::string, std::string>> files;  // written before the run; "@USER@", "@DIR@"
  std::function<void(const MainForm&)> check;
};

// Every case runs as "/AUTORUN <arguments> /FILENAME=out.csv" on a company
// without records, so a run that is not refused ends "OK".
class AutoRunAccepts : public testing::TestWithParam<ValidCase> {};

// Each accepted run ends OK with exit status 0, after exactly two connections and one log release.
TEST_P(AutoRunAccepts, RunsToTheEndWithEverySwitchApplied) {
  const ValidCase& c = GetParam();
  ShellFixture f;
  for (const Setting& s : c.settings) f.settings.set(s.section, s.key, s.value);
  const std::string dir = f.scratch.path().string();
  Args arguments = {"/AUTORUN"};
  // @DIR@ in a switch becomes the scratch folder, so file and map paths land there.
  for (const std::string& argument : c.arguments) arguments.push_back(replaced(argument, "@DIR@", dir));
  arguments.push_back("/FILENAME=" + f.scratch.file("out.csv"));

  MainForm& form = f.start(arguments);
  // Files are written after the start and before the run, so a map only has to exist when the run
  // reads it; paths under @USER@ go to the user folder.
  for (const auto& [path, text] : c.files)
    test::writeFileBytes(replaced(replaced(path, "@USER@", f.userFolder()), "@DIR@", dir), text);
  form.Form_Activate();

  EXPECT_EQ(form.autoRunResult(), std::optional<std::string>("OK")) << f.dialogs.lastBox().text;
  EXPECT_EQ(form.exitStatus(), 0);
  // One connection is made for the start-up and a second for the retrieval; a refused run stops at
  // one.
  EXPECT_EQ(f.company().connectionsMade, 2);
  EXPECT_EQ(f.company().logReleases, 1) << "the start-up's log is written once the run goes ahead";
  // A case with no check proves only that the run ended OK.
  if (c.check) c.check(form);
}

// A map of one header line and one field row, enough that it is not empty.
const std::string kMap = "[VXE 5.0 Map]\r\nTxnId,True,Id,,1\r\n";

INSTANTIATE_TEST_SUITE_P(
    ValidForms, AutoRunAccepts,
    testing::Values(
        ValidCase{"the README command",
                  {"/TXN=Invoice", "/FILTER=DATE", "/RANGEFROM=1/1/2000", "/RANGETO=12/31/2030", "/EXPORTFORMAT=CSV",
                   "/NOEXCEL"},
                  {},
                  {},
                  [](const MainForm& m) {
                    // Filter option 1 is the Date search, and export option 0 matches
                    // /EXPORTFORMAT=CSV.
                    EXPECT_EQ(m.optFilter.selected(), 1);
                    EXPECT_EQ(m.dtpFrom.value(), (Date{2000, 1, 1}));
                    EXPECT_EQ(m.dtpTo.value(), (Date{2030, 12, 31}));
                    EXPECT_EQ(m.optExport.selected(), 0);
                    EXPECT_TRUE(m.gNoExcel);
                  }},
        ValidCase{"a range after the filter that chooses Ref No over the saved Date",
                  {"/TXN=Invoice", "/FILTER=REFNO", "/RANGEFROM=1001"},
                  kSavedDateSearch,
                  {},
                  [](const MainForm& m) {
                    // Filter option 0 is Ref No; the switch overrides the saved Date search.
                    EXPECT_EQ(m.optFilter.selected(), 0);
                    EXPECT_EQ(m.txtRefNoFrom.text(), "1001");
                  }},
        // The last filter is applied before the ranges, wherever it stands.
        ValidCase{"a date range before the date filter, the saved search being Ref No",
                  {"/TXN=Invoice", "/RANGEFROM=12/1/2023", "/RANGETO=12/10/2023", "/FILTER=DATE"},
                  {},
                  {},
                  [](const MainForm& m) {
                    // The ranges stand before /FILTER=DATE yet still fill the date pickers, and
                    // the Ref No boxes stay empty.
                    EXPECT_EQ(m.optFilter.selected(), 1);
                    EXPECT_EQ(m.dtpFrom.value(), (Date{2023, 12, 1}));
                    EXPECT_EQ(m.dtpTo.value(), (Date{2023, 12, 10}));
                    EXPECT_EQ(m.txtRefNoFrom.text(), "");
                    EXPECT_EQ(m.txtRefNoTo.text(), "");
                  }},
        ValidCase{"a Ref No range before the Ref No filter, the saved search being Date",
                  {"/TXN=Invoice", "/RANGEFROM=1001", "/RANGETO=1002", "/FILTER=REFNO"},
                  kSavedDateSearch,
                  {},
                  [](const MainForm& m) {
                    // The saved search is Date, yet /FILTER=REFNO after the ranges sends them to
                    // the Ref No boxes.
                    EXPECT_EQ(m.optFilter.selected(), 0);
                    EXPECT_EQ(m.txtRefNoFrom.text(), "1001");
                    EXPECT_EQ(m.txtRefNoTo.text(), "1002");
                  }},
        ValidCase{"ranges between two filters fill the first one's boxes, the last one deciding",
                  {"/FILTER=REFNO", "/RANGEFROM=11/1/2023", "/TXN=Invoice", "/RANGETO=11/30/2023", "/FILTER=DATE"},
                  {},
                  {},
                  [](const MainForm& m) {
                    // Date is the chosen search, yet both ranges, which follow /FILTER=REFNO, go
                    // into the Ref No boxes as plain text.
                    EXPECT_EQ(m.optFilter.selected(), 1);
                    EXPECT_EQ(m.txtRefNoFrom.text(), "11/1/2023");
                    EXPECT_EQ(m.txtRefNoTo.text(), "11/30/2023");
                  }},
        ValidCase{"each filter with its own ranges, a type with Ref No and Date",
                  {"/TXN=Invoice with Payments", "/FILTER=REFNO", "/RANGEFROM=0999", "/RANGETO=1000", "/FILTER=DATE",
                   "/RANGEFROM=1/1/2000", "/RANGETO=12/31/2030"},
                  {},
                  {},
                  [](const MainForm& m) {
                    // The later filter and the ranges after it decide, giving the Date search with
                    // its pickers set.
                    EXPECT_EQ(m.optFilter.selected(), 1);
                    EXPECT_EQ(m.dtpFrom.value(), (Date{2000, 1, 1}));
                    EXPECT_EQ(m.dtpTo.value(), (Date{2030, 12, 31}));
                  }},
        ValidCase{"a file name that holds other switches' names",
                  {"/FILENAME=@DIR@/filters txn noexcel.csv", "/TXN=invoice", "/FILTER=DATE", "/RANGEFROM=1/1/2024",
                   "/RANGETO=12/31/2024", "/EXPORTFORMAT=pipe"},
                  {},
                  {},
                  [](const MainForm& m) {
                    EXPECT_TRUE(m.gNoExcel);
                    // pipe, in small letters, selects export option 3, and the words in the file
                    // name are not read as switches.
                    EXPECT_EQ(m.optExport.selected(), 3);
                  }},
        ValidCase{"a name range with user fields and a workbook",
                  {"/FILTER=REFNO", "/RANGEFROM=A-1", "/RANGETO=ZZZZ", "/USER_FIELDS=250", "/EXPORTFORMAT=Excel"},
                  {},
                  {},
                  [](const MainForm& m) {
                    // /USER_FIELDS=250 is held at 100 columns, while 99999999 is refused with
                    // "could not be applied"; Excel is export option 2.
                    EXPECT_EQ(m.layout.userFieldCount, 100);
                    EXPECT_EQ(m.optExport.selected(), 2);
                  }},
        ValidCase{"an export type of two words and a list flag",
                  {"/TXN=Customer", "List", "/INCLUDE_INACTIVE", "/FILTER=REFNO", "/RANGEFROM=A", "/RANGETO=ZZZZ"},
                  {},
                  {},
                  [](const MainForm& m) {
                    // The type's two words, which arrive as two arguments, are joined into
                    // Customer List.
                    EXPECT_EQ(m.lstTxn.text(), "Customer List");
                    EXPECT_TRUE(m.gIncludeInactive);
                  }},
        ValidCase{"a list under the Date option, which reads its name range",
                  {"/TXN=Other Name List", "/FILTER=DATE", "/RANGEFROM=1/1/2000", "/RANGETO=12/31/2030"},
                  {},
                  {},
                  [](const MainForm& m) { EXPECT_EQ(m.optFilter.selected(), 1); }},
        ValidCase{
            "the deposit list and its flag",
            {"/DEPOSIT", "ABA", "/TXN=Deposit", "ABA", "/FILTER=DATE", "/RANGEFROM=11/1/2023", "/RANGETO=12/31/2023"},
            {},
            {},
            [](const MainForm& m) { EXPECT_EQ(m.lstTxn.text(), "Deposit ABA"); }},
        ValidCase{"every flag and check box",
                  {"/SHOW_GROUP", "/SHOW_EMAIL", "/SHOW_TEMPLATE", "/SHOW_CUSTOMER_MESSAGE", "/MULTICURRENCY",
                   "/NO_CRLF", "/BILLPAY_USE_BILLMEMO", "/SHOW_TO_BE_PRINTED_E-MAILED", "/QUENDLE", "BILL",
                   "/LOG_ERROR", "/TXN=Invoice", "/FILTER=DATE", "/USEDATEMODIFIED", "/PAIDSTATUS=unpaid",
                   "/SUPPRESSHEADER=1", "/FORMATDATECURRENCY=0", "/SUPPRESSLINES=1"},
                  {},
                  {},
                  [](const MainForm& m) {
                    // A sample of the flags' effects: /QUENDLE BILL sets quendleBill, unpaid in
                    // small letters selects Unpaid, and each value of 1 ticks its box.
                    EXPECT_TRUE(m.gShowGroup);
                    EXPECT_TRUE(m.layout.quendleBill);
                    EXPECT_EQ(m.cboPaidStatus.text(), "Unpaid");
                    EXPECT_EQ(m.chkUseDateModified.value(), CheckBox::Checked);
                    EXPECT_EQ(m.chkSuppressHeader.value(), CheckBox::Checked);
                    EXPECT_EQ(m.chkSuppress.value(), CheckBox::Checked);
                  }},
        // A switch can undo what the saved choices of an earlier run set.
        ValidCase{"all paid statuses and no date modified after a run that saved both",
                  {"/TXN=Invoice", "/PAIDSTATUS=ALL", "/USEDATEMODIFIED=0"},
                  {{"Settings", "PaidStatus", "Unpaid"}, {"Settings", "UseModifiedDate", "1"}},
                  {},
                  [](const MainForm& m) {
                    // ALL shows All and leaves gPaidStatus empty, and =0 unticks the box that the
                    // saved setting ticked.
                    EXPECT_EQ(m.cboPaidStatus.text(), "All");
                    EXPECT_EQ(m.gPaidStatus, "");
                    EXPECT_EQ(m.chkUseDateModified.value(), CheckBox::Unchecked);
                  }},
        ValidCase{"all paid statuses in small letters and the date modified box ticked by one",
                  {"/TXN=Invoice", "/paidstatus=all", "/USEDATEMODIFIED=1"},
                  {{"Settings", "PaidStatus", "Paid"}},
                  {},
                  [](const MainForm& m) {
                    // A switch name and a value in small letters are read too, and a value of 1
                    // ticks the box.
                    EXPECT_EQ(m.cboPaidStatus.text(), "All");
                    EXPECT_EQ(m.chkUseDateModified.value(), CheckBox::Checked);
                  }},
        ValidCase{"the company open in QuickBooks", {"/QB_COMPANY_PATH=", "/TXN=Invoice"}, {}, {}, {}},
        ValidCase{"since the last export of a type exported before",
                  {"/TXN=Invoice", "/FILTER=SINCELASTEXPORT"},
                  {{"FilterLastDate", "Invoice", "1/1/2024 10:00:00 AM"}},
                  {},
                  [](const MainForm& m) { EXPECT_EQ(m.optFilter.selected(), 2); }},
        ValidCase{"since the last export of deposits exported before",
                  {"/TXN=Deposit", "/FILTER=SINCELASTEXPORT"},
                  {{"FilterLastDate", "Deposit", "1/1/2024 10:00:00 AM"}},
                  {},
                  [](const MainForm& m) { EXPECT_EQ(m.optFilter.selected(), 2); }},
        ValidCase{"since the last export of time entries exported before",
                  {"/TXN=Time Tracking", "/FILTER=SINCELASTEXPORT"},
                  {{"FilterLastDate", "Time Tracking", "1/1/2024 10:00:00 AM"}},
                  {},
                  [](const MainForm& m) { EXPECT_EQ(m.optFilter.selected(), 2); }},
        ValidCase{"a date range of one day",
                  {"/TXN=Invoice", "/FILTER=DATE", "/RANGEFROM=1/1/2024", "/RANGETO=1/1/2024"},
                  {},
                  {},
                  {}},
        ValidCase{"the field map with the type's saved map",
                  {"1", "/TXN=Invoice"},
                  {},
                  {{"@USER@/Invoice map.dat", kMap}},
                  {}},
        ValidCase{"the field map with a file name that holds MAP_FILE",
                  {"1", "/TXN=Invoice", "/FILENAME=@DIR@/map_file.csv"},
                  {},
                  {{"@USER@/Invoice map.dat", kMap}},
                  {}},
        ValidCase{"the field map from a named map file",
                  {"1", "/TXN=Invoice", "/MAP_FILE=@DIR@/nightly map.dat"},
                  {},
                  {{"@DIR@/nightly map.dat", kMap}},
                  {}}),
    [](const testing::TestParamInfo<ValidCase>& param) {
      // Named in the same way as the refusal cases.
      std::string name;
      for (const char c : std::string(param.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(AutoRunSwitches, AStartThatCannotGoOnEndsTheRunWithItsStatus) {
  // The window never opens, so the unattended run never starts: the start
  // itself gives the run's result and its last status.
  struct Case {
    const char* what;
    Args arguments;
    bool companyFails;
    bool withoutFieldFile;
    std::optional<std::string> result;
  };
  // A path that exists nowhere, for the case of a named company.
  const std::string missing = "/nowhere/company.qbxml";
  // The interactive case also unloads with a non-zero status, but it gives no AutoRun result.
  const Case cases[] = {
      {"no company", {"/AUTORUN"}, true, false, startupFailed("company")},
      {"a named company that cannot be read",
       {"/AUTORUN", "/QB_COMPANY_PATH=" + missing},
       true,
       false,
       refused("/QB_COMPANY_PATH=" + missing, "names no company file that can be read")},
      {"no field-type file", {"/AUTORUN"}, false, true, startupFailed("field-type file")},
      {"no company, interactively", {}, true, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh fixture for each case, so open failures and removed files do not carry over.
    ShellFixture f;
    // Only the first open fails, with this error; later opens succeed because the queue is then
    // empty.
    if (c.companyFails)
      f.company().openFailures.push_back(
          RuntimeError(-2147220457, "Cannot open. If the QuickBooks company data file is not open, open it."));
    // Removing the installed field-type file makes the start fail at that step.
    if (c.withoutFieldFile) f.removeFieldFile();
    MainForm& form = f.start(c.arguments);
    // The start alone unloads the form, so Form_Activate is never called here.
    EXPECT_TRUE(form.unloaded());
    EXPECT_NE(form.exitStatus(), 0);
    EXPECT_EQ(form.autoRunResult(), c.result);
    // The status bar reads AutoRun - Start-up failed exactly when an AutoRun result is expected,
    // and that includes the named company case, whose result is a refusal.
    EXPECT_EQ(form.sta.simpleText() == "AutoRun - Start-up failed", c.result.has_value()) << form.sta.simpleText();
  }
}

TEST(AutoRunSwitches, AMapFileHoldingNoEntryIsEmpty) {
  // An editor saves an emptied file with its mark: UTF-8, or "Unicode" in
  // either byte order, often with a line end or blank lines left. Such a
  // map holds no row to apply.
  const std::string files[] = {
      "",
      "\xEF\xBB\xBF",
      "\xFF\xFE",
      "\xFE\xFF",
      "\r\n\r\n",
      "\xEF\xBB\xBF\r\n",
      " \t\r\n  \n",
      std::string("\xFF\xFE\r\0\n\0 \0\r\0\n\0", 12),
      std::string("\xFE\xFF\0\r\0\n", 6),
  };
  for (const std::string& bytes : files) {
    // The bytes are printed, so a failing case shows which file it was.
    SCOPED_TRACE(testing::PrintToString(bytes));
    ShellFixture f;
    const std::string map = f.scratch.file("empty map.dat");
    test::writeFileBytes(map, bytes);
    // /AUTORUN 1 with /MAP_FILE names the file to read as the map.
    MainForm& form =
        f.start({"/AUTORUN", "1", "/TXN=Invoice", "/MAP_FILE=" + map, "/FILENAME=" + f.scratch.file("out.csv")});
    // A map file is found to be empty only in the run, so the start must leave the form loaded.
    ASSERT_FALSE(form.unloaded());
    form.Form_Activate();
    // Such a file is refused as empty with its path quoted, and nothing is written.
    EXPECT_EQ(form.autoRunResult(), refused("/AUTORUN 1", "has no field map to apply: \"" + map + "\" is empty"));
    EXPECT_FALSE(fs::exists(f.scratch.file("out.csv")));
  }
}

TEST(AutoRunSwitches, ALayoutErrorInsideTheRunFailsIt) {
  // The run lays the grid out again first; the layout reports its own error
  // and goes on, which must not let the run end "OK".
  ShellFixture f;
  const std::string out = f.scratch.file("out.csv");
  MainForm& form = f.start({"/AUTORUN", "/TXN=Invoice", "/FILENAME=" + out});
  // Clearing the field types after the start makes the run's own layout fail.
  form.layout.fieldTypes.reset();
  form.Form_Activate();
  EXPECT_EQ(form.autoRunResult(),
            std::optional<std::string>("AutoRun - The retrieval reported an error. Nothing was exported."));
  // The layout's own error box comes first, ahead of the run's result.
  EXPECT_EQ(f.dialogs.boxes().front().title, "Error in frmMain: Sub lstTxn_Click");
  EXPECT_NE(form.exitStatus(), 0);
  // No output file is written.
  EXPECT_FALSE(fs::exists(out));
}

}  // namespace
}  // namespace vxe
