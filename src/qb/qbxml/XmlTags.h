#pragma once
// The tags of XML text found one after another without building a
// document, so that a long run of elements (the rows of a report) can be
// cut into pieces and each piece parsed on its own, a piece at a time.
//
// The scan passes over text, comments, CDATA sections and processing
// instructions whole and reads a tag to its ">" with its quoted attribute
// values; it checks nothing else. Start and end tags are matched by
// counting them: the parse of each piece checks names and everything else.

#include <cstddef>
#include <string_view>

namespace vxe::qb {

struct XmlTag {
  enum Kind {
    Start,  // <name ...>
    Empty,  // <name .../>
    End,    // </name>
    More,   // the text ends first: what is left from begin is fed again with more
    Bad,    // markup that is no tag, comment, CDATA section or instruction
  };
  Kind kind = More;
  std::size_t begin = 0;  // its "<"
  std::size_t end = 0;    // just past its ">"
  std::string_view name;
};

// The first tag at or after pos.
XmlTag nextXmlTag(std::string_view text, std::size_t pos);

// The whole element whose start tag is the first tag at or after start:
// an XmlTag of kind Empty from its "<" to just past its end tag (the
// elements inside it counted); More or Bad when the text ends first or holds
// no markup where a tag should be, and the End tag when there is none.
XmlTag xmlElementEnd(std::string_view text, std::size_t start);

// Just past the end tag of the element named `name` whose inside begins
// at `inside`, when its inside holds no comment, CDATA section,
// instruction or tag of that name (nor of a longer name beginning with
// it): that end tag is then its first "</name>", found in long strides
// rather than tag by tag. npos when the inside may hold one of those, or
// the text holds no such end tag; the element is then to be read tag by
// tag.
std::size_t plainElementEnd(std::string_view text, std::size_t inside, std::string_view name);

// Where a document type declaration that starts at its "<!" ends: just past
// its ">", passing over the '>'s of its internal subset (inside brackets,
// quotes, comments or instructions; a quote in a comment opens nothing);
// std::string_view::npos when the text ends first.
std::size_t documentTypeEnd(std::string_view text);

}  // namespace vxe::qb
