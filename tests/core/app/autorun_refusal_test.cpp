#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ShellFixture.h"

namespace vxe {
namespace {

namespace fs = std::filesystem;
using test::ShellFixture;
using Args = std::vector<std::string>;

std::string switchRefused(const std::string& part) {
  return "AutoRun - The switch \"" + part + "\" is not understood. Nothing was exported.";
}
std::string startupFailed(const std::string& step) {
  return "AutoRun - Start-up failed (" + step + "). Nothing was exported.";
}

struct RefusalCase {
  const char* what;
  Args arguments;
  std::vector<std::pair<std::string, std::string>> settings;  // Settings section: key, value
  std::string fieldFile;  // replaces the installed field-type file when not empty
  std::string result;
};

// Every case runs as "/AUTORUN /FILENAME=out.csv <arguments>".
class AutoRunRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(AutoRunRefusal, EndsTheRunBeforeItRetrievesWithNothingWrittenAndAFailureStatus) {
  const RefusalCase& c = GetParam();
  ShellFixture f;
  for (const auto& [key, value] : c.settings) f.settings.set("Settings", key, value);
  if (!c.fieldFile.empty()) f.writeFieldFile(c.fieldFile);
  const std::string out = f.scratch.file("out.csv");
  Args arguments = {"/AUTORUN", "/FILENAME=" + out};
  arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());

  MainForm& form = f.start(arguments);
  ASSERT_FALSE(form.unloaded());
  form.Form_Activate();

  EXPECT_EQ(form.autoRunResult(), std::optional<std::string>(c.result));
  EXPECT_EQ(f.dialogs.lastBox().text, c.result);
  EXPECT_EQ(f.dialogs.lastBox().title, "VXE AutoRun");
  EXPECT_NE(form.exitStatus(), 0);
  // Only the start-up connection was made: nothing was retrieved.
  EXPECT_EQ(f.company().connectionsMade, 1);
  EXPECT_FALSE(fs::exists(out));
  for (const auto& [name, value] : f.settings.entries()) EXPECT_NE(name.first, "filterlastdate") << name.second;
}

INSTANTIATE_TEST_SUITE_P(
    SwitchesAndStartUp, AutoRunRefusal,
    testing::Values(
        RefusalCase{"an export type that is not in the list", {"/TXN=Invoices"}, {}, {}, switchRefused("/TXN=Invoices")},
        RefusalCase{"an unknown filter", {"/FILTER=WEEKLY"}, {}, {}, switchRefused("/FILTER=WEEKLY")},
        RefusalCase{"an unknown export format", {"/EXPORTFORMAT=XLS"}, {}, {}, switchRefused("/EXPORTFORMAT=XLS")},
        RefusalCase{"a date that does not read",
                    {"/FILTER=DATE", "/RANGEFROM=31/31/2024"}, {}, {}, switchRefused("/RANGEFROM=31/31/2024")},
        RefusalCase{"a date the picker cannot take",
                    {"/FILTER=DATE", "/RANGETO=1/1/100"}, {}, {}, switchRefused("/RANGETO=1/1/100")},
        RefusalCase{"a range before the filter that chooses how it reads",
                    {"/RANGEFROM=1/1/2024", "/FILTER=DATE"}, {}, {}, switchRefused("/RANGEFROM=1/1/2024")},
        RefusalCase{"a number of user fields that does not read",
                    {"/USER_FIELDS=lots"}, {}, {}, switchRefused("/USER_FIELDS=lots")},
        RefusalCase{"a number of user fields that overflows",
                    {"/USER_FIELDS=99999999"}, {}, {}, switchRefused("/USER_FIELDS=99999999")},
        RefusalCase{"a company path that names a folder",
                    {"/QB_COMPANY_PATH=/"}, {}, {}, switchRefused("/QB_COMPANY_PATH=/")},
        RefusalCase{"a stored date that does not read",
                    {}, {{"DateFrom", "garbage"}}, {}, startupFailed("settings restore")},
        RefusalCase{"a field-type file that fails to read",
                    {}, {}, "Account List,Account Name,0,extra\r\n", startupFailed("field-type file")}),
    [](const testing::TestParamInfo<RefusalCase>& param) {
      std::string name;
      for (const char c : std::string(param.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(AutoRunSwitches, AnInteractiveStartKeepsWhatItCouldRead) {
  // The same switches without /AUTORUN: nothing is refused, and the start
  // goes on as it always has.
  ShellFixture f;
  MainForm& form = f.start({"/TXN=Invoices", "/EXPORTFORMAT=XLS", "/RANGEFROM=1/1/2024", "/FILTER=DATE"});
  form.Form_Activate();
  EXPECT_FALSE(form.autoRunResult());
  EXPECT_EQ(form.lstTxn.text(), "Account List");
  EXPECT_EQ(form.optExport.selected(), 1);
  EXPECT_EQ(form.txtRefNoFrom.text(), "1/1/2024");
  EXPECT_EQ(form.exitStatus(), 0);
  EXPECT_TRUE(f.dialogs.boxes().empty());
}

TEST(AutoRunSwitches, SwitchesItUnderstandsRunToTheEnd) {
  // A value that merely holds another switch's name is that switch's value.
  const std::vector<Args> lines = {
      {"/TXN=invoice", "/FILTER=DATE", "/RANGEFROM=1/1/2024", "/RANGETO=12/31/2024", "/EXPORTFORMAT=pipe"},
      {"/FILTER=REFNO", "/RANGEFROM=A-1", "/RANGETO=ZZZZ", "/USER_FIELDS=250", "/EXPORTFORMAT=Excel"},
  };
  for (const Args& line : lines) {
    ShellFixture f;
    Args arguments = {"/AUTORUN", "/FILENAME=" + f.scratch.file("filters txn exportformat.csv")};
    arguments.insert(arguments.end(), line.begin(), line.end());
    MainForm& form = f.start(arguments);
    form.Form_Activate();
    EXPECT_EQ(form.autoRunResult(), std::optional<std::string>("OK")) << line.front();
    EXPECT_EQ(form.exitStatus(), 0) << line.front();
  }
}

TEST(AutoRunSwitches, ALayoutErrorInsideTheRunFailsIt) {
  // The run lays the grid out again first; the layout reports its own error
  // and goes on, which must not let the run end "OK".
  ShellFixture f;
  const std::string out = f.scratch.file("out.csv");
  MainForm& form = f.start({"/AUTORUN", "/TXN=Invoice", "/FILENAME=" + out});
  form.layout.fieldTypes.reset();
  form.Form_Activate();
  EXPECT_EQ(form.autoRunResult(),
            std::optional<std::string>("AutoRun - The retrieval reported an error. Nothing was exported."));
  EXPECT_EQ(f.dialogs.boxes().front().title, "Error in frmMain: Sub lstTxn_Click");
  EXPECT_NE(form.exitStatus(), 0);
  EXPECT_FALSE(fs::exists(out));
}

}  // namespace
}  // namespace vxe
