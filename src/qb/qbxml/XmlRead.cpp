#include "qb/qbxml/XmlRead.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/values/XmlCharacters.h"
#include "qb/qbxml/XmlTags.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define VXE_VALUES_AVX2 1
#endif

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

// The parser takes a '<' inside an attribute value as text; XML does not.
XmlFault ltInValue(std::size_t at) {
  return XmlFault{at, "\"<\" stands inside an attribute value (a \"<\" there is written \"&lt;\")"};
}

// Where the start tag opened at text[0] names an attribute a second time
// (the name's offset), or npos. The look ends at what does not read as
// name = "value": the tag's end, or a fault the parse names.
std::size_t repeatedAttribute(std::string_view tag) {
  // Tags hold a few attributes: they are compared with those before them,
  // in place.
  std::array<std::string_view, 16> few;
  std::vector<std::string_view> more;
  std::size_t count = 0;
  auto named = [&](std::size_t k) { return k < few.size() ? few[k] : more[k - few.size()]; };
  std::size_t i = 1;
  while (i < tag.size() && isNameChar(static_cast<unsigned char>(tag[i]))) ++i;
  for (;;) {
    while (i < tag.size() && isBlank(tag[i])) ++i;
    const std::size_t nameAt = i;
    while (i < tag.size() && isNameChar(static_cast<unsigned char>(tag[i]))) ++i;
    if (i == nameAt) return kNone;
    const std::string_view name = tag.substr(nameAt, i - nameAt);
    for (std::size_t k = 0; k < count; ++k)
      if (named(k) == name) return nameAt;
    if (count < few.size())
      few[count] = name;
    else
      more.push_back(name);
    ++count;
    while (i < tag.size() && isBlank(tag[i])) ++i;
    if (i == tag.size() || tag[i] != '=') return kNone;
    ++i;
    while (i < tag.size() && isBlank(tag[i])) ++i;
    if (i == tag.size() || (tag[i] != '"' && tag[i] != '\'')) return kNone;
    const std::size_t close = tag.find(tag[i], i + 1);
    if (close == kNone) return kNone;
    i = close + 1;
  }
}

// The fault of a start tag at text[lt] that names an attribute twice: the
// parser keeps the first value and drops the other, XML refuses both.
std::optional<XmlFault> repeatedAttributeFault(std::string_view text, std::size_t lt) {
  const std::string_view tag = text.substr(lt);
  const std::size_t at = repeatedAttribute(tag);
  if (at == kNone) return std::nullopt;
  std::size_t end = at;
  while (end < tag.size() && isNameChar(static_cast<unsigned char>(tag[end]))) ++end;
  return XmlFault{lt + at, "the attribute \"" + std::string(tag.substr(at, end - at)) + "\" stands twice in one tag"};
}

// Reads the tag opened at text[lt] to just past its '>' (npos when the text
// ends first: the parse names that), each quoted value checked for a '<'
// and for what each '&' begins, and a tag of several values for one named
// twice.
std::optional<XmlFault> checkTag(std::string_view text, std::size_t lt, std::size_t& end) {
  const char* data = text.data();
  std::size_t i = lt + 1;
  int values = 0;
  while (i < text.size() && data[i] != '>') {
    const char quote = data[i];
    if (quote != '"' && quote != '\'') {
      ++i;
      continue;
    }
    if (++values == 2) {
      if (auto fault = repeatedAttributeFault(text, lt)) return fault;
    }
    const void* close = std::memchr(data + i + 1, quote, text.size() - i - 1);
    if (!close) break;
    const auto closeAt = static_cast<std::size_t>(static_cast<const char*>(close) - data);
    if (const void* inside = std::memchr(data + i + 1, '<', closeAt - i - 1))
      return ltInValue(static_cast<std::size_t>(static_cast<const char*>(inside) - data));
    const std::string_view value = text.substr(0, closeAt);
    for (std::size_t pos = i + 1;;) {
      const void* amp = std::memchr(data + pos, '&', closeAt - pos);
      if (!amp) break;
      if (auto fault = checkReference(value, static_cast<std::size_t>(static_cast<const char*>(amp) - data), pos))
        return fault;
    }
    i = closeAt + 1;
  }
  end = i < text.size() ? i + 1 : kNone;
  return std::nullopt;
}

// Bit i: the parity of the bits up to i.
std::uint64_t prefixXor(std::uint64_t x) {
  x ^= x << 1;
  x ^= x << 2;
  x ^= x << 4;
  x ^= x << 8;
  x ^= x << 16;
  x ^= x << 32;
  return x;
}

