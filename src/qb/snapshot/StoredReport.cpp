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

constexpr unsigned int kParse = kCompanyParse | pugi::parse_embed_pcdata;

}  // namespace

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// An end tag as the scan found it holds its name and blanks only.
bool isPlainEndTag(std::string_view text, const XmlTag& tag) {
  for (std::size_t i = tag.begin + 2 + tag.name.size(); i + 1 < tag.end; ++i)
    if (!isBlank(text[i])) return false;
  return true;
}

}  // namespace

StoredReport::StoredReport(const CompanySnapshot& snapshot, ByteSpan span)
    : snapshot_(&snapshot), span_(span), bufferAt_(span.begin), readTo_(span.begin) {
  readMore();
  // The head: the container, read tag by tag with the names of the open
  // elements, up to the start of its first ReportRet's ReportData (the
  // rows), else to the end of that ReportRet, else of the container. Each
  // end tag must close the element open: one that closes another is no
  // end of anything. The other elements are passed over whole, for the
  // parse of the head to check.
  std::size_t pos = 0;
  while (true) {
    const XmlTag tag = nextXmlTag(buffer_, pos);
    if (tag.kind == XmlTag::More) {
      if (!readMore()) notXml(tag.begin, "a stored report ends before its end tag");
      continue;
    }
    if (tag.kind == XmlTag::Bad) notXml(tag.begin, "a stored report is not well-formed");
    const std::size_t depth = open_.size();
    if (tag.kind == XmlTag::End) {
      // Only the container or its ReportRet ends here: what lies deeper is
      // passed over whole.
      if (depth == 0 || tag.name != open_.back()) notXml(tag.begin + 2 + tag.name.size(), "Start-end tags mismatch");
      open_.pop_back();
      pos = tag.end;
      break;
    }
    const bool opens = (depth == 0) || (depth == 1 && tag.name == "ReportRet") ||
                       (depth == 2 && tag.name == "ReportData" && tag.kind == XmlTag::Start);
    if (opens) {
      pos = tag.end;
      if (tag.kind == XmlTag::Empty) break;
      open_.emplace_back(tag.name);
      if (depth == 2) {
        rowsAt_ = bufferAt_ + pos;
        break;
      }
      continue;
    }
    const XmlTag element = xmlElementEnd(buffer_, tag.begin);
    if (element.kind == XmlTag::More) {
      if (!readMore()) notXml(element.begin, "a stored report ends before its end tag");
      continue;
    }
    if (element.kind != XmlTag::Empty) notXml(element.begin, "a stored report is not well-formed");
    pos = element.end;
  }
  // Parsed closed where it stops.
  headText_ = buffer_.substr(0, pos);
  for (auto name = open_.rbegin(); name != open_.rend(); ++name) headText_ += "</" + *name + ">";
  if (const auto fault = readXmlInPlace(head_, headText_.data(), headText_.size(), kParse))
    notXml(std::min<std::size_t>(fault->offset, pos), fault->what);
  dropBefore(pos);
}

