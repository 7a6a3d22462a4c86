#include "platform/workbook/SheetXml.h"

#include <array>
#include <charconv>

#include "platform/values/XmlCharacters.h"

namespace vxe {

namespace {

// What a byte of a cell's text needs: nothing, an entity, the escape form,
// or a look at what follows it (an underscore; a byte of a non-ASCII
// character, which XML may not allow).
enum class ByteKind : unsigned char { Plain, Entity, Escape, Underscore, NonAscii };

constexpr std::array<ByteKind, 256> kByteKinds = [] {
  std::array<ByteKind, 256> kinds{};
  for (int b = 0; b < 0x20; ++b) kinds[static_cast<std::size_t>(b)] = ByteKind::Escape;
  for (int b = 0x80; b < 0x100; ++b) kinds[static_cast<std::size_t>(b)] = ByteKind::NonAscii;
  kinds['\t'] = ByteKind::Plain;
  kinds['\n'] = ByteKind::Plain;
  kinds['&'] = ByteKind::Entity;
  kinds['<'] = ByteKind::Entity;
  kinds['>'] = ByteKind::Entity;
  kinds['_'] = ByteKind::Underscore;
  return kinds;
}();

ByteKind kindOf(char c) { return kByteKinds[static_cast<unsigned char>(c)]; }

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// Whether the character at `at` is written in the escape form: a control
// character, or one XML does not allow (U+FFFE, U+FFFF, a surrogate, a byte
// that begins no UTF-8 character: a sheet holding one is no XML, and a
// reader calls the workbook damaged).
bool writtenEscaped(std::string_view text, std::size_t at) {
  const ByteKind kind = kindOf(text[at]);
  return kind == ByteKind::Escape || (kind == ByteKind::NonAscii && !readUtf8Char(text, at).isXml());
}

// Whether the underscore at `at` would be written as the start of an escape
// _xHHHH_ (hex digits of either case) that a reader turns into a character:
// followed by "x", four hex digits and an underscore -- or a character that
// is itself written escaped, whose escape begins with one.
bool startsEscapeLookAlike(std::string_view text, std::size_t at) {
  if (text.size() - at < 7 || text[at + 1] != 'x') return false;
  for (std::size_t i = at + 2; i < at + 6; ++i)
    if (!isHexDigit(text[i])) return false;
  return text[at + 6] == '_' || writtenEscaped(text, at + 6);
}

// White space a reader would trim; CR and the other control characters are
// written escaped, and so never at either end.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

void appendNumber(std::string& out, std::uint64_t value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

void appendNumber(std::string& out, double value) {
  char digits[32];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

// A character XML does not allow is written as the one it is (a surrogate
// as its code, which a reader joins to its pair), a byte that begins no
// UTF-8 character as the character of its value.
void appendEscaped(std::string& out, std::string_view text) {
  std::size_t plainFrom = 0;
  for (std::size_t i = 0; i < text.size();) {
    ByteKind kind = kindOf(text[i]);
    std::size_t length = 1;
    char32_t code = static_cast<unsigned char>(text[i]);
    if (kind == ByteKind::NonAscii) {
      const Utf8Char c = readUtf8Char(text, i);
      length = c.length;
      code = c.code;
      kind = c.isXml() ? ByteKind::Plain : ByteKind::Escape;
    } else if (kind == ByteKind::Underscore) {
      kind = startsEscapeLookAlike(text, i) ? ByteKind::Escape : ByteKind::Plain;
    }
    if (kind == ByteKind::Plain) {
      i += length;
      continue;
    }
    out.append(text.data() + plainFrom, i - plainFrom);
    if (kind == ByteKind::Entity) {
      out += text[i] == '&' ? "&amp;" : text[i] == '<' ? "&lt;" : "&gt;";
    } else {
      // Every character escaped lies below U+10000: four digits.
      static constexpr char kHex[] = "0123456789ABCDEF";
      const char escape[] = {
          '_', 'x', kHex[(code >> 12) & 15], kHex[(code >> 8) & 15], kHex[(code >> 4) & 15], kHex[code & 15], '_'};
      out.append(escape, sizeof escape);
    }
    i += length;
    plainFrom = i;
  }
  out.append(text.data() + plainFrom, text.size() - plainFrom);
}

}  // namespace

std::size_t sheetTextLength(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Char c = readUtf8Char(text, i);
    units += c.kind == Utf8Char::Char && c.code > 0xFFFF ? 2 : 1;
    i += c.length;
  }
  return units;
}

std::string columnName(int col) {
  std::string name;
  for (int n = col + 1; n > 0; n = (n - 1) / 26) name.insert(name.begin(), static_cast<char>('A' + (n - 1) % 26));
  return name;
}

double storedColumnWidth(int characters) {
  // The sheet counts widths in digits of its default font (7 pixels) and
  // adds a cell's padding (5 pixels), kept to 1/256 of a digit.
  constexpr double kDigit = 7.0;
  constexpr double kPadding = 5.0;
  const auto pixels = static_cast<double>(characters) * kDigit + kPadding;
  return static_cast<double>(static_cast<int>(pixels / kDigit * 256.0)) / 256.0;
}

void appendSheetOpening(std::string& out, const SheetExtent& extent, const std::vector<int>& widths) {
  out +=
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
      "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
      "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><dimension ref=\"";
  if (extent.empty) {
    out += "A1";
  } else {
    out += columnName(extent.firstCol);
    appendNumber(out, std::uint64_t{extent.firstRow} + 1);
    if (extent.firstRow != extent.lastRow || extent.firstCol != extent.lastCol) {
      out += ':';
      out += columnName(extent.lastCol);
      appendNumber(out, std::uint64_t{extent.lastRow} + 1);
    }
  }
  out +=
      "\"/><sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\"/></sheetViews>"
      "<sheetFormatPr defaultRowHeight=\"15\"/>";
  bool anyWidth = false;
  for (std::size_t c = 0; c < widths.size(); ++c) {
    if (widths[c] <= 0) continue;
    if (!anyWidth) out += "<cols>";
    anyWidth = true;
    out += "<col min=\"";
    appendNumber(out, std::uint64_t{c + 1});
    out += "\" max=\"";
    appendNumber(out, std::uint64_t{c + 1});
    out += "\" width=\"";
    appendNumber(out, storedColumnWidth(widths[c]));
    out += "\" customWidth=\"1\"/>";
  }
  if (anyWidth) out += "</cols>";
  out += "<sheetData>";
}

void appendSheetClose(std::string& out) {
  out +=
      "</sheetData><pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" "
      "footer=\"0.3\"/></worksheet>";
}

SheetRow::SheetRow(std::string& out, std::uint32_t row, const std::vector<std::string>& names)
    : out_(out), names_(names) {
  rowNumberSize_ = static_cast<std::size_t>(
      std::to_chars(rowNumber_, rowNumber_ + sizeof rowNumber_, std::uint64_t{row} + 1).ptr - rowNumber_);
}

SheetRow::~SheetRow() {
  if (open_) out_ += "</row>";
}

void SheetRow::openCell(int col) {
  if (!open_) {
    out_ += "<row r=\"";
    out_.append(rowNumber_, rowNumberSize_);
    out_ += "\">";
    open_ = true;
  }
  out_ += "<c r=\"";
  out_ += names_[static_cast<std::size_t>(col)];
  out_.append(rowNumber_, rowNumberSize_);
  out_ += '"';
}

void SheetRow::number(int col, double value) {
  openCell(col);
  out_ += "><v>";
  appendNumber(out_, value);
  out_ += "</v></c>";
}

void SheetRow::text(int col, std::string_view text) {
  openCell(col);
  const bool keepBlanks = !text.empty() && (isBlank(text.front()) || isBlank(text.back()));
  out_ += keepBlanks ? " t=\"inlineStr\"><is><t xml:space=\"preserve\">" : " t=\"inlineStr\"><is><t>";
  appendEscaped(out_, text);
  out_ += "</t></is></c>";
}

}  // namespace vxe