// Where a '<' stands inside a quoted attribute value, for text without
// comments, CDATA sections and instructions (whose '&'s are checked apart).
// The text is read as a machine that knows only '<', '>' and the quotes:
// in text a '<' opens a tag; in a tag a '>' closes it and a quote opens a
// value; in a value its own quote closes it and a '<' is the fault. It runs
// over sixty-four bytes at a time: a report's rows hold a value every few
// bytes, a record's text hardly any (see ValueScan::block).
//
// On the way it notes the tags in which a second value opens: only those
// can name an attribute twice, and most tags hold no value or one.
struct ManyValued {
  const char* first = nullptr;   // the quote that opens the tag's first value
  const char* second = nullptr;  // and its second
  bool more = false;             // a third follows
};

class ValueScan {
 public:
  explicit ValueScan(std::vector<ManyValued>& manyValued) : manyValued_(manyValued) {}

  // Reads the bytes of data that `events` marks (bit i: data[i]), in
  // order; the fault's place, or npos.
  std::size_t events(const char* data, std::uint64_t events) {
    for (; events != 0; events &= events - 1) {
      const auto i = static_cast<std::size_t>(__builtin_ctzll(events));
      if (step(data + i)) return i;
    }
    return kNone;
  }
  std::size_t bytes(const char* data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i)
      if (step(data + i)) return i;
    return kNone;
  }

  // Sixty-four bytes at data, by the places of their '<', '>', '"' and '\''.
  // Without quotes outside a value only the last '<' or '>' counts. Without
  // apostrophes, the values are where an odd count of quotes stands before,
  // and the tags where an odd count of the '<' and '>' outside values does,
  // as long as no value opens outside a tag and no '<' or '>' stands out of
  // turn; else the block is read event by event. The fault's place, or npos.
  // Built into each scan: it runs for every sixty-four bytes.
  [[gnu::always_inline]] std::size_t block(const char* data, std::uint64_t lt, std::uint64_t gt, std::uint64_t dq,
                                           std::uint64_t sq) {
    if ((dq | sq) == 0 && mode_ < InDouble) {
      if (const std::uint64_t marks = lt | gt; marks != 0)
        mode_ = (lt >> (63 - __builtin_clzll(marks))) & 1 ? Tag : Text;
      if (lt != 0) values_ = 0;
      return kNone;
    }
    if (sq == 0 && mode_ != InSingle) {
      // Worked out for a block that starts in a value and for one that does
      // not, then chosen: the choice waits for the block before, the work
      // does not. Without branches on the text: which way they go changes
      // from block to block, and guessed wrong they took longer than the
      // block.
      const std::uint64_t parity = prefixXor(dq);
      const std::uint64_t tagOut = prefixXor((lt | gt) & ~parity), tagIn = prefixXor((lt | gt) & parity);
      const std::uint64_t inValue = -static_cast<std::uint64_t>(mode_ == InDouble);
      const std::uint64_t inside = parity ^ inValue;
      const std::uint64_t ltOut = lt & ~inside, gtOut = gt & ~inside;
      // A value stands in a tag.
      const std::uint64_t tag = ((tagOut & ~inValue) | (tagIn & inValue)) ^ -static_cast<std::uint64_t>(mode_ != Text);
      if (((ltOut & ~tag) | (gtOut & tag) | (dq & ~tag)) == 0) {
        const std::uint64_t insideAtEnd = inside >> 63, tagAtEnd = tag >> 63;
        mode_ = static_cast<Mode>(insideAtEnd * InDouble + (insideAtEnd ^ 1) * tagAtEnd * Tag);
        // A quote that opens a value is one inside it.
        values(data, ltOut, dq & inside);
        const std::uint64_t faults = lt & inside;
        return faults != 0 ? static_cast<std::size_t>(__builtin_ctzll(faults)) : kNone;
      }
    }
    return events(data, lt | gt | dq | sq);
  }

 private:
  enum Mode : unsigned { Text = 0, Tag = 1, InDouble = 2, InSingle = 3 };

  // The tags (bits of opens) and the values opened (bits of opened) of a
  // block, in order.
  void values(const char* data, std::uint64_t opens, std::uint64_t opened) {
    if (opened == 0) {
      if (opens != 0) values_ = 0;
      return;
    }
    for (std::uint64_t marks = opens | opened; marks != 0; marks &= marks - 1) {
      const auto i = static_cast<std::size_t>(__builtin_ctzll(marks));
      if ((opens >> i) & 1)
        values_ = 0;
      else
        openValue(data + i);
    }
  }
  void openValue(const char* quote) {
    switch (++values_) {
      case 1: first_ = quote; break;
      case 2: manyValued_.push_back({first_, quote}); break;
      case 3: manyValued_.back().more = true; break;
      default: break;
    }
  }

  bool step(const char* at) {
    const char c = *at;
    switch (mode_) {
      case Text:
        if (c == '<') {
          mode_ = Tag;
          values_ = 0;
        }
        return false;
      case Tag:
        if (c == '>') mode_ = Text;
        if (c == '"') mode_ = InDouble;
        if (c == '\'') mode_ = InSingle;
        if (mode_ >= InDouble) openValue(at);
        return false;
      case InDouble:
      case InSingle:
        if (c == (mode_ == InDouble ? '"' : '\'')) mode_ = Tag;
        return c == '<';
    }
    return false;
  }

  Mode mode_ = Text;
  std::vector<ManyValued>& manyValued_;
  int values_ = 0;               // the values opened in the tag open last
  const char* first_ = nullptr;  // where its first opened
};

