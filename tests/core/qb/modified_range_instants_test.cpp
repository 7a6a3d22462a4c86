// A modified-date range and the times it is compared with are instants: a
// bound without an offset, and a record's time without one, are the
// machine's local time; a date alone as To takes in that local day whole.
// The same range over the same company selects differently in another zone,
// and its From may not be later than its To as instants, whatever the clock
// readings say.

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "core/qb/QbFixtures.h"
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
Selected select(const std::string& from, const std::string& to) {
  SnapshotProcessor processor(CompanySnapshot::fromText(kCompany, "offsets"));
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

}  // namespace
}  // namespace vxe::qb
