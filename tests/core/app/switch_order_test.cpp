// Where the range switches go, in every order they may stand in with the
// filter switches: a range that follows a /FILTER fills that search's boxes,
// ranges before the first /FILTER fill those of the search the last /FILTER
// chooses (without any, the saved search's), and the last /FILTER decides
// the search. Since Last Export has no boxes: a range under it is refused.
// A run whose search got none of the ranges given says on standard error
// which range it searches by and where the given ones went.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ShellFixture.h"

namespace vxe {
namespace {

namespace fs = std::filesystem;
using test::ShellFixture;
using Args = std::vector<std::string>;

constexpr int kRefNo = 0;
constexpr int kDate = 1;
const Date kToday{2024, 1, 15};
const char* const kStored = "1/1/2024 10:00:00 AM";

struct Boxes {
  std::string refFrom;
  std::string refTo;
  Date dateFrom = kToday;
  Date dateTo = kToday;
};

struct OrderCase {
  const char* what;
  Args arguments;                // between "/AUTORUN /TXN=Invoice" and "/FILENAME=..."
  const char* savedSearch;       // the saved "FilterBy", "" for none
  int search = kRefNo;           // the search the run uses, when it runs
  Boxes boxes = {};              // the boxes the run searches with, when it runs
  std::string refusedPart = "";  // the switch the run is refused for
  std::string reason = "";
  Args saved = {};          // "key=value" settings saved by an earlier run
  std::string notice = "";  // what the run says of its range on standard error
};

const std::string kReadsNoDate = "applies nowhere: it reads as no date, and the search whose boxes it fills is Date";
const std::string kNoRange = "applies nowhere: the Since Last Export search takes no range";
// A run whose search got no range from the command line while the ranges
// given there filled another search's boxes.
std::string rangeNotice(const std::string& search, const std::string& range, const std::string& given,
                        const std::string& filled) {
  return "AutoRun - The " + search + " search runs on " + range +
         ": no range given on the command line fills its boxes. " + given + " filled the boxes of the " + filled +
         " search (a range fills the boxes of the /FILTER it follows, and the last /FILTER decides the search).\n";
}
const Args kSavedDecember = {"FilterBy=1", "DateFrom=12/1/2023", "Dateto=12/10/2023"};

const OrderCase kCases[] = {
    {"ranges after the filter",
     {"/FILTER=DATE", "/RANGEFROM=1/1/2000", "/RANGETO=12/31/2030"},
     "",
     kDate,
     {"", "", {2000, 1, 1}, {2030, 12, 31}}},
    {"ranges before the only filter",
     {"/RANGEFROM=1/1/2000", "/RANGETO=12/31/2030", "/FILTER=DATE"},
     "",
     kDate,
     {"", "", {2000, 1, 1}, {2030, 12, 31}}},
    {"each filter with its own ranges, Date last",
     {"/FILTER=REFNO", "/RANGEFROM=0999", "/RANGETO=1000", "/FILTER=DATE", "/RANGEFROM=1/1/2000",
      "/RANGETO=12/31/2030"},
     "",
     kDate,
     {"0999", "1000", {2000, 1, 1}, {2030, 12, 31}}},
    {"each filter with its own ranges, Ref No last",
     {"/FILTER=DATE", "/RANGEFROM=1/1/2000", "/RANGETO=12/31/2030", "/FILTER=REFNO", "/RANGEFROM=0999",
      "/RANGETO=1000"},
     "1",
     kRefNo,
     {"0999", "1000", {2000, 1, 1}, {2030, 12, 31}}},
    {"ranges before the first of two filters fill the last one's boxes",
     {"/RANGEFROM=0999", "/RANGETO=1000", "/FILTER=DATE", "/FILTER=REFNO"},
     "1",
     kRefNo,
     {"0999", "1000"}},
    {"ranges before, between and after two filters",
     {"/RANGEFROM=1/1/2000", "/FILTER=REFNO", "/RANGEFROM=0999", "/FILTER=DATE", "/RANGETO=12/31/2030"},
     "",
     kDate,
     {"0999", "", {2000, 1, 1}, {2030, 12, 31}}},
    {"ranges after a filter that a later one overrides",
     {"/FILTER=REFNO", "/RANGEFROM=1/1/2000", "/FILTER=DATE"},
     "",
     kDate,
     {"1/1/2000", ""},
     "",
     "",
     {},
     rangeNotice("Date", "the range its boxes start with (no saved range was restored), 1/15/2024 to 1/15/2024",
                 "/RANGEFROM=1/1/2000", "Ref No")},
    // The run searches by a range saved earlier: it says so, and where the
    // ranges it was given went.
    {.what = "dates after Ref No, Date last, over a saved date range",
     .arguments = {"/FILTER=REFNO", "/RANGEFROM=1/1/2000", "/RANGETO=12/31/2030", "/FILTER=DATE"},
     .savedSearch = "",
     .search = kDate,
     .boxes = {"1/1/2000", "12/31/2030", {2023, 12, 1}, {2023, 12, 10}},
     .saved = kSavedDecember,
     .notice = rangeNotice("Date", "its saved range, 12/1/2023 to 12/10/2023",
                           "/RANGEFROM=1/1/2000 /RANGETO=12/31/2030", "Ref No")},
    {.what = "ref nos after Date, Ref No last, over a saved Ref No range",
     .arguments = {"/FILTER=DATE", "/RANGEFROM=1/1/2000", "/RANGETO=12/31/2030", "/FILTER=REFNO"},
     .savedSearch = "1",
     .search = kRefNo,
     .boxes = {"1001", "1002", {2000, 1, 1}, {2030, 12, 31}},
     .saved = {"RefFrom=1001", "RefTo=1002"},
     .notice = rangeNotice("Ref No", "its saved range, \"1001\" to \"1002\"", "/RANGEFROM=1/1/2000 /RANGETO=12/31/2030",
                           "Date")},
    // Saved dates that do not read are passed over when the command line
    // gives dates, here to the other search.
    {.what = "dates after Ref No, Date last, over saved dates that do not read",
     .arguments = {"/FILTER=REFNO", "/RANGEFROM=1/1/2000", "/RANGETO=12/31/2030", "/FILTER=DATE"},
     .savedSearch = "1",
     .search = kDate,
     .boxes = {"1/1/2000", "12/31/2030"},
     .saved = {"DateFrom=garbage", "Dateto=garbage"},
     .notice =
         rangeNotice("Date", "the range its boxes start with (no saved range was restored), 1/15/2024 to 1/15/2024",
                     "/RANGEFROM=1/1/2000 /RANGETO=12/31/2030", "Ref No")},
    // One range of the run's own search is a range given for it: nothing
    // to say.
    {.what = "one date for Date beside ref nos for Ref No",
     .arguments = {"/FILTER=REFNO", "/RANGEFROM=0999", "/RANGETO=1000", "/FILTER=DATE", "/RANGETO=12/31/2030"},
     .savedSearch = "",
     .search = kDate,
     .boxes = {"0999", "1000", {2023, 12, 1}, {2030, 12, 31}},
     .saved = kSavedDecember},
    {"ranges alone, the saved search being Date",
     {"/RANGEFROM=1/1/2000", "/RANGETO=12/31/2030"},
     "1",
     kDate,
     {"", "", {2000, 1, 1}, {2030, 12, 31}}},
    {"ranges alone, the saved search being Ref No",
     {"/RANGEFROM=0999", "/RANGETO=1000"},
     "0",
     kRefNo,
     {"0999", "1000"}},
    // Refused: a value that applies nowhere.
    {"a Ref No range under the Date filter it follows",
     {"/FILTER=DATE", "/RANGEFROM=0999", "/FILTER=REFNO"},
     "",
     kRefNo,
     {},
     "/RANGEFROM=0999",
     kReadsNoDate},
    {"a Ref No range before the last filter, Date",
     {"/RANGEFROM=0999", "/FILTER=REFNO", "/FILTER=DATE"},
     "",
     kDate,
     {},
     "/RANGEFROM=0999",
     kReadsNoDate},
    {"dates after Since Last Export",
     {"/FILTER=SINCELASTEXPORT", "/RANGEFROM=12/1/2023", "/RANGETO=12/10/2023"},
     "",
     kRefNo,
     {},
     "/RANGEFROM=12/1/2023",
     kNoRange},
    {"dates before Since Last Export",
     {"/RANGETO=12/10/2023", "/FILTER=SINCELASTEXPORT"},
     "1",
     kRefNo,
     {},
     "/RANGETO=12/10/2023",
     kNoRange},
    {"dates alone over a saved Since Last Export",
     {"/RANGEFROM=12/1/2023", "/RANGETO=12/10/2023"},
     "2",
     kRefNo,
     {},
     "/RANGEFROM=12/1/2023",
     kNoRange},
    {"a date after Since Last Export, Date deciding later",
     {"/FILTER=SINCELASTEXPORT", "/RANGEFROM=12/1/2023", "/FILTER=DATE", "/RANGETO=12/10/2023"},
     "",
     kRefNo,
     {},
     "/RANGEFROM=12/1/2023",
     kNoRange},
    {"a Ref No value under Since Last Export",
     {"/FILTER=SINCELASTEXPORT", "/RANGETO=1000"},
     "",
     kRefNo,
     {},
     "/RANGETO=1000",
     kNoRange},
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.what; }

class SwitchOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(SwitchOrder, RangesFillTheBoxesOfTheirSearch) {
  const OrderCase& c = GetParam();
  ShellFixture f;
  f.settings.set("FilterLastDate", "Invoice", kStored);
  if (*c.savedSearch) f.settings.set("Settings", "FilterBy", c.savedSearch);
  for (const std::string& setting : c.saved) {
    const auto equals = setting.find('=');
    f.settings.set("Settings", setting.substr(0, equals), setting.substr(equals + 1));
  }
  const std::string out = f.scratch.file("out.csv");
  Args arguments = {"/AUTORUN", "/TXN=Invoice"};
  arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
  arguments.push_back("/FILENAME=" + out);

