/*
 * Exercises the loading of a company snapshot from a file or from text: how each malformed,
 * unreadable or wrongly encoded company is refused, with which error number and which words, line
 * and element, and how well-formed ones read. Most tests build a small company in memory whose
 * line numbers are fixed by its LFs. They load it through CompanySnapshot::load, readFile,
 * fromText or the loadFault helper, whose seven-byte reads let a fault straddle two reads. The
 * latin1, utf16 and encodedCompany helpers re-encode one UTF-8 company into the byte forms the
 * encoding tests need. CountedBytes and ScopedTemporaryFolder let two tests count the bytes the
 * decoder pulls and choose where its temporary file goes; the last tests cover paths that are no
 * regular file, a query failing in one group while others parse, and one snapshot per path.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "SnapshotLoadFault.h"
#include "platform/RuntimeError.h"
#include "platform/values/XmlCharacters.h"
#include "qb/qbxml/QbErrors.h"
#include "qb/snapshot/CompanySnapshot.h"
#include "qb/snapshot/SnapshotCharacters.h"
#include "qb/snapshot/StoredReport.h"
#include "support/TestSupport.h"

namespace vxe::qb {
namespace {

// Shrunk so that a company of some hundred kilobytes is read ahead, indexed
// and parsed on every core.
SnapshotScale smallScale() {
  // Every size is cut to kilobytes: 16 << 10 is 16,384 bytes for index groups, parse groups and
  // page-ahead, and 8 << 10 is 8,192 bytes a read, so a company of a few hundred kilobytes splits
  // into dozens of groups.
  SnapshotScale scale;
  scale.threadsAbove = 0;
  scale.indexGroupBytes = 16 << 10;
  scale.parseGroupBytes = 16 << 10;
  scale.readStretch = 8 << 10;
  scale.pageAheadBytes = 16 << 10;
  return scale;
}

// Loads the company from a file read ahead a few bytes at a time (a fault
// may stand across two reads), and from text; both must refuse it alike.
// The error, or "loaded".
std::string loadFault(const std::string& text) {
  // A readStretch of 7 replaces smallScale's 8,192, so a tag, a reference, a CR LF or a multi-byte
  // character is often cut between two reads; the other shrunk sizes stay.
  SnapshotScale scale = smallScale();
  scale.readStretch = 7;
  return test::loadFault(text, scale);
}

TEST(CompanySnapshot, AMalformedSnapshotIsNamedWithFileLineAndElement) {
  struct Case {
    const char* what;
    std::string text;
    std::string line;
    std::string element;
  } const cases[] = {
      {"a closing tag that does not match",
       "<QBXML>\n<QBXMLMsgsRs>\n<CustomerQueryRs>\n<CustomerRet><ListID>1-1</ListID><Name>A</Nam>\n</CustomerRet>\n",
       "line 4", "<Nam>"},
      {"the text ends inside a record", "<QBXML>\n<QBXMLMsgsRs>\n<InvoiceQueryRs>\n<InvoiceRet>\n<Memo>unfinished",
       "line 5", "<Memo>"},
      {"a fault after megabytes of lines (the file is read again block by block)",
       "<QBXML>\n<QBXMLMsgsRs>\n" +
           [] {
             std::string lines;
             for (int i = 0; i < 150000; ++i) lines += "<CustomerQueryRs statusCode=\"1\"></CustomerQueryRs>\n";
             return lines;
           }() +
           "<VendorQueryRs><VendorRet><Name>B</Nme></VendorRet>\n",
       "line 150003", "<Nme>"},
      {"a comment inside a record that never ends",
       "<QBXML>\n<QBXMLMsgsRs>\n<InvoiceQueryRs>\n<InvoiceRet><TxnID>1-1</TxnID>\n<Memo><!-- unfinished\n</Memo>"
       "</InvoiceRet>\n<InvoiceRet><TxnID>2-1</TxnID></InvoiceRet>\n</InvoiceQueryRs>\n</QBXMLMsgsRs>\n</QBXML>\n",
       "line 5", "<Memo>"},
      {"a CDATA section inside a record that never ends",
       "<QBXML>\n<QBXMLMsgsRs>\n<InvoiceQueryRs>\n<InvoiceRet><TxnID>1-1</TxnID>\n\n<Memo><![CDATA[ unfinished\n"
       "</Memo></InvoiceRet>\n</InvoiceQueryRs>\n</QBXMLMsgsRs>\n</QBXML>\n",
       "line 6", "<Memo>"},
      {"not a company snapshot", "<?xml version=\"1.0\"?>\n<Company/>\n", "line 2", "<Company>"},
      {"no message set", "<QBXML>\n  <Other/>\n</QBXML>\n", "line 1", "<QBXML>"},
      {"a date that is no date",
       "<QBXML>\n<QBXMLMsgsRs>\n<InvoiceQueryRs>\n<InvoiceRet>\n<TxnID>1-1</TxnID>\n<TxnDate>2024-13-01</TxnDate>\n"
       "</InvoiceRet>\n</InvoiceQueryRs>\n</QBXMLMsgsRs>\n</QBXML>\n",
       "line 6", "<TxnDate>"},
      {"a flag that is no flag",
       "<QBXML>\n<QBXMLMsgsRs>\n<CustomerQueryRs>\n<CustomerRet><ListID>1-1</ListID>\n<Name>A</Name>\n"
       "<IsActive>yes</IsActive></CustomerRet>\n</CustomerQueryRs>\n</QBXMLMsgsRs>\n</QBXML>\n",
       "line 6", "<IsActive>"},
      {"a modified time that is no time",
       "<QBXML>\n<QBXMLMsgsRs>\n<VendorQueryRs>\n<VendorRet><ListID>1-1</ListID>\n"
       "<TimeModified>yesterday</TimeModified></VendorRet>\n</VendorQueryRs>\n</QBXMLMsgsRs>\n</QBXML>\n",
       "line 5", "<TimeModified>"},
  };
  // A fresh scratch folder for each case, so every company is written and loaded on a path of its
  // own.
  for (const Case& c : cases) {
    vxe::test::ScratchDir dir;
    const std::string path = dir.file("company.qbxml");
    vxe::test::writeFileBytes(path, c.text);
    try {
      // load must throw; reaching the next line means a broken company was taken.
      CompanySnapshot::load(path);
      ADD_FAILURE() << c.what << ": loaded";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), qberr::BadSnapshot) << c.what;
      // The path is looked for in double quotes, as the message writes it.
      EXPECT_NE(e.description().find("\"" + path + "\""), std::string::npos) << c.what << ": " << e.description();
      EXPECT_NE(e.description().find(c.line + ","), std::string::npos) << c.what << ": " << e.description();
      EXPECT_NE(e.description().find("element " + c.element), std::string::npos) << c.what << ": " << e.description();
    }
  }
}

TEST(CompanySnapshot, AReferenceXmlDoesNotAllowIsRefusedWithItsLine) {
  struct Case {
    std::string value;  // a customer's name as written, on line 5
    std::string says;
  } const cases[] = {
      {"ab&#0;cd", "\"&#0;\" refers to a character XML does not allow"},
      {"ab&#x0;cd", "\"&#x0;\" refers to a character XML does not allow"},
      {"&#1;", "\"&#1;\" refers to a character XML does not allow"},
      {"&#x1F;", "\"&#x1F;\" refers to a character XML does not allow"},
      {"&#xFFFE;", "\"&#xFFFE;\" refers to a character XML does not allow"},
      {"&#xD800;", "\"&#xD800;\" refers to a character XML does not allow"},
      {"&#57343;", "\"&#57343;\" refers to a character XML does not allow"},  // U+DFFF
      {"&#x110000;", "\"&#x110000;\" refers to a character XML does not allow"},
      {"&#99999999999999999999;", "\"&#99999999999999999999;\" refers to a character XML does not allow"},
      {"Caf&nosuch;", "\"&nosuch;\" is an entity XML does not define"},
      {"&AMP;", "\"&AMP;\" is an entity XML does not define"},
      {"AT&T", "\"&T\" begins no reference"},
      {"a & b", "\"&\" begins no reference"},
      {"&#;", "\"&#;\" is no character reference"},
      {"&#x12G;", "\"&#x12\" is no character reference"},
      {"&#65", "\"&#65\" is no character reference"},
      // Inside a record that also holds a CDATA section (read the slower way).
      {"<![CDATA[a & b]]>&#0;", "\"&#0;\" refers to a character XML does not allow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    vxe::test::ScratchDir dir;
    const std::string path = dir.file("company.qbxml");
    vxe::test::writeFileBytes(path,
                              "<QBXML>\n<QBXMLMsgsRs>\n<CustomerQueryRs>\n<CustomerRet><ListID>1-1</ListID>\n"
                              "<Name>" +
                                  c.value + "</Name></CustomerRet>\n</CustomerQueryRs>\n</QBXMLMsgsRs>\n</QBXML>\n");
    try {
      CompanySnapshot::load(path);
      ADD_FAILURE() << "loaded";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), qberr::BadSnapshot);
      EXPECT_NE(e.description().find("is not well-formed XML: line 5, element <Name>: " + c.says), std::string::npos)
          << e.description();
    }
  }
}

// Each company also opens with a comment holding a bare ampersand and a root attribute holding
// &amp;, so both must pass the reference check before the customer is read at all.
TEST(CompanySnapshot, ReferencesXmlAllowsReadAsTheirCharacters) {
  // Every reference XML defines, and what a CDATA section, a comment or an
  // instruction holds, which is no reference. The root's attributes are
  // checked too.
  const struct {
    std::string written;
    std::string name;
  } cases[] = {
      {"Caf&#233; &amp; Zo&#xEB; &#x1F600;", "Café & Zoë 😀"},
      {"&lt;&gt;&quot;&apos;&#9;&#10;&#13;&#xD7FF;&#xE000;&#xFFFD;&#x10FFFF;",
       "<>\"'\t\n\r\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBD\xF4\x8F\xBF\xBF"},
      {"<![CDATA[&#0; &nosuch; AT&T]]>", "&#0; &nosuch; AT&T"},
      {"A<!-- &#0; & -->B<?note &nosuch;?>C", "ABC"},
      // Quotes in text, as many as there are, open no attribute value.
      {"O'Brien's \"Best\" > 'A'", "O'Brien's \"Best\" > 'A'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    const auto snapshot = CompanySnapshot::fromText(
        "<?xml version=\"1.0\"?><!-- P&L --><QBXML note=\"R&amp;D\">\n<QBXMLMsgsRs>\n<CustomerQueryRs>\n"
        "<CustomerRet><ListID>1-1</ListID><Name>" +
            c.written + "</Name></CustomerRet>\n</CustomerQueryRs>\n</QBXMLMsgsRs>\n</QBXML>\n",
        "references");
    const SnapshotKind* customers = snapshot->kind("Customer");
    ASSERT_NE(customers, nullptr);
    ASSERT_EQ(customers->records.size(), 1u);
    // The name compared is the indexed one, so references must already be resolved when the record
    // is indexed, not only when it is parsed.
    EXPECT_EQ(customers->records[0].name, c.name);
  }
  // Only the throw is checked: the same reference refused in a name is refused in the root's own
  // tag as well.
  EXPECT_THROW(CompanySnapshot::fromText("<QBXML note=\"&#0;\">\n<QBXMLMsgsRs/>\n</QBXML>\n", "root"), RuntimeError);
}

TEST(CompanySnapshot, ALessThanInAnAttributeValueIsRefusedWithItsLine) {
  // The parser would take it, and a "<!--" or "<?" there would hide what
  // follows from the check of references; wherever it stands, whoever reads
  // the tag, it is refused where it stands.
  struct Case {
    const char* what;
    std::string root, container, record;  // written on lines 1, 3 and 4
    std::string says;
  } const cases[] = {
      {"in a record", "<QBXML>", "<CustomerQueryRs>", "<CustomerRet><Name a=\"x<y\">A</Name></CustomerRet>",
       "line 4, element <Name>: \"<\" stands inside an attribute value"},
      {"a comment's start in a record holding a comment, a reference after it", "<QBXML>", "<CustomerQueryRs>",
       "<CustomerRet><!-- c --><Name a=\"<!--\">ab&#0;cd</Name></CustomerRet>",
       "line 4, element <Name>: \"<\" stands inside an attribute value"},
      {"an instruction's start in a record holding CDATA, an entity after it", "<QBXML>", "<CustomerQueryRs>",
       "<CustomerRet><Notes><![CDATA[x]]></Notes><Name a='<?'>&nosuch;</Name></CustomerRet>",
       "line 4, element <Name>: \"<\" stands inside an attribute value"},
      {"in a record's start tag", "<QBXML>", "<CustomerQueryRs>", "<CustomerRet a=\"<\"><Name>A</Name></CustomerRet>",
       "line 4, element <CustomerRet>: \"<\" stands inside an attribute value"},
      {"in a container's start tag", "<QBXML>", "<CustomerQueryRs statusMessage=\"a<b\">", "",
       "line 3, element <CustomerQueryRs>: \"<\" stands inside an attribute value"},
      {"in the root's start tag", "<QBXML note=\"<\">", "<CustomerQueryRs>", "",
       "line 1, element <QBXML>: \"<\" stands inside an attribute value"},
      {"in the host", "<QBXML>", "<HostQueryRs>", "<HostRet><ProductName a='<'>P</ProductName></HostRet>",
       "line 4, element <ProductName>: \"<\" stands inside an attribute value"},
      {"a reference XML does not define in a container's start tag", "<QBXML>",
       "<CustomerQueryRs statusMessage=\"&nosuch;\">", "",
       "line 3, element <CustomerQueryRs>: \"&nosuch;\" is an entity XML does not define"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The container's name is its opening tag up to the first blank or '>', used to write its
    // closing tag: in "<CustomerQueryRs statusMessage=\"a<b\">" the blank stands at index 16, so
    // substr(1, 15) gives "CustomerQueryRs".
    const std::string container = c.container.substr(1, c.container.find_first_of(" >") - 1);
    try {
      CompanySnapshot::fromText(c.root + "\n<QBXMLMsgsRs>\n" + c.container + "\n" + c.record + "\n</" + container +
                                    ">\n</QBXMLMsgsRs>\n</QBXML>\n",
                                "attributes");
      ADD_FAILURE() << "loaded";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), qberr::BadSnapshot);
      EXPECT_NE(e.description().find("is not well-formed XML: " + c.says), std::string::npos) << e.description();
    }
  }
}

// before shifts the text's quotes and '>' through 140 offsets and inside shifts the value through
// 70, so each falls at every place of any block up to 70 bytes wide.
TEST(CompanySnapshot, AttributeValuesAreFoundWhereverTheyStand) {
  // The values are looked for many bytes at a time: quotes in text, '>'s
  // in text and values, apostrophes in values and values of either quote,
  // at every place against those bytes, read as XML reads them.
  for (std::size_t shift = 0; shift < 140; ++shift) {
    SCOPED_TRACE(shift);
    const std::string before(shift, 'x'), inside(shift % 70, 'y');
    // Attribute a is double-quoted and sits beside b, single-quoted and holding a double quote,
    // and c, double-quoted and holding an apostrophe; a scan that took the wrong quote as a
    // value's end would misread where b and c end.
    auto company = [&](const std::string& value) {
      return "<QBXML>\n<QBXMLMsgsRs>\n<CustomerQueryRs>\n<CustomerRet><ListID>1-1</ListID><Name>" + before +
             "O'Brien \"B\" > 1</Name><Notes a=\"" + inside + value +
             "\" b='it\"s' c=\"it's\">n</Notes>"
             "</CustomerRet>\n</CustomerQueryRs>\n</QBXMLMsgsRs>\n</QBXML>\n";
    };
    // "> '" may stand in a double-quoted value, so this company must load, its name read with the
    // quotes and '>' as written.
    const auto fine = CompanySnapshot::fromText(company("> '"), "values");
    ASSERT_EQ(fine->kind("Customer")->records.size(), 1u);
    EXPECT_EQ(fine->kind("Customer")->records[0].name, before + "O'Brien \"B\" > 1");
    try {
      CompanySnapshot::fromText(company("<z"), "values");
      ADD_FAILURE() << "loaded";
    } catch (const RuntimeError& e) {
      EXPECT_NE(e.description().find("line 4, element <Notes>: \"<\" stands inside"), std::string::npos)
          << e.description();
    }
  }
}

// In the accepted types, quotes, "]" and ">" inside a comment or instruction of the internal
// subset must not end the declaration early; the customer is found only when reading resumes after
// the real "]>".
TEST(CompanySnapshot, TheDocumentTypeIsReadAsTheParserReadsIt) {
  const std::string body =
      "<QBXML>\n<QBXMLMsgsRs>\n<CustomerQueryRs>\n<CustomerRet><ListID>1-1</ListID>"
      "<Name>A</Name></CustomerRet>\n</CustomerQueryRs>\n</QBXMLMsgsRs>\n</QBXML>\n";
  // A comment or instruction in the internal subset is its own text: its
  // quotes open nothing, its "]" and ">" end nothing.
  for (const std::string type : {"<!DOCTYPE QBXML [\n<!-- the company's own -->\n]>\n",
                                 "<!DOCTYPE QBXML [ <!-- \"a\" ] > 'b --> <?note it's ]>?> ]>\n",
                                 "<!DOCTYPE QBXML [ <!ENTITY note \"it's\"> <!-- it's --> ]>\n"}) {
    SCOPED_TRACE(type);
    const auto snapshot = CompanySnapshot::fromText("<?xml version=\"1.0\"?>\n" + type + body, "document type");
    ASSERT_NE(snapshot->kind("Customer"), nullptr);
    EXPECT_EQ(snapshot->kind("Customer")->records.size(), 1u);
  }
  // One, before the document's element, that ends as the parser reads it.
  struct Case {
    std::string text;
    std::string says;
  } const refused[] = {
      {"<!DOCTYPE QBXML [\n<!-- it's\n]>\n" + body, "line 1"},
      {"<!DOCTYPE QBXML [\n<note/>\n]>\n" + body, "line 2"},
      {"<!DOCTYPE QBXML>\n<!DOCTYPE QBXML>\n" + body, "line 2"},
      {"<QBXML>\n<!DOCTYPE QBXML>\n<QBXMLMsgsRs/>\n</QBXML>\n", "line 2"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.text);
    try {
      CompanySnapshot::fromText(c.text, "document type");
      ADD_FAILURE() << "loaded";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), qberr::BadSnapshot);
      EXPECT_NE(e.description().find("is not well-formed XML: " + c.says), std::string::npos) << e.description();
      EXPECT_NE(e.description().find("document type declaration"), std::string::npos) << e.description();
    }
  }
}

// One document, well-formed as XML has it wherever it is read: one
// element holding it, with only blanks, comments and instructions around
// it; no attribute twice in a tag; no "--" inside a comment; an XML
// declaration only at the very start.
TEST(CompanySnapshot, AnythingButOneWellFormedDocumentIsRefusedWithItsLine) {
  // Lines 1 to 7; a record on line 4.
  auto company = [](const std::string& root, const std::string& container, const std::string& record) {
    return root + "\n<QBXMLMsgsRs>\n" + container + "\n<CustomerRet><ListID>1-1</ListID>" + record +
           "</CustomerRet>\n</CustomerQueryRs>\n</QBXMLMsgsRs>\n</QBXML>";
  };
  const std::string fine = company("<QBXML>", "<CustomerQueryRs>", "<Name>A</Name>");
  const std::string host =
      "<QBXML><QBXMLMsgsRs>\n<HostQueryRs><HostRet>\n<ProductName id='1' id='2'>P</ProductName></HostRet>"
      "</HostQueryRs>\n</QBXMLMsgsRs></QBXML>\n";
  const std::string report =
      "<QBXML><QBXMLMsgsRs>\n<GeneralDetailReportQueryRs><ReportRet>\n<!-- one -- two -->"
      "</ReportRet></GeneralDetailReportQueryRs>\n</QBXMLMsgsRs></QBXML>\n";
  // Where a fault stands between elements, the element named is the one last opened or closed
  // before it: ListID for a comment or declaration after it in a record, QBXMLMsgsRs for a
  // declaration before the container, QBXML for anything past the root, and none before the root.
  struct Case {
    const char* what;
    std::string text;
    std::string says;
  } const refused[] = {
      {"two answers written into one file", fine + "\n" + fine + "\n",
       "line 8, element <QBXML>: a second element stands after the document's element"},
      {"two answers on one line", fine + fine, "line 7, element <QBXML>: a second element stands after"},
      {"text after the element", fine + "\nmore\n",
       "line 8, element <QBXML>: text stands after the document's element"},
      {"text before the element", "\nanswer:" + fine, "line 2: text stands before the document's element"},
      {"a CDATA section after the element", fine + "\n<![CDATA[x]]>",
       "line 8, element <QBXML>: a CDATA section stands outside the document's element"},
      {"an attribute twice in a record",
       company("<QBXML>", "<CustomerQueryRs>", "<Name lang=\"en\" lang=\"fr\">A</Name>"),
       "line 4, element <Name>: the attribute \"lang\" stands twice in one tag"},
      {"an attribute twice in a record holding a comment",
       company("<QBXML>", "<CustomerQueryRs>", "<!-- c --><Name a='1' b=\"2\" a = '3'>A</Name>"),
       "line 4, element <Name>: the attribute \"a\" stands twice in one tag"},
      {"an attribute twice in a record's own tag",
       "<QBXML><QBXMLMsgsRs><CustomerQueryRs>\n\n<CustomerRet n=\"1\" m=\"2\" "
       "n=\"3\"><ListID>1-1</ListID></CustomerRet>"
       "</CustomerQueryRs></QBXMLMsgsRs></QBXML>",
       "line 3, element <CustomerRet>: the attribute \"n\" stands twice in one tag"},
      {"an attribute twice in the root's tag", company("<QBXML v=\"1\" v=\"1\">", "<CustomerQueryRs>", ""),
       "line 1, element <QBXML>: the attribute \"v\" stands twice in one tag"},
      {"an attribute twice in a container's tag",
       company("<QBXML>", "<CustomerQueryRs statusCode=\"0\" statusCode=\"1\">", ""),
       "line 3, element <CustomerQueryRs>: the attribute \"statusCode\" stands twice in one tag"},
      {"an attribute twice in the host", host,
       "line 3, element <ProductName>: the attribute \"id\" stands twice in one tag"},
      {"\"--\" inside a comment before the element", "<!-- one -- two -->\n" + fine,
       "line 1: \"--\" stands inside a comment"},
      {"\"--\" inside a comment in a record", company("<QBXML>", "<CustomerQueryRs>", "<!-- one -- two -->"),
       "line 4, element <ListID>: \"--\" stands inside a comment"},
      {"a comment in a record ending in \"--->\"", company("<QBXML>", "<CustomerQueryRs>", "<!-- one --->"),
       "line 4, element <ListID>: \"--\" stands inside a comment"},
      {"\"--\" inside a comment in a stored report", report,
       "line 3, element <ReportRet>: \"--\" stands inside a comment"},
      {"an XML declaration after a blank line", "\n<?xml version=\"1.0\"?>\n" + fine,
       "line 2: an XML declaration stands only at the very start of the document"},
      {"an XML declaration in a record", company("<QBXML>", "<CustomerQueryRs>", "<?xml version=\"1.0\"?>"),
       "line 4, element <ListID>: an XML declaration stands only at the very start"},
      {"an XML declaration between containers", company("<QBXML>", "<?xml version=\"1.0\"?><CustomerQueryRs>", ""),
       "line 3, element <QBXMLMsgsRs>: an XML declaration stands only at the very start"},
      {"an XML declaration after the element", fine + "\n<?xml version=\"1.0\"?>",
       "line 8, element <QBXML>: an XML declaration stands only at the very start"},
      {"an instruction named like the declaration", "<?XML version=\"1.0\"?>\n" + fine,
       "line 1: an XML declaration stands only at the very start"},
  };
  // Each case goes through loadFault, so "--", "<?xml" or a repeated attribute may be split across
  // two seven-byte reads and must still be refused.
  for (const Case& c : refused) {
    SCOPED_TRACE(c.what);
    const std::string fault = loadFault(c.text);
    EXPECT_NE(fault.find("is not well-formed XML: " + c.says), std::string::npos) << fault;
  }
  // Around the element, blanks, comments and instructions; attributes of
  // different names, prefixes included; single dashes in a comment; the
  // declaration after a byte-order mark.
  const std::string accepted[] = {
      fine + "\n<!-- after -->\n<?note after?>\n \t\r\n",
      "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + fine,
      company("<QBXML a:x=\"1\" b:x=\"1\" x=\"1\">", "<CustomerQueryRs statusCode=\"0\" statusMessage=\"OK\">",
              "<Name a=\"1\" b='2' c=\"3\" ab=\"4\"><!-- - a - b - -->A</Name><Notes xa=\"1\" ya='2'/>"
              "<?xml-stylesheet href=\"s\"?>"),
  };
  for (const std::string& text : accepted) EXPECT_EQ(loadFault(text), "loaded") << text;
}

// Only the characters XML allows, written as UTF-8 (the encoding of a
// document that names none): a control character other than TAB, LF and
// CR, U+FFFE, U+FFFF, a surrogate, or bytes that are no UTF-8 (a file
// written in another encoding without saying so) are refused where they
// stand, in a record, a report or around the element, never copied into a
// file.
TEST(CompanySnapshot, ACharacterXmlDoesNotAllowIsRefusedWithItsLine) {
  auto company = [](const std::string& before, const std::string& name, const std::string& after) {
    return before + "<QBXML>\n<QBXMLMsgsRs>\n<CustomerQueryRs>\n<CustomerRet><ListID>1-1</ListID>\n<Name>" + name +
           "</Name></CustomerRet>\n</CustomerQueryRs>\n<GeneralDetailReportQueryRs><ReportRet>\n<ReportData>"
           "<TextRow rowNumber=\"1\" value=\"" +
           after + "\"/></ReportData></ReportRet></GeneralDetailReportQueryRs>\n</QBXMLMsgsRs>\n</QBXML>\n";
  };
  struct Case {
    const char* what;
    std::string text;
    std::string says;
  } const refused[] = {
      {"a control character",
       company("",
               "ab\x01"
               "cd",
               ""),
       "line 5, element <Name>: U+0001 is a control character XML does not allow"},
      {"U+001F", company("", "\x1F", ""), "line 5, element <Name>: U+001F is a control character"},
      {"a NUL", company("", std::string("a\0b", 3), ""), "line 5, element <Name>: U+0000 is a control character"},
      // A lone CR ends its line: the NUL after it stands on the next, the
      // LF after that ending that line in turn.
      {"a NUL between a lone CR and an LF", company("", std::string("a\r\0\nb", 5), ""),
       "line 6, element <Name>: U+0000 is a control character"},
      {"a NUL before a CR LF", company("", std::string("a\0\r\nb", 5), ""),
       "line 5, element <Name>: U+0000 is a control character"},
      {"U+FFFE", company("", "a\xEF\xBF\xBE", ""), "line 5, element <Name>: U+FFFE is a character XML does not allow"},
      {"U+FFFF", company("", "\xEF\xBF\xBF", ""), "line 5, element <Name>: U+FFFF is a character XML does not allow"},
      {"a surrogate", company("", "\xED\xA0\x80", ""), "line 5, element <Name>: U+D800 is a surrogate"},
      {"Latin-1 written under no declaration", company("", "M\xFCller", ""),
       "line 5, element <Name>: the byte 0xFC begins no UTF-8 character"},
      {"Windows-1252 quotes under no declaration", company("", "\x93quoted\x94", ""),
       "line 5, element <Name>: the byte 0x93 begins no UTF-8 character"},
      {"an overlong form", company("", "\xC0\xAF", ""), "line 5, element <Name>: the byte 0xC0 begins no UTF-8"},
      {"in a comment before the element", company("<!-- \x07 -->\n", "A", ""), "line 1: U+0007 is a control character"},
      {"in a stored report's row",
       company("", "A",
               "a\x0B"
               "b"),
       "line 8, element <TextRow>: U+000B is a control character"},
      {"a character cut off by the document's end", company("", "A", "") + "\xE2\x82",
       "line 11, element <QBXML>: the byte 0xE2 begins no UTF-8 character"},
      {"after a record that does not parse, which comes first",
       "<QBXML>\n<QBXMLMsgsRs>\n<CustomerQueryRs>\n<CustomerRet><Name>&nosuch;</Name></CustomerRet>\n"
       "<CustomerRet><Name>\x01</Name></CustomerRet>\n</CustomerQueryRs>\n</QBXMLMsgsRs>\n</QBXML>\n",
       "line 4, element <Name>: \"&nosuch;\" is an entity XML does not define"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.what);
    const std::string fault = loadFault(c.text);
    EXPECT_NE(fault.find("is not well-formed XML: " + c.says), std::string::npos) << fault;
  }
  // Every other character, however the reads cut it: TAB, CR, LF, DEL, the
  // C1 controls XML 1.0 allows, letters of two, three and four bytes,
  // U+FFFD, U+10FFFF.
  const std::string allowed =
      "\t\r\n\x7F\xC2\x85 Zo\xC3\xAB \xE6\x9D\xB1\xE4\xBA\xAC \xF0\x9F\x98\x80 \xEF\xBF\xBD \xF4\x8F\xBF\xBF";
  // Eight shifts of 'x' before the name put each character at every offset of a seven-byte read;
  // the same characters also go into the report's value attribute, read on its own.
  for (std::size_t shift = 0; shift < 8; ++shift) {
    SCOPED_TRACE(shift);
    EXPECT_EQ(loadFault(company("", std::string(shift, 'x') + allowed, allowed)), "loaded");
  }
}

// The characters of UTF-8 text in the encodings a company may be written
// in: ISO-8859-1 (and Windows-1252, for its first 256, less 0x80 to
// 0x9F), or UTF-16 of either byte order.
std::string latin1(const std::string& utf8) {
  // Each UTF-8 character becomes one byte equal to its code point, so the input must hold only
  // code points below 256; a higher one would keep only its low byte. readUtf8Char gives the code
  // and the byte length to step by.
  std::string bytes;
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Char c = readUtf8Char(utf8, i);
    bytes += static_cast<char>(c.code);
    i += c.length;
  }
  return bytes;
}

std::string utf16(const std::string& utf8, bool bigEndian) {
  std::string bytes;
  auto unit = [&](char32_t u) {
    // unit splits a 16-bit unit into its high and low bytes, writing the high byte first for
    // big-endian and the low byte first otherwise. No byte-order mark is written; callers prepend
    // one where a case wants it.
    const char high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
  };
  for (std::size_t i = 0; i < utf8.size();) {
    const Utf8Char c = readUtf8Char(utf8, i);
    // A code point past the 16-bit range becomes a surrogate pair of its offset from 0x10000, the
    // top ten bits in the first unit and the low ten in the second: 0x10000 gives 0xD800 0xDC00,
    // and 0x10FFFF gives 0xDBFF 0xDFFF.
    if (c.code >= 0x10000) {
      unit(0xD800 + ((c.code - 0x10000) >> 10));
      unit(0xDC00 + ((c.code - 0x10000) & 0x3FF));
    } else {
      unit(c.code);
    }
    i += c.length;
  }
  return bytes;
}

// A company of one customer, named on line 5, with a stored journal.
std::string encodedCompany(const std::string& declaration, const std::string& name) {
  return declaration + "\n<QBXML>\n<QBXMLMsgsRs>\n<CustomerQueryRs>\n<CustomerRet><ListID>1-1</ListID><Name>" + name +
         "</Name></CustomerRet>\n</CustomerQueryRs>\n<GeneralDetailReportQueryRs><ReportRet><ReportTitle>" + name +
         "</ReportTitle></ReportRet></GeneralDetailReportQueryRs>\n</QBXMLMsgsRs>\n</QBXML>\n";
}

// A company declares the encoding it is written in, or is UTF-8 or UTF-16
// by its byte-order mark: read in it, decoded exactly, its every later read
// (records, stored reports) reads its text in UTF-8.
TEST(CompanySnapshot, ACompanyIsReadInTheEncodingItIsWrittenIn) {
  // The name must stay below code point 256, so latin1 can write it one byte a character and the
  // text read back compares equal to it.
  const std::string name =
      "J\xC3\xBCrgen M\xC3\xBCller \xC3\x85"
      "berg";
  struct Case {
    const char* what;
    std::string bytes;
    std::string name;  // as read
  } const cases[] = {
      {"ISO-8859-1", latin1(encodedCompany("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", name)), name},
      {"Latin-1 by another of its names, in single quotes, standalone",
       latin1(encodedCompany("<?xml version='1.0' encoding='latin1' standalone='yes' ?>", name)), name},
      {"Windows-1252, with the letters it has beyond Latin-1",
       encodedCompany("<?xml version=\"1.0\" encoding=\"windows-1252\"?>", "\x80 \x93M\xFCller\x94"),
       "\xE2\x82\xAC \xE2\x80\x9CM\xC3\xBCller\xE2\x80\x9D"},
      {"US-ASCII", encodedCompany("<?xml version=\"1.0\" encoding=\"US-ASCII\"?>", "Mueller"), "Mueller"},
      {"UTF-8 declared, after its byte-order mark",
       "\xEF\xBB\xBF" + encodedCompany("<?xml version=\"1.0\" encoding=\"utf-8\"?>", name), name},
      {"UTF-16LE by its byte-order mark, without a declaration",
       "\xFF\xFE" + utf16(encodedCompany("", name + " \xF0\x9F\x98\x80"), false), name + " \xF0\x9F\x98\x80"},
      {"UTF-16BE by its byte-order mark, declared",
       "\xFE\xFF" + utf16(encodedCompany("<?xml version=\"1.0\" encoding=\"UTF-16\"?>", name), true), name},
      {"UTF-16 without a byte-order mark, declared",
       utf16(encodedCompany("<?xml version=\"1.0\" encoding=\"UTF-16\"?>", name), false), name},
  };
  // Each case is read from a file and from text in memory, both with seven-byte reads, and the
  // name is compared three ways: as indexed, as parsed from the record, and as the stored report's
  // title, all in UTF-8.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vxe::test::ScratchDir dir;
    const std::string path = dir.file("company.qbxml");
    vxe::test::writeFileBytes(path, c.bytes);
    SnapshotScale scale = smallScale();
    scale.readStretch = 7;
    for (const auto& snapshot :
         {CompanySnapshot::readFile(path, scale), CompanySnapshot::fromText(c.bytes, "text", scale)}) {
      const SnapshotKind* customers = snapshot->kind("Customer");
      ASSERT_NE(customers, nullptr);
      ASSERT_EQ(customers->records.size(), 1u);
      EXPECT_EQ(customers->records[0].name, c.name);
      const auto parsed = snapshot->parse(*customers, {0});
      EXPECT_EQ(parsed->records.at(0).child_value("Name"), c.name);
      StoredReport journal(*snapshot, snapshot->reportSpans("GeneralDetailReportQueryRs").at(0));
      EXPECT_EQ(journal.ret().child_value("ReportTitle"), c.name);
    }
  }
}

// An encoding the program does not read is refused naming it; one that the
// document is not written in, or bytes that are no character in it, with
// the line where they stand, the document's own.
TEST(CompanySnapshot, ACompanyNotWrittenInAnEncodingItCanBeReadInIsRefused) {
  // Shared declarations for cases that set a named encoding against bytes written in another one,
  // or against a byte-order mark that says otherwise.
  const std::string latin1Declared = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";
  const std::string utf16Declared = "<?xml version=\"1.0\" encoding=\"UTF-16\"?>";
  struct Case {
    const char* what;
    std::string bytes;
    std::string says;
  } const cases[] = {
      {"an encoding not read", encodedCompany("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>", "A"),
       "line 1: the encoding \"Shift_JIS\" is not read"},
      {"an encoding no one knows", encodedCompany("<?xml version=\"1.0\" encoding=\"nosuch\"?>", "A"),
       "line 1: the encoding \"nosuch\" is not read"},
      {"UTF-32", std::string("\x00\x00\xFE\xFF", 4) + "<QBXML/>", "line 1: the document is written in UTF-32"},
      {"UTF-16 declared in bytes", encodedCompany(utf16Declared, "A"),
       "line 1: the document declares the encoding \"UTF-16\" but is not written in it"},
      {"UTF-8's mark, Latin-1 declared", "\xEF\xBB\xBF" + encodedCompany(latin1Declared, "A"),
       "line 1: the document begins with UTF-8's byte-order mark but declares the encoding \"ISO-8859-1\""},
      {"UTF-16's mark, Latin-1 declared", "\xFF\xFE" + utf16(encodedCompany(latin1Declared, "A"), false),
       "line 1: the document is written in UTF-16LE but declares the encoding \"ISO-8859-1\""},
      {"UTF-16 of the other byte order declared",
       utf16(encodedCompany("<?xml version=\"1.0\" encoding=\"UTF-16BE\"?>", "A"), false),
       "line 1: the document is written in UTF-16LE but declares the encoding \"UTF-16BE\""},
      {"UTF-16 without a mark or a declared encoding", utf16(encodedCompany("<?xml version=\"1.0\"?>", "A"), false),
       "line 1: the document is written in UTF-16 without a byte-order mark"},
      {"a declaration without its version", encodedCompany("<?xml encoding=\"UTF-8\"?>", "A"),
       "line 1: the XML declaration is not written as XML writes one"},
      {"a version that is no 1.x", encodedCompany("<?xml version=\"2.0\"?>", "A"),
       "line 1: the XML declaration names version \"2.0\", not 1.x"},
      {"a declaration of a version, then an encoding out of order",
       encodedCompany("<?xml version=\"1.0\" standalone=\"yes\" encoding=\"UTF-8\"?>", "A"),
       "line 1: the XML declaration is not written as XML writes one"},
      {"a byte US-ASCII does not hold", encodedCompany("<?xml version=\"1.0\" encoding=\"US-ASCII\"?>", "M\xFCller"),
       "line 5, element <Name>: the byte 0xFC is no character in US-ASCII"},
      {"a byte Windows-1252 leaves undefined",
       encodedCompany("<?xml version=\"1.0\" encoding=\"Windows-1252\"?>", "a\x81"),
       "line 5, element <Name>: the byte 0x81 is no character in Windows-1252"},
      {"a lone surrogate in UTF-16",
       [] {
         std::string bytes = "\xFF\xFE" + utf16(encodedCompany("", "a@"), false);
         return bytes.replace(bytes.find(std::string("@\0", 2)), 2, std::string("\x00\xD8", 2));
       }(),
       "line 5, element <Name>: the bytes 0x00 0xD8 are no character in UTF-16LE"},
      {"UTF-16 cut inside a character", "\xFE\xFF" + utf16(encodedCompany("", "A"), true) + std::string(1, '\0'),
       "line 10, element <QBXML>: the text ends inside a character of UTF-16BE"},
      {"a control character in Latin-1", latin1(encodedCompany(latin1Declared, "a\x01")),
       "line 5, element <Name>: U+0001 is a control character XML does not allow"},
      {"a NUL between a lone CR and an LF in Latin-1",
       latin1(encodedCompany(latin1Declared, std::string("a\r\0\nb", 5))),
       "line 6, element <Name>: U+0000 is a control character XML does not allow"},
      {"a NUL between a lone CR and an LF in UTF-16",
       "\xFF\xFE" + utf16(encodedCompany("", std::string("a\r\0\nb", 5)), false),
       "line 6, element <Name>: U+0000 is a control character XML does not allow"},
      // The declaration of a document in UTF-16 is read before it is
      // decoded: its CR LF is one line end in either byte order.
      {"a declaration over two lines in UTF-16LE",
       "\xFF\xFE" + utf16(encodedCompany("<?xml version=\"1.0\"\r\nencoding=\"ISO-8859-1\"?>", "A"), false),
       "line 2: the document is written in UTF-16LE but declares the encoding \"ISO-8859-1\""},
      {"a declaration over two lines in UTF-16BE",
       "\xFE\xFF" + utf16(encodedCompany("<?xml version=\"1.0\"\r\n\r\nencoding=\"ISO-8859-1\"?>", "A"), true),
       "line 3: the document is written in UTF-16BE but declares the encoding \"ISO-8859-1\""},
      {"U+FFFE in UTF-16", "\xFF\xFE" + utf16(encodedCompany("", "a\xEF\xBF\xBE"), false),
       "line 5, element <Name>: U+FFFE is a character XML does not allow"},
      {"a tag that does not match, in Latin-1", latin1(encodedCompany(latin1Declared, "M\xC3\xBCller</Nom><Name>")),
       "line 5, element <Nom>: Start-end tags mismatch"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Faults in the declaration or the byte-order mark are named on the declaration's own line
    // with no element; the others are named by the line and element where they stand once decoded.
    const std::string fault = loadFault(c.bytes);
    EXPECT_NE(fault.find("is not well-formed XML: " + c.says), std::string::npos) << fault;
  }
}

// A text that counts the bytes read from it.
class CountedBytes : public SnapshotBytes {
 public:
  // Holds its text by value and serves every read from it.
  explicit CountedBytes(std::string text) : text_(std::move(text)) {}
  // The spans are copied back to back into out, with no gap between them, and each size is added
  // to read_; out must have room for the spans' total size, and each span must lie within the
  // text.
  void read(const std::vector<ByteSpan>& spans, char* out) const override {
    for (const ByteSpan& s : spans) {
      std::memcpy(out, text_.data() + s.begin, static_cast<std::size_t>(s.size()));
      out += s.size();
      read_ += s.size();
    }
  }
  std::uint64_t size() const override { return text_.size(); }
  std::uint64_t bytesRead() const { return read_; }

 private:
  std::string text_;
  // mutable because read is a const member of the SnapshotBytes interface yet must still count.
  mutable std::uint64_t read_ = 0;
};

// A character XML does not allow near the start of a company in another
// encoding is refused with its line as soon as it is decoded: the rest of
// the company, of megabytes here, is never read.
TEST(CompanySnapshot, ACompanyInAnotherEncodingIsCheckedAsItIsDecoded) {
  // At least 8 MiB of customers follow the refused character, far more than the 2 MiB the decode
  // may read below, so a decode that went on to the end would show.
  const std::string tail = [] {
    std::string customers;
    while (customers.size() < (std::size_t{8} << 20))
      customers += "<CustomerRet><ListID>2-1</ListID><Name>M\xC3\xBCller</Name></CustomerRet>\n";
    return customers;
  }();
  // A company whose third line holds `name`, followed by megabytes.
  auto company = [&](const std::string& declaration, const std::string& name) {
    return declaration + "\n<QBXML><QBXMLMsgsRs><CustomerQueryRs>\n<CustomerRet><Name>" + name +
           "</Name></CustomerRet>\n" + tail + "</CustomerQueryRs></QBXMLMsgsRs></QBXML>\n";
  };
  struct Case {
    const char* what;
    TextEncoding encoding;
    std::size_t mark;  // the byte-order mark's bytes
    std::string bytes;
    std::string says;
  } const cases[] = {
      {"a NUL in Latin-1", TextEncoding::Latin1, 0,
       latin1(company("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", std::string("a\0b", 3))),
       "line 3, element <Name>: U+0000 is a control character XML does not allow"},
      {"a control character in Windows-1252", TextEncoding::Windows1252, 0,
       latin1(company("<?xml version=\"1.0\" encoding=\"windows-1252\"?>", "a\x01")),
       "line 3, element <Name>: U+0001 is a control character XML does not allow"},
      {"U+FFFE in UTF-16", TextEncoding::Utf16LE, 2, "\xFF\xFE" + utf16(company("", "a\xEF\xBF\xBE"), false),
       "line 3, element <Name>: U+FFFE is a character XML does not allow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CountedBytes source(c.bytes);
    SnapshotCharacters characters;
    std::optional<std::string> fault;
    // decode reads source in the case's encoding, told how many mark bytes begin it, and passes
    // each decoded piece, its offset and whether it is the last to SnapshotCharacters::check.
    const auto decoded = SnapshotBytes::decode(
        source, c.encoding, c.mark, "company",
        [&](std::string_view text, std::uint64_t offset, bool last) { return characters.check(text, offset, last); },
        fault);
    // decode's own fault stays empty here; what ends it early is the check's refusal, seen in the
    // bounds below.
    EXPECT_FALSE(fault.has_value()) << *fault;
    EXPECT_LE(source.bytesRead(), std::uint64_t{2} << 20) << "of " << c.bytes.size();
    EXPECT_LE(decoded->size(), std::uint64_t{3} << 20);
    const std::string refused = loadFault(c.bytes);
    EXPECT_NE(refused.find("is not well-formed XML: " + c.says), std::string::npos) << refused;
  }
}

// Sets TMPDIR for as long as it lives.
class ScopedTemporaryFolder {
 public:
  // The former TMPDIR, if any, is kept so the destructor can put it back; when there was none, the
  // destructor unsets the variable rather than leaving the test's folder in it.
  explicit ScopedTemporaryFolder(const std::string& folder) {
    if (const char* was = std::getenv("TMPDIR")) was_ = was;
    ::setenv("TMPDIR", folder.c_str(), 1);
  }
  ~ScopedTemporaryFolder() {
    if (was_)
      ::setenv("TMPDIR", was_->c_str(), 1);
    else
      ::unsetenv("TMPDIR");
  }
  // Copying is deleted so only one object ever restores the variable.
  ScopedTemporaryFolder(const ScopedTemporaryFolder&) = delete;
  ScopedTemporaryFolder& operator=(const ScopedTemporaryFolder&) = delete;

 private:
  std::optional<std::string> was_;
};

// The text of a company in another encoding goes to a temporary file in
// TMPDIR's folder; one that cannot be made there refuses the company
// naming the folder and about how much room its text needs.
TEST(CompanySnapshot, ATemporaryFileThatCannotBeMadeNamesItsFolderAndTheRoomNeeded) {
  vxe::test::ScratchDir dir;
  const std::string path = dir.file("company.qbxml");
  // 2.5 MB of Latin-1 letters below 0x80: as many bytes in UTF-8.
  std::string text = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<QBXML><QBXMLMsgsRs><CustomerQueryRs>\n";
  while (text.size() < 2400000) text += "<CustomerRet><ListID>2-1</ListID><Name>Mueller</Name></CustomerRet>\n";
  text += "</CustomerQueryRs></QBXMLMsgsRs></QBXML>\n";
  // Blanks pad the text to exactly 2,500,000 bytes, the last an LF: the loop stops once past
  // 2,400,000, the closing tags follow, and 2,500,000 - size - 1 blanks fill the rest. Every byte
  // is below 0x80, so the UTF-8 text is the same size, reported as about 3 MB.
  text += std::string(2500000 - text.size() - 1, ' ') + "\n";
  vxe::test::writeFileBytes(path, text);
  const std::string readOnly = dir.file("read-only");
  std::filesystem::create_directory(readOnly);
  // Read and execute without write: the folder can be entered but no file made in it, which gives
  // "Permission denied".
  std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  struct Case {
    const char* what;
    std::string folder;
    std::string why;
  } const cases[] = {
      {"a folder that does not exist", dir.file("no-such-folder"), "No such file or directory"},
      {"a read-only folder", readOnly, "Permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Folder permissions do not bind root, so under root the read-only case could load and is
    // skipped.
    if (c.folder == readOnly && ::geteuid() == 0) continue;  // root writes anywhere
    // TMPDIR names the case's folder until the end of this pass.
    const ScopedTemporaryFolder temporary(c.folder);
    try {
      // The Latin-1 declaration is what sends this company's text through a temporary file.
      CompanySnapshot::readFile(path, smallScale());
      ADD_FAILURE() << "loaded";
    } catch (const RuntimeError& e) {
      // The company itself is well-formed, so the error is CompanyNotOpen, not BadSnapshot.
      EXPECT_EQ(e.number(), qberr::CompanyNotOpen);
      EXPECT_NE(e.description().find("\"" + path +
                                     "\" cannot be read: no temporary file for its text in UTF-8 can "
                                     "be made in \"" +
                                     c.folder + "\" (" + c.why + "); the text needs about 3 MB there"),
                std::string::npos)
          << e.description();
    }
  }
  // The owner's write right is given back so the read-only folder can be removed with the rest of
  // the scratch folder.
  std::filesystem::permissions(readOnly, std::filesystem::perms::owner_all);
}

TEST(CompanySnapshot, APathThatIsNoRegularFileIsRefusedNamingWhatStandsThere) {
  // A pipe would block the read until a writer came, a device might never
  // end it; a link that leads nowhere is a company gone astray, not a
  // missing one.
  vxe::test::ScratchDir dir;
  const std::string fifo = dir.file("company.qbxml");
  // A named pipe, readable and writable by its owner only.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string dangling = dir.file("gone.qbxml");
  // The link points at a file that is never made, so following it finds nothing.
  ASSERT_EQ(::symlink(dir.file("nowhere.qbxml").c_str(), dangling.c_str()), 0);
  const std::pair<std::string, std::string> cases[] = {
      {fifo, "cannot be read: it is a FIFO, not a regular file."},
      {"/dev/zero", "cannot be read: it is a character device, not a regular file."},
      {dangling, "cannot be read: it is a link that leads nowhere (to \"" + dir.file("nowhere.qbxml") + "\")."},
  };
  // Each path goes through load, which must refuse it with CompanyNotOpen and words, after the
  // quoted path, naming what stands there.
  for (const auto& [path, said] : cases) {
    try {
      CompanySnapshot::load(path);
      ADD_FAILURE() << path << ": loaded";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), qberr::CompanyNotOpen) << path;
      EXPECT_NE(e.description().find("\"" + path + "\" " + said), std::string::npos) << e.description();
    }
  }
}

TEST(CompanySnapshot, AQueryThatFailsInOneGroupEndsWhenEveryGroupHasEnded) {
  // Invoices with long memos, parsed in several groups at once; the first
  // group fails at once, the others go on for a while reading the query's
  // positions and groups. The failure leaves only after them.
  vxe::test::ScratchDir dir;
  const std::string path = dir.file("company.qbxml");
  // 400 invoices, each with a 2,000-byte memo, make over 800,000 bytes, which smallScale's 16 KiB
  // parse groups split into dozens run at once.
  std::string text = "<QBXML>\n<QBXMLMsgsRs>\n<InvoiceQueryRs>\n";
  for (int i = 0; i < 400; ++i)
    text += "<InvoiceRet><TxnID>" + std::to_string(i) + "-1</TxnID><Memo>" + std::string(2000, 'm') +
            "</Memo></InvoiceRet>\n";
  text += "</InvoiceQueryRs>\n</QBXMLMsgsRs>\n</QBXML>\n";
  vxe::test::writeFileBytes(path, text);
  const auto snapshot = CompanySnapshot::readFile(path, smallScale());
  const SnapshotKind* invoices = snapshot->kind("Invoice");
  ASSERT_NE(invoices, nullptr);
  // All 400 invoices are indexed from the good text before it changes.
  ASSERT_EQ(invoices->records.size(), 400u);

  // A change the query's own check cannot see (same size, same time)
  // stands for one made while it reads: the first record no longer parses.
  const auto written = std::filesystem::last_write_time(path);
  std::string changed = text;
  changed.replace(changed.find("<TxnID>0-1"), 7, "<TxnID<");
  vxe::test::writeFileBytes(path, changed);
  // Setting the old write time back leaves size and time as they were when the snapshot was read.
  std::filesystem::last_write_time(path, written);

  // Every invoice's position, 0 to 399, so every group has records to parse.
  std::vector<std::uint32_t> positions(invoices->records.size());
  std::iota(positions.begin(), positions.end(), 0u);
  for (int run = 0; run < 20; ++run) {
    try {
      snapshot->parse(*invoices, positions);
      ADD_FAILURE() << "the changed record was parsed";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), qberr::BadSnapshot);
      EXPECT_NE(e.description().find("line 4,"), std::string::npos) << e.description();
    }
  }
}

TEST(CompanySnapshot, IsReadOncePerPathUntilTheFileChanges) {
  vxe::test::ScratchDir dir;
  const std::string path = dir.file("company.qbxml");
  vxe::test::writeFileBytes(path, "<QBXML><QBXMLMsgsRs/></QBXML>");
  const auto first = CompanySnapshot::load(path);
  // A second load of an unchanged file returns the very same snapshot object.
  EXPECT_EQ(CompanySnapshot::load(path), first);
  // A path spelled with "/./" names the same file and must give the same snapshot.
  EXPECT_EQ(CompanySnapshot::load(dir.path().string() + "/./company.qbxml"), first) << "one file, one snapshot";

  // The new content is longer, so the file's size changes and the next load must read it again.
  vxe::test::writeFileBytes(path, "<QBXML accessDenied=\"true\"><QBXMLMsgsRs/></QBXML>");
  const auto second = CompanySnapshot::load(path);
  EXPECT_NE(second, first);
  EXPECT_TRUE(second->accessDenied());
  // The first snapshot keeps what it read: loading the changed file makes a new one and leaves the
  // old one as it was.
  EXPECT_FALSE(first->accessDenied());
}

}  // namespace
}  // namespace vxe::qb
