// A modified-date range and the times it is compared with are instants: a
// bound without an offset, and a record's time without one, are the
// machine's local time; a date alone as To takes in that local day whole,
// to the second before the next day begins.
// The same range over the same company selects differently in another zone,
// and its From may not be later than its To as instants, whatever the clock
// readings say.

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "core/qb/QbFixtures.h"
#include "platform/values/LocalTime.h"
#include "qb/qbxml/QbValues.h"
#include "qb/snapshot/CompanySnapshot.h"
#include "qb/snapshot/SnapshotProcessor.h"
#include "support/ScopedTimeZone.h"

namespace vxe::qb {
namespace {

std::string invoice(const std::string& id, const std::string& modified) {
  return "<InvoiceRet><TxnID>" + id + "</TxnID><TimeModified>" + modified +
         "</TimeModified><TxnDate>2026-07-01</TxnDate>"
         "<RefNumber>" +
         id + "</RefNumber></InvoiceRet>";
}

// Four changes near 1 July 2026: in UTC, 07-02 07:30, 07-02 06:30, 07-01
// 06:30, and 20:00 on the machine's clock.
const std::string kCompany =
    "<?xml version=\"1.0\"?><?qbxml version=\"13.0\"?><QBXML><QBXMLMsgsRs>"
    "<InvoiceQueryRs statusCode=\"0\" statusSeverity=\"Info\" statusMessage=\"Status OK\">" +
    invoice("1-1", "2026-07-01T23:30:00-08:00") + invoice("2-2", "2026-07-02T06:30:00+00:00") +
    invoice("3-3", "2026-07-01T12:00:00+05:30") + invoice("4-4", "2026-07-01T20:00:00") +
    "</InvoiceQueryRs></QBXMLMsgsRs></QBXML>";

struct Selected {
  int status = -1;
  std::vector<std::string> ids;
};

// The company is read in the zone set, as the program reads it at start.
Selected select(const std::string& from, const std::string& to, const std::string& company = kCompany) {
  SnapshotProcessor processor(CompanySnapshot::fromText(company, "offsets"));
  const std::string reply = processor.processRequest(test::requestDocument(
      "<InvoiceQueryRq><ModifiedDateRangeFilter><FromModifiedDate>" + from + "</FromModifiedDate><ToModifiedDate>" +
      to + "</ToModifiedDate></ModifiedDateRangeFilter></InvoiceQueryRq>"));
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_string(reply.c_str())) << reply;
  const pugi::xml_node rs = doc.child("QBXML").child("QBXMLMsgsRs").child("InvoiceQueryRs");
  Selected s;
  s.status = rs.attribute("statusCode").as_int(-1);
  for (pugi::xml_node ret : rs.children("InvoiceRet")) s.ids.push_back(ret.child_value("TxnID"));
  return s;
}

TEST(ModifiedRangeInstants, SelectsAndChecksTheRangeByInstantInTheMachinesZone) {
  const int kInvalid = 3030;
  const int kNoMatch = 1;
  const struct {
    const char* what;
    const char* from;
    const char* to;
    int utcStatus;
    std::vector<std::string> utcIds;
    int pacificStatus;
    std::vector<std::string> pacificIds;
  } cases[] = {
      {"a day of the date pickers: the machine's day",
       "2026-07-01",
       "2026-07-01",
       0,
       {"3-3", "4-4"},
       0,
       {"2-2", "4-4"}},
      {"a From later on the clock but earlier as an instant",
       "2026-07-01T10:00:00",
       "2026-07-01T09:30:00-08:00",
       kNoMatch,
       {},
       kNoMatch,
       {}},
      {"a From earlier on the clock but later as an instant",
       "2026-07-01T09:00:00",
       "2026-07-01T09:30:00+05:30",
       kInvalid,
       {},
       kInvalid,
       {}},
      {"a From after the day of a date alone as To, in UTC only",
       "2026-07-02T01:00:00+00:00",
       "2026-07-01",
       kInvalid,
       {},
       0,
       {"2-2", "4-4"}},
      {"both with offsets",
       "2026-07-01T12:00:00+05:30",
       "2026-07-01T23:30:00-08:00",
       0,
       {"1-1", "2-2", "3-3", "4-4"},
       0,
       {"1-1", "2-2", "3-3", "4-4"}},
      {"both with offsets, reversed",
       "2026-07-01T23:30:00-08:00",
       "2026-07-01T12:00:00+05:30",
       kInvalid,
       {},
       kInvalid,
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    {
      const vxe::test::ScopedTimeZone machine(vxe::test::kUtcZone);
      const Selected s = select(c.from, c.to);
      EXPECT_EQ(s.status, c.utcStatus) << "UTC";
      EXPECT_EQ(s.ids, c.utcIds) << "UTC";
    }
    {
      const vxe::test::ScopedTimeZone machine(vxe::test::losAngelesZone());
      const Selected s = select(c.from, c.to);
      EXPECT_EQ(s.status, c.pacificStatus) << "Los Angeles";
      EXPECT_EQ(s.ids, c.pacificIds) << "Los Angeles";
    }
  }
}

TEST(ModifiedRangeInstants, ADateAloneAsToEndsTheSecondBeforeTheNextDayBegins) {
  // In Beirut the clocks go back from midnight to 23:00 at the end of 24
  // October 2026: 23:30 is read first at +03:00, then at +02:00.
  const std::string company =
      "<?xml version=\"1.0\"?><?qbxml version=\"13.0\"?><QBXML><QBXMLMsgsRs>"
      "<InvoiceQueryRs statusCode=\"0\" statusSeverity=\"Info\" statusMessage=\"Status OK\">" +
      invoice("first-pass", "2026-10-24T23:30:00+03:00") + invoice("second-pass", "2026-10-24T23:59:59+02:00") +
      invoice("next-day", "2026-10-25T00:00:00+02:00") + "</InvoiceQueryRs></QBXMLMsgsRs></QBXML>";
  const vxe::test::ScopedTimeZone machine(vxe::test::beirutZone());
  EXPECT_EQ(select("2026-10-24", "2026-10-24", company).ids, (std::vector<std::string>{"first-pass", "second-pass"}));
  EXPECT_EQ(select("2026-10-25", "2026-10-25", company).ids, (std::vector<std::string>{"next-day"}));
}

// A bound the program works out as an instant is written as the machine's
// clock reads it, with the offset only where that reading alone would name
// another instant; either way it reads back as the instant it was.
TEST(ModifiedRangeInstants, ABoundWrittenFromAnInstantReadsBackAsThatInstant) {
  const struct {
    std::string zone;
    const char* what;
    DateTime utc;
    const char* text;
  } cases[] = {
      {vxe::test::kIndiaZone, "an ordinary time", {{2026, 7, 15}, 18, 29, 59}, "2026-07-15T23:59:59"},
      {vxe::test::beirutZone(),
       "the first pass of an hour read twice",
       {{2026, 10, 24}, 20, 59, 59},
       "2026-10-24T23:59:59"},
      {vxe::test::beirutZone(), "its second pass", {{2026, 10, 24}, 21, 59, 59}, "2026-10-24T23:59:59+02:00"},
      {vxe::test::santiagoZone(), "a second pass west of UTC", {{2026, 4, 5}, 3, 59, 59}, "2026-04-04T23:59:59-04:00"},
      {vxe::test::santiagoZone(), "the jump over a skipped midnight", {{2026, 9, 6}, 4, 0, 0}, "2026-09-06T01:00:00"},
      {vxe::test::zoneNamed("America/St_Johns", "NST3:30NDT,M3.2.0,M11.1.0"),
       "a second pass half an hour off",
       {{2026, 11, 1}, 5, 0, 0},
       "2026-11-01T01:30:00-03:30"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zone + ", " + c.what);
    const vxe::test::ScopedTimeZone machine(c.zone);
    const std::int64_t instant = instantAtOffset(c.utc, 0);
    const QbDateTime bound = localQbDateTime(instant);
    EXPECT_EQ(formatQbDateTime(bound), c.text);
    EXPECT_EQ(instantOf(*parseQbDateTime(c.text)), instant);
  }
}

}  // namespace
}  // namespace vxe::qb