  MainForm& form = f.start(arguments);
  form.Form_Activate();

  if (!c.refusedPart.empty()) {
    EXPECT_EQ(form.autoRunResult(), std::optional<std::string>("AutoRun - The switch \"" + c.refusedPart + "\" " +
                                                               c.reason + ". Nothing was exported."));
    EXPECT_NE(form.exitStatus(), 0);
    EXPECT_FALSE(fs::exists(out));
    EXPECT_EQ(f.settings.get("FilterLastDate", "Invoice"), kStored) << "the stored time moved";
    return;
  }
  EXPECT_EQ(form.autoRunResult(), std::optional<std::string>("OK")) << f.dialogs.lastBox().text;
  EXPECT_EQ(form.exitStatus(), 0);
  EXPECT_EQ(form.optFilter.selected(), c.search);
  EXPECT_EQ(form.txtRefNoFrom.text(), c.boxes.refFrom);
  EXPECT_EQ(form.txtRefNoTo.text(), c.boxes.refTo);
  EXPECT_EQ(form.dtpFrom.value(), c.boxes.dateFrom);
  EXPECT_EQ(form.dtpTo.value(), c.boxes.dateTo);
  EXPECT_EQ(f.console.str(), c.notice);
}

INSTANTIATE_TEST_SUITE_P(Orders, SwitchOrder, testing::ValuesIn(kCases), [](const auto& param) {
  std::string name;
  for (const char c : std::string(param.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});

}  // namespace
}  // namespace vxe
