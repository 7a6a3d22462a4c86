// "Use Date Modified" and Quendle bills' deleted bills take the days of the
// date pickers on the machine's clock: a day reaches from its first instant
// to the second before the next day begins. A change near the end of a day
// is in the range of that day or of the next, never in neither and never in
// both: where the clocks go back at midnight (the day's last hour is read
// twice, and its second pass still belongs to the day), where they skip
// midnight, where midnight is read twice, and on an ordinary day.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SalesTypes.h"
#include "purchases/PurchaseCompany.h"
#include "qb/qbxml/QbValues.h"
#include "support/ScopedTimeZone.h"

namespace vxe::test {
namespace {

enum Range { kNeither, kTheDay, kTheNextDay };

struct Change {
  const char* id;
  DateTime utc;  // when it was made
  Range range;   // the day range it belongs in
};

struct ZoneDay {
  std::string zone;
  const char* what;
  Date day, nextDay;
  std::vector<Change> changes;
};

// A time written in UTC, so that the fixture names its instant whatever
// zone the machine is in.
std::string utcText(const DateTime& utc) { return qb::formatQbDateTime(utc) + "Z"; }

std::string invoice(const Change& c) {
  return "<InvoiceRet>" + el("TxnID", c.id) + el("TimeCreated", "2026-01-05T10:00:00-05:00") +
         el("TimeModified", utcText(c.utc)) + el("EditSequence", "1") + ref("CustomerRef", "Acme") +
         el("TxnDate", "2026-01-05") + el("RefNumber", c.id) + kInvoice.line("1", "Labor", "") + "</InvoiceRet>\n";
}

std::string deletedBill(const Change& c) {
  return "<TxnDeletedRet>" + el("TxnDelType", "Bill") + el("TxnID", c.id) +
         el("TimeCreated", "2026-01-05T10:00:00-05:00") + el("TimeDeleted", utcText(c.utc)) + el("RefNumber", c.id) +
         "</TxnDeletedRet>";
}

// The ids of the changes in the range, in the fixture's order.
Cells idsIn(const std::vector<Change>& changes, Range range) {
  Cells ids;
  for (const Change& c : changes)
    if (c.range == range) ids.push_back(c.id);
  return ids;
}

void searchDay(RetrievalFixture& x, const Date& day) {
  x.optFilter.select(1);
  x.chkUseDateModified.setValue(CheckBox::Checked);
  x.dtpFrom.setValue(day);
  x.dtpTo.setValue(day);
}

const std::vector<ZoneDay>& zoneDays() {
  static const std::vector<ZoneDay> cases{
      {kIndiaZone,
       "an ordinary day",
       {2026, 7, 15},
       {2026, 7, 16},
       {{"day-before", {{2026, 7, 14}, 18, 29, 59}, kNeither},
        {"first-second", {{2026, 7, 14}, 18, 30, 0}, kTheDay},
        {"last-second", {{2026, 7, 15}, 18, 29, 59}, kTheDay},
        {"next-first", {{2026, 7, 15}, 18, 30, 0}, kTheNextDay}}},
      {beirutZone(),
       "24 October 2026: 23:00-24:00 read twice, +03:00 then +02:00",
       {2026, 10, 24},
       {2026, 10, 25},
       {{"day-before", {{2026, 10, 23}, 20, 59, 59}, kNeither},
        {"first-second", {{2026, 10, 23}, 21, 0, 0}, kTheDay},
        {"first-pass-end", {{2026, 10, 24}, 20, 59, 59}, kTheDay},
        {"second-pass-start", {{2026, 10, 24}, 21, 0, 0}, kTheDay},
        {"second-pass", {{2026, 10, 24}, 21, 30, 0}, kTheDay},
        {"last-second", {{2026, 10, 24}, 21, 59, 59}, kTheDay},
        {"next-first", {{2026, 10, 24}, 22, 0, 0}, kTheNextDay}}},
      {santiagoZone(),
       "4 April 2026: 23:00-24:00 read twice, -03:00 then -04:00",
       {2026, 4, 4},
       {2026, 4, 5},
       {{"first-pass-end", {{2026, 4, 5}, 2, 59, 59}, kTheDay},
        {"second-pass", {{2026, 4, 5}, 3, 30, 0}, kTheDay},
        {"last-second", {{2026, 4, 5}, 3, 59, 59}, kTheDay},
        {"next-first", {{2026, 4, 5}, 4, 0, 0}, kTheNextDay}}},
      {santiagoZone(),
       "5 September 2026: the next day starts at 1:00",
       {2026, 9, 5},
       {2026, 9, 6},
       {{"last-second", {{2026, 9, 6}, 3, 59, 59}, kTheDay},
        {"next-first", {{2026, 9, 6}, 4, 0, 0}, kTheNextDay},
        {"next-later", {{2026, 9, 6}, 4, 30, 0}, kTheNextDay}}},
      {havanaZone(),
       "31 October 2026: the next day's midnight read twice, -04:00 then -05:00",
       {2026, 10, 31},
       {2026, 11, 1},
       {{"last-second", {{2026, 11, 1}, 3, 59, 59}, kTheDay},
        {"next-first", {{2026, 11, 1}, 4, 0, 0}, kTheNextDay},
        {"next-first-pass", {{2026, 11, 1}, 4, 30, 0}, kTheNextDay},
        {"next-second-pass", {{2026, 11, 1}, 5, 30, 0}, kTheNextDay}}},
  };
  return cases;
}

TEST(ModifiedDayRanges, UseDateModifiedPutsEachChangeInTheRangeOfTheDayItWasMadeOn) {
  for (const ZoneDay& c : zoneDays()) {
    SCOPED_TRACE(c.zone + ", " + c.what);
    const ScopedTimeZone machine(c.zone);
    std::string invoices;
    for (const Change& change : c.changes) invoices += invoice(change);
    for (const auto& [day, range] : {std::pair{c.day, kTheDay}, std::pair{c.nextDay, kTheNextDay}}) {
      SalesRun x(kInvoice, invoices);
      searchDay(x, day);

      x.run();

      expectNoErrorBox(x);
      EXPECT_EQ(x.column("TxnId"), idsIn(c.changes, range)) << x.requests();
    }
  }
}

TEST(ModifiedDayRanges, QuendleBillsListTheBillsDeletedOnTheDaysOfTheDatePickers) {
  for (const ZoneDay& c : zoneDays()) {
    SCOPED_TRACE(c.zone + ", " + c.what);
    const ScopedTimeZone machine(c.zone);
    std::string deleted;
    for (const Change& change : c.changes) deleted += deletedBill(change);
    for (const auto& [day, range] : {std::pair{c.day, kTheDay}, std::pair{c.nextDay, kTheNextDay}}) {
      RetrievalFixture x("Quendle Bill", purchaseCompany("Bill", "").with("TxnDeleted", deleted));
      x.headerMode();
      searchDay(x, day);

      x.run();

      expectNoErrorBox(x);
      EXPECT_EQ(x.column("TxnId"), idsIn(c.changes, range));
    }
  }
}

}  // namespace
}  // namespace vxe::test
