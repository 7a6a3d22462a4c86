#include "qb/snapshot/RecordGroup.h"

#include <algorithm>
#include <cstring>

#include "qb/qbxml/XmlRead.h"

namespace vxe::qb {

namespace {

constexpr std::string_view kOpen = "<g>";
constexpr std::string_view kClose = "</g>";

}  // namespace

RecordGroup::RecordGroup(const SnapshotBytes& bytes, std::vector<ByteSpan> spans,
                         const std::vector<std::string_view>& elements, bool mayHoldPieces)
    : spans_(std::move(spans)) {
  std::size_t size = kOpen.size();
  starts_.reserve(spans_.size());
  for (const ByteSpan& s : spans_) {
    starts_.push_back(size);
    size += static_cast<std::size_t>(s.size());
  }
  const std::size_t textEnd = size;
  size += kClose.size();
  text_.reset(new char[size + 1]);
  std::memcpy(text_.get(), kOpen.data(), kOpen.size());
  bytes.read(spans_, text_.get() + kOpen.size());
  std::memcpy(text_.get() + textEnd, kClose.data(), kClose.size());
  holdsCustomFields_ = memmem(text_.get(), textEnd, "<DataExt", 8) != nullptr;

  if (const auto fault =
          readXmlInPlace(doc_, text_.get(), size, kCompanyParse | pugi::parse_embed_pcdata, mayHoldPieces))
    throw GroupFault{offsetAt(fault->offset), fault->what};
  const pugi::xml_node group = doc_.first_child();
  records_.reserve(spans_.size());
  // Each record is its span whole: it starts where its span starts, and the
  // next record where the next span starts, with nothing but records
  // between. A cut in the wrong place may still parse (an end tag written
  // inside a CDATA section, joined to the next record's text), but not here.
  for (pugi::xml_node r = group.first_child(); r; r = r.next_sibling()) {
    const std::size_t i = records_.size();
    if (r.type() != pugi::node_element || i >= elements.size() || elements[i] != r.name() ||
        r.offset_debug() != static_cast<std::ptrdiff_t>(starts_[i]) + 1)
      throw GroupFault{offsetOf(r), "the text at this place is not the record it held when the company was opened"};
    records_.push_back(r);
  }
  if (records_.size() != spans_.size())
    throw GroupFault{spans_.empty() ? 0 : spans_.back().begin,
                     "the text at this place is not the record it held when the company was opened"};
}

std::uint64_t RecordGroup::offsetAt(std::size_t bufferOffset) const {
  if (spans_.empty()) return 0;
  // The last span starting at or before the offset; the wrapper's bytes
  // belong to the span next to them.
  auto it = std::upper_bound(starts_.begin(), starts_.end(), bufferOffset);
  const std::size_t i = it == starts_.begin() ? 0 : static_cast<std::size_t>(it - starts_.begin()) - 1;
  const std::uint64_t within = bufferOffset < starts_[i] ? 0 : bufferOffset - starts_[i];
  return spans_[i].begin + std::min<std::uint64_t>(within, spans_[i].size());
}

std::uint64_t RecordGroup::offsetOf(pugi::xml_node node) const {
  const std::ptrdiff_t at = node.offset_debug();
  return offsetAt(at < 0 ? 0 : static_cast<std::size_t>(at));
}

}  // namespace vxe::qb
