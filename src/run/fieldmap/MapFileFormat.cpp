/*
 * Writes and reads the text of a map file. mapFileText joins the header, the escaped rows and the
 * kept lines with CR LF, and mapLines splits text back into lines with their trailing CRs removed.
 * Before reading, findDamagedCharacter screens the text, and findMisplacedHeader screens
 * unversioned text. mapFileBody then chooses the reader. applyVersionedLines matches lines to rows
 * by name on a copy and writes the copy back only when the whole body is accepted;
 * applyLegacyLines fills rows in place by position.
 */
#include "run/fieldmap/MapFileFormat.h"

#include <algorithm>
#include <vector>

#include "platform/values/ClippedText.h"
#include "platform/values/TextCase.h"
#include "platform/values/TextLines.h"

namespace vxe {

namespace {

// Each match is replaced from left to right and the search resumes after it, so inserted text is
// never searched again: replacing "," with the escape in "a,,b" puts two escapes between a and b.
// Callers here pass a nonempty from.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(text.size());
  std::size_t start = 0;
  for (auto at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
    out.append(text.substr(start, at - start)).append(to);
    start = at + from.size();
  }
  out.append(text.substr(start));
  return out;
}

bool isBlankLine(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// No field ends in a CR: the last field's would be taken for part of the
// line end when the map is read again (see mapLines), so every field drops
// its CRs alike and a map reads the same after it is saved.
std::vector<std::string_view> splitAtCommas(std::string_view line) {
  std::vector<std::string_view> fields;
  for (;;) {
    const auto comma = line.find(',');
    std::string_view field = line.substr(0, comma);
    while (field.ends_with('\r')) field.remove_suffix(1);
    fields.push_back(field);
    // A line without commas gives one field, and a trailing comma gives a last empty field, so
    // "a,b," splits into three fields.
    if (comma == std::string_view::npos) return fields;
    line.remove_prefix(comma + 1);
  }
}

// The UTF-8 forms of the byte-order mark and of U+FFFD, searched for in text that is already
// converted to UTF-8.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

std::string lineNumbered(int number) { return "line " + std::to_string(number); }

}  // namespace

std::string escapeCommas(std::string_view field) { return replaceAll(field, ",", kCommaEscape); }

std::string restoreCommas(std::string_view field) { return replaceAll(field, kCommaEscape, ","); }

std::string mapFileText(std::span<const FieldMapEntry> rows, std::span<const KeptMapLine> kept) {
  std::string text(kMapHeader);
  for (const FieldMapEntry& row : rows) {
    // The CR LF goes before each row rather than after it, so the text ends with no line end, and
    // an empty row list gives the header alone.
    text += "\r\n";
    for (int col = 0; col < mapcol::Count; ++col) {
      if (col > 0) text += ',';
      text += escapeCommas(entryField(row, col));
    }
  }
  for (const KeptMapLine& line : kept) text.append("\r\n").append(line.text);
  return text;
}

std::vector<std::string_view> mapLines(std::string_view text) {
  std::vector<std::string_view> lines = textLines(text);
  for (std::string_view& line : lines) {
    while (line.ends_with('\r')) line.remove_suffix(1);
  }
  return lines;
}

std::optional<MapFileFault> findDamagedCharacter(std::string_view fileText) {
  int number = 0;
  for (const std::string_view line : mapLines(fileText)) {
    ++number;
    if (line.find('\0') != std::string_view::npos) {
      return MapFileFault{number, lineNumbered(number) +
                                      " holds a NUL, which no map's text holds: the file is damaged or is "
                                      "no map"};
    }
    if (line.find(kReplacementCharacter) != std::string_view::npos) {
      return MapFileFault{number, lineNumbered(number) +
                                      " holds U+FFFD, which stands where bytes are no character: the file is damaged "
                                      "or is no map"};
    }
  }
  return std::nullopt;
}

std::optional<MapFileFault> findMisplacedHeader(std::string_view fileText) {
  int number = 0;
  for (const std::string_view line : mapLines(fileText)) {
    ++number;
    std::string_view rest = trimBlanks(line, " \t");
    bool secondMark = false;
    // Byte-order marks at the start of the line, with blanks around them, are stripped one at a
    // time before the header is looked for; finding any of them sets secondMark.
    while (rest.starts_with(kByteOrderMark)) {
      rest = trimBlanks(rest.substr(kByteOrderMark.size()), " \t");
      secondMark = true;
    }
    const std::string_view header = equalsNoCase(rest, kMapHeader)           ? kMapHeader
                                    : equalsNoCase(rest, kMapHeaderVersion3) ? kMapHeaderVersion3
                                                                             : std::string_view();
    if (header.empty()) continue;
    std::string where = lineNumbered(number) + " holds it";
    if (secondMark) {
      where += " after a second byte-order mark";
    } else if (number == 1) {
      where += " as \"" + clippedText(line) + "\", not exactly " + std::string(header);
    }
    return MapFileFault{number, "the header is not the first line: " + where};
  }
  return std::nullopt;
}

MapFileBody mapFileBody(std::string_view fileText) {
  // Only the first line can be the header: a label or static text that holds
  // a header's text is a row like any other, and the rows before it count.
  for (const std::string_view header : {kMapHeaderVersion3, kMapHeader}) {
    if (fileText.starts_with(header)) return {true, fileText.substr(header.size())};
  }
  return {false, fileText};
}

bool isBlankMapText(std::string_view fileText) {
  return fileText.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::optional<MapFileFault> applyVersionedLines(std::span<FieldMapEntry> rows, std::string_view body,
                                                std::vector<KeptMapLine>* kept) {
  // Lines are applied to a copy, so a refusal found on a later line leaves the caller's rows as
  // they were.
  std::vector<FieldMapEntry> mapped(rows.begin(), rows.end());
  std::vector<KeptMapLine> unnamed;
  bool anyLine = false;
  bool anyNamed = false;
  int lineNumber = 0;
  for (const std::string_view line : mapLines(body)) {
    ++lineNumber;
    if (isBlankLine(line)) continue;
    anyLine = true;
    const std::vector<std::string_view> fields = splitAtCommas(line);
    const std::string name = restoreCommas(fields[0]);
    bool namesARow = false;
    // The name is compared exactly, case included, and every row with that FieldName is filled,
    // not only the first.
    for (FieldMapEntry& row : mapped) {
      if (row.FieldName != name) continue;
      anyNamed = namesARow = true;
      // The field count is checked only for a line that names a row; a short line that names
      // nothing is kept instead.
      if (fields.size() < mapcol::Count) {
        return MapFileFault{lineNumber, "line " + std::to_string(lineNumber) + " names " + name + " but has " +
                                            std::to_string(fields.size()) + " of the " + std::to_string(mapcol::Count) +
                                            " fields of a map line (name, include, label, static value, order)"};
      }
      // Field k goes to column k, the order mapFileText writes; fields past the last column are
      // not read.
      for (int col = mapcol::IncludeField; col < mapcol::Count; ++col)
        entryField(row, col) = restoreCommas(fields[static_cast<std::size_t>(col)]);
    }
    if (!namesARow) unnamed.push_back({lineNumber, std::string(line), name});
  }
  if (anyLine && !anyNamed) return MapFileFault{0, "no line names a field of this export type"};
  std::copy(mapped.begin(), mapped.end(), rows.begin());
  if (kept) kept->insert(kept->end(), unnamed.begin(), unnamed.end());
  return std::nullopt;
}

void applyLegacyLines(std::span<FieldMapEntry> rows, std::string_view body, std::vector<KeptMapLine>* kept) {
  const std::vector<std::string_view> lines = mapLines(body);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    // Lines past the last row fill nothing. Their number is k + 1 because the legacy body is the
    // whole file from its first line.
    if (k >= rows.size()) {
      if (kept && !isBlankLine(lines[k]))
        kept->push_back({static_cast<int>(k + 1), std::string(lines[k]), std::nullopt});
      continue;
    }
    // Only an empty line leaves its row as it was; a line of blanks is split like any other and
    // sets Include to those blanks.
    if (lines[k].empty()) continue;
    const std::vector<std::string_view> fields = splitAtCommas(lines[k]);
    FieldMapEntry& row = rows[k];
    // The legacy field order is Include, Label, Order, Static, unlike the versioned order: at k =
    // 2, "Y,Customer" sets Include "Y", Label "Customer", Order "3" and Static "".
    row.IncludeField = restoreCommas(fields[0]);
    if (fields.size() >= 2) row.FieldLabel = restoreCommas(fields[1]);
    row.FieldOrder = fields.size() >= 3 ? restoreCommas(fields[2]) : std::to_string(k + 1);
    row.StaticDefault = fields.size() >= 4 ? restoreCommas(fields[3]) : std::string();
  }
}

}  // namespace vxe
