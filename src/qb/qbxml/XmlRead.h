#pragma once
// Reads qbXML text into a document so that every value reads as XML means
// it, whoever reads it and however (child_value(), text(), a walk over the
// children):
// - a value written in several pieces (text and CDATA sections, with
//   comments or processing instructions between them) is one piece holding
//   all their text, blanks between the pieces included;
// - a character reference to a character XML does not allow (&#0;, a lone
//   surrogate, anything past U+10FFFF), an entity XML does not define
//   (&nosuch;) and an '&' that begins no reference make the text no XML;
// - so does a '<' inside an attribute value, which the parser would take,
//   and an attribute named twice in one tag, whose second value it drops.
// Entities declared in a document type are not read: no text from outside
// the document ever enters it.
//
// Text without comments, CDATA sections or instructions after its prolog
// (what the company and the responses hold) is parsed as it is with the
// options given; the references are checked in a pass over its '&'s, the
// attribute values in one over its quotes (which also finds the tags of
// several values, the only ones that can name an attribute twice). Text
// that holds them is read tag by tag.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "qb/qbxml/XmlReadOptions.h"

namespace vxe::qb {

// Why a text is no XML, and where: a byte offset into the text.
struct XmlFault {
  std::size_t offset = 0;
  std::string what;
};

// Parses text in place (the document points into it) with the options
// given (kTextKeepingParse and what the caller adds). Returns the first
// fault, or nothing when the text is XML. A caller that knows the text
// holds no comment, CDATA section or instruction (its outline found none)
// says so with mayHoldPieces false, and the look for them is spared.
// Checks an attribute value as written between its quotes, for whoever
// reads a tag without the parser: no '<' stands in it, and each '&' begins a
// reference XML defines. The fault's offset is into the value.
std::optional<XmlFault> checkAttributeValue(std::string_view value);

// Checks a start tag as written, from its '<' on, for an attribute it names
// twice (the parser keeps the first value and drops the other); the fault's
// offset is into the tag.
std::optional<XmlFault> checkAttributeNames(std::string_view startTag);

// Checks a document type declaration, from its "<!" to just past its ">",
// as the parser reads it before a document's element; the fault's offset is
// into the declaration.
std::optional<XmlFault> checkDocumentType(std::string_view declaration);

std::optional<XmlFault> readXmlInPlace(pugi::xml_document& doc, char* text, std::size_t size,
                                       unsigned int options = kTextKeepingParse | pugi::parse_embed_pcdata,
                                       bool mayHoldPieces = true);

}  // namespace vxe::qb
