#pragma once
// Writes qbXML response text as a stream: one element per line, values
// escaped once, numbers and dates in the lexical forms QuickBooks uses. A
// generated company can run to hundreds of megabytes, so nothing builds a
// tree; with a file sink the text goes out in blocks as it grows.

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "qbgen/Calendar.h"

namespace vxe::qbgen {

// Appends text escaped for element content. CR is written as a character
// reference because XML parsers turn a literal CR into LF; the other control
// characters cannot be carried by XML 1.0 at all and are left out.
void appendEscaped(std::string& out, std::string_view text);
std::string escaped(std::string_view text);

// A reference to a list entry, its FullName already escaped.
struct RefValue {
  std::string listId;
  std::string fullNameXml;
  bool empty() const { return listId.empty(); }
};

class XmlStream {
 public:
  XmlStream() = default;
  // Text goes to `sink` whenever a block has gathered; call finish() at the end.
  explicit XmlStream(std::FILE* sink) : sink_(sink) {}

  void raw(std::string_view text) { buf_.append(text); }
  void open(std::string_view tag);
  void close(std::string_view tag);
  void text(std::string_view tag, std::string_view value);
  void preEscaped(std::string_view tag, std::string_view xml);
  void boolean(std::string_view tag, bool value);
  void integer(std::string_view tag, std::int64_t value);
  // AMTTYPE: always two decimals.
  void amount(std::string_view tag, std::int64_t cents);
  // PRICETYPE, QUANTYPE, PERCENTTYPE, FLOATTYPE: value / 10^scale without
  // needless decimals ("5", "2.5", "0.125").
  void decimal(std::string_view tag, std::int64_t value, int scale);
  void date(std::string_view tag, std::int64_t day);
  void dateTime(std::string_view tag, Stamp when);
  void ref(std::string_view tag, const RefValue& value);

  // Sends pending text to the sink (no-op without one); throws
  // std::runtime_error when the write fails.
  void flushIfLarge() {
    if (sink_ && buf_.size() >= kBlock) flush();
  }
  void finish() {
    if (sink_) flush();
  }

  // The text gathered so far (all of it when there is no sink).
  std::string& buffer() { return buf_; }

 private:
  static constexpr std::size_t kBlock = 1 << 20;
  void flush();

  std::string buf_;
  std::FILE* sink_ = nullptr;
};

void appendDecimal(std::string& out, std::int64_t value, int scale);
void appendAmount(std::string& out, std::int64_t cents);
void appendDate(std::string& out, std::int64_t day);
void appendDateTime(std::string& out, Stamp when);

}  // namespace vxe::qbgen
