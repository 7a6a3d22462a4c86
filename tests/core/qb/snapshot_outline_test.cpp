/*
 * Tests the outliner that cuts a company snapshot into containers and records, and the readers
 * built on it. A Recorder sink writes each outline event as a line of text, and outlineInPieces
 * feeds a document through SnapshotOutliner in pieces of a chosen size, so whole and cut readings
 * can be compared as strings. Other tests go through CompanySnapshot, RecordGroup, StoredReport
 * and SnapshotProcessor, checking responses with pugixml. They check that records and stored
 * reports end at their own end tags despite comments, CDATA, instructions, attributes and
 * like-named elements, and that faults name their line and element. The last two tests read real
 * files: one holds a record longer than a read, and the other is changed after it is opened.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "core/qb/QbFixtures.h"
#include "platform/RuntimeError.h"
#include "qb/qbxml/QbErrors.h"
#include "qb/snapshot/CompanySnapshot.h"
#include "qb/snapshot/RecordGroup.h"
#include "qb/snapshot/SnapshotBytes.h"
#include "qb/snapshot/SnapshotOutline.h"
#include "qb/snapshot/SnapshotProcessor.h"
#include "qb/snapshot/StoredReport.h"
#include "support/TestSupport.h"

namespace vxe::qb {
namespace {

// Every event of an outline, written down as text.
struct Recorder : OutlineSink {
  // One line per event, in order of arrival, so two runs match only if every event and offset
  // matches.
  std::string events;
  // nameAt is written as an offset so that readings cut at different places must agree on where
  // the root name stands.
  void root(std::string_view name, std::string_view startTag, std::uint64_t nameAt) override {
    events += "root " + std::string(name) + " " + std::string(startTag) + " @" + std::to_string(nameAt) + "\n";
  }
  void messages() override { events += "messages\n"; }
  // Declining HostQueryRs keeps its HostRet out of the record events, which the test on HostRet
  // relies on. Declining the report container keeps its ReportRet out of the record events too.
  bool containerStarts(std::string_view name) override {
    events += "container " + std::string(name) + "\n";
    return name != "HostQueryRs" && name != "GeneralDetailReportQueryRs";
  }
  // Only the report container, whose text in kAwkwardCompany hides its own end tag in a comment,
  // is marked for skimming.
  bool skimContainer(std::string_view name) const override { return name == "GeneralDetailReportQueryRs"; }
  void container(std::string_view name, std::uint64_t begin, std::uint64_t end) override {
    events += "end " + std::string(name) + " " + std::to_string(begin) + "-" + std::to_string(end) + "\n";
  }
  // " pieced" is added only when the outline flags the record, so the pieced checks below can read
  // it from the end of the line.
  void record(const RecordOutline& r) override {
    events += "record " + std::string(r.element) + " " + std::to_string(r.begin) + "-" + std::to_string(r.end) +
              (r.pieced ? " pieced" : "") + "\n";
  }
};

// Feeds the text a few bytes at a time, as a file is read, keeping what
// the outliner leaves for the next feed. A fault ends the events.
std::string outlineInPieces(const std::string& text, std::size_t piece, bool skim) {
  Recorder recorder;
  SnapshotOutliner outliner(recorder, skim);
  std::string held;
  std::uint64_t at = 0;
  try {
    // held collects the new piece after whatever the outliner left unused. next is clamped to the
    // text size, so the final piece may be shorter than the piece size.
    for (std::size_t next = 0;;) {
      held += text.substr(next, piece);
      next = std::min(text.size(), next + piece);
      const bool last = next == text.size();
      // feed returns how many bytes of held it consumed, and at is the absolute offset of held's
      // first byte. For example, with pieces of 3, if feed uses 2 bytes then 1 byte stays in held,
      // at becomes 2, and the next call sees 4 bytes from offset 2.
      const std::size_t used = outliner.feed(held, at, last);
      // The last feed is told so through its flag and is not followed by erasing, because nothing
      // more is read.
      if (last) break;
      held.erase(0, used);
      at += used;
    }
  } catch (const OutlineError& e) {
    // The fault's offset and message join the events, so the tests can compare faults between
    // readings as well as search for the word "fault".
    recorder.events += "fault @" + std::to_string(e.offset) + ": " + e.what + "\n";
  }
  return recorder.events;
}

// Holds one trap per line: a DOCTYPE whose subset holds ">" and "]>" in a comment, a root named in
// a comment, ">" in attribute values, records whose end tag stands in a comment, CDATA, an
// instruction or an attribute, a record nested in a like-named one, empty records, a record inside
// another element, and a report hiding its own end tag.
constexpr const char* kAwkwardCompany =
    "<?xml version=\"1.0\"?>\n"
    "<!DOCTYPE QBXML [ <!ENTITY note \"a > b\"> <!-- the company's ]> --> ]>\n"
    "<!-- <QBXML> in a comment is no root -->\n"
    "<QBXML accessDenied='false' note=\"a > b\">\n"
    "<QBXMLMsgsRs>\n"
    "<HostQueryRs statusCode=\"0\"><HostRet><ProductName>QuickBooks Pro</ProductName></HostRet></HostQueryRs>\n"
    "<CustomerQueryRs statusCode=\"0\">\n"
    "<CustomerRet><ListID>1-1</ListID><Name>Comment</Name><Notes><!-- </CustomerRet> --></Notes></CustomerRet>\n"
    "<?note </CustomerRet> ?>\n"
    "<CustomerRet><ListID>2-1</ListID><Name>CDATA</Name><Notes><![CDATA[</CustomerRet>]]></Notes></CustomerRet >\n"
    "<CustomerRet><ListID>3-1</ListID><Name>Nested</Name><CustomerRet><Name>Inner</Name></CustomerRet>"
    "</CustomerRet>\n"
    "<CustomerRet/>\n"
    "<Other><CustomerRet/></Other>\n"
    "<CustomerRet><ListID>4-1</ListID><Name>Attribute</Name><Notes at=\"&gt; &lt;/CustomerRetx>\">x</Notes>"
    "</CustomerRet>\n"
    "</CustomerQueryRs>\n"
    "<VendorQueryRs statusCode=\"1\"/>\n"
    "<GeneralDetailReportQueryRs><ReportRet><!-- </GeneralDetailReportQueryRs> --><ReportTitle>Journal</ReportTitle>"
    "</ReportRet></GeneralDetailReportQueryRs>\n"
    "</QBXMLMsgsRs>\n"
    "</QBXML>\n";

TEST(SnapshotOutline, TheSameOutlineHoweverTheTextIsCutIntoPieces) {
  const std::string text = kAwkwardCompany;
  // Both modes must give the same events for every piece size, and the last check also ties the
  // two modes to each other.
  for (const bool skim : {false, true}) {
    // Fed as one piece, this reading is the reference that every cut reading is compared against.
    const std::string whole = outlineInPieces(text, text.size(), skim);
    // Sizes 1 to 10 cut through tag names, comments and CDATA markers at many different places,
    // and 64 cuts through whole lines.
    for (std::size_t piece : {1u, 2u, 3u, 7u, 10u, 64u})
      EXPECT_EQ(outlineInPieces(text, piece, skim), whole) << "pieces of " << piece << (skim ? ", skimming" : "");
  }
  // Every record is whole, skimmed or read tag by tag, the records that
  // hold their own end tag in a comment, a CDATA section, an instruction or
  // another record too.
  const std::string exact = outlineInPieces(text, text.size(), false);
  EXPECT_EQ(exact.find("fault"), std::string::npos) << exact;
  EXPECT_NE(exact.find("record CustomerRet"), std::string::npos) << exact;
  // The host container returned false from containerStarts, so none of its contents may appear as
  // a record.
  EXPECT_EQ(exact.find("HostRet"), std::string::npos) << "the host is not outlined record by record";
  // Only the records holding a comment, CDATA section or instruction may
  // hold values in pieces.
  auto piecedAt = [&](const std::string& record) {
    // Events carry absolute offsets, so a record's begin equals the position of its start tag in
    // the text. This builds the prefix of its event line.
    const std::string begin = "record CustomerRet " + std::to_string(text.find(record)) + "-";
    const std::size_t line = exact.find(begin);
    // Only the event line that begins with that prefix is tested, up to its newline.
    return line != std::string::npos && exact.substr(line, exact.find('\n', line) - line).ends_with(" pieced");
  };
  // Record 1-1 holds a comment and record 2-1 holds a CDATA section, so these two are expected to
  // be flagged.
  EXPECT_TRUE(piecedAt("<CustomerRet><ListID>1-1")) << exact;
  EXPECT_TRUE(piecedAt("<CustomerRet><ListID>2-1")) << exact;
  // A nested record and an attribute value that contains an end tag do not make a record pieced.
  EXPECT_FALSE(piecedAt("<CustomerRet><ListID>3-1")) << exact;
  EXPECT_FALSE(piecedAt("<CustomerRet><ListID>4-1")) << exact;
  // A skimming reading fed whole must give exactly the events of a tag-by-tag reading.
  EXPECT_EQ(outlineInPieces(text, text.size(), true), exact);
}

// A record whose text holds its own end tag and the start of a record named
// like it, followed directly by a record of that name: the record ends at
// its own end tag all the same, however it is read and asked for.
TEST(SnapshotOutline, ARecordEndsAtItsOwnEndTagWhateverItsTextHolds) {
  struct Case {
    const char* what;
    // This is inserted after TxnDate and before Memo, so a record cut short at a false end tag
    // would lose its Memo.
    std::string inside;  // written into the first record, before its memo
    // This is what pugixml returns for Notes in the response: CDATA text stays verbatim, while
    // comments and instructions drop out.
    const char* notes;   // the first record's notes as read
  } const cases[] = {
      {"a CDATA section", "<Notes><![CDATA[</InvoiceRet>LOST<InvoiceXRet>]]></Notes>",
       "</InvoiceRet>LOST<InvoiceXRet>"},
      {"a comment", "<Notes>kept</Notes><!-- </InvoiceRet>LOST<InvoiceXRet> -->", "kept"},
      {"a processing instruction", "<Notes>kept</Notes><?note </InvoiceRet>LOST<InvoiceXRet> ?>", "kept"},
      {"an attribute value that ends like a tag", "<Notes at='/>'>kept</Notes>", "kept"},
      {"an element of the record's own name", "<Notes>kept</Notes><InvoiceRet><Memo>inner</Memo></InvoiceRet>", "kept"},
      {"an empty element of the record's own name", "<InvoiceRet/><InvoiceRet a='/>' /><Notes>kept</Notes>", "kept"},
      {"marks and a longer name beginning with the record's",
       "<InvoiceRetx>a</InvoiceRetx><Notes>Hi! <Why>?</Why></Notes>", "Hi! "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // InvoiceXRet begins with the first record's name and follows it directly, so a record that
    // ran on or was cut short would swallow it or be split into pieces.
    const std::string text =
        "<QBXML><QBXMLMsgsRs><InvoiceQueryRs>\n"
        "<InvoiceRet><TxnID>1-1</TxnID><TxnDate>2024-01-01</TxnDate>" +
        c.inside +
        "<Memo>first</Memo></InvoiceRet>"
        "<InvoiceXRet><TxnID>2-1</TxnID><TxnDate>2024-02-01</TxnDate><Memo>second</Memo></InvoiceXRet>\n"
        "</InvoiceQueryRs></QBXMLMsgsRs></QBXML>\n";
    const std::string exact = outlineInPieces(text, text.size(), false);
    EXPECT_EQ(exact.find("fault"), std::string::npos) << exact;
    // A skimming reading, in pieces of every size here, must match the exact whole reading.
    for (std::size_t piece : {1u, 5u, 13u, 4096u}) EXPECT_EQ(outlineInPieces(text, piece, true), exact) << piece;

    // The same text is also read through the processor, so that response contents are checked and
    // not only offsets.
    SnapshotProcessor processor(CompanySnapshot::fromText(text, c.what));
    // Every record, then each alone (a date range asks for it alone).
    struct Query {
      const char* filter;
      std::vector<std::string> ids;
    } const queries[] = {
        {"", {"1-1", "2-1"}},
        {"<TxnDateRangeFilter><FromTxnDate>2024-01-01</FromTxnDate><ToTxnDate>2024-01-31</ToTxnDate>"
         "</TxnDateRangeFilter>",
         {"1-1"}},
        {"<TxnDateRangeFilter><FromTxnDate>2024-02-01</FromTxnDate></TxnDateRangeFilter>", {"2-1"}},
    };
    for (const Query& q : queries) {
      const std::string response = processor.processRequest(
          test::requestDocument(std::string("<InvoiceQueryRq requestID=\"1\">") + q.filter + "</InvoiceQueryRq>"));
      pugi::xml_document doc;
      ASSERT_TRUE(doc.load_string(response.c_str())) << response;
      const pugi::xml_node rs = doc.child("QBXML").child("QBXMLMsgsRs").child("InvoiceQueryRs");
      EXPECT_STREQ(rs.attribute("statusCode").value(), "0") << q.filter << "\n" << response;
      std::vector<std::string> ids;
      // Each child is checked by its TxnID, so a record cut at a false end tag shows up as a wrong
      // name, a missing Memo or an extra id.
      for (pugi::xml_node r : rs.children()) {
        ids.push_back(r.child_value("TxnID"));
        const bool first = ids.back() == "1-1";
        EXPECT_STREQ(r.name(), first ? "InvoiceRet" : "InvoiceXRet");
        EXPECT_STREQ(r.child_value("Memo"), first ? "first" : "second");
        if (first) {
          EXPECT_STREQ(r.child_value("Notes"), c.notes);
        }
      }
      // This compares order and count too, so a record split in two would add an id here.
      EXPECT_EQ(ids, q.ids) << q.filter;
    }
  }
}

TEST(SnapshotOutline, RecordsAreParsedOnlyWhereEachIsItsSpanWhole) {
  // The first A holds "</A>LOST<AX>" in CDATA, so a search for "</A>" or "<AX>" lands inside it.
  // Empty A records, stray text, a comment and an AX record follow.
  const std::string text =
      "<A><Memo><![CDATA[</A>LOST<AX>]]></Memo></A><AX><Memo>x</Memo></AX><A/>text<A></A><!--c--><A/>";
  const auto bytes = SnapshotBytes::ofText(text);
  // span(from, nth, to) starts at the nth occurrence of from, counted from 0, and ends one past
  // the first to after it. For example, span("<AX>", 1, "</AX>") skips the "<AX>" inside the CDATA
  // and takes the real AX record.
  auto span = [&](std::string_view from, std::size_t nth, std::string_view to) {
    std::size_t begin = 0;
    // Each search starts one byte after the previous hit, so repeated patterns are counted rather
    // than found again.
    for (std::size_t i = 0; i <= nth; ++i) begin = text.find(from, i == 0 ? 0 : begin + 1);
    return ByteSpan{begin, text.find(to, begin) + to.size()};
  };
  struct Case {
    const char* what;
    std::vector<ByteSpan> spans;
    std::vector<std::string_view> elements;
    // This says whether RecordGroup is expected to accept these spans as records with these
    // element names. A span cut inside the CDATA, one with trailing text, one holding two records,
    // or one whose element is not the named one must be refused.
    bool parses;
  } const cases[] = {
      {"each record whole", {span("<A>", 0, "]]></Memo></A>"), span("<AX>", 1, "</AX>")}, {"A", "AX"}, true},
      {"cut at the end tag inside the CDATA section, the rest joined to the next record",
       {span("<A>", 0, "</A>"), span("<AX>", 0, "</AX>")},
       {"A", "AX"},
       false},
      {"a record with text after it", {span("<A/>", 0, "text")}, {"A"}, false},
      {"two records and the text between them in one span", {span("<A/>", 0, "<A></A>")}, {"A"}, false},
      {"an empty record and a whole one", {span("<A/>", 0, "<A/>"), span("<A></A>", 0, "</A>")}, {"A", "A"}, true},
      {"an element not named as outlined", {span("<AX>", 1, "</AX>")}, {"A"}, false},
  };
  for (const Case& c : cases) {
    try {
      // Construction either yields one record per span or throws GroupFault. No case may do the
      // opposite of what its flag says.
      const RecordGroup group(*bytes, c.spans, c.elements);
      EXPECT_TRUE(c.parses) << c.what;
      EXPECT_EQ(group.records().size(), c.spans.size()) << c.what;
    } catch (const GroupFault& f) {
      EXPECT_FALSE(c.parses) << c.what << ": " << f.what;
    }
  }
}

TEST(SnapshotOutline, RecordsThatMisleadASkimAreStillReadWhole) {
  SnapshotProcessor processor(CompanySnapshot::fromText(kAwkwardCompany, "awkward"));
  const std::string response = processor.processRequest(test::requestDocument("<CustomerQueryRq requestID=\"1\"/>"));
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(response.c_str())) << response;
  std::vector<std::string> names, notes;
  // Only direct CustomerRet children are listed, so the one inside Other and the inner one of
  // record 3-1 are not counted as records.
  for (pugi::xml_node c : doc.child("QBXML").child("QBXMLMsgsRs").child("CustomerQueryRs").children("CustomerRet")) {
    names.push_back(c.child_value("Name"));
    // The Notes text and its at attribute are joined, so one string shows both what the text and
    // the attribute value decode to.
    notes.push_back(c.child("Notes").child_value() + std::string(c.child("Notes").attribute("at").value()));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Comment", "CDATA", "Nested", "", "Attribute"}));
  // The fourth record is empty, so its name and notes are blank. The fifth joins the text "x" with
  // the decoded attribute "> </CustomerRetx>".
  EXPECT_EQ(notes, (std::vector<std::string>{"", "</CustomerRet>", "", "", "x> </CustomerRetx>"}));
  // The index read the records whole too: a name finds its record.
  const std::string byName = processor.processRequest(
      test::requestDocument("<CustomerQueryRq requestID=\"1\"><FullName>nested</FullName></CustomerQueryRq>"));
  // The name is written in lower case here and record 3-1 is still expected, so the index must
  // have read that record whole.
  EXPECT_NE(byName.find("<ListID>3-1</ListID>"), std::string::npos) << byName;
}

// The error a stored report raises where it is read, its line and element named.
std::string storedReportFault(const std::shared_ptr<const CompanySnapshot>& company, const std::string& name) {
  try {
    // This uses the first stored span of the named container, whose report is parsed only when
    // read.
    StoredReport report(*company, company->reportSpans(name).at(0));
    // Visiting every row with an empty visitor makes the rows be read, so a fault among them is
    // raised here.
    report.forEachRow([](pugi::xml_node) {});
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), qberr::BadSnapshot);
    return e.description();
  }
  // A text that holds none of the expected fault phrases, so the callers' EXPECT_NE checks fail if
  // no error is raised.
  return "the broken report was read";
}

TEST(SnapshotOutline, StoredReportsAreReadWhenFirstAskedFor) {
  const auto awkward = CompanySnapshot::fromText(kAwkwardCompany, "awkward");
  // The skim marker in the awkward company's comment must not split the report into a second span
  // or end it early.
  ASSERT_EQ(awkward->reportSpans("GeneralDetailReportQueryRs").size(), 1u);
  StoredReport journal(*awkward, awkward->reportSpans("GeneralDetailReportQueryRs").front());
  EXPECT_STREQ(journal.ret().child_value("ReportTitle"), "Journal");

  // The company opens; a fault inside a report's head or its rows is named
  // when the report is read.
  const auto broken = CompanySnapshot::fromText(
      "<QBXML><QBXMLMsgsRs>\n<GeneralDetailReportQueryRs>\n<ReportRet>\n<ReportTitle a=b>Journal</ReportTitle>"
      "</ReportRet></GeneralDetailReportQueryRs>\n<CustomDetailReportQueryRs><ReportRet><ReportData>"
      "<DataRow/>\n<!-- <DataRow> -->\n<TextRow value=b/></ReportData></ReportRet>"
      "</CustomDetailReportQueryRs></QBXMLMsgsRs></QBXML>",
      "broken report");
  EXPECT_NE(storedReportFault(broken, "GeneralDetailReportQueryRs").find("line 4, element <ReportTitle>"),
            std::string::npos);
  EXPECT_NE(storedReportFault(broken, "CustomDetailReportQueryRs").find("line 7"), std::string::npos);

  // References XML does not allow are refused in a report as in a record.
  const auto refs = CompanySnapshot::fromText(
      "<QBXML><QBXMLMsgsRs>\n<GeneralDetailReportQueryRs>\n<ReportRet>\n<ReportTitle>Jo&nosuch;</ReportTitle>"
      "</ReportRet></GeneralDetailReportQueryRs>\n<CustomDetailReportQueryRs><ReportRet><ReportData>"
      "<DataRow/>\n\n<TextRow value=\"a&#0;b\"/></ReportData></ReportRet>"
      "</CustomDetailReportQueryRs></QBXMLMsgsRs></QBXML>",
      "references in reports");
  const std::string head = storedReportFault(refs, "GeneralDetailReportQueryRs");
  EXPECT_NE(head.find("line 4"), std::string::npos) << head;
  EXPECT_NE(head.find("\"&nosuch;\" is an entity XML does not define"), std::string::npos) << head;
  const std::string rows = storedReportFault(refs, "CustomDetailReportQueryRs");
  EXPECT_NE(rows.find("line 7"), std::string::npos) << rows;
  EXPECT_NE(rows.find("\"&#0;\" refers to a character XML does not allow"), std::string::npos) << rows;
}

// A stored journal in the company's layout, a line a tag: the container
// opens on line 2, its rows (three, on lines 6 to 8, unless the case writes
// its own) start on line 6.
std::string storedJournal(const std::string& afterOpening, const std::string& head, const std::string& rows,
                          const std::string& afterRows, const std::string& afterRet = "") {
  // With afterOpening empty, the lines are as follows: root on 1, container on 2, ReportRet on 3,
  // head on 4, ReportData on 5, rows on 6 to 8, afterRows from 9, then the ReportRet end tag,
  // afterRet and the container end.
  return "<QBXML><QBXMLMsgsRs>\n<GeneralDetailReportQueryRs statusCode=\"0\">\n" + afterOpening + "<ReportRet>\n" +
         head + "<ReportData>\n" + rows + afterRows + "</ReportRet>\n" + afterRet +
         "</GeneralDetailReportQueryRs>\n</QBXMLMsgsRs></QBXML>\n";
}

const std::string kRow = "<DataRow><ColData colID=\"1\" value=\"a\"/></DataRow>\n";
const std::string kRows = kRow + kRow + kRow;
const std::string kTitle = "<ReportTitle>Journal</ReportTitle>\n";

TEST(SnapshotOutline, AStoredReportEndsOnlyAtItsOwnEndTags) {
  // Every end tag among a report's rows, and before or after them, must
  // close the element open: one that does not is refused with its line,
  // never taken for the end of the rows. Read in pieces of any size.
  struct Case {
    const char* what;
    std::string text;
    std::string says;  // the line, element and fault
  } const cases[] = {
      {"a stray end tag of a row after the third row",
       storedJournal("", kTitle, kRows + "</DataRow>\n" + kRow, "</ReportData>\n"),
       "line 9, element <DataRow>: Start-end tags mismatch"},
      {"a stray end tag of another name among the rows",
       storedJournal("", kTitle, kRows + "</Bogus>\n" + kRow, "</ReportData>\n"),
       "line 9, element <Bogus>: Start-end tags mismatch"},
      {"rows closed by the ReportRet's end tag", storedJournal("", kTitle, kRows, ""),
       "line 9, element <ReportRet>: Start-end tags mismatch"},
      {"a stray end tag after the rows", storedJournal("", kTitle, kRows, "</ReportData>\n</Bogus>\n"),
       "line 10, element <Bogus>: Start-end tags mismatch"},
      {"a stray end tag after the ReportRet", storedJournal("", kTitle, kRows, "</ReportData>\n", "</Bogus>\n"),
       "line 11, element <Bogus>: Start-end tags mismatch"},
      {"a stray end tag before the ReportRet", storedJournal("</Bogus>\n", kTitle, kRows, "</ReportData>\n"),
       "line 3, element <Bogus>: Start-end tags mismatch"},
      {"a stray end tag in the head", storedJournal("", kTitle + "</Bogus>\n", kRows, "</ReportData>\n"),
       "line 5, element <Bogus>: Start-end tags mismatch"},
      {"an element before the ReportRet whose tags do not match",
       storedJournal("<Other><a>\n</b></Other>\n", kTitle, kRows, "</ReportData>\n"), "line 4"},
      {"an element after the ReportRet whose tags do not match",
       storedJournal("", kTitle, kRows, "</ReportData>\n", "<Other><a>\n</b></Other>\n"), "line 12"},
      {"rows without rows, then a stray end tag",
       "<QBXML><QBXMLMsgsRs>\n<GeneralDetailReportQueryRs>\n<ReportRet>\n<ReportData/>\n</Bogus>\n</ReportRet>"
       "</GeneralDetailReportQueryRs>\n</QBXMLMsgsRs></QBXML>\n",
       "line 5, element <Bogus>: Start-end tags mismatch"},
      {"an end tag of the rows holding more than its name", storedJournal("", kTitle, kRows, "</ReportData x>\n"),
       "line 9, element <ReportData>: Error parsing end element tag"},
      {"a reference XML does not define after the last row",
       storedJournal("", kTitle, kRows, "&nosuch;</ReportData>\n"),
       "line 9, element <DataRow>: \"&nosuch;\" is an entity XML does not define"},
      {"a \"<\" in a row's attribute value",
       storedJournal("", kTitle, kRow + "<DataRow><ColData colID=\"1\" value=\"a<b\"/></DataRow>\n", "</ReportData>\n"),
       "line 7, element <ColData>: \"<\" stands inside an attribute value"},
      {"a \"<?\" in an attribute value of a row holding a comment, a reference after it",
       storedJournal(
           "", kTitle,
           kRow + "<DataRow><!-- c --><ColData colID=\"1\" value=\"<?\"/><ColData value=\"&#0;\"/></DataRow>\n",
           "</ReportData>\n"),
       "line 7, element <ColData>: \"<\" stands inside an attribute value"},
      {"an attribute named twice in a row",
       storedJournal("", kTitle, kRow + "<DataRow><ColData colID=\"1\" value=\"a\" value=\"b\"/></DataRow>\n",
                     "</ReportData>\n"),
       "line 7, element <ColData>: the attribute \"value\" stands twice in one tag"},
      {"an attribute named twice in a row holding a comment",
       storedJournal("", kTitle, kRow + "<DataRow><!-- c --><ColData colID=\"1\" colID='2'/></DataRow>\n",
                     "</ReportData>\n"),
       "line 7, element <ColData>: the attribute \"colID\" stands twice in one tag"},
      {"an attribute named twice in the head",
       storedJournal("", "<ReportTitle a=\"1\" a=\"1\">J</ReportTitle>\n", kRows, "</ReportData>\n"),
       "line 4, element <ReportTitle>: the attribute \"a\" stands twice in one tag"},
      {"a \"<\" in the head's attribute value",
       storedJournal("", "<ReportTitle a=\"<\">J</ReportTitle>\n", kRows, "</ReportData>\n"),
       "line 4, element <ReportTitle>: \"<\" stands inside an attribute value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // 4 << 20 is 4194304 bytes, more than any case text, so one reading is whole. Pieces of 7 and
    // 1 byte cut through the tags.
    for (std::uint64_t piece : {std::uint64_t{4} << 20, std::uint64_t{7}, std::uint64_t{1}}) {
      SnapshotScale scale;
      scale.reportPieceBytes = piece;
      std::string fault;
      try {
        fault = storedReportFault(CompanySnapshot::fromText(c.text, "stray", scale), "GeneralDetailReportQueryRs");
      } catch (const RuntimeError& e) {
        fault = e.description();  // refused when the company is opened, which reads some reports tag by tag
      }
      // Whatever piece size was used, the message must name the same line, element and fault after
      // this prefix.
      EXPECT_NE(fault.find("is not well-formed XML: " + c.says), std::string::npos) << piece << ": " << fault;
    }
  }

  // What may stand around the rows: elements before the ReportRet, a
  // comment holding an end tag, a second ReportRet after the first.
  const std::string fine =
      storedJournal("<Other a=\"&gt;\"><b/></Other>\n", kTitle, kRows + "<!-- </ReportData> -->\n",
                    "</ReportData>\n<After/>\n", "<ReportRet><ReportData>" + kRow + "</ReportData></ReportRet>\n");
  for (std::uint64_t piece : {std::uint64_t{4} << 20, std::uint64_t{7}, std::uint64_t{1}}) {
    SCOPED_TRACE(piece);
    SnapshotScale scale;
    scale.reportPieceBytes = piece;
    const auto company = CompanySnapshot::fromText(fine, "fine", scale);
    StoredReport journal(*company, company->reportSpans("GeneralDetailReportQueryRs").at(0));
    EXPECT_STREQ(journal.ret().child_value("ReportTitle"), "Journal");
    int rows = 0;
    // The expected count of 3 leaves out the second ReportRet's row, so only the first ReportRet's
    // rows are visited.
    journal.forEachRow([&](pugi::xml_node row) { rows += std::string_view(row.name()) == "DataRow"; });
    EXPECT_EQ(rows, 3);
  }
}

// A report query reads only the stored reports of its own kind: a broken
// payroll report keeps no journal from being read, and is named each time
// the payroll report is asked for.
TEST(SnapshotOutline, AReportQueryReadsOnlyTheReportsOfItsKind) {
  const auto company = CompanySnapshot::fromText(
      "<QBXML><QBXMLMsgsRs>\n"
      "<GeneralDetailReportQueryRs><ReportRet><ReportTitle>Journal</ReportTitle></ReportRet>"
      "</GeneralDetailReportQueryRs>\n"
      "<PayrollDetailReportQueryRs>\n<ReportRet>\n<ReportTitle a=b>Payroll</ReportTitle></ReportRet>"
      "</PayrollDetailReportQueryRs></QBXMLMsgsRs></QBXML>",
      "one broken report");
  const std::vector<ByteSpan> journals = company->reportSpans("GeneralDetailReportQueryRs");
  ASSERT_EQ(journals.size(), 1u);
  // The journal reads even though the payroll report in the same company is broken.
  EXPECT_STREQ(StoredReport(*company, journals.front()).ret().child_value("ReportTitle"), "Journal");
  // Asking for a kind the company does not hold gives an empty list, not an error.
  EXPECT_TRUE(company->reportSpans("CustomDetailReportQueryRs").empty());
  // The fault must be raised on every request, so a second attempt must not find the broken report
  // accepted or forgotten.
  for (int attempt = 0; attempt < 2; ++attempt)
    EXPECT_NE(storedReportFault(company, "PayrollDetailReportQueryRs").find("line 5, element <ReportTitle>"),
              std::string::npos);
}

TEST(SnapshotOutline, ARecordLongerThanOneReadOfTheFileIsReadWhole) {
  vxe::test::ScratchDir dir;
  const std::string path = dir.file("company.qbxml");
  // 20 << 20 is 20971520 bytes of notes.
  const std::string notes(20 << 20, 'n');  // longer than the stretch the file is read in
  vxe::test::writeFileBytes(path,
                            "<QBXML><QBXMLMsgsRs><CustomerQueryRs><CustomerRet><ListID>1-1</ListID><Name>A</Name>"
                            "<Notes>" +
                                notes +
                                "</Notes></CustomerRet><CustomerRet><ListID>2-1</ListID>"
                                "<Name>B</Name></CustomerRet></CustomerQueryRs></QBXMLMsgsRs></QBXML>");
  SnapshotProcessor processor(CompanySnapshot::load(path));
  const std::string response = processor.processRequest(test::requestDocument("<CustomerQueryRq/>"));
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(response.c_str()));
  const pugi::xml_node rs = doc.child("QBXML").child("QBXMLMsgsRs").child("CustomerQueryRs");
  // The notes must come back in full, not cut at a read boundary.
  EXPECT_EQ(std::string(rs.child("CustomerRet").child_value("Notes")), notes);
  // The record after the long one must still be found and read.
  EXPECT_STREQ(rs.last_child().child_value("Name"), "B");
}

TEST(SnapshotOutline, AFileChangedAfterOpeningIsNamedRatherThanMisread) {
  vxe::test::ScratchDir dir;
  const std::string path = dir.file("company.qbxml");
  const std::string company =
      "<QBXML><QBXMLMsgsRs><CustomerQueryRs><CustomerRet><ListID>1-1</ListID><Name>A</Name></CustomerRet>"
      "</CustomerQueryRs></QBXMLMsgsRs></QBXML>";
  vxe::test::writeFileBytes(path, company);
  SnapshotProcessor processor(CompanySnapshot::load(path));
  // The write time at opening is kept, so the rewritten file can be given a later one.
  const auto written = std::filesystem::last_write_time(path);
  std::string changed = company;
  // "<Name>A" and "<Nome>B" are both 7 bytes, so the file keeps its size and only its content and
  // time differ.
  changed.replace(changed.find("<Name>A"), 7, "<Nome>B");
  vxe::test::writeFileBytes(path, changed);
  // The time is moved 2 seconds past the one at opening, so the change can be seen by time even
  // though the size is unchanged.
  std::filesystem::last_write_time(path, written + std::chrono::seconds(2));
  try {
    // The request must throw instead of answering from the changed bytes.
    processor.processRequest(test::requestDocument("<CustomerQueryRq requestID=\"1\"/>"));
    ADD_FAILURE() << "the changed file was read";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), qberr::BadSnapshot);
    // The message must quote the path and say that the file changed after it was opened.
    EXPECT_NE(e.description().find("\"" + path + "\" changed after it was opened"), std::string::npos)
        << e.description();
  }
}

}  // namespace
}  // namespace vxe::qb