using ValueCheck = std::size_t (*)(const char* data, std::size_t size, std::vector<ManyValued>& manyValued);

#if !defined(__SSE2__)
std::size_t valuesByteByByte(const char* data, std::size_t size, std::vector<ManyValued>& manyValued) {
  return ValueScan(manyValued).bytes(data, size);
}
#endif

#if defined(__SSE2__)
std::size_t valuesSixteenAtATime(const char* data, std::size_t size, std::vector<ManyValued>& manyValued) {
  ValueScan scan(manyValued);
  std::size_t pos = 0;
  for (; pos + 64 <= size; pos += 64) {
    std::uint64_t lt = 0, gt = 0, dq = 0, sq = 0;
    for (int part = 0; part < 4; ++part) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos + 16 * part));
      const auto mask = [&](char c) {
        const auto bits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(c))));
        return static_cast<std::uint64_t>(bits) << (16 * part);
      };
      lt |= mask('<');
      gt |= mask('>');
      dq |= mask('"');
      sq |= mask('\'');
    }
    if (const std::size_t fault = scan.block(data + pos, lt, gt, dq, sq); fault != kNone) return pos + fault;
  }
  const std::size_t fault = scan.bytes(data + pos, size - pos);
  return fault == kNone ? kNone : pos + fault;
}
#endif

#if defined(VXE_VALUES_AVX2)
// The same, thirty-two bytes a compare, on machines that have the wider
// instructions.
__attribute__((target("avx2"))) std::size_t valuesThirtyTwoAtATime(const char* data, std::size_t size,
                                                                   std::vector<ManyValued>& manyValued) {
  ValueScan scan(manyValued);
  std::size_t pos = 0;
  for (; pos + 64 <= size; pos += 64) {
    const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + pos));
    const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + pos + 32));
    // (A lambda, as above, would be built without the wider instructions.)
    const __m256i ltC = _mm256_set1_epi8('<'), gtC = _mm256_set1_epi8('>'), dqC = _mm256_set1_epi8('"'),
                  sqC = _mm256_set1_epi8('\'');
#define VXE_MASK(c)                                                                                     \
  (static_cast<std::uint64_t>(static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(low, c)))) | \
   static_cast<std::uint64_t>(static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(high, c)))) << 32)
    const std::uint64_t lt = VXE_MASK(ltC), gt = VXE_MASK(gtC), dq = VXE_MASK(dqC), sq = VXE_MASK(sqC);
#undef VXE_MASK
    if (const std::size_t fault = scan.block(data + pos, lt, gt, dq, sq); fault != kNone) return pos + fault;
  }
  const std::size_t fault = scan.bytes(data + pos, size - pos);
  return fault == kNone ? kNone : pos + fault;
}
#endif

ValueCheck widestValueCheck() {
#if defined(VXE_VALUES_AVX2)
  if (__builtin_cpu_supports("avx2")) return valuesThirtyTwoAtATime;
#endif
#if defined(__SSE2__)
  return valuesSixteenAtATime;
#else
  return valuesByteByByte;
#endif
}

// The last character of the name of the attribute whose value the quote
// opens (name = "value"), or 0 where it is not so written.
char nameEndBefore(const char* begin, const char* quote) {
  const char* p = quote;
  while (p > begin && isBlank(p[-1])) --p;
  if (p == begin || p[-1] != '=') return 0;
  --p;
  while (p > begin && isBlank(p[-1])) --p;
  return p == begin ? 0 : p[-1];
}

