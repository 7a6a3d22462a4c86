#include "qb/snapshot/StoredReport.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "platform/parallel/ComputedAhead.h"
#include "qb/qbxml/XmlRead.h"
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
  headText_ = buffer_.substr(retBegin, pos - retBegin) + closing;
  if (const auto fault = readXmlInPlace(head_, headText_.data(), headText_.size(), kParse))
    notXml(retBegin + std::min<std::size_t>(fault->offset, pos - retBegin), fault->what);
  dropBefore(pos);
}

namespace {

// One read of a stored report's rows: the rows it holds whole, parsed; what
// it holds of a row that ends further on, for the next read; or a fault.
struct RowPiece {
  std::string text;  // parsed in place
  pugi::xml_document doc;
  bool ended = false;  // the rows end in this read
  std::string rest;
  std::uint64_t restAt = 0, readTo = 0;
  std::uint64_t faultAt = 0;
  std::string fault;
};

// Reads on from readTo after what an earlier read left (carry, which starts
// at carryAt), until it holds a row whole or the rows end. Raises nothing:
// a fault is said in the piece, for the reader's thread to raise.
std::unique_ptr<RowPiece> readRowPiece(const CompanySnapshot& snapshot, ByteSpan span, std::string carry,
                                       std::uint64_t carryAt, std::uint64_t readTo) {
  auto piece = std::make_unique<RowPiece>();
  std::string& text = piece->text;
  text = std::move(carry);
  const std::uint64_t pieceBytes = std::max<std::uint64_t>(snapshot.scale().reportPieceBytes, 1);
  std::size_t pos = 0;
  while (true) {
    const std::uint64_t size = std::min(pieceBytes, span.end - readTo);
    if (size > 0) {
      const std::size_t at = text.size();
      text.resize(at + static_cast<std::size_t>(size));
      snapshot.readSpan(ByteSpan{readTo, readTo + size}, text.data() + at);
      readTo += size;
    }
    while (true) {
      const XmlTag tag = nextXmlTag(text, pos);
      if (tag.kind == XmlTag::More) break;
      if (tag.kind == XmlTag::End) {
        piece->ended = true;
        break;
      }
      const XmlTag row = tag.kind == XmlTag::Bad ? tag : xmlElementEnd(text, tag.begin);
      if (row.kind == XmlTag::More) break;
      if (row.kind != XmlTag::Empty) {
        piece->faultAt = carryAt + row.begin;
        piece->fault = "a stored report is not well-formed";
        return piece;
      }
      pos = row.end;
    }
    if (piece->ended || pos > 0) break;
    if (size == 0) {
      piece->faultAt = carryAt + text.size();
      piece->fault = "a stored report ends before its end tag";
      return piece;
    }
  }
  piece->rest.assign(text, pos);
  piece->restAt = carryAt + pos;
  piece->readTo = readTo;
  text.resize(pos);
  if (!text.empty()) {
    if (const auto fault = readXmlInPlace(piece->doc, text.data(), text.size(), kParse | pugi::parse_fragment)) {
      piece->faultAt = carryAt + static_cast<std::uint64_t>(fault->offset);
      piece->fault = fault->what;
    }
  }
  return piece;
}

}  // namespace

void StoredReport::forEachRow(const std::function<void(pugi::xml_node row)>& visit) {
  if (rowsAt_ == 0) return;
  rowsAt_ = 0;
  // Each read is parsed on a thread of its own while the rows of the one
  // before are handed out.
  const CompanySnapshot* snapshot = snapshot_;
  const ByteSpan span = span_;
  auto ahead = [snapshot, span](std::string carry, std::uint64_t carryAt, std::uint64_t readTo) {
    return ComputedAhead<std::unique_ptr<RowPiece>>(
        [snapshot, span, carry = std::move(carry), carryAt, readTo]() mutable {
          return readRowPiece(*snapshot, span, std::move(carry), carryAt, readTo);
        });
  };
  ComputedAhead<std::unique_ptr<RowPiece>> next = ahead(std::move(buffer_), bufferAt_, readTo_);
  buffer_.clear();
  while (true) {
    const std::unique_ptr<RowPiece> piece = next.get();
    if (!piece->fault.empty()) snapshot_->notXml(piece->faultAt, piece->fault);
    if (!piece->ended) next = ahead(std::move(piece->rest), piece->restAt, piece->readTo);
    for (pugi::xml_node row = piece->doc.first_child(); row; row = row.next_sibling())
      if (row.type() == pugi::node_element) visit(row);
    if (piece->ended) return;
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
