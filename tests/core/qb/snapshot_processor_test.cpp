/*
 * Tests that a snapshot processor answers request documents from a fixed company snapshot, by
 * sending request bodies and reading the reply XML back. The helper ask sends one document, parses
 * the reply, and turns each response element into an Answer with its status, its record IDs and a
 * handle to the shared parsed document. askOne gives each request a fresh processor built on the
 * small company fixture, so no iterator state carries over between cases. Tests that page with
 * iterators keep one processor across calls instead, because open iterators live in the processor.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "core/qb/QbFixtures.h"
#include "platform/RuntimeError.h"
#include "qb/qbxml/QbErrors.h"
#include "qb/snapshot/SnapshotProcessor.h"
#include "support/ScopedTimeZone.h"

namespace vxe::qb {
namespace {

using test::requestDocument;

// One response element of a reply, with its status attributes copied out as strings and numbers so
// that checks can compare them directly.
struct Answer {
  std::string name;
  // Stays -1 when the response has no statusCode attribute, because as_int(-1) falls back to it,
  // so a missing status never looks like success.
  int statusCode = -1;
  std::string severity;
  std::string message;
  // For a child without TxnID, child_value gives an empty string when ListID is missing too, so
  // records without either still add an empty entry and keep the count right.
  std::vector<std::string> ids;  // TxnID or ListID of each record, in order
  // A node handle into doc; it is only valid while that document is alive.
  pugi::xml_node rs;
  // Keeps the document that rs lives in for as long as the answer is read.
  std::shared_ptr<const pugi::xml_document> doc;
};

// The processor's answer to each request of the document, read back.
struct Reply {
  // Held in a shared_ptr so that each Answer can share ownership and outlive the Reply that parsed
  // it.
  std::shared_ptr<pugi::xml_document> doc = std::make_shared<pugi::xml_document>();
  // One entry per response element, in the order the reply lists them.
  std::vector<Answer> answers;
};

// Parses the processor's text reply and walks every child of QBXMLMsgsRs, so requests the
// processor never answered, such as those after a stopping error, are simply absent.
std::unique_ptr<Reply> ask(SnapshotProcessor& processor, const std::string& body) {
  auto reply = std::make_unique<Reply>();
  const std::string text = processor.processRequest(requestDocument(body));
  // If parsing fails the test is marked failed and the raw text is printed, but the loop still
  // runs over an empty document and yields no answers.
  EXPECT_TRUE(reply->doc->load_string(text.c_str())) << text;
  for (pugi::xml_node rs : reply->doc->child("QBXML").child("QBXMLMsgsRs").children()) {
    Answer a;
    a.name = rs.name();
    a.statusCode = rs.attribute("statusCode").as_int(-1);
    a.severity = rs.attribute("statusSeverity").value();
    a.message = rs.attribute("statusMessage").value();
    a.rs = rs;
    // Sharing the document here is what lets askOne return an Answer after the Reply that owns it
    // has been destroyed.
    a.doc = reply->doc;
    for (pugi::xml_node ret : rs.children()) {
      const char* id = ret.child("TxnID") ? ret.child_value("TxnID") : ret.child_value("ListID");
      a.ids.push_back(id);
    }
    reply->answers.push_back(a);
  }
  return reply;
}

// Uses a new processor for every call, so each case sees the fixture as loaded and has no open
// iterators.
Answer askOne(const std::string& body) {
  SnapshotProcessor processor(test::smallCompany());
  auto reply = ask(processor, body);
  EXPECT_EQ(reply->answers.size(), 1u);
  // Returns a default Answer with status -1 when there is no answer, so later checks fail cleanly
  // instead of reading past the end.
  return reply->answers.empty() ? Answer{} : reply->answers.front();
}

// One selection case: a label for failure output, the request body, the expected status code and
// the expected record IDs in their returned order.
struct SelectCase {
  const char* what;
  const char* request;
  int status;
  std::vector<std::string> ids;
};

// ListIDs of customers in the small company fixture; the no-filter customer cases expect them in
// this order.
const std::string A1 = "80000001-1700000001", A2 = "80000002-1700000002", A3 = "80000003-1700000003",
                  A4 = "80000004-1700000004";
// TxnIDs of invoices in the fixture, named after their position in the unfiltered result, with IA
// last.
const std::string I1 = "100-1700000100", I2 = "110-1700000110", I9 = "120-1700000120", I10 = "130-1700000130",
                  IA = "140-1700000140";

// Each case runs against a fresh processor and checks both the status and the exact ordered list
// of IDs, so a wrong order fails as surely as a wrong set.
TEST(SnapshotProcessor, SelectsTheRecordsEachFilterAsksFor) {
  // The machine is where the company is: a bound without an offset is -08:00.
  const vxe::test::ScopedTimeZone pacific(vxe::test::kPacificZone);
  // The two offset cases form a worked pair. 2024-02-02T00:00:00-08:00 is 08:00 UTC, while the
  // -05:00 bound is 05:00 UTC, which is 21:00 on February 1 in the Pacific zone. The earlier bound
  // also takes in I2 and I10, so both were modified in that three-hour window, which the
  // whole-local-day case for February 1 confirms. In the pieces case, "1" and CDATA "0" read as
  // "10", and the comment is dropped so that "ZZ" twice reads as "ZZZZ".
  const SelectCase cases[] = {
      {"no filter: every invoice", "<InvoiceQueryRq requestID=\"7\"/>", 0, {I1, I2, I9, I10, IA}},
      {"numeric reference numbers compare as numbers",
       "<InvoiceQueryRq><RefNumberRangeFilter><FromRefNumber>2</FromRefNumber><ToRefNumber>9</ToRefNumber>"
       "</RefNumberRangeFilter></InvoiceQueryRq>",
       0,
       {I2, I9}},
      {"an open upper end",
       "<InvoiceQueryRq><RefNumberRangeFilter><FromRefNumber>9</FromRefNumber>"
       "</RefNumberRangeFilter></InvoiceQueryRq>",
       0,
       {I9, I10, IA}},
      {"get all up to ZZZZ, letters without regard to case",
       "<InvoiceQueryRq><RefNumberRangeFilter><ToRefNumber>ZZZZ</ToRefNumber></RefNumberRangeFilter></InvoiceQueryRq>",
       0,
       {I1, I2, I9, I10, IA}},
      {"reference number contains",
       "<InvoiceQueryRq><RefNumberFilter><MatchCriterion>Contains</MatchCriterion><RefNumber>-1</RefNumber>"
       "</RefNumberFilter></InvoiceQueryRq>",
       0,
       {IA}},
      {"transaction dates, both ends included",
       "<InvoiceQueryRq><TxnDateRangeFilter><FromTxnDate>2024-01-10</FromTxnDate><ToTxnDate>2024-01-31</ToTxnDate>"
       "</TxnDateRangeFilter></InvoiceQueryRq>",
       0,
       {I2, I9}},
      {"a date alone as upper modified bound takes in the whole local day, whatever offset a time is written in",
       "<InvoiceQueryRq><ModifiedDateRangeFilter><FromModifiedDate>2024-02-01</FromModifiedDate>"
       "<ToModifiedDate>2024-02-01</ToModifiedDate></ModifiedDateRangeFilter></InvoiceQueryRq>",
       0,
       {I2, I10}},
      {"bounds with an offset compare in UTC (-08:00)",
       "<InvoiceQueryRq><ModifiedDateRangeFilter><FromModifiedDate>2024-02-02T00:00:00-08:00</FromModifiedDate>"
       "</ModifiedDateRangeFilter></InvoiceQueryRq>",
       0,
       {IA}},
      {"bounds with an offset compare in UTC (-05:00)",
       "<InvoiceQueryRq><ModifiedDateRangeFilter><FromModifiedDate>2024-02-02T00:00:00-05:00</FromModifiedDate>"
       "</ModifiedDateRangeFilter></InvoiceQueryRq>",
       0,
       {I2, I10, IA}},
      {"paid only", "<InvoiceQueryRq><PaidStatus>PaidOnly</PaidStatus></InvoiceQueryRq>", 0, {I1, I10}},
      {"not paid only", "<InvoiceQueryRq><PaidStatus>NotPaidOnly</PaidStatus></InvoiceQueryRq>", 0, {I2, I9, IA}},
      {"by TxnID", "<InvoiceQueryRq><TxnID>120-1700000120</TxnID></InvoiceQueryRq>", 0, {I9}},
      {"a value of the request in pieces reads whole",
       "<InvoiceQueryRq><RefNumberRangeFilter><FromRefNumber>1<![CDATA[0]]></FromRefNumber>"
       "<ToRefNumber><!-- every --><![CDATA[ZZ]]>ZZ</ToRefNumber></RefNumberRangeFilter></InvoiceQueryRq>",
       0,
       {I10, IA}},
      {"an unknown TxnID", "<InvoiceQueryRq><TxnID>999-1</TxnID></InvoiceQueryRq>", 500, {}},
      {"by RefNumber without regard to case", "<InvoiceQueryRq><RefNumber>A-100</RefNumber></InvoiceQueryRq>", 0, {IA}},
      {"by RefNumber, case counting",
       "<InvoiceQueryRq><RefNumberCaseSensitive>A-100</RefNumberCaseSensitive></InvoiceQueryRq>",
       500,
       {}},
      {"at most MaxReturned", "<InvoiceQueryRq><MaxReturned>2</MaxReturned></InvoiceQueryRq>", 0, {I1, I2}},
      {"nothing matches",
       "<InvoiceQueryRq><TxnDateRangeFilter><ToTxnDate>2023-12-31</ToTxnDate></TxnDateRangeFilter></InvoiceQueryRq>",
       1,
       {}},
      {"lists: active entries by default", "<CustomerQueryRq/>", 0, {A1, A2, A4}},
      {"lists: all", "<CustomerQueryRq><ActiveStatus>All</ActiveStatus></CustomerQueryRq>", 0, {A1, A2, A3, A4}},
      {"lists: inactive only", "<CustomerQueryRq><ActiveStatus>InactiveOnly</ActiveStatus></CustomerQueryRq>", 0, {A3}},
      {"name range on the full name, without regard to case",
       "<CustomerQueryRq><NameRangeFilter><FromName>a</FromName><ToName>acme</ToName></NameRangeFilter>"
       "</CustomerQueryRq>",
       0,
       {A1}},
      {"name range up to ZZZZ",
       "<CustomerQueryRq><NameRangeFilter><FromName>b</FromName><ToName>ZZZZ</ToName></NameRangeFilter>"
       "</CustomerQueryRq>",
       0,
       {A4}},
      {"name starts with",
       "<CustomerQueryRq><NameFilter><MatchCriterion>StartsWith</MatchCriterion><Name>ACME:</Name></NameFilter>"
       "</CustomerQueryRq>",
       0,
       {A2}},
      {"by full name, whatever its case",
       "<CustomerQueryRq><FullName>acme:job 1</FullName></CustomerQueryRq>",
       0,
       {A2}},
      {"by full name also when inactive", "<CustomerQueryRq><FullName>Café Zoë</FullName></CustomerQueryRq>", 0, {A3}},
      {"by list IDs, in the order asked",
       "<CustomerQueryRq><ListID>80000004-1700000004</ListID><ListID>80000001-1700000001</ListID></CustomerQueryRq>",
       0,
       {A4, A1}},
      {"modified since",
       "<CustomerQueryRq><FromModifiedDate>2023-02-01T00:00:00</FromModifiedDate></CustomerQueryRq>",
       0,
       {A2}},
      {"the mixed item list",
       "<ItemQueryRq/>",
       0,
       {"90000001-1700000001", "90000002-1700000002", "90000003-1700000003"}},
      {"one item kind", "<ItemGroupQueryRq/>", 0, {"90000003-1700000003"}},
      {"an item of another kind is not found",
       "<ItemServiceQueryRq><FullName>Widget</FullName></ItemServiceQueryRq>",
       500,
       {}},
      {"a kind the company has none of", "<VendorQueryRq/>", 1, {}},
      {"a lookup in a kind the company has none of", "<BillQueryRq><TxnID>5-1</TxnID></BillQueryRq>", 500, {}},
      {"a query outside the kind table", "<SalesRepQueryRq requestID=\"4\"/>", 1, {}},
      {"a valid filter this processor does not apply is answered with a warning",
       "<InvoiceQueryRq><EntityFilter><FullName>Acme</FullName></EntityFilter></InvoiceQueryRq>",
       530,
       {I1, I2, I9, I10, IA}},
  };
  // The message is streamed on a status mismatch so that the processor's own explanation shows
  // next to the case label.
  for (const SelectCase& c : cases) {
    const Answer a = askOne(c.request);
    EXPECT_EQ(a.statusCode, c.status) << c.what << ": " << a.message;
    EXPECT_EQ(a.ids, c.ids) << c.what;
  }
}

// Checks that the requestID is copied back as given and that each kind of outcome carries its own
// severity and message text.
TEST(SnapshotProcessor, AnswersWithTheRequestIDAndQuickBooksStatusTexts) {
  const Answer ok = askOne("<InvoiceQueryRq requestID=\"abc_123\"><TxnID>100-1700000100</TxnID></InvoiceQueryRq>");
  EXPECT_EQ(ok.name, "InvoiceQueryRs");
  EXPECT_STREQ(ok.rs.attribute("requestID").value(), "abc_123");
  EXPECT_EQ(ok.severity, "Info");
  EXPECT_EQ(ok.message, "Status OK");

  // A lookup that finds nothing gives a Warn with status 500. The message must quote the searched
  // value in parentheses, for example ("nope").
  const Answer none = askOne("<InvoiceQueryRq requestID=\"2\"><RefNumber>nope</RefNumber></InvoiceQueryRq>");
  EXPECT_EQ(none.statusCode, 500);
  EXPECT_EQ(none.severity, "Warn");
  EXPECT_NE(none.message.find("(\"nope\")"), std::string::npos) << none.message;

  const Answer empty = askOne(
      "<CustomerQueryRq requestID=\"3\"><NameFilter><MatchCriterion>Contains</MatchCriterion>"
      "<Name>qqq</Name></NameFilter></CustomerQueryRq>");
  // A filter that matches nothing is not an error: status 1 at Info severity with a fixed message,
  // and the response element has no children.
  EXPECT_EQ(empty.statusCode, 1);
  EXPECT_EQ(empty.severity, "Info");
  EXPECT_EQ(empty.message, "A query request did not find a matching object in QuickBooks");
  EXPECT_TRUE(empty.rs.first_child().empty());
}

// Unlike InvalidDocuments below, these requests fail one at a time: the document is still
// answered, and the failing request carries Error severity, the code its case expects and a
// non-empty message.
TEST(SnapshotProcessor, WrongValuesFailTheirRequestWithQuickBooksCodes) {
  struct Case {
    const char* request;
    // The cases cover an impossible date (February 30), reversed date and date-time ranges (both
    // 3030), a non-boolean flag, malformed IDs, a Continue on a processor that has opened no
    // iterator, and an add request.
    int status;
  } const cases[] = {
      {"<InvoiceQueryRq><TxnDateRangeFilter><FromTxnDate>2024-02-30</FromTxnDate></TxnDateRangeFilter></"
       "InvoiceQueryRq>",
       3020},
      {"<InvoiceQueryRq><TxnDateRangeFilter><FromTxnDate>2024-02-01</FromTxnDate><ToTxnDate>2024-01-01</ToTxnDate>"
       "</TxnDateRangeFilter></InvoiceQueryRq>",
       3030},
      {"<InvoiceQueryRq><ModifiedDateRangeFilter><FromModifiedDate>2024-02-02T10:00:00</FromModifiedDate>"
       "<ToModifiedDate>2024-02-02T09:00:00</ToModifiedDate></ModifiedDateRangeFilter></InvoiceQueryRq>",
       3030},
      {"<InvoiceQueryRq><IncludeLineItems>yes</IncludeLineItems></InvoiceQueryRq>", 3010},
      {"<InvoiceQueryRq><TxnID>not an id</TxnID></InvoiceQueryRq>", 3000},
      {"<CustomerQueryRq><ListID>80000001-1700000001</ListID><ListID>8000G-1</ListID></CustomerQueryRq>", 3000},
      {"<CustomerQueryRq iterator=\"Continue\" iteratorID=\"{00000000-0000-0000-0000-000000000000}\"/>", 3120},
      {"<CustomerAddRq requestID=\"1\"><CustomerAdd><Name>New</Name></CustomerAdd></CustomerAddRq>", 1030},
  };
  // Each request gets a fresh processor, so the Continue case can find no iterator to continue.
  for (const Case& c : cases) {
    const Answer a = askOne(c.request);
    EXPECT_EQ(a.statusCode, c.status) << c.request;
    EXPECT_EQ(a.severity, "Error") << c.request;
    EXPECT_FALSE(a.message.empty());
  }
}

// Under the document requestDocument builds, the failing add request ends processing, so only one
// answer comes back. With onError set to continueOnError, the query after it is answered too.
TEST(SnapshotProcessor, AnErrorStopsTheRestUnlessAskedToContinue) {
  SnapshotProcessor processor(test::smallCompany());
  const std::string twoRequests = "<InvoiceAddRq requestID=\"1\"/><InvoiceQueryRq requestID=\"2\"/>";
  // Only one answer comes back here, because the add request fails and the query after it is never
  // answered.
  EXPECT_EQ(ask(processor, twoRequests)->answers.size(), 1u);

  // Built by hand rather than with requestDocument so that the onError attribute can be set to
  // continueOnError.
  const std::string text =
      processor.processRequest("<?qbxml version=\"13.0\"?><QBXML><QBXMLMsgsRq onError=\"continueOnError\">" +
                               twoRequests + "</QBXMLMsgsRq></QBXML>");
  pugi::xml_document doc;
  doc.load_string(text.c_str());
  const pugi::xml_node msgs = doc.child("QBXML").child("QBXMLMsgsRs");
  // The first answer is the add request's 1030 error and the last is the query's success, so both
  // requests were answered in order.
  EXPECT_STREQ(msgs.first_child().attribute("statusCode").value(), "1030");
  EXPECT_STREQ(msgs.last_child().attribute("statusCode").value(), "0");
}

// Bodies with wrong element order, unknown or disallowed elements, values outside their allowed
// set, MaxReturned of 0, disallowed combinations, a NUL character reference or an undefined entity
// reject the whole document. They throw a RuntimeError numbered ParseError rather than answering
// with a status.
TEST(SnapshotProcessor, InvalidDocumentsFailAsAWhole) {
  const char* bodies[] = {
      "<InvoiceQueryRq><IncludeLineItems>true</IncludeLineItems><MaxReturned>1</MaxReturned></InvoiceQueryRq>",
      "<InvoiceQueryRq><PaidStatus>All</PaidStatus><RefNumberRangeFilter/></InvoiceQueryRq>",
      "<InvoiceQueryRq><Foo/></InvoiceQueryRq>",
      "<SalesReceiptQueryRq><PaidStatus>All</PaidStatus></SalesReceiptQueryRq>",
      "<AccountQueryRq iterator=\"Start\"/>",
      "<InvoiceQueryRq><TxnID>100-1700000100</TxnID><MaxReturned>1</MaxReturned></InvoiceQueryRq>",
      "<CustomerQueryRq><ListID>1-1</ListID><FullName>Acme</FullName></CustomerQueryRq>",
      "<CustomerQueryRq><ActiveStatus>Everything</ActiveStatus></CustomerQueryRq>",
      "<CustomerQueryRq><MaxReturned>0</MaxReturned></CustomerQueryRq>",
      ("<InvoiceQueryRq><TxnDateRangeFilter><ToTxnDate>2024-01-01</ToTxnDate><FromTxnDate>2024-01-01</FromTxnDate>"
       "</TxnDateRangeFilter></InvoiceQueryRq>"),
      "<TxnDeletedQueryRq><TxnDelType>Nothing</TxnDelType></TxnDeletedQueryRq>",
      "<GeneralDetailReportQueryRq/>",
      "<Unknown/>",
      "<CustomerQueryRq><FullName>Acme&#0;</FullName></CustomerQueryRq>",
      "<CustomerQueryRq><FullName>&nosuch;</FullName></CustomerQueryRq>",
  };
  // A fresh processor per body, so one rejection cannot affect the next check.
  for (const char* body : bodies) {
    SnapshotProcessor processor(test::smallCompany());
    try {
      processor.processRequest(requestDocument(body));
      // Reached only when processRequest returns normally, which counts as the body being wrongly
      // accepted.
      ADD_FAILURE() << "accepted: " << body;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), qberr::ParseError) << body;
    }
  }
  // Whole documents that are malformed: no version instruction, no onError attribute, cut off
  // mid-element, or not XML at all. Here any RuntimeError is enough, whatever its number.
  SnapshotProcessor processor(test::smallCompany());
  for (const std::string& document :
       {std::string("<QBXML><QBXMLMsgsRq onError=\"stopOnError\"><InvoiceQueryRq/></QBXMLMsgsRq></QBXML>"),
        std::string("<?qbxml version=\"13.0\"?><QBXML><QBXMLMsgsRq><InvoiceQueryRq/></QBXMLMsgsRq></QBXML>"),
        std::string("<?qbxml version=\"13.0\"?><QBXML><QBXMLMsgsRq onError=\"stopOnError\"><InvoiceQueryRq>"),
        std::string("not xml")}) {
    EXPECT_THROW(processor.processRequest(document), RuntimeError) << document;
  }
}

// The children of the one record a request returns, by name.
std::vector<std::string> childNames(pugi::xml_node ret) {
  // Keeps document order and repeats, so the count helper below can count elements that occur more
  // than once.
  std::vector<std::string> names;
  for (pugi::xml_node c : ret.children()) names.push_back(c.name());
  return names;
}

int count(const std::vector<std::string>& names, const std::string& name) {
  return static_cast<int>(std::count(names.begin(), names.end(), name));
}

// By default an invoice carries its header fields, such as Memo, but no lines, line groups, links
// or custom fields. Each of those needs its own flag, and custom fields need OwnerID.
TEST(SnapshotProcessor, ReturnsLinesLinksAndCustomFieldsOnlyWhenAskedFor) {
  const std::string byId = "<TxnID>100-1700000100</TxnID>";
  const Answer bare = askOne("<InvoiceQueryRq>" + byId + "</InvoiceQueryRq>");
  const auto bareChildren = childNames(bare.rs.first_child());
  EXPECT_EQ(count(bareChildren, "InvoiceLineRet"), 0);
  EXPECT_EQ(count(bareChildren, "InvoiceLineGroupRet"), 0);
  EXPECT_EQ(count(bareChildren, "LinkedTxn"), 0);
  EXPECT_EQ(count(bareChildren, "DataExtRet"), 0);
  EXPECT_EQ(count(bareChildren, "Memo"), 1);

  const Answer full = askOne("<InvoiceQueryRq>" + byId +
                             "<IncludeLineItems>true</IncludeLineItems><IncludeLinkedTxns>true</IncludeLinkedTxns>"
                             "<OwnerID>0</OwnerID></InvoiceQueryRq>");
  const pugi::xml_node invoice = full.rs.first_child();
  const auto fullChildren = childNames(invoice);
  // The two lines counted here are direct children of the invoice; the group holds two further
  // lines of its own, checked below.
  EXPECT_EQ(count(fullChildren, "InvoiceLineRet"), 2);
  EXPECT_EQ(count(fullChildren, "InvoiceLineGroupRet"), 1);
  EXPECT_EQ(count(fullChildren, "LinkedTxn"), 1);
  EXPECT_EQ(count(fullChildren, "DataExtRet"), 1);
  EXPECT_EQ(count(childNames(invoice.child("InvoiceLineGroupRet")), "InvoiceLineRet"), 2);
  // The first line's custom field shows that OwnerID also reaches into lines when IncludeLineItems
  // is set.
  EXPECT_STREQ(invoice.child("InvoiceLineRet").child("DataExtRet").child_value("DataExtValue"), "Red");
  // Text survives the round trip: quotes, commas and the line break.
  EXPECT_STREQ(invoice.child_value("Memo"), "Line one, \"quoted\"\nline two");

  const Answer linesOnly =
      askOne("<InvoiceQueryRq>" + byId + "<IncludeLineItems>true</IncludeLineItems></InvoiceQueryRq>");
  // With lines asked for but no OwnerID, the lines come back without custom fields.
  EXPECT_FALSE(linesOnly.rs.first_child().child("InvoiceLineRet").child("DataExtRet"))
      << "line custom fields need OwnerID too";
}

TEST(SnapshotProcessor, CustomFieldsFollowTheOwnerAskedFor) {
  // The Answer stays in scope while its nodes are read, because it holds the document they live
  // in.
  const auto owners = [](const std::string& ownerID) {
    const Answer a = askOne("<CustomerQueryRq><ListID>80000001-1700000001</ListID><OwnerID>" + ownerID +
                            "</OwnerID></CustomerQueryRq>");
    std::vector<std::string> names;
    // next_sibling("DataExtRet") skips children of other names, so only custom fields are
    // collected, in document order.
    for (pugi::xml_node d = a.rs.first_child().child("DataExtRet"); d; d = d.next_sibling("DataExtRet"))
      names.push_back(d.child_value("DataExtName"));
    return names;
  };
  // Each owner sees only its own field on the same customer: OwnerID 0 gives Region, the braced
  // owner gives SyncKey.
  EXPECT_EQ(owners("0"), std::vector<std::string>{"Region"});
  EXPECT_EQ(owners("{6b063959-81b0-4622-84a5-4b9d4a9c1e40}"), std::vector<std::string>{"SyncKey"});
}

TEST(SnapshotProcessor, NamedReturnElementsAndMetaData) {
  const Answer named = askOne(
      "<InvoiceQueryRq><RefNumber>2</RefNumber><IncludeRetElement>TxnID</IncludeRetElement>"
      "<IncludeRetElement>RefNumber</IncludeRetElement></InvoiceQueryRq>");
  // Only the named elements come back, so the record has exactly TxnID and RefNumber.
  EXPECT_EQ(childNames(named.rs.first_child()), (std::vector<std::string>{"TxnID", "RefNumber"}));

  const Answer counted = askOne("<InvoiceQueryRq metaData=\"MetaDataOnly\"/>");
  EXPECT_EQ(counted.statusCode, 0);
  // With MetaDataOnly, the response carries only the count of matching records, 5 as in the
  // unfiltered invoice case, and no records, so ids stays empty.
  EXPECT_STREQ(counted.rs.attribute("retCount").value(), "5");
  EXPECT_TRUE(counted.ids.empty());
}

// One processor is kept across calls, because an iterator opened by Start lives in the processor
// until it is used up or stopped.
TEST(SnapshotProcessor, IteratorsPageThroughAResultAndEnd) {
  SnapshotProcessor processor(test::smallCompany());
  auto start = ask(processor,
                   "<InvoiceQueryRq requestID=\"1\" iterator=\"Start\"><MaxReturned>2</MaxReturned>"
                   "<PaidStatus>All</PaidStatus></InvoiceQueryRq>");
  const Answer& first = start->answers.at(0);
  EXPECT_EQ(first.ids, (std::vector<std::string>{I1, I2}));
  // Two of the five invoices are returned, which leaves 5 − 2 = 3 remaining.
  EXPECT_STREQ(first.rs.attribute("iteratorRemainingCount").value(), "3");
  const std::string id = first.rs.attribute("iteratorID").value();
  // The iterator ID is expected to be 38 characters and to begin with a brace.
  ASSERT_EQ(id.size(), 38u);
  EXPECT_EQ(id.front(), '{');

  // The Continue request repeats no filter, so the second page (I9, I10) shows that the filters
  // given at Start still apply.
  const std::string next = "<InvoiceQueryRq requestID=\"1\" iterator=\"Continue\" iteratorID=\"" + id +
                           "\"><MaxReturned>2</MaxReturned></InvoiceQueryRq>";
  auto second = ask(processor, next);
  EXPECT_EQ(second->answers.at(0).ids, (std::vector<std::string>{I9, I10}));
  auto third = ask(processor, next);
  EXPECT_EQ(third->answers.at(0).ids, (std::vector<std::string>{IA}));
  // The third page holds the single invoice left, and with 0 remaining the processor drops the
  // iterator. That is why openIterators is 0 and another Continue gets 3120.
  EXPECT_STREQ(third->answers.at(0).rs.attribute("iteratorRemainingCount").value(), "0");
  EXPECT_EQ(processor.openIterators(), 0u);
  EXPECT_EQ(ask(processor, next)->answers.at(0).statusCode, 3120);

  // A stopped iterator is gone too.
  auto again = ask(processor, "<CustomerQueryRq iterator=\"Start\"><MaxReturned>1</MaxReturned></CustomerQueryRq>");
  const std::string other = again->answers.at(0).rs.attribute("iteratorID").value();
  EXPECT_EQ(processor.openIterators(), 1u);
  // A Stop request drops its iterator at once, without reading the rest.
  ask(processor, "<CustomerQueryRq iterator=\"Stop\" iteratorID=\"" + other + "\"/>");
  EXPECT_EQ(processor.openIterators(), 0u);
}

TEST(SnapshotProcessor, EachPageHoldsWhatItsRequestAsksForWhateverTheLastAskedFor) {
  // The next pages are read ahead at the size of the last, several of them
  // while they hold little text (when a page holds enough to be worth a
  // thread: these invoices carry long memos); a request of another size
  // must still get its own, with pages of the old size on their way.
  std::string invoices;
  // Nine invoices with IDs "1-1" to "9-1", dates 2024-01-01 to 2024-01-09 and a 200,000-character
  // memo each, so every page holds a large amount of text.
  for (int i = 1; i <= 9; ++i)
    invoices += "<InvoiceRet><TxnID>" + std::to_string(i) + "-1</TxnID><TxnDate>2024-01-0" + std::to_string(i) +
                "</TxnDate><RefNumber>" + std::to_string(i) + "</RefNumber><Memo>" + std::string(200000, 'm') +
                "</Memo></InvoiceRet>";
  // Builds the snapshot once; each case below makes its own processor over it.
  const auto company = CompanySnapshot::fromText(
      "<QBXML><QBXMLMsgsRs><InvoiceQueryRs>" + invoices + "</InvoiceQueryRs></QBXMLMsgsRs></QBXML>", "long memos");
  struct Case {
    std::vector<int> sizes;
    std::vector<std::vector<std::string>> pages;
  } const cases[] = {
      {{2, 2, 2, 2, 2}, {{"1-1", "2-1"}, {"3-1", "4-1"}, {"5-1", "6-1"}, {"7-1", "8-1"}, {"9-1"}}},
      {{2, 1, 7}, {{"1-1", "2-1"}, {"3-1"}, {"4-1", "5-1", "6-1", "7-1", "8-1", "9-1"}}},
      {{1, 3, 5}, {{"1-1"}, {"2-1", "3-1", "4-1"}, {"5-1", "6-1", "7-1", "8-1", "9-1"}}},
      {{2, 2, 3, 2}, {{"1-1", "2-1"}, {"3-1", "4-1"}, {"5-1", "6-1", "7-1"}, {"8-1", "9-1"}}},
  };
  for (const Case& c : cases) {
    std::string sizes;
    for (int size : c.sizes) sizes.append(" ").append(std::to_string(size));
    SCOPED_TRACE("sizes" + sizes);
    SnapshotProcessor processor(company);
    std::string id;
    for (std::size_t i = 0; i < c.sizes.size(); ++i) {
      const std::string max = "<MaxReturned>" + std::to_string(c.sizes[i]) + "</MaxReturned>";
      // Only the first request opens an iterator; later ones continue it with their own
      // MaxReturned.
      const auto reply = ask(processor, i == 0 ? "<InvoiceQueryRq iterator=\"Start\">" + max + "</InvoiceQueryRq>"
                                               : "<InvoiceQueryRq iterator=\"Continue\" iteratorID=\"" + id + "\">" +
                                                     max + "</InvoiceQueryRq>");
      if (i == 0) id = reply->answers.at(0).rs.attribute("iteratorID").value();
      EXPECT_EQ(reply->answers.at(0).ids, c.pages[i]) << "page " << i + 1;
    }
    // Every case reads all nine invoices, so the iterator must be closed once the last page is
    // returned.
    EXPECT_EQ(processor.openIterators(), 0u);
  }
}

TEST(SnapshotProcessor, DeletedTransactionsAndCustomFieldDefinitions) {
  // ToDeletedDate below is a date alone, read in the Pacific zone set here.
  const vxe::test::ScopedTimeZone pacific(vxe::test::kPacificZone);
  EXPECT_EQ(askOne("<TxnDeletedQueryRq><TxnDelType>Bill</TxnDelType></TxnDeletedQueryRq>").ids,
            std::vector<std::string>{"300-1700000300"});
  // Asking for invoices as well still returns only the bill, so no deleted invoice falls on or
  // before January 31.
  EXPECT_EQ(askOne("<TxnDeletedQueryRq><TxnDelType>Bill</TxnDelType><TxnDelType>Invoice</TxnDelType>"
                   "<DeletedDateRangeFilter><ToDeletedDate>2024-01-31</ToDeletedDate></DeletedDateRangeFilter>"
                   "</TxnDeletedQueryRq>")
                .ids,
            std::vector<std::string>{"300-1700000300"});
  // A deleted type with no entries gives status 1, as an ordinary empty query does.
  EXPECT_EQ(askOne("<TxnDeletedQueryRq><TxnDelType>Check</TxnDelType></TxnDeletedQueryRq>").statusCode, 1);

  // Collects the DataExtName of every child of the response in document order.
  const auto names = [](const std::string& body) {
    std::vector<std::string> result;
    const Answer answer = askOne(body);  // holds the document the nodes live in
    for (pugi::xml_node d : answer.rs.children()) result.push_back(d.child_value("DataExtName"));
    return result;
  };
  // Filtering by object gives every definition assigned to customers, whatever its owner.
  // Filtering by OwnerID 0 gives that owner's definitions, whatever object they are assigned to.
  EXPECT_EQ(names("<DataExtDefQueryRq><AssignToObject>Customer</AssignToObject></DataExtDefQueryRq>"),
            (std::vector<std::string>{"Region", "SyncKey"}));
  EXPECT_EQ(names("<DataExtDefQueryRq><OwnerID>0</OwnerID></DataExtDefQueryRq>"),
            (std::vector<std::string>{"Region", "Color"}));
}

// A snapshot with an empty message list still gets a successful Host answer. Queries for data it
// lacks, including preferences, answer with status 1.
TEST(SnapshotProcessor, AnswersTheHostOfASnapshotWithoutOne) {
  auto bare = CompanySnapshot::fromText("<QBXML><QBXMLMsgsRs/></QBXML>", "bare");
  SnapshotProcessor processor(bare);
  const Answer host = ask(processor, "<HostQueryRq requestID=\"1\"/>")->answers.at(0);
  EXPECT_EQ(host.statusCode, 0);
  pugi::xml_node last;
  // SupportedQBXMLVersion repeats; the loop keeps the last one, which must be 13.0.
  for (pugi::xml_node v : host.rs.child("HostRet").children("SupportedQBXMLVersion")) last = v;
  EXPECT_STREQ(last.child_value(), "13.0");
  EXPECT_EQ(ask(processor, "<PreferencesQueryRq/>")->answers.at(0).statusCode, 1);
  EXPECT_EQ(ask(processor, "<InvoiceQueryRq/>")->answers.at(0).statusCode, 1);
}

TEST(SnapshotProcessor, ARecordNestedAHundredThousandLevelsDeepIsAnsweredWhole) {
  // Deep enough to overflow the stack of a writer that recurses per level.
  constexpr int kDepth = 100000;
  // Builds kDepth opening tags, the text "core", then kDepth closing tags, so the nesting is
  // exactly kDepth levels deep.
  std::string nested;
  for (int i = 0; i < kDepth; ++i) nested += "<Other>";
  nested += "core";
  for (int i = 0; i < kDepth; ++i) nested += "</Other>";
  const std::string company =
      "<QBXML><QBXMLMsgsRs><InvoiceQueryRs statusCode=\"0\" statusSeverity=\"Info\" statusMessage=\"Status OK\">"
      "<InvoiceRet><TxnID>1-1</TxnID><TxnDate>2024-01-05</TxnDate><RefNumber>1</RefNumber>" +
      nested + "</InvoiceRet></InvoiceQueryRs></QBXMLMsgsRs></QBXML>";
  SnapshotProcessor processor(CompanySnapshot::fromText(company, "deep"));
  const std::string response = processor.processRequest(requestDocument("<InvoiceQueryRq/>"));
  // The nested block must appear in the response unchanged, as one contiguous piece of text.
  EXPECT_NE(response.find(nested), std::string::npos);

  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(response.c_str()));
  const pugi::xml_node invoice = doc.child("QBXML").child("QBXMLMsgsRs").child("InvoiceQueryRs").child("InvoiceRet");
  int depth = 0;
  pugi::xml_node inner = invoice.child("Other");
  // Starts at the outermost Other and counts the levels below it, so the total depth is this count
  // plus one.
  for (; inner.child("Other"); inner = inner.child("Other")) ++depth;
  EXPECT_EQ(depth + 1, kDepth);
  // The innermost element must still hold its text, which shows the record came back whole.
  EXPECT_STREQ(inner.child_value(), "core");
}

}  // namespace
}  // namespace vxe::qb
