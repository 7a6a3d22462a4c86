/*
 * Formats qbXML values into the stream's buffer: escaped text, fixed-point numbers from scaled
 * integers, and dates and timestamps from day counts and Stamp values. Each element is a start
 * tag, its content and an end tag plus newline. Only close() checks whether the buffer has passed
 * a block, so text reaches the sink at element ends and never in the middle of a value.
 */
#include "qbgen/XmlStream.h"

#include <charconv>
#include <stdexcept>

namespace vxe::qbgen {

namespace {

// 24 chars hold any int64, whose longest form is 20 characters with the sign.
void appendInt(std::string& out, std::int64_t v) {
  char tmp[24];
  auto res = std::to_chars(tmp, tmp + sizeof tmp, v);
  out.append(tmp, res.ptr);
}

// Writes exactly `width` digits, zero-padded and dropping any higher digits; for example, 7 at
// width 2 gives "07". The width must not exceed 8.
void appendPadded(std::string& out, unsigned v, int width) {
  char tmp[8];
  int n = 0;
  for (; n < width; ++n) {
    tmp[width - 1 - n] = static_cast<char>('0' + v % 10);
    v /= 10;
  }
  out.append(tmp, static_cast<std::size_t>(width));
}

// Markup characters, plus every control character except tab and LF.
bool needsEscape(unsigned char c) {
  return c == '&' || c == '<' || c == '>' || c == '"' || c == '\'' || (c < 0x20 && c != '\t' && c != '\n');
}

}  // namespace

// `plain` marks where the pending run of unchanged bytes starts, and each run is appended in one
// call. Bytes from 0x80 up pass through untouched, and control characters other than CR are
// dropped. For example, "a&b" becomes "a&amp;b".
void appendEscaped(std::string& out, std::string_view text) {
  std::size_t plain = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (!needsEscape(c)) continue;
    out.append(text.substr(plain, i - plain));
    plain = i + 1;
    switch (c) {
      case '&': out.append("&amp;"); break;
      case '<': out.append("&lt;"); break;
      case '>': out.append("&gt;"); break;
      case '"': out.append("&quot;"); break;
      case '\'': out.append("&apos;"); break;
      case '\r': out.append("&#13;"); break;
      default: break;  // not representable in XML 1.0
    }
  }
  out.append(text.substr(plain));
}

std::string escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  appendEscaped(out, text);
  return out;
}

// Writes the sign, then the whole part, then the fraction with trailing zeros removed. At scale 3,
// 2500 gives "2.5" (frac 500 becomes 5 with 1 digit), 125 gives "0.125" and 5000 gives "5".
void appendDecimal(std::string& out, std::int64_t value, int scale) {
  if (value < 0) {
    out.push_back('-');
    value = -value;
  }
  std::int64_t pow = 1;
  for (int i = 0; i < scale; ++i) pow *= 10;
  appendInt(out, value / pow);
  std::int64_t frac = value % pow;
  if (frac == 0) return;
  int digits = scale;
  while (frac % 10 == 0) {
    frac /= 10;
    --digits;
  }
  out.push_back('.');
  appendPadded(out, static_cast<unsigned>(frac), digits);
}

// Always two decimals: -1234 gives "-12.34" and 5 gives "0.05".
void appendAmount(std::string& out, std::int64_t cents) {
  if (cents < 0) {
    out.push_back('-');
    cents = -cents;
  }
  appendInt(out, cents / 100);
  out.push_back('.');
  appendPadded(out, static_cast<unsigned>(cents % 100), 2);
}

void appendDate(std::string& out, std::int64_t day) {
  const CivilDate d = civilFromDays(day);
  appendPadded(out, static_cast<unsigned>(d.year), 4);
  out.push_back('-');
  appendPadded(out, d.month, 2);
  out.push_back('-');
  appendPadded(out, d.day, 2);
}