// The attribute values: no '<' in one, no attribute named twice in a tag.
std::optional<XmlFault> checkAttributeValues(std::string_view text, std::size_t from) {
  static const ValueCheck check = widestValueCheck();
  std::vector<ManyValued> manyValued;
  const std::size_t lt = check(text.data() + from, text.size() - from, manyValued);
  const std::size_t ltAt = lt == kNone ? kNone : from + lt;
  const char* begin = text.data();
  for (const ManyValued& tag : manyValued) {
    if (static_cast<std::size_t>(tag.second - begin) > ltAt) break;
    // Two names that end in different letters differ: so it is for most
    // tags of two values (a report's cells), which are then read no further.
    const char firstEnd = nameEndBefore(begin, tag.first);
    if (!tag.more && firstEnd != 0 && firstEnd != nameEndBefore(begin, tag.second)) continue;
    // No '<' stands in the tag's values before its second: its own is the
    // last before that.
    const void* open = memrchr(begin, '<', static_cast<std::size_t>(tag.second - begin));
    if (!open) continue;
    if (auto fault = repeatedAttributeFault(text, static_cast<std::size_t>(static_cast<const char*>(open) - begin))) {
      if (fault->offset < ltAt) return fault;
      break;
    }
  }
  if (ltAt == kNone) return std::nullopt;
  return ltInValue(ltAt);
}

// The '&'s and attribute values where comments, CDATA sections and
// instructions may hold an '&' or a '<' of their own. Read tag by tag, so
// that nothing inside a tag's quoted value (a "<!--", say) is taken for
// the start of a comment and nothing after it goes unchecked. What is no
// comment, CDATA section or instruction after a "<!" is passed over a
// character at a time (the parse refuses it); one that never ends leaves
// nothing to check (the parse refuses that too).
std::optional<XmlFault> checkOutsideMarkup(std::string_view text, std::size_t from) {
  auto through = [&](std::size_t at, std::string_view opening, std::string_view closing) {
    const std::size_t end = text.find(closing, at + opening.size());
    return end == kNone ? kNone : end + closing.size();
  };
  for (std::size_t pos = from; pos < text.size();) {
    const char c = text[pos];
    if (c == '&') {
      if (auto fault = checkReference(text, pos, pos)) return fault;
      continue;
    }
    if (c != '<' || pos + 1 == text.size()) {
      ++pos;
      continue;
    }
    const std::string_view rest = text.substr(pos);
    std::size_t end = kNone;
    if (rest.starts_with("<?")) {
      end = through(pos, "<?", "?>");
    } else if (rest.starts_with("<!--")) {
      end = through(pos, "<!--", "-->");
    } else if (rest.starts_with("<![CDATA[")) {
      end = through(pos, "<![CDATA[", "]]>");
    } else if (rest[1] == '!') {
      pos += 2;
      continue;
    } else if (auto fault = checkTag(text, pos, end)) {
      return fault;
    }
    if (end == kNone) return std::nullopt;
    pos = end;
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

std::optional<XmlFault> checkAttributeValue(std::string_view value) {
  if (const std::size_t lt = value.find('<'); lt != kNone) return ltInValue(lt);
  return checkAmpersands(value, 0);
}

std::optional<XmlFault> checkAttributeNames(std::string_view startTag) { return repeatedAttributeFault(startTag, 0); }

std::optional<XmlFault> checkDocumentType(std::string_view declaration) {
  // The declaration before an element of its own, parsed without keeping
  // anything.
  std::string text(declaration);
  text += "<d/>";
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer_inplace(text.data(), text.size(), pugi::parse_minimal);
  if (parsed) return std::nullopt;
  return XmlFault{std::min(static_cast<std::size_t>(parsed.offset), declaration.size()), parsed.description()};
}

std::optional<XmlFault> readXmlInPlace(pugi::xml_document& doc, char* text, std::size_t size, unsigned int options,
                                       bool mayHoldPieces) {
  const std::string_view view(text, size);
  const std::size_t from = afterProlog(view);
  const bool pieced = mayHoldPieces && holdsMarkup(view, from);
  // Checked before the parse, which rewrites the references in place.
  std::optional<XmlFault> fault = pieced ? checkOutsideMarkup(view, from) : checkAmpersands(view, from);
  if (!pieced) {
    auto inValue = checkAttributeValues(view, from);
    if (inValue && (!fault || inValue->offset < fault->offset)) fault = std::move(inValue);
  }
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
