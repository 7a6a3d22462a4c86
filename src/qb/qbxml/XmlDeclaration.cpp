/*
 * Works out a document's encoding from its first bytes. readDocumentEncoding first decides whether
 * the head is read as single bytes or as 16-bit units of either byte order, and skips any
 * byte-order mark. It then turns the rest into one char per character so that Declaration can read
 * the XML declaration as plain text. Declaration moves one cursor through version, encoding and
 * standalone, in that order, and hands back the encoding name with its offset. The name is then
 * checked against the units and the mark, and each fault's offset is mapped back to a byte offset
 * into the head.
 */
#include "qb/qbxml/XmlDeclaration.h"

#include <string>

namespace vxe::qb {

namespace {

enum class Units { Bytes, Utf16LE, Utf16BE };

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// EncName of XML: a letter, then letters, digits, '.', '_' and '-'.
bool isEncodingName(std::string_view name) {
  if (name.empty() || !isLetter(name[0])) return false;
  for (const char c : name)
    if (!isLetter(c) && !isDigit(c) && c != '.' && c != '_' && c != '-') return false;
  return true;
}

// The first characters of a document of 16-bit units, one char each: a
// unit below 0x80 as its character, any other as 0x80, which no
// declaration holds.
std::string unitsAsText(std::string_view bytes, Units units) {
  std::string text;
  // A trailing odd byte is dropped. For example, the bytes 3C 00 3F 00 read as Utf16LE give the
  // units 0x3C and 0x3F, which become the text "<?".
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto first = static_cast<unsigned char>(bytes[i]), second = static_cast<unsigned char>(bytes[i + 1]);
    const unsigned unit = units == Units::Utf16LE ? first | (second << 8) : (first << 8) | second;
    text += static_cast<char>(unit < 0x80 ? unit : 0x80);
  }
  return text;
}

// The XML declaration at the start of text, read for the encoding it names
// (empty when it names none, else its offset in nameAt).
class Declaration {
 public:
  explicit Declaration(std::string_view text) : text_(text) {}

  std::optional<XmlFault> read(std::string_view& name, std::size_t& nameAt) {
    // The caller builds a Declaration only for text that starts with "<?xml" followed by a blank
    // or '?'. When a '?' comes next, blanks() returns false and the version check below reports
    // the fault.
    pos_ = 5;  // past "<?xml"
    std::string_view value;
    std::size_t valueAt = 0;
    bool blank = blanks();
    if (!blank || !pseudoAttribute("version", value, valueAt)) return badlyWritten();
    // Any "1." followed by at least one digit passes, such as "1.0" or "1.1". "1." alone fails the
    // size check.
    if (value.size() < 3 || !value.starts_with("1.") || !allDigits(value.substr(2)))
      return XmlFault{valueAt, "the XML declaration names version \"" + std::string(value) + "\", not 1.x"};
    blank = blanks();
    // Each optional pseudo-attribute is tried only after a blank, and only in XML's order. A
    // standalone written before encoding is left for the "?>" check to refuse.
    if (blank && pseudoAttribute("encoding", value, valueAt)) {
      if (!isEncodingName(value)) return badlyWritten(valueAt);
      name = value;
      nameAt = valueAt;
      blank = blanks();
    }
    if (blank && pseudoAttribute("standalone", value, valueAt)) {
      if (value != "yes" && value != "no") return badlyWritten(valueAt);
      blanks();
    }
    // Whatever remains here must be the closing "?>". An unknown pseudo-attribute or one out of
    // order fails at this point.
    if (text_.substr(pos_, 2) != "?>") return badlyWritten();
    return std::nullopt;
  }

 private:
  bool blanks() {
    const std::size_t from = pos_;
    while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
    return pos_ > from;
  }

  static bool allDigits(std::string_view text) {
    for (const char c : text)
      if (!isDigit(c)) return false;
    return !text.empty();
  }

  // name = "value" (or 'value') at pos_; false, pos_ unmoved, when another
  // name stands there or it is not so written.
  bool pseudoAttribute(std::string_view name, std::string_view& value, std::size_t& valueAt) {
    const std::size_t from = pos_;
    if (text_.substr(pos_, name.size()) != name) return false;
    pos_ += name.size();
    blanks();
    if (pos_ < text_.size() && text_[pos_] == '=') {
      ++pos_;
      blanks();
      if (pos_ < text_.size() && (text_[pos_] == '"' || text_[pos_] == '\'')) {
        // The value closes at the next quote of the same kind, so in "a'b" the apostrophe belongs
        // to the value.
        const std::size_t close = text_.find(text_[pos_], pos_ + 1);
        if (close != std::string_view::npos) {
          valueAt = pos_ + 1;
          value = text_.substr(valueAt, close - valueAt);
          pos_ = close + 1;
          return true;
        }
      }
    }
    // Rewinding lets the caller try a different name at the same place.
    pos_ = from;
    return false;
  }