void appendDateTime(std::string& out, Stamp when) {
  // Local time is UTC plus the offset. The remainder is then moved up into 0..86399 so times
  // before the epoch land on the previous day; for example, local -1 gives day -1 and 23:59:59.
  const std::int64_t local = when.utcSeconds + std::int64_t{when.offsetMinutes} * 60;
  std::int64_t day = local / 86400;
  std::int64_t secs = local % 86400;
  if (secs < 0) {
    secs += 86400;
    --day;
  }
  appendDate(out, day);
  out.push_back('T');
  appendPadded(out, static_cast<unsigned>(secs / 3600), 2);
  out.push_back(':');
  appendPadded(out, static_cast<unsigned>(secs / 60 % 60), 2);
  out.push_back(':');
  appendPadded(out, static_cast<unsigned>(secs % 60), 2);
  const int off = when.offsetMinutes;
  out.push_back(off < 0 ? '-' : '+');
  // The offset is written as sign, hours and minutes; -300 gives "-05:00".
  const unsigned a = static_cast<unsigned>(off < 0 ? -off : off);
  appendPadded(out, a / 60, 2);
  out.push_back(':');
  appendPadded(out, a % 60, 2);
}

void XmlStream::open(std::string_view tag) {
  buf_.push_back('<');
  buf_.append(tag);
  buf_.append(">\n");
}

// Closing tags are the only points where a full block is sent to the sink.
void XmlStream::close(std::string_view tag) {
  buf_.append("</");
  buf_.append(tag);
  buf_.append(">\n");
  flushIfLarge();
}

// `xml` is written as is, so the caller must already have escaped it.
void XmlStream::preEscaped(std::string_view tag, std::string_view xml) {
  buf_.push_back('<');
  buf_.append(tag);
  buf_.push_back('>');
  buf_.append(xml);
  buf_.append("</");
  buf_.append(tag);
  buf_.append(">\n");
}

void XmlStream::text(std::string_view tag, std::string_view value) {
  buf_.push_back('<');
  buf_.append(tag);
  buf_.push_back('>');
  appendEscaped(buf_, value);
  buf_.append("</");
  buf_.append(tag);
  buf_.append(">\n");
}

void XmlStream::boolean(std::string_view tag, bool value) { preEscaped(tag, value ? "true" : "false"); }

void XmlStream::integer(std::string_view tag, std::int64_t value) {
  char tmp[24];
  auto res = std::to_chars(tmp, tmp + sizeof tmp, value);
  preEscaped(tag, std::string_view(tmp, static_cast<std::size_t>(res.ptr - tmp)));
}

namespace {
template <class F>
void element(std::string& buf, std::string_view tag, F&& body) {
  buf.push_back('<');
  buf.append(tag);
  buf.push_back('>');
  body();
  buf.append("</");
  buf.append(tag);
  buf.append(">\n");
}
}  // namespace

void XmlStream::amount(std::string_view tag, std::int64_t cents) {
  element(buf_, tag, [&] { appendAmount(buf_, cents); });
}

void XmlStream::decimal(std::string_view tag, std::int64_t value, int scale) {
  element(buf_, tag, [&] { appendDecimal(buf_, value, scale); });
}

void XmlStream::date(std::string_view tag, std::int64_t day) {
  element(buf_, tag, [&] { appendDate(buf_, day); });
}

void XmlStream::dateTime(std::string_view tag, Stamp when) {
  element(buf_, tag, [&] { appendDateTime(buf_, when); });
}

// FullName goes through preEscaped because RefValue keeps it escaped already.
void XmlStream::ref(std::string_view tag, const RefValue& value) {
  open(tag);
  preEscaped("ListID", value.listId);
  preEscaped("FullName", value.fullNameXml);
  close(tag);
}

// On a short write the exception is thrown before clear(), so the buffer still holds the unwritten
// text.
void XmlStream::flush() {
  if (!buf_.empty() && std::fwrite(buf_.data(), 1, buf_.size(), sink_) != buf_.size())
    throw std::runtime_error("could not write the company file");
  buf_.clear();
}

}  // namespace vxe::qbgen
