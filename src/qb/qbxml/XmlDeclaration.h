#pragma once
// The encoding a document is written in, as XML tells it from the
// document's first bytes: a byte-order mark, else the encoding its XML
// declaration names, else UTF-8. A document of 16-bit units without a mark
// is told by its first characters ("<?" of the declaration, which must then
// name UTF-16). What the declaration names must agree with the mark, and
// be an encoding the program reads (UTF-8, UTF-16, ISO-8859-1,
// Windows-1252, US-ASCII); the declaration itself must be written as XML
// writes one.

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/values/TextDecoder.h"
#include "qb/qbxml/XmlRead.h"

namespace vxe::qb {

struct DocumentEncoding {
  TextEncoding encoding = TextEncoding::Utf8;  // of a known byte order: never Utf16
  std::size_t markBytes = 0;                   // the byte-order mark's, at the start
};

// The encoding of the document whose first bytes are `head` (its first
// kilobytes, or all of it), or the fault that keeps it from being read: the
// fault's offset is a byte offset into head. With a fault, encoding still
// says whether the document is written in 16-bit units (UTF-16 of the byte
// order its first bytes show), which its lines are counted in.
std::optional<XmlFault> readDocumentEncoding(std::string_view head, DocumentEncoding& encoding);

}  // namespace vxe::qb
