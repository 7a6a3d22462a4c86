#pragma once
// The map file: the field map of one export type kept as text.
//
//   [VXE 5.0 Map]
//   FieldName,IncludeField,FieldLabel,StaticDefault,FieldOrder     one line per row
//   ...
//
// Lines are written ending with CR LF; a line read ends where textLines
// says (at CR LF in a file that holds one, else at LF or a lone CR), and
// since no field holds a CR, the CRs before a line's end belong to the end:
// a file converted to CR LF twice (CR CR LF) reads as it was. A comma inside
// any field is written as the macron "¯" (character 175, U+00AF) and read
// back as a comma, so labels and static texts with commas survive; a macron
// typed by the user comes back as a comma.
// Files are written as UTF-8. Files of the program's earlier versions ("[VXE
// 3.0 Map]" and the older files without a header, read by position) were
// written in the Windows code page; the reader takes the file's text through
// utf8FromFileBytes, which reads a file that is not valid UTF-8 as that code
// page, and one a Windows editor saved as "Unicode" (UTF-16 with its
// byte-order mark, either order) as UTF-16.
//
// A map is applied whole or not at all: the versioned reader refuses a file
// it cannot read as a whole and then changes no row (see
// applyVersionedLines); the legacy reader takes any text that is text (see
// findDamagedCharacter) and holds no header out of place (see
// findMisplacedHeader).
//
// A map file is the user's: the lines that give no row of this dialog are
// kept (KeptMapLine) and written back after the rows, unchanged.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "run/fieldmap/FieldMapEntry.h"
#include "run/fieldmap/KeptMapLine.h"
#include "run/fieldmap/MapFileFault.h"

namespace vxe {

inline constexpr std::string_view kMapHeader = "[VXE 5.0 Map]";
inline constexpr std::string_view kMapHeaderVersion3 = "[VXE 3.0 Map]";
// The escape of a comma: character 175 of the Windows code page, U+00AF.
inline constexpr std::string_view kCommaEscape = "\xC2\xAF";

std::string escapeCommas(std::string_view field);
std::string restoreCommas(std::string_view field);

// The whole file for these rows: the header, then CR LF and one line per
// row, then each kept line's text as it was read. No line end follows the
// last line; the writer adds it.
std::string mapFileText(std::span<const FieldMapEntry> rows, std::span<const KeptMapLine> kept = {});

// A map file's lines (see above), without their line ends.
std::vector<std::string_view> mapLines(std::string_view text);

// Which reader a file's text goes to, and the text it reads: a file whose
// first line begins with a header is versioned and reads everything after
// the header; any other file is legacy and reads the whole text.
struct MapFileBody {
  bool versioned = false;
  std::string_view text;
};
MapFileBody mapFileBody(std::string_view fileText);

// A whole file's text that holds a NUL or U+FFFD (what reading puts where
// bytes are no character) is no map's text: a UTF-16 map that lost a byte
// of its byte-order mark reads as every other character a NUL, one that
// lost a byte further on as characters of no script. Applied, it would show
// and save garbled rows. The first such line is named.
std::optional<MapFileFault> findDamagedCharacter(std::string_view fileText);

// The text of a file that is not versioned (mapFileBody) but holds a
// header that is not its first line, or one on the first line in other
// letters (lower case, blanks or a second byte-order mark before it): read
// by position, its rows would be read one line off and the header itself
// as a row. The line that holds it is named.
std::optional<MapFileFault> findMisplacedHeader(std::string_view fileText);

// True when the text holds nothing but blanks and line ends: what an editor
// leaves of an emptied file (blank lines, a line end after the byte-order
// mark). No reader finds an entry in it.
bool isBlankMapText(std::string_view fileText);

// Versioned lines, in file order: every row whose FieldName equals the
// line's first field exactly gets the next four fields; a later line naming
// the same row wins. Blank lines, lines naming no row (a field this export
// type lacks) and fields after the fifth are passed over.
//
// The body is refused, no row changed, when a line names a row but lacks a
// field (cut short by hand), or when it holds lines and none names a row (a
// spreadsheet saved it with semicolons, say): applied, either would leave
// rows the user mapped at their defaults. The first fault in file order is
// returned; its line counts the header's line as line 1, on which the body
// begins. When applied, the lines that are not blank and name no row are
// added to `kept`, when given, in file order.
std::optional<MapFileFault> applyVersionedLines(std::span<FieldMapEntry> rows, std::string_view body,
                                                std::vector<KeptMapLine>* kept = nullptr);

// Legacy lines, by position: line k (from 0, empty lines counted) fills row
// k with Include, Label, then Order (its line number from 1 when missing) and
// Static (empty when missing). A line with a single field leaves Label as it
// was. Lines beyond the last row apply to no row; those that are not blank
// are added to `kept`, when given, with no name.
void applyLegacyLines(std::span<FieldMapEntry> rows, std::string_view body, std::vector<KeptMapLine>* kept = nullptr);

}  // namespace vxe
