// A company read as XML reads line ends: a raw CR LF or a lone CR is one
// LF in every text, CDATA section and attribute value (where a line end is
// a blank), however the file is cut into reads; a CR written as a
// reference stays a CR. A fault is named on its line whichever line ends
// the file is written with.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SnapshotLoadFault.h"
#include "platform/RuntimeError.h"
#include "qb/qbxml/QbErrors.h"
#include "qb/snapshot/CompanySnapshot.h"
#include "qb/snapshot/StoredReport.h"
#include "support/TestSupport.h"

namespace vxe::qb {
namespace {

// A company whose one customer is named `text`, with a stored report
// titled so and holding one row whose cell's value attribute is `value`;
// `before` (blanks after the declaration) moves every later byte across
// the reads.
std::string company(const std::string& before, const std::string& text, const std::string& value) {
  return "<?xml version=\"1.0\"?>" + before + "\r\n<QBXML>\r\n<QBXMLMsgsRs>\r\n<CustomerQueryRs>\r\n<CustomerRet>" +
         "<ListID>1-1</ListID><Name>" + text + "</Name></CustomerRet>\r\n</CustomerQueryRs>\r\n" +
         "<GeneralDetailReportQueryRs><ReportRet><ReportTitle>" + text + "</ReportTitle><ReportData>\r\n" +
         "<DataRow rowNumber=\"1\"><ColData colID=\"1\" value=\"" + value + "\"/></DataRow>\r\n" +
         "</ReportData></ReportRet></GeneralDetailReportQueryRs>\r\n</QBXMLMsgsRs>\r\n</QBXML>\r\n";
}

TEST(SnapshotLineEnds, ALineEndReadsAsXmlReadsIt) {
  struct Case {
    std::string written;    // as the company file holds it
    std::string text;       // as a text reads
    std::string attribute;  // as an attribute value reads; none where it cannot stand there
  } const cases[] = {
      {"one\r\ntwo", "one\ntwo", "one two"},
      {"one\rtwo", "one\ntwo", "one two"},
      {"one\r\r\ntwo", "one\n\ntwo", "one  two"},
      {"one\n\rtwo", "one\n\ntwo", "one  two"},
      {"one\r\n\r\ntwo\r", "one\n\ntwo\n", "one  two "},
      {"\r\n", "\n", " "},
      {"\r", "\n", " "},
      // A CR written as a reference is a character of the text, not a line
      // end: it stays, beside a raw LF too.
      {"one&#13;&#10;two", "one\r\ntwo", "one\r\ntwo"},
      {"one&#13;\ntwo", "one\r\ntwo", "one\r two"},
      {"one&#xD;two", "one\rtwo", "one\rtwo"},
      {"one\r&#10;two", "one\n\ntwo", "one \ntwo"},
      // In CDATA sections, and a CR that ends one piece of a value before
      // an LF that begins the next: the markup stands between them.
      {"<![CDATA[one\r\ntwo\rthree]]>", "one\ntwo\nthree", ""},
      {"one\r<![CDATA[\ntwo]]>", "one\n\ntwo", ""},
      {"one\r<!-- note -->\ntwo", "one\n\ntwo", ""},
      {"<![CDATA[&#13;\r\n]]>", "&#13;\n", ""},
  };
  vxe::test::ScratchDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    // Every CR at every place of a read of seven bytes; the report read in
    // pieces of a byte and of megabytes.
    for (std::size_t shift = 0; shift < 7; ++shift) {
      SCOPED_TRACE(shift);
      const std::string text =
          company(std::string(shift, ' '), c.written, c.attribute.empty() ? std::string("-") : c.written);
      const std::string path = dir.file("company.qbxml");
      vxe::test::writeFileBytes(path, text);
      SnapshotScale scale;
      scale.readStretch = 7;
      scale.reportPieceBytes = shift == 0 ? 1 : std::uint64_t{4} << 20;
      for (const auto& snapshot :
           {CompanySnapshot::readFile(path, scale), CompanySnapshot::fromText(text, "text", scale)}) {
        const SnapshotKind* customers = snapshot->kind("Customer");
        ASSERT_NE(customers, nullptr);
        ASSERT_EQ(customers->records.size(), 1u);
        EXPECT_EQ(customers->records[0].name, c.text) << "as indexed";
        EXPECT_EQ(std::string(snapshot->parse(*customers, {0})->records.at(0).child_value("Name")), c.text);
        StoredReport journal(*snapshot, snapshot->reportSpans("GeneralDetailReportQueryRs").at(0));
        EXPECT_EQ(std::string(journal.ret().child_value("ReportTitle")), c.text);
        std::vector<std::string> values;
        journal.forEachRow(
            [&](pugi::xml_node row) { values.emplace_back(row.child("ColData").attribute("value").value()); });
        if (!c.attribute.empty()) {
          EXPECT_EQ(values, std::vector<std::string>{c.attribute});
        }
      }
    }
  }
}

// The company read ahead in the program's own pieces.
std::string loadFault(const std::string& text) { return test::loadFault(text, SnapshotScale{}); }

TEST(SnapshotLineEnds, AFaultIsNamedOnItsLineWhateverTheLineEnds) {
  // The line is counted a megabyte at a time: a line end may stand across
  // two of them.
  constexpr std::size_t kBlock = std::size_t{1} << 20;
  for (const std::string eol : {"\n", "\r\n", "\r"}) {
    SCOPED_TRACE(eol == "\n" ? "LF" : eol == "\r\n" ? "CR LF" : "CR");
    for (const bool farOn : {false, true}) {
      SCOPED_TRACE(farOn ? "past a megabyte" : "near the start");
      std::string text = "<?xml version=\"1.0\"?>" + eol + "<QBXML>" + eol + "<QBXMLMsgsRs>" + eol;
      int lines = 3;
      if (farOn) {
        const std::string filler = "<CustomerQueryRs statusCode=\"1\"></CustomerQueryRs>" + eol;
        while (text.size() + filler.size() < kBlock - 64) {
          text += filler;
          ++lines;
        }
        // A comment that ends where the first megabyte's last byte is the
        // first of the line end after it.
        const std::size_t room = kBlock - 1 - text.size() - 7;
        text += "<!--" + std::string(room, 'x') + "-->" + eol;
        ++lines;
        EXPECT_EQ(text[kBlock - 1], eol[0]);
      }
      text += "<VendorQueryRs>" + eol + "<VendorRet><Name>B</Nme></VendorRet>" + eol + "</VendorQueryRs>" + eol +
              "</QBXMLMsgsRs>" + eol + "</QBXML>" + eol;
      const std::string fault = loadFault(text);
      EXPECT_NE(fault.find("is not well-formed XML: line " + std::to_string(lines + 2) + ", element <Nme>"),
                std::string::npos)
          << fault;
    }
  }
}

}  // namespace
}  // namespace vxe::qb
