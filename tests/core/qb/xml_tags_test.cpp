// The tags of XML text found without a document: what passes over text,
// comments, CDATA sections and instructions, quoted values holding ">",
// and where the text ends too soon or holds no markup.

#include <gtest/gtest.h>

#include <string>

#include "qb/qbxml/XmlTags.h"

namespace vxe::qb {
namespace {

std::string kindName(XmlTag::Kind kind) {
  switch (kind) {
    case XmlTag::Start: return "start";
    case XmlTag::Empty: return "empty";
    case XmlTag::End: return "end";
    case XmlTag::More: return "more";
    case XmlTag::Bad: return "bad";
  }
  return "?";
}

TEST(XmlTags, TheNextTagPassesOverWhatIsNoTag) {
  struct Case {
    std::string text;
    std::string kind, name, tag;  // tag: the text from begin to end
  } cases[] = {
      {"text <a x=\"1\">", "start", "a", "<a x=\"1\">"},
      {"<!-- <b> --><?pi <c>?><![CDATA[<d>]]><e/>", "empty", "e", "<e/>"},
      {"<a x='>' y=\"'/>\"/>", "empty", "a", "<a x='>' y=\"'/>\"/>"},
      {"\n</ReportData >", "end", "ReportData", "</ReportData >"},
      {"<a x=\"1", "more", "", ""},
      {"<!-- <a/>", "more", "", ""},
      {"<![CDA", "more", "", ""},
      {"text only", "more", "", ""},
      {"<!DOCTYPE x>", "bad", "", ""},
      {"< a>", "bad", "", "< a>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const XmlTag tag = nextXmlTag(c.text, 0);
    EXPECT_EQ(kindName(tag.kind), c.kind);
    EXPECT_EQ(tag.name, c.name);
    EXPECT_EQ(c.text.substr(tag.begin, tag.end - tag.begin), c.tag);
  }
}

TEST(XmlTags, AnElementEndsAtTheEndTagThatMatchesItsStart) {
  struct Case {
    std::string text;
    std::string kind, element;
  } cases[] = {
      {"<r><r/><r x='</r>'><!-- </r> --></r></r><r/>", "empty", "<r><r/><r x='</r>'><!-- </r> --></r></r>"},
      {" <r/><s/>", "empty", "<r/>"},
      {"<r><c/>", "more", ""},
      {"</r>", "end", "</r>"},
      {"<r><!ELEMENT r ANY></r>", "bad", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const XmlTag element = xmlElementEnd(c.text, 0);
    EXPECT_EQ(kindName(element.kind), c.kind);
    if (element.kind == XmlTag::Empty || element.kind == XmlTag::End) {
      EXPECT_EQ(c.text.substr(element.begin, element.end - element.begin), c.element);
    }
  }
}

}  // namespace
}  // namespace vxe::qb
