/*
 * Finds XML tags one after another in raw text, without building a document. nextXmlTag passes
 * over comments, CDATA sections and instructions whole and returns the next tag; it returns More
 * when the text ends inside markup, so the caller feeds the text again from `begin` with more.
 * xmlElementEnd finds a whole element's span. It first tries plainElementEnd's stride search for
 * "</name>", and otherwise counts start and end tags for depth. Both rely on tagEnd to pass over
 * quoted values. documentTypeEnd finds the end of a document type declaration, passing over its
 * internal subset.
 */
#include "qb/qbxml/XmlTags.h"

#include <cstring>

#include "platform/values/FindText.h"

namespace vxe::qb {

namespace {

constexpr std::size_t npos = std::string_view::npos;

// compare clips the count to what remains, so a prefix that runs past the text's end does not
// match.
bool startsWith(std::string_view text, std::size_t at, std::string_view prefix) {
  return text.compare(at, prefix.size(), prefix) == 0;
}

// Just past the ">" that ends the tag opened at `at`, its quoted values
// passed over whole; npos when the text ends first.
std::size_t tagEnd(std::string_view text, std::size_t at) {
  const char* data = text.data();
  // Starts just past the '<'. A quoted value is skipped to its matching quote, so in <a b="x>y">
  // the first '>' is not the tag's end.
  for (std::size_t i = at + 1; i < text.size();) {
    const char c = data[i];
    if (c == '>') return i + 1;
    if (c == '"' || c == '\'') {
      const void* close = std::memchr(data + i + 1, c, text.size() - i - 1);
      if (!close) return npos;
      i = static_cast<std::size_t>(static_cast<const char*>(close) - data) + 1;
      continue;
    }
    ++i;
  }
  return npos;
}

// A name runs until a blank, '/' or '>', so "<a/>" names "a".
bool endsName(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '/' || c == '>'; }

}  // namespace

XmlTag nextXmlTag(std::string_view text, std::size_t pos) {
  while (true) {
    const std::size_t lt = text.find('<', pos);
    // No '<' at all: there is nothing to feed again, so begin is the text's size.
    if (lt == npos) return XmlTag{XmlTag::More, text.size(), text.size(), {}};
    const std::size_t left = text.size() - lt;
    // A lone '<' as the last byte cannot yet tell a tag from a comment or instruction.
    if (left < 2) return XmlTag{XmlTag::More, lt, lt, {}};
    const char next = text[lt + 1];
    std::string_view close;
    if (next == '!') {
      if (left < 4) return XmlTag{XmlTag::More, lt, lt, {}};
      if (startsWith(text, lt, "<!--")) {
        close = "-->";
      } else {
        // "<![CDATA[" needs nine bytes. A "<!" that is neither a comment nor a CDATA section (a
        // document type declaration, say) is Bad.
        if (left < 9) return XmlTag{XmlTag::More, lt, lt, {}};
        if (!startsWith(text, lt, "<![CDATA[")) return XmlTag{XmlTag::Bad, lt, lt, {}};
        close = "]]>";
      }
    } else if (next == '?') {
      close = "?>";
    }
    if (!close.empty()) {
      const std::size_t at = text.find(close, lt + 2);
      if (at == npos) return XmlTag{XmlTag::More, lt, lt, {}};
      pos = at + close.size();
      continue;
    }
    const std::size_t end = tagEnd(text, lt);
    if (end == npos) return XmlTag{XmlTag::More, lt, lt, {}};
    const bool endTag = next == '/';
    std::size_t nameEnd = lt + (endTag ? 2 : 1);
    const std::size_t nameBegin = nameEnd;
    while (nameEnd < end && !endsName(text[nameEnd])) ++nameEnd;
    // "< a>" or "</>" has no name.
    if (nameEnd == nameBegin) return XmlTag{XmlTag::Bad, lt, end, {}};
    // "<a/>": end is 4 and text[2] is '/', so the tag is Empty.
    const XmlTag::Kind kind = endTag ? XmlTag::End : text[end - 2] == '/' ? XmlTag::Empty : XmlTag::Start;
    return XmlTag{kind, lt, end, text.substr(nameBegin, nameEnd - nameBegin)};
  }
}

std::size_t plainElementEnd(std::string_view text, std::size_t inside, std::string_view name) {
  // "</name", and "<name" inside the element.
  char endText[128], startText[128];
  // Longer names do not fit the 128-byte buffers and take the tag-by-tag path.
  if (name.empty() || name.size() + 2 > sizeof endText) return npos;
  endText[0] = '<';
  endText[1] = '/';
  std::memcpy(endText + 2, name.data(), name.size());
  startText[0] = '<';
  std::memcpy(startText + 1, name.data(), name.size());
  const std::string_view endTag(endText, name.size() + 2), startTag(startText, name.size() + 1);
  const std::size_t end = findText(text, endTag, inside);
  const std::size_t close = end + endTag.size();
  // "</name" must be followed at once by '>'. "</name >" or "</names>" falls back to the
  // tag-by-tag path.
  if (end == npos || close >= text.size() || text[close] != '>') return npos;
  const std::string_view within = text.substr(inside, end - inside);
  // "<name" also matches a longer name beginning with it; such an inside falls back as well.
  if (findText(within, startTag) != npos) return npos;
  // "<!" or "<?": '!' and '?' are rare in an element's text, '<' is not.
  for (const char mark : {'!', '?'})
    for (const char* at = within.data(); (at = static_cast<const char*>(std::memchr(
                                              at, mark, static_cast<std::size_t>(within.data() + within.size() - at))));
         ++at)
      if (at > within.data() && at[-1] == '<') return npos;
  return close + 1;
}

XmlTag xmlElementEnd(std::string_view text, std::size_t start) {
  const XmlTag first = nextXmlTag(text, start);
  if (first.kind != XmlTag::Start) return first;
  // The whole element is reported as Empty, from its '<' to just past its end tag.
  if (const std::size_t end = plainElementEnd(text, first.end, first.name); end != npos)
    return XmlTag{XmlTag::Empty, start, end, first.name};
  // Inside the element only the depth counts: a tag's name is not read,
  // an end tag (which holds no quoted value) ends at its first ">".
  std::size_t depth = 1, pos = first.end;
  const auto stop = [&](XmlTag::Kind kind, std::size_t at) { return XmlTag{kind, start, at, first.name}; };
  while (true) {
    const std::size_t lt = text.find('<', pos);
    // A '<' that is the last byte, as in nextXmlTag, waits for more text.
    if (lt == npos || lt + 1 >= text.size()) return stop(XmlTag::More, lt == npos ? text.size() : lt);
    const char next = text[lt + 1];
    if (next == '/') {
      const std::size_t gt = text.find('>', lt + 2);
      if (gt == npos) return stop(XmlTag::More, lt);
      pos = gt + 1;
      // The end tag's name is not compared; the parse of the piece checks it.
      if (--depth == 0) return stop(XmlTag::Empty, pos);
    } else if (next == '!' || next == '?') {
      // nextXmlTag passes over the comment or instruction and returns the tag after it, which may
      // open or close an element itself.
      const XmlTag tag = nextXmlTag(text, lt);
      if (tag.kind == XmlTag::More || tag.kind == XmlTag::Bad) return stop(tag.kind, tag.begin);
      if (tag.kind == XmlTag::Start) ++depth;
      if (tag.kind == XmlTag::End && --depth == 0) return stop(XmlTag::Empty, tag.end);
      pos = tag.end;
    } else {
      const std::size_t end = tagEnd(text, lt);
      if (end == npos) return stop(XmlTag::More, lt);
      // Only a tag not closed by "/>" opens a level.
      if (text[end - 2] != '/') ++depth;
      pos = end;
    }
  }
}

std::size_t documentTypeEnd(std::string_view text) {
  int brackets = 0;
  char quote = 0;
  // Starts past "<!". A '>' inside brackets ends nothing: in <!DOCTYPE a [<!ENTITY x "y">]> the
  // '>' after "y" is at bracket depth 1.
  for (std::size_t i = 2; i < text.size(); ++i) {
    const char c = text[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '<' && (startsWith(text, i, "<!--") || startsWith(text, i, "<?"))) {
      // A comment or an instruction of the internal subset: its quotes,
      // brackets and '>'s are its text.
      const bool comment = text[i + 1] == '!';
      const std::size_t end = text.find(comment ? "-->" : "?>", i + (comment ? 4 : 2));
      if (end == npos) return npos;
      // i lands on the closing '>', which the loop's ++i steps past.
      i = end + (comment ? 2 : 1);
    } else if (c == '[') {
      ++brackets;
    } else if (c == ']') {
      --brackets;
    } else if (c == '>' && brackets <= 0) {
      return i + 1;
    }
  }
  return std::string_view::npos;
}

}  // namespace vxe::qb