  XmlFault badlyWritten() const { return badlyWritten(pos_); }
  static XmlFault badlyWritten(std::size_t at) {
    return XmlFault{at,
                    "the XML declaration is not written as XML writes one "
                    "(<?xml version=\"1.0\" encoding=\"...\" standalone=\"...\"?>)"};
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

// Utf16 is the name without a byte order that a declaration may give. The other two come only from
// the first bytes.
bool isUtf16(TextEncoding e) {
  return e == TextEncoding::Utf16 || e == TextEncoding::Utf16LE || e == TextEncoding::Utf16BE;
}

}  // namespace

std::optional<XmlFault> readDocumentEncoding(std::string_view head, DocumentEncoding& encoding) {
  // How the first bytes are written: XML's table of what a document may
  // begin with.
  Units units = Units::Bytes;
  std::size_t mark = 0;
  auto begins = [&](std::string_view bytes) { return head.starts_with(bytes); };
  using namespace std::string_view_literals;
  // UTF-32 and EBCDIC openings are recognized only so that the fault can name them.
  if (begins("\x00\x00\xFE\xFF"sv) || begins("\xFF\xFE\x00\x00"sv) || begins("\x00\x00\x00<"sv) ||
      begins("<\x00\x00\x00"sv))
    return XmlFault{0,
                    "the document is written in UTF-32, which is not read (a company is written in UTF-8 or UTF-16)"};
  if (begins("\x4C\x6F\xA7\x94"sv))
    return XmlFault{0,
                    "the document is written in EBCDIC, which is not read (a company is written in UTF-8 or UTF-16)"};
  if (begins("\xEF\xBB\xBF")) {
    mark = 3;
  } else if (begins("\xFF\xFE")) {
    units = Units::Utf16LE;
    mark = 2;
  } else if (begins("\xFE\xFF")) {
    units = Units::Utf16BE;
    mark = 2;
  } else if (begins("<\x00?\x00"sv)) {
    units = Units::Utf16LE;
  } else if (begins("\x00<\x00?"sv)) {
    units = Units::Utf16BE;
  }
  // A fault is told on its line, counted in the units the document is
  // written in: they are known before anything else is read.
  encoding.markBytes = mark;
  // This is set before any check, so a caller that gets a fault still learns that the document is
  // in 16-bit units.
  if (units != Units::Bytes)
    encoding.encoding = units == Units::Utf16LE ? TextEncoding::Utf16LE : TextEncoding::Utf16BE;
  const std::size_t unitBytes = units == Units::Bytes ? 1 : 2;
  const std::string text =
      units == Units::Bytes ? std::string(head.substr(mark)) : unitsAsText(head.substr(mark), units);
  // For example, in UTF-16 with a mark, a fault at character 14 of the text lies at byte 2 + 14 *
  // 2 = 30 of head.
  auto fault = [&](std::size_t at, std::string what) { return XmlFault{mark + at * unitBytes, std::move(what)}; };

  std::string_view name;
  std::size_t nameAt = 0;
  // The sixth character must be a blank or '?', so "<?xml-stylesheet" is not taken for a
  // declaration.
  if (text.starts_with("<?xml") && text.size() > 5 && (isBlank(text[5]) || text[5] == '?')) {
    if (auto wrong = Declaration(text).read(name, nameAt)) return fault(wrong->offset, wrong->what);
  }
  std::optional<TextEncoding> named;
  if (!name.empty()) {
    named = textEncodingNamed(name);
    if (!named)
      return fault(nameAt, "the encoding \"" + std::string(name) +
                               "\" is not read (a company is written in UTF-8, UTF-16, ISO-8859-1, Windows-1252 "
                               "or US-ASCII)");
  }
  const std::string declares = "declares the encoding \"" + std::string(name) + "\"";
  if (units == Units::Bytes) {
    // Single-byte text that names UTF-16 has neither a mark nor the zero-paired opening, so it
    // cannot really be UTF-16.
    if (named && isUtf16(*named))
      return fault(nameAt,
                   "the document " + declares + " but is not written in it (it begins with no byte-order mark)");
    // A UTF-8 mark rules out naming any other encoding. Without a mark, the named encoding stands,
    // else UTF-8.
    if (mark > 0 && named && *named != TextEncoding::Utf8)
      return fault(nameAt, "the document begins with UTF-8's byte-order mark but " + declares);
    encoding.encoding = named.value_or(TextEncoding::Utf8);
    return std::nullopt;
  }
  const TextEncoding found = encoding.encoding;
  // Plain UTF-16 fits either byte order. Naming the other order, or any other encoding,
  // contradicts the units found.
  if (named && *named != TextEncoding::Utf16 && *named != found)
    return fault(nameAt, "the document is written in " + std::string(textEncodingName(found)) + " but " + declares);
  // Units found only from the "<?" opening must be confirmed by a named encoding.
  if (mark == 0 && !named)
    return fault(0,
                 "the document is written in UTF-16 without a byte-order mark, and its XML declaration names no "
                 "encoding");
  return std::nullopt;
}

}  // namespace vxe::qb
