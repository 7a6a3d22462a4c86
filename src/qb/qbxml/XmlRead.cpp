#include "qb/qbxml/XmlRead.h"

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "qb/qbxml/XmlTags.h"

namespace vxe::qb {

namespace {

constexpr std::size_t kNone = std::string_view::npos;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool isBlankText(const char* text) {
  for (; *text; ++text)
    if (!isBlank(*text)) return false;
  return true;
}

bool isNameChar(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == ':' ||
         c == '-' || c == '.' || c >= 0x80;
}

// Char of XML 1.0: what a character reference may name.
bool isXmlChar(std::uint32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

// How far past its "<" a comment, CDATA section, instruction or document
// type declaration at the start of text runs; kNone when it does not end
// (the parse names that fault).
std::size_t markupLength(std::string_view text) {
  auto through = [&](std::string_view opening, std::string_view closing) {
    const std::size_t end = text.find(closing, opening.size());
    return end == kNone ? kNone : end + closing.size();
  };
  if (text.starts_with("<?")) return through("<?", "?>");
  if (text.starts_with("<!--")) return through("<!--", "-->");
  if (text.starts_with("<![CDATA[")) return through("<![CDATA[", "]]>");
  // A document type: its internal subset may hold '>' inside its brackets
  // or quotes.
  return documentTypeEnd(text);
}

// Where the document's element starts: past a byte-order mark, the XML
// declaration, instructions, comments, the document type and blanks.
std::size_t afterProlog(std::string_view text) {
  std::size_t pos = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  for (;;) {
    while (pos < text.size() && isBlank(text[pos])) ++pos;
    if (pos + 1 >= text.size() || text[pos] != '<' || (text[pos + 1] != '?' && text[pos + 1] != '!')) return pos;
    const std::size_t length = markupLength(text.substr(pos));
    if (length == kNone) return pos;
    pos += length;
  }
}

// Whether a comment, CDATA section or instruction opens at or after from.
// "<!" and "<?" open nothing else there, and '!' and '?' are rare, so the
// search is for them.
bool holdsMarkup(std::string_view text, std::size_t from) {
  const char* begin = text.data() + from;
  const char* end = text.data() + text.size();
  for (const char mark : {'!', '?'}) {
    for (const char* p = begin; p < end; ++p) {
      p = static_cast<const char*>(std::memchr(p, mark, static_cast<std::size_t>(end - p)));
      if (!p) break;
      if (p > begin && p[-1] == '<') return true;
    }
  }
  return false;
}

XmlFault referenceFault(std::string_view text, std::size_t at, std::size_t end, const char* what) {
  constexpr std::size_t kShown = 40;
  std::string written(text.substr(at, std::min(end - at, kShown)));
  if (end - at > kShown) written += "...";
  return XmlFault{at, "\"" + written + "\" " + what};
}

// Checks the reference whose '&' is at text[at]; `end` becomes the offset
// just past it.
std::optional<XmlFault> checkReference(std::string_view text, std::size_t at, std::size_t& end) {
  std::size_t i = at + 1;
  if (i < text.size() && text[i] == '#') {
    ++i;
    const bool hex = i < text.size() && text[i] == 'x';
    if (hex) ++i;
    const std::size_t digitsFrom = i;
    std::uint32_t code = 0;
    for (; i < text.size(); ++i) {
      const char c = text[i];
      int digit = -1;
      if (c >= '0' && c <= '9')
        digit = c - '0';
      else if (hex && c >= 'a' && c <= 'f')
        digit = c - 'a' + 10;
      else if (hex && c >= 'A' && c <= 'F')
        digit = c - 'A' + 10;
      if (digit < 0) break;
      // Past U+10FFFF every code is as wrong as the next: stop counting.
      if (code <= 0x10FFFF) code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
    }
    end = i < text.size() && text[i] == ';' ? i + 1 : i;
    if (i == digitsFrom || i == text.size() || text[i] != ';')
      return referenceFault(text, at, end, "is no character reference (&#digits; or &#xhex;)");
    if (!isXmlChar(code)) return referenceFault(text, at, end, "refers to a character XML does not allow");
    return std::nullopt;
  }
  while (i < text.size() && isNameChar(static_cast<unsigned char>(text[i]))) ++i;
  end = i < text.size() && text[i] == ';' ? i + 1 : i;
  if (i == at + 1 || i == text.size() || text[i] != ';')
    return referenceFault(text, at, end, "begins no reference (an \"&\" in text is written \"&amp;\")");
  const std::string_view name = text.substr(at + 1, i - at - 1);
  if (name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos") return std::nullopt;
  return referenceFault(text, at, end, "is an entity XML does not define");
}

// Every '&' from `from` on, for text without comments, CDATA sections and
// instructions there: each begins a reference.
std::optional<XmlFault> checkAmpersands(std::string_view text, std::size_t from) {
  for (std::size_t pos = from;;) {
    const void* amp = std::memchr(text.data() + pos, '&', text.size() - pos);
    if (!amp) return std::nullopt;
    const auto at = static_cast<std::size_t>(static_cast<const char*>(amp) - text.data());
    if (auto fault = checkReference(text, at, pos)) return fault;
  }
}

// The same where comments, CDATA sections and instructions may hold an '&'
// of their own.
std::optional<XmlFault> checkAmpersandsOutsideMarkup(std::string_view text, std::size_t from) {
  for (std::size_t pos = from; pos < text.size();) {
    const char c = text[pos];
    if (c == '&') {
      if (auto fault = checkReference(text, pos, pos)) return fault;
    } else if (c == '<' && pos + 1 < text.size() && (text[pos + 1] == '!' || text[pos + 1] == '?')) {
      const std::size_t length = markupLength(text.substr(pos));
      if (length == kNone) return std::nullopt;
      pos += length;
    } else {
      ++pos;
    }
  }
  return std::nullopt;
}

// Makes each value one piece, for a document parsed with every blank kept:
// an element holding elements loses the blanks between them; one holding
// text keeps all its text and CDATA in its first piece.
void joinPieces(pugi::xml_node top) {
  std::vector<pugi::xml_node> pending{top};
  std::string whole;
  while (!pending.empty()) {
    pugi::xml_node e = pending.back();
    pending.pop_back();
    bool holdsElements = false;
    int pieces = 0;
    for (pugi::xml_node c = e.first_child(); c; c = c.next_sibling()) {
      if (c.type() == pugi::node_element)
        holdsElements = true;
      else if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
        ++pieces;
    }
    if (holdsElements) {
      for (pugi::xml_node c = e.first_child(); c;) {
        const pugi::xml_node next = c.next_sibling();
        if (c.type() == pugi::node_element)
          pending.push_back(c);
        else if (c.type() == pugi::node_pcdata && isBlankText(c.value()))
          e.remove_child(c);
        c = next;
      }
    } else if (pieces > 1) {
      pugi::xml_node first;
      whole.clear();
      for (pugi::xml_node c = e.first_child(); c;) {
        const pugi::xml_node next = c.next_sibling();
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
          whole += c.value();
          if (first)
            e.remove_child(c);
          else
            first = c;
        }
        c = next;
      }
      first.set_value(whole.c_str());
    }
  }
}

}  // namespace

std::optional<XmlFault> readXmlInPlace(pugi::xml_document& doc, char* text, std::size_t size, unsigned int options,
                                       bool mayHoldPieces) {
  const std::string_view view(text, size);
  const std::size_t from = afterProlog(view);
  const bool pieced = mayHoldPieces && holdsMarkup(view, from);
  // Checked before the parse, which rewrites the references in place.
  std::optional<XmlFault> fault = pieced ? checkAmpersandsOutsideMarkup(view, from) : checkAmpersands(view, from);
  // Pieces of a value may be blanks: the parse keeps every blank, and the
  // blanks between elements go once the pieces are joined.
  if (pieced) options = (options & ~(pugi::parse_embed_pcdata | pugi::parse_ws_pcdata_single)) | pugi::parse_ws_pcdata;
  const pugi::xml_parse_result parsed = doc.load_buffer_inplace(text, size, options, pugi::encoding_utf8);
  if (!parsed) {
    const auto at = static_cast<std::size_t>(parsed.offset);
    if (!fault || at < fault->offset) return XmlFault{at, parsed.description()};
  }
  if (fault) return fault;
  if (pieced) joinPieces(doc);
  return std::nullopt;
}

}  // namespace vxe::qb
