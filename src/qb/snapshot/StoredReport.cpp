#include "qb/snapshot/StoredReport.h"

#include <algorithm>
#include <string_view>

#include "qb/qbxml/XmlReadOptions.h"
#include "qb/qbxml/XmlTags.h"
#include "qb/snapshot/CompanySnapshot.h"

namespace vxe::qb {

namespace {

constexpr unsigned int kParse = kTextKeepingParse | pugi::parse_embed_pcdata;

}  // namespace

StoredReport::StoredReport(const CompanySnapshot& snapshot, ByteSpan span)
    : snapshot_(&snapshot), span_(span), bufferAt_(span.begin), readTo_(span.begin) {
  readMore();
  // The container's start tag, then its children up to its first ReportRet,
  // then the ReportRet's children up to its ReportData.
  XmlTag tag = nextXmlTag(buffer_, 0);
  std::size_t pos = 0, retBegin = 0;
  int depth = 0;  // 1 inside the container, 2 inside its ReportRet
  std::string closing;
  while (true) {
    if (depth == 0) {
      if (tag.kind == XmlTag::Start) {
        depth = 1;
        pos = tag.end;
        tag = nextXmlTag(buffer_, pos);
        continue;
      }
      if (tag.kind == XmlTag::Empty) return;  // a container without a report
      if (tag.kind != XmlTag::More || !readMore()) notXml(tag.begin, "a stored report is not well-formed");
      tag = nextXmlTag(buffer_, pos);
      continue;
    }
    if (tag.kind == XmlTag::More) {
      if (!readMore()) notXml(tag.begin, "a stored report ends before its end tag");
      tag = nextXmlTag(buffer_, pos);
      continue;
    }
    if (tag.kind == XmlTag::Bad) notXml(tag.begin, "a stored report is not well-formed");
    if (tag.kind == XmlTag::End) {
      if (depth == 1) return;  // the container holds no ReportRet
      closing.clear();         // the ReportRet holds no rows
      pos = tag.end;
      break;
    }
    if (depth == 1 && tag.name == "ReportRet") {
      retBegin = tag.begin;
      if (tag.kind == XmlTag::Empty) {
        pos = tag.end;
        break;
      }
      depth = 2;
      pos = tag.end;
      tag = nextXmlTag(buffer_, pos);
      continue;
    }
    if (depth == 2 && tag.name == "ReportData") {
      pos = tag.end;
      if (tag.kind == XmlTag::Start) {
        rowsAt_ = bufferAt_ + pos;
        closing = "</ReportData></ReportRet>";
      } else {
        closing = "</ReportRet>";
      }
      break;
    }
    // Another element: passed over whole.
    const XmlTag element = xmlElementEnd(buffer_, tag.begin);
    if (element.kind == XmlTag::More) {
      if (!readMore()) notXml(element.begin, "a stored report ends before its end tag");
      tag = nextXmlTag(buffer_, pos);
      continue;
    }
    if (element.kind != XmlTag::Empty) notXml(element.begin, "a stored report is not well-formed");
    pos = element.end;
    tag = nextXmlTag(buffer_, pos);
  }
  std::string head = buffer_.substr(retBegin, pos - retBegin) + closing;
  const pugi::xml_parse_result parsed = head_.load_buffer(head.data(), head.size(), kParse, pugi::encoding_utf8);
  if (!parsed) notXml(retBegin + std::min<std::size_t>(parsed.offset, pos - retBegin), parsed.description());
  dropBefore(pos);
}

void StoredReport::forEachRow(const std::function<void(pugi::xml_node row)>& visit) {
  if (rowsAt_ == 0) return;
  std::size_t pos = static_cast<std::size_t>(rowsAt_ - bufferAt_);
  rowsAt_ = 0;
  pugi::xml_document piece;
  while (true) {
    // The rows the buffer holds whole, parsed together.
    const std::size_t first = pos;
    bool ended = false;
    XmlTag tag;
    while (true) {
      tag = nextXmlTag(buffer_, pos);
      if (tag.kind == XmlTag::More) break;
      if (tag.kind == XmlTag::Bad) notXml(tag.begin, "a stored report is not well-formed");
      if (tag.kind == XmlTag::End) {
        ended = true;
        break;
      }
      const XmlTag row = xmlElementEnd(buffer_, tag.begin);
      if (row.kind == XmlTag::More) break;
      if (row.kind != XmlTag::Empty) notXml(row.begin, "a stored report is not well-formed");
      pos = row.end;
    }
    if (pos > first) {
      const pugi::xml_parse_result parsed = piece.load_buffer_inplace(
          buffer_.data() + first, pos - first, kParse | pugi::parse_fragment, pugi::encoding_utf8);
      if (!parsed) notXml(first + static_cast<std::size_t>(parsed.offset), parsed.description());
      for (pugi::xml_node row = piece.first_child(); row; row = row.next_sibling())
        if (row.type() == pugi::node_element) visit(row);
      piece.reset();
    }
    if (ended) return;
    dropBefore(pos);
    pos = 0;
    if (!readMore()) notXml(buffer_.size(), "a stored report ends before its end tag");
  }
}

bool StoredReport::readMore() {
  const std::uint64_t piece = std::max<std::uint64_t>(snapshot_->scale().reportPieceBytes, 1);
  const std::uint64_t size = std::min(piece, span_.end - readTo_);
  if (size == 0) return false;
  const std::size_t at = buffer_.size();
  buffer_.resize(at + static_cast<std::size_t>(size));
  snapshot_->readSpan(ByteSpan{readTo_, readTo_ + size}, buffer_.data() + at);
  readTo_ += size;
  return true;
}

void StoredReport::dropBefore(std::size_t pos) {
  buffer_.erase(0, pos);
  bufferAt_ += pos;
}

void StoredReport::notXml(std::size_t pos, const std::string& what) const { snapshot_->notXml(bufferAt_ + pos, what); }

}  // namespace vxe::qb
