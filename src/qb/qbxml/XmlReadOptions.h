#pragma once
// How the data layer reads qbXML.
//
// The messages between the program and its data layer (requests,
// responses) come back exactly as they were written: no end-of-line folding
// (the writer sends a CR as "&#13;" anyway, and a reader of its own must not
// lose one it was handed raw), and an element holding nothing but blanks or
// a line break keeps them.
//
// A company is a document someone else wrote, read as XML reads one: a raw
// CR LF or a lone CR in a text or CDATA section is one LF (XML 1.0, 2.11),
// so that a file whose line ends a Windows editor or a version-control
// checkout converted holds the same text as before; a CR written as "&#13;"
// stays a CR. (An attribute value is normalised either way: its CR LF, CR,
// LF and TAB each become one blank, its references stay what they say.) The
// parser looks for a CR in every value already, so a company that holds
// none pays nothing for it.

#include <pugixml.hpp>

namespace vxe::qb {

inline constexpr unsigned int kTextKeepingParse =
    (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_ws_pcdata_single;

inline constexpr unsigned int kCompanyParse = kTextKeepingParse | pugi::parse_eol;

}  // namespace vxe::qb
