// The time tracking retrieval: one row per time entry in the query's order,
// the duration as "h:mm" and as hours and minutes, the billable flags, and
// its error report.

#include <gtest/gtest.h>

#include "../RetrievalSuites.h"
#include "BankingRecords.h"

namespace vxe {
namespace {

using test::el;
using test::ref;
using test::RetrievalErrors;
using test::Table;
using V = std::vector<std::string>;

// One TimeTrackingRet with a fixed date. The entity ref is written first, then the duration, then
// any extra elements the caller passes.
std::string timeEntry(const std::string& txnId, const std::string& duration, const std::string& more = "",
                      const std::string& who = "Riley Tran") {
  return test::txn("TimeTrackingRet", txnId, "2024-01-12", ref("EntityRef", who) + el("Duration", duration) + more);
}

// Fixture for the "Time Tracking" export type, with the entries stored under "TimeTracking".
struct TimeRun : test::RetrievalFixture {
  explicit TimeRun(const std::string& entries)
      : RetrievalFixture("Time Tracking", test::TestCompany().with("TimeTracking", entries)) {}
};

TEST(TimeTrackingRows, OneRowPerEntryInTheQueryOrder) {
  // PT7H5M0S gives "7:05", hours 7 and minutes 5, so the seconds are dropped. No Rate element is
  // given, and the Rate cell reads "0". The tab in the notes stays inside one cell.
  const std::string full = ref("EntityRef", "Riley Tran") + ref("CustomerRef", "Acme:Dock") +
                           ref("ItemServiceRef", "Installation") + el("Duration", "PT7H5M0S") +
                           ref("ClassRef", "Marine") + ref("PayrollItemWageRef", "Hourly") +
                           el("Notes", "Dock 3, cleats\tand rails") + el("BillableStatus", "Billable");
  // The second entry has no BillableStatus and both its flags read "False". Its non-ASCII entity
  // name must come through unchanged.
  TimeRun x(test::txn("TimeTrackingRet", "9-B", "2024-01-12", full) + timeEntry("10-A", "PT0H45M", "", "Søren"));

  ASSERT_TRUE(x.run().completed);

  ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
  EXPECT_EQ(x.captions(), (V{"TxnID", "TxnDate", "Entity", "Customer", "Item Service", "Payroll Item Wage", "Duration",
                             "Hours", "Minutes", "Rate", "Class", "Notes", "IsBillable", "IsBilled"}));
  EXPECT_EQ(x.rows(), (Table{
                          {"9-B", "1/12/2024", "Riley Tran", "Acme:Dock", "Installation", "Hourly", "7:05", "7", "5",
                           "0", "Marine", "Dock 3, cleats\tand rails", "True", "False"},
                          {"10-A", "1/12/2024", "Søren", "", "", "", "0:45", "0", "45", "0", "", "", "False", "False"},
                      }));
}

// Only the Duration cell pads the minutes to two digits, as in "100:05" next to Minutes "5". Hours
// are not capped at 24. A missing H or M part reads as zero, so PT45M gives 0:45 and PT8H gives
// 8:00.
TEST(TimeTrackingRows, DurationsAsHoursAndTwoDigitMinutes) {
  const struct {
    const char* duration;
    V cells;  // Duration, Hours, Minutes
  } cases[] = {
      {"PT1H30M", {"1:30", "1", "30"}}, {"PT0H0M", {"0:00", "0", "0"}}, {"PT100H5M", {"100:05", "100", "5"}},
      {"PT3H0M0S", {"3:00", "3", "0"}}, {"PT45M", {"0:45", "0", "45"}}, {"PT8H", {"8:00", "8", "0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.duration);
    TimeRun x(timeEntry("1", c.duration));

    x.run();

    ASSERT_TRUE(x.dialogs.boxes().empty()) << x.dialogs.lastBox().text;
    EXPECT_EQ((V{x.cell(0, "Duration"), x.cell(0, "Hours"), x.cell(0, "Minutes")}), c.cells);
  }
}

// Billed time was billable, so summing the billable hours keeps the invoiced
// entries. An entry written before the billable status existed carries the
// two flags themselves.
TEST(TimeTrackingRows, TheBillableStatusOrTheOlderFlagsGiveBothFlags) {
  // HasBeenBilled sets both flags. With no element at all, both flags are False. The older
  // IsBillable and IsBilled elements are copied as given, and a missing IsBilled reads as False.
  const struct {
    const char* elements;
    V flags;  // IsBillable, IsBilled
  } cases[] = {
      {"<BillableStatus>Billable</BillableStatus>", {"True", "False"}},
      {"<BillableStatus>NotBillable</BillableStatus>", {"False", "False"}},
      {"<BillableStatus>HasBeenBilled</BillableStatus>", {"True", "True"}},
      {"", {"False", "False"}},
      {"<IsBillable>true</IsBillable><IsBilled>true</IsBilled>", {"True", "True"}},
      {"<IsBillable>true</IsBillable><IsBilled>false</IsBilled>", {"True", "False"}},
      {"<IsBillable>false</IsBillable>", {"False", "False"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.elements);
    TimeRun x(timeEntry("1", "PT1H", c.elements));

    x.run();

    // Only the two flags are checked here; message boxes are not.
    EXPECT_EQ((V{x.cell(0, "IsBillable"), x.cell(0, "IsBilled")}), c.flags);
  }
}

// "1:30" is not an interval, so the run stops at entry 2. Entry 1's row stays and entry 3 gives
// none.
INSTANTIATE_TEST_SUITE_P(TimeTracking, RetrievalErrors,
                         ::testing::Values(test::ErrorCase{
                             .name = "a duration that is no interval keeps the entries before",
                             .exportType = "Time Tracking",
                             .company = test::TestCompany().with("TimeTracking", timeEntry("1", "PT1H") +
                                                                                     timeEntry("2", "1:30") +
                                                                                     timeEntry("3", "PT2H")),
                             .title = "Error in frmMain: Function GetTimeTracking",
                             .columns = {{"TxnID", {"1"}}}}),
                         test::caseName<test::ErrorCase>);

}  // namespace
}  // namespace vxe
