#include "run/fieldmap/MapFileFormat.h"

#include <array>
#include <cstdint>

#include "platform/RuntimeError.h"

namespace vxe {

namespace {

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

bool isBlankLine(std::string_view line) { return line.find_first_not_of(' ') == std::string_view::npos; }

std::vector<std::string_view> splitAtCommas(std::string_view line) {
  std::vector<std::string_view> fields;
  for (;;) {
    const auto comma = line.find(',');
    fields.push_back(line.substr(0, comma));
    if (comma == std::string_view::npos) return fields;
    line.remove_prefix(comma + 1);
  }
}

// --- code pages -------------------------------------------------------------

bool isValidUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    int more = 0;
    std::uint32_t min = 0;
    std::uint32_t cp = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      more = 1, min = 0x80, cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      more = 2, min = 0x800, cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      more = 3, min = 0x10000, cp = lead & 0x07;
    } else {
      return false;
    }
    if (i + static_cast<std::size_t>(more) >= bytes.size()) return false;
    for (int k = 1; k <= more; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += static_cast<std::size_t>(more) + 1;
  }
  return true;
}

void appendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Windows-1252 bytes 0x80..0x9F; the five the code page leaves undefined
// keep their own value, as Windows converts them.
constexpr std::array<std::uint16_t, 32> kCp1252High = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                       0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::string utf8FromCp1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    appendUtf8(out, b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : b);
  }
  return out;
}

}  // namespace

std::string escapeCommas(std::string_view field) { return replaceAll(field, ",", kCommaEscape); }

std::string restoreCommas(std::string_view field) { return replaceAll(field, kCommaEscape, ","); }

std::string mapFileText(std::span<const FieldMapEntry> rows) {
  std::string text(kMapHeader);
  for (const FieldMapEntry& row : rows) {
    text += "\r\n";
    for (int col = 0; col < mapcol::Count; ++col) {
      if (col > 0) text += ',';
      text += escapeCommas(entryField(row, col));
    }
  }
  return text;
}

std::string mapTextFromBytes(std::string bytes) {
  if (!isValidUtf8(bytes)) return utf8FromCp1252(bytes);
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
  return bytes;
}

std::vector<std::string_view> mapFileLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (;;) {
    const auto lf = text.find('\n');
    std::string_view line = text.substr(0, lf);
    if (lf != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (lf == std::string_view::npos) return lines;
    text.remove_prefix(lf + 1);
  }
}

MapFileBody mapFileBody(std::string_view fileText) {
  // Only the first line can be the header: a label or static text that holds
  // a header's text is a row like any other, and the rows before it count.
  for (const std::string_view header : {kMapHeaderVersion3, kMapHeader}) {
    if (fileText.starts_with(header)) return {true, fileText.substr(header.size())};
  }
  return {false, fileText};
}

void applyVersionedLines(std::span<FieldMapEntry> rows, std::string_view body) {
  for (const std::string_view line : mapFileLines(body)) {
    if (isBlankLine(line)) continue;
    const std::vector<std::string_view> fields = splitAtCommas(line);
    const std::string name = restoreCommas(fields[0]);
    for (FieldMapEntry& row : rows) {
      if (row.FieldName != name) continue;
      for (int col = mapcol::IncludeField; col < mapcol::Count; ++col) {
        if (static_cast<std::size_t>(col) >= fields.size()) raise(err::SubscriptOutOfRange);
        entryField(row, col) = restoreCommas(fields[static_cast<std::size_t>(col)]);
      }
    }
  }
}

void applyLegacyLines(std::span<FieldMapEntry> rows, std::string_view body) {
  const std::vector<std::string_view> lines = mapFileLines(body);
  for (std::size_t k = 0; k < lines.size() && k < rows.size(); ++k) {
    if (lines[k].empty()) continue;
    const std::vector<std::string_view> fields = splitAtCommas(lines[k]);
    FieldMapEntry& row = rows[k];
    row.IncludeField = restoreCommas(fields[0]);
    if (fields.size() >= 2) row.FieldLabel = restoreCommas(fields[1]);
    row.FieldOrder = fields.size() >= 3 ? restoreCommas(fields[2]) : std::to_string(k + 1);
    row.StaticDefault = fields.size() >= 4 ? restoreCommas(fields[3]) : std::string();
  }
}

}  // namespace vxe
