#pragma once
// How the data layer reads qbXML. A text value must come back exactly as it
// was written: no end-of-line folding (a memo keeps its CR LF or bare CR),
// and an element holding nothing but blanks or a line break keeps them.

#include <pugixml.hpp>

namespace vxe::qb {

inline constexpr unsigned int kTextKeepingParse =
    (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_ws_pcdata_single;

}  // namespace vxe::qb
