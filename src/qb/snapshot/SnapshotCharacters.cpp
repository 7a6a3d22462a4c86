#include "qb/snapshot/SnapshotCharacters.h"

#include <algorithm>

#include "platform/values/XmlCharacters.h"

namespace vxe::qb {

namespace {

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The bytes a character begun by this byte takes; 1 for what begins none.
std::size_t expectedLength(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 1;
}

// Whether the text is the start of a character that more bytes complete.
bool cutShort(std::string_view text) {
  if (text.empty() || expectedLength(static_cast<unsigned char>(text[0])) <= text.size()) return false;
  return std::all_of(text.begin() + 1, text.end(),
                     [](char c) { return isContinuation(static_cast<unsigned char>(c)); });
}

// Where a character that the text's end cuts short begins; the text's size
// when none is.
std::size_t cutAt(std::string_view text) {
  for (std::size_t back = 1; back <= std::min<std::size_t>(3, text.size()); ++back) {
    const std::size_t at = text.size() - back;
    if (isContinuation(static_cast<unsigned char>(text[at]))) continue;
    return cutShort(text.substr(at)) ? at : text.size();
  }
  return text.size();
}

}  // namespace

std::optional<ReadFault> SnapshotCharacters::fault(std::uint64_t offset, std::string_view text, std::size_t at) {
  faulted_ = true;
  const Utf8Char c = readUtf8Char(text, at);
  std::string what = describeNonXmlChar(c);
  // Text that is no UTF-8 is mostly text in another encoding that was not
  // declared.
  if (c.kind == Utf8Char::NoUtf8) what += " (a company written in another encoding names it in its XML declaration)";
  return ReadFault{offset, std::move(what)};
}

std::optional<ReadFault> SnapshotCharacters::check(std::string_view stretch, std::uint64_t offset, bool last) {
  if (faulted_) return std::nullopt;
  std::size_t from = 0;
  if (!held_.empty()) {
    // The character the stretch before ended inside, with the bytes of this
    // one that complete it.
    const std::uint64_t heldAt = offset - held_.size();
    const std::string joined = held_ + std::string(stretch.substr(0, std::min<std::size_t>(stretch.size(), 3)));
    if (!last && cutShort(joined)) {
      held_ = joined;
      return std::nullopt;
    }
    const Utf8Char c = readUtf8Char(joined, 0);
    if (!c.isXml()) return fault(heldAt, joined, 0);
    from = c.length - held_.size();
    held_.clear();
  }
  const std::size_t end = last ? stretch.size() : std::max(from, cutAt(stretch));
  const std::string_view checked = stretch.substr(from, end - from);
  if (const std::size_t at = firstNonXmlChar(checked); at != std::string_view::npos)
    return fault(offset + from + at, checked, at);
  held_.assign(stretch.substr(end));
  return std::nullopt;
}

}  // namespace vxe::qb