namespace {

// One read of a stored report's elements at one depth (its rows, or what
// follows them): the elements it holds whole, with the text between them,
// parsed; what it holds of an element that ends further on, for the next
// read; the end tag that ends them; or a fault.
struct RowPiece {
  std::string text;  // parsed in place
  pugi::xml_document doc;
  bool ended = false;  // an end tag ends the elements in this read
  std::string endName;
  std::uint64_t endNameAt = 0;  // just past the end tag's name
  std::string rest;             // from just past that end tag, or what the next read goes on with
  std::uint64_t restAt = 0, readTo = 0;
  std::uint64_t faultAt = 0;
  std::string fault;
};

// Reads on from readTo after what an earlier read left (carry, which starts
// at carryAt), until it holds an element whole or an end tag. Raises
// nothing: a fault is said in the piece, for the reader's thread to raise.
std::unique_ptr<RowPiece> readRowPiece(const CompanySnapshot& snapshot, ByteSpan span, std::string carry,
                                       std::uint64_t carryAt, std::uint64_t readTo) {
  auto piece = std::make_unique<RowPiece>();
  std::string& text = piece->text;
  text = std::move(carry);
  const std::uint64_t pieceBytes = std::max<std::uint64_t>(snapshot.scale().reportPieceBytes, 1);
  std::size_t pos = 0, restFrom = 0;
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
        // The text up to it is parsed with the elements before it.
        piece->ended = true;
        piece->endName.assign(tag.name);
        piece->endNameAt = carryAt + tag.begin + 2 + tag.name.size();
        if (!isPlainEndTag(text, tag)) {
          piece->faultAt = piece->endNameAt;
          piece->fault = "Error parsing end element tag";
          return piece;
        }
        pos = tag.begin;
        restFrom = tag.end;
        break;
      }
      const XmlTag row = tag.kind == XmlTag::Bad ? tag : xmlElementEnd(text, tag.begin);
      if (row.kind == XmlTag::More) break;
      if (row.kind != XmlTag::Empty) {
        piece->faultAt = carryAt + row.begin;
        piece->fault = "a stored report is not well-formed";
        return piece;
      }
      pos = restFrom = row.end;
    }
    if (piece->ended || pos > 0) break;
    if (size == 0) {
      piece->faultAt = carryAt + text.size();
      piece->fault = "a stored report ends before its end tag";
      return piece;
    }
  }
  piece->rest.assign(text, restFrom);
  piece->restAt = carryAt + restFrom;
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

void StoredReport::closeElement(const std::string& name, std::uint64_t nameEnd) {
  if (open_.empty() || name != open_.back()) snapshot_->notXml(nameEnd, "Start-end tags mismatch");
  open_.pop_back();
}

void StoredReport::forEachRow(const std::function<void(pugi::xml_node row)>& visit) {
  if (done_) return;
  done_ = true;
  std::string carry = std::move(buffer_);
  std::uint64_t carryAt = bufferAt_, readTo = readTo_;
  buffer_.clear();
  auto goOn = [&](RowPiece& piece) {
    carry = std::move(piece.rest);
    carryAt = piece.restAt;
    readTo = piece.readTo;
  };
  if (rowsAt_ != 0) {
    // Each read is parsed on a thread of its own while the rows of the one
    // before are handed out.
    const CompanySnapshot* snapshot = snapshot_;
    const ByteSpan span = span_;
    auto ahead = [snapshot, span](std::string from, std::uint64_t fromAt, std::uint64_t readFrom) {
      return ComputedAhead<std::unique_ptr<RowPiece>>(
          [snapshot, span, from = std::move(from), fromAt, readFrom]() mutable {
            return readRowPiece(*snapshot, span, std::move(from), fromAt, readFrom);
          });
    };
    ComputedAhead<std::unique_ptr<RowPiece>> next = ahead(std::move(carry), carryAt, readTo);
    while (true) {
      const std::unique_ptr<RowPiece> piece = next.get();
      if (!piece->fault.empty()) snapshot_->notXml(piece->faultAt, piece->fault);
      // The rows end at the ReportData's end tag and no other.
      if (piece->ended) closeElement(piece->endName, piece->endNameAt);
      if (!piece->ended) next = ahead(std::move(piece->rest), piece->restAt, piece->readTo);
      for (pugi::xml_node row = piece->doc.first_child(); row; row = row.next_sibling())
        if (row.type() == pugi::node_element) visit(row);
      if (piece->ended) {
        goOn(*piece);
        break;
      }
    }
  }
  // What follows, to the container's end, is read the same way and let go:
  // the rest of the ReportRet, the container's other children.
  while (!open_.empty()) {
    const std::unique_ptr<RowPiece> piece = readRowPiece(*snapshot_, span_, std::move(carry), carryAt, readTo);
    if (!piece->fault.empty()) snapshot_->notXml(piece->faultAt, piece->fault);
    if (piece->ended) closeElement(piece->endName, piece->endNameAt);
    goOn(*piece);
  }
  if (carryAt != span_.end) snapshot_->notXml(carryAt, "a stored report is not well-formed");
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
