#include "qb/snapshot/SnapshotOutline.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "qb/qbxml/XmlRead.h"
#include "qb/qbxml/XmlTags.h"

namespace vxe::qb {

namespace {

bool isNameStart(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80;
}

bool isNameChar(unsigned char c) { return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool endsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// Whether an instruction (text from its "<?") is named "xml" in any letter
// case: the XML declaration, or a name XML keeps for it.
bool namesXml(std::string_view instruction) {
  if (instruction.size() < 6) return false;
  auto is = [&](std::size_t i, char lower) { return (instruction[i] | 0x20) == lower; };
  return is(2, 'x') && is(3, 'm') && is(4, 'l') && (isBlank(instruction[5]) || instruction[5] == '?');
}

constexpr const char* kDeclarationNotFirst = "an XML declaration stands only at the very start of the document";
constexpr const char* kDashesInComment = "\"--\" stands inside a comment (XML ends a comment at the first)";

}  // namespace

void SnapshotOutliner::fail(std::uint64_t at, std::string what) const { throw OutlineError{at, std::move(what)}; }

std::string_view SnapshotOutliner::top() const {
  return std::string_view(names_).substr(names_.size() - sizes_.back());
}

void SnapshotOutliner::push(std::string_view name) {
  names_.append(name);
  sizes_.push_back(static_cast<std::uint32_t>(name.size()));
}

void SnapshotOutliner::pop() {
  names_.resize(names_.size() - sizes_.back());
  sizes_.pop_back();
}

std::size_t SnapshotOutliner::feed(std::string_view text, std::uint64_t offset, bool last) {
  std::size_t pos = 0;
  if (!begun_) {
    // A byte-order mark may stand before the document: the XML declaration
    // stands after it.
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    const std::size_t seen = std::min(text.size(), kMark.size());
    if (text.substr(0, seen) == kMark.substr(0, seen)) {
      if (seen < kMark.size() && !last) return 0;
      if (seen == kMark.size()) pos = seen;
    }
    begun_ = true;
    start_ = offset + pos;
  }
  while (pos < text.size() || skimming_) {
    if (skimming_) {
      if (skim(text, pos, offset, last) == Step::NeedMore) return pos;
      continue;
    }
    // Text between tags says nothing about the outline; the values the
    // index needs are read with their start tags. Outside the document's
    // element only blanks stand.
    const void* lt = std::memchr(text.data() + pos, '<', text.size() - pos);
    const std::size_t at = lt ? static_cast<std::size_t>(static_cast<const char*>(lt) - text.data()) : text.size();
    if (sizes_.empty())
      for (std::size_t i = pos; i < at; ++i)
        if (!isBlank(text[i]))
          fail(offset + i,
               rootSeen_ ? "text stands after the document's element" : "text stands before the document's element");
    if (!lt) break;
    pos = at;
    if (markup(text, pos, offset, last) == Step::NeedMore) return at;
  }
  if (last) {
    if (!sizes_.empty()) fail(offset + text.size(), "the document ends before the element is closed");
    if (!rootSeen_) fail(offset + text.size(), "No document element found");
  }
  return text.size();
}

// Each step looks at a whole construct before it changes any state: one
// that runs past the text fed so far is left for the next feed.
SnapshotOutliner::Step SnapshotOutliner::markup(std::string_view text, std::size_t& pos, std::uint64_t offset,
                                                bool last) {
  const std::string_view rest = text.substr(pos);
  // A construct that never ends is named where it opens.
  auto through = [&](std::string_view opening, std::string_view closing, const char* what) {
    const std::size_t end = rest.find(closing, opening.size());
    if (end == std::string_view::npos) {
      if (!last) return Step::NeedMore;
      fail(offset + pos, what);
    }
    pos += end + closing.size();
    return Step::Done;
  };
  if (rest.size() < 9 && !last) return Step::NeedMore;  // long enough to tell "<![CDATA[" from the rest
  if (rest.size() < 2) fail(offset + text.size(), "the document ends inside a tag");
  // Read tag by tag, a record's own comments, CDATA sections and
  // instructions pass here.
  if (inRecord_ && (rest[1] == '?' || rest[1] == '!')) record_.pieced = true;
  switch (rest[1]) {
    case '/': return endTag(text, pos, offset, last);
    case '?':
      if (namesXml(rest) && (offset + pos != start_ || rest.substr(2, 3) != "xml"))
        fail(offset + pos, kDeclarationNotFirst);
      return through("<?", "?>", "Error parsing processing instruction");
    case '!':
      if (rest.substr(0, 4) == "<!--") {
        // A comment ends at its first "--", which "-->" must be.
        const std::size_t dashes = rest.find("--", 4);
        if (dashes == std::string_view::npos || dashes + 2 == rest.size()) {
          if (!last) return Step::NeedMore;
          fail(offset + pos, "Error parsing comment");
        }
        if (rest[dashes + 2] != '>') fail(offset + pos + dashes, kDashesInComment);
        pos += dashes + 3;
        return Step::Done;
      }
      if (rest.substr(0, 9) == "<![CDATA[") {
        if (sizes_.empty()) fail(offset + pos, "a CDATA section stands outside the document's element");
        return through("<![CDATA[", "]]>", "Error parsing CDATA section");
      }
      if (rest.substr(0, 9) == "<!DOCTYPE") {
        // One, before the document's element.
        if (rootSeen_ || typeSeen_) fail(offset + pos, "Error parsing document type declaration");
        // An internal subset may hold '>' inside its brackets, quotes or
        // comments. Read whole, it is checked as the parser checks one.
        if (const std::size_t end = documentTypeEnd(rest); end != std::string_view::npos) {
          if (const auto fault = checkDocumentType(rest.substr(0, end)))
            fail(offset + pos + fault->offset, fault->what);
          typeSeen_ = true;
          pos += end;
          return Step::Done;
        }
        if (!last) return Step::NeedMore;
        fail(offset + pos, "Error parsing document type declaration");
      }
      fail(offset + pos, "Unrecognized tag");
    default: return startTag(text, pos, offset, last);
  }
}

SnapshotOutliner::Step SnapshotOutliner::startTag(std::string_view text, std::size_t& pos, std::uint64_t offset,
                                                  bool last) {
  const std::size_t size = text.size();
  auto runsOut = [&]() {
    if (!last) return Step::NeedMore;
    fail(offset + size, "the document ends inside a start tag");
  };
  const std::size_t nameStart = pos + 1;
  if (!isNameStart(static_cast<unsigned char>(text[nameStart])))
    fail(offset + nameStart, "Error parsing start element tag");
  std::size_t q = nameStart;
  while (q < size && isNameChar(static_cast<unsigned char>(text[q]))) ++q;
  if (q == size) return runsOut();
  const std::string_view name = text.substr(nameStart, q - nameStart);
  bool empty = false;  // <Name/>
  int attributes = 0;
  for (;;) {
    const bool blank = isBlank(text[q]);
    while (q < size && isBlank(text[q])) ++q;
    if (q == size) return runsOut();
    if (text[q] == '>') {
      ++q;
      break;
    }
    if (text[q] == '/') {
      if (q + 1 == size) return runsOut();
      if (text[q + 1] != '>') fail(offset + q, "Error parsing start element tag");
      q += 2;
      empty = true;
      break;
    }
    // An attribute: name = "value" (or 'value'), after a blank.
    if (!blank || !isNameStart(static_cast<unsigned char>(text[q])))
      fail(offset + q, "Error parsing start element tag");
    while (q < size && isNameChar(static_cast<unsigned char>(text[q]))) ++q;
    while (q < size && isBlank(text[q])) ++q;
    if (q == size) return runsOut();
    if (text[q] != '=') fail(offset + q, "Error parsing element attribute");
    ++q;
    while (q < size && isBlank(text[q])) ++q;
    if (q == size) return runsOut();
    const char quote = text[q];
    if (quote != '"' && quote != '\'') fail(offset + q, "Error parsing element attribute");
    const std::size_t close = text.find(quote, q + 1);
    if (close == std::string_view::npos) return runsOut();
    if (const auto fault = checkAttributeValue(text.substr(q + 1, close - q - 1)))
      fail(offset + q + 1 + fault->offset, fault->what);
    ++attributes;
    q = close + 1;
    if (q == size) return runsOut();
  }
  if (attributes > 1)
    if (const auto fault = checkAttributeNames(text.substr(pos, q - pos)))
      fail(offset + pos + fault->offset, fault->what);

  const std::size_t depth = sizes_.size();
  const std::uint64_t begin = offset + pos;
  if (depth == 3 && wantRecords_ && endsWith(name, "Ret")) {
    if (empty) {
      recordElement_.assign(name);
      record_.pieced = false;
      finishRecord(begin, offset + q);
      pos = q;
      return Step::Done;
    }
    if (skim_) {
      startSkim(name, begin, true);
      pos = q;
      return Step::Done;
    }
    recordElement_.assign(name);
    record_.begin = begin;
    record_.pieced = false;
    inRecord_ = true;
  } else if (depth == 0) {
    // One document, one element: a second (two answers written into one
    // file) would be read as nothing at all.
    if (rootSeen_) fail(begin, "a second element stands after the document's element (a document has one)");
    rootSeen_ = true;
    rootOpen_ = !empty;
    sink_.root(name, text.substr(pos, q - pos), offset + nameStart);
  } else if (depth == 1) {
    if (rootOpen_ && !messagesSeen_ && name == "QBXMLMsgsRs") {
      messagesSeen_ = true;
      inMessages_ = !empty;
      sink_.messages();
    }
  } else if (depth == 2 && inMessages_) {
    if (skim_ && !empty && sink_.skimContainer(name)) {
      sink_.containerStarts(name);
      startSkim(name, begin, false);
      pos = q;
      return Step::Done;
    }
    containerBegin_ = begin;
    wantRecords_ = sink_.containerStarts(name);
    if (empty) {
      sink_.container(name, begin, offset + q);
      wantRecords_ = false;
    }
  }
  if (!empty) push(name);
  pos = q;
  return Step::Done;
}

SnapshotOutliner::Step SnapshotOutliner::endTag(std::string_view text, std::size_t& pos, std::uint64_t offset,
                                                bool last) {
  const std::size_t size = text.size();
  const std::size_t nameStart = pos + 2;
  std::size_t q = nameStart;
  while (q < size && isNameChar(static_cast<unsigned char>(text[q]))) ++q;
  const std::size_t nameEnd = q;
  while (q < size && isBlank(text[q])) ++q;
  if (q == size) {
    if (!last) return Step::NeedMore;
    fail(offset + size, "the document ends inside an end tag");
  }
  if (text[q] != '>') fail(offset + q, "Error parsing end element tag");
  const std::string_view name = text.substr(nameStart, nameEnd - nameStart);
  if (sizes_.empty() || top() != name) fail(offset + nameEnd, "Start-end tags mismatch");
  ++q;
  const std::size_t depth = sizes_.size() - 1;  // of the element that ends
  if (depth == 3 && inRecord_) {
    inRecord_ = false;
    finishRecord(record_.begin, offset + q);
  } else if (depth == 2 && inMessages_) {
    sink_.container(name, containerBegin_, offset + q);
    wantRecords_ = false;
  } else if (depth == 1 && inMessages_) {
    inMessages_ = false;
  } else if (depth == 0) {
    rootOpen_ = false;
  }
  pop();
  pos = q;
  return Step::Done;
}

void SnapshotOutliner::startSkim(std::string_view name, std::uint64_t begin, bool record) {
  skimming_ = true;
  skimRecord_ = record;
  skimBegin_ = begin;
  skimDepth_ = 0;
  inside_ = Inside::Content;
  recordElement_.assign(name);
  record_.pieced = false;
  searchEnd_ = record;
}

// What is passed over is taken: only a construct that may run on past the
// text (a tag, or the tail that may start a comment's end) is left for the
// next feed, so an element longer than any one stretch of text never has to
// be held whole.
SnapshotOutliner::Step SnapshotOutliner::skim(std::string_view text, std::size_t& pos, std::uint64_t offset,
                                              bool last) {
  const std::size_t size = text.size();
  const std::string_view name = recordElement_;
  if (searchEnd_) {
    // Once, from the start of the record's inside: tried again on every
    // feed, a record longer than the text would be searched over and over.
    searchEnd_ = false;
    if (const std::size_t end = plainElementEnd(text, pos, name); end != std::string_view::npos) {
      pos = end;
      skimming_ = false;
      finishRecord(skimBegin_, offset + pos);
      return Step::Done;
    }
  }
  for (;;) {
    if (inside_ == Inside::Comment) {
      // It ends at its first "--", which "-->" must be.
      const void* hit = memmem(text.data() + pos, size - pos, "--", 2);
      const std::size_t at = hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text.data()) : size;
      if (at + 2 >= size) {
        if (last) fail(insideFrom_, "Error parsing comment");
        pos = std::max(pos, std::min(at, size - 1));
        return Step::NeedMore;
      }
      if (text[at + 2] != '>') fail(offset + at, kDashesInComment);
      pos = at + 3;
      inside_ = Inside::Content;
      continue;
    }
    if (inside_ != Inside::Content) {
      const std::string_view closing = inside_ == Inside::CData ? "]]>" : "?>";
      const void* hit = memmem(text.data() + pos, size - pos, closing.data(), closing.size());
      if (!hit) {
        if (last)
          fail(insideFrom_, inside_ == Inside::Comment ? "Error parsing comment"
                            : inside_ == Inside::CData ? "Error parsing CDATA section"
                                                       : "Error parsing processing instruction");
        pos = std::max(pos, size - std::min(size, closing.size() - 1));
        return Step::NeedMore;
      }
      pos = static_cast<std::size_t>(static_cast<const char*>(hit) - text.data()) + closing.size();
      inside_ = Inside::Content;
      continue;
    }
    const void* lt = std::memchr(text.data() + pos, '<', size - pos);
    if (!lt) {
      if (last) fail(offset + size, "the document ends before the element is closed");
      pos = size;
      return Step::NeedMore;
    }
    const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(lt) - text.data());
    pos = at;
    const std::string_view rest = text.substr(at);
    if (rest.size() < 9 && !last) return Step::NeedMore;  // long enough to tell "<![CDATA[" from the rest
    auto enter = [&](Inside construct, std::size_t opening) {
      record_.pieced = true;
      inside_ = construct;
      insideFrom_ = offset + at;
      pos = at + opening;
    };
    // Only what may hide the element's end or nest another of its name
    // matters: comments, CDATA sections, instructions and the tags of its
    // own name. Other tags are passed over unread: in well-formed text no
    // '<' stands inside one, and where one does, the record's parse fails
    // and the text is read again tag by tag.
    const char second = rest.size() > 1 ? rest[1] : '\0';
    if (second == '!') {
      if (rest.starts_with("<!--"))
        enter(Inside::Comment, 4);
      else if (rest.starts_with("<![CDATA["))
        enter(Inside::CData, 9);
      else
        pos = at + 2;
      continue;
    }
    if (second == '?') {
      if (namesXml(rest)) fail(offset + at, kDeclarationNotFirst);
      enter(Inside::Instruction, 2);
      continue;
    }
    const bool endTag = second == '/';
    const std::size_t nameStart = at + (endTag ? 2 : 1);
    if (nameStart >= size || text[nameStart] != name.front()) {
      pos = at + 1;
      continue;
    }
    auto runsOut = [&]() {
      if (!last) return Step::NeedMore;
      fail(offset + size, endTag ? "the document ends inside an end tag" : "the document ends inside a start tag");
    };
    // The element's name and a character that ends a name: a tag of
    // another name is left after its first differing character, not read
    // to its end.
    if (size - nameStart <= name.size()) return runsOut();
    std::size_t q = nameStart + name.size();
    if (text.compare(nameStart, name.size(), name) != 0 || isNameChar(static_cast<unsigned char>(text[q]))) {
      pos = nameStart;
      continue;
    }
    if (endTag) {
      while (q < size && isBlank(text[q])) ++q;
      if (q == size) return runsOut();
      if (text[q] != '>') {
        pos = q;
        continue;
      }
      pos = q + 1;
      if (skimDepth_ > 0) {
        --skimDepth_;
        continue;
      }
      skimming_ = false;
      if (skimRecord_)
        finishRecord(skimBegin_, offset + pos);
      else
        sink_.container(recordElement_, skimBegin_, offset + pos);
      return Step::Done;
    }
    // A start tag of the element's name, to its '>': a quoted value may
    // hold '>' or "/>".
    while (q < size && text[q] != '>') {
      if (text[q] == '"' || text[q] == '\'') {
        const std::size_t close = text.find(text[q], q + 1);
        q = close == std::string_view::npos ? size : close + 1;
      } else {
        ++q;
      }
    }
    if (q >= size) return runsOut();
    if (text[q - 1] != '/') ++skimDepth_;
    pos = q + 1;
  }
}

void SnapshotOutliner::finishRecord(std::uint64_t begin, std::uint64_t end) {
  record_.element = recordElement_;
  record_.begin = begin;
  record_.end = end;
  sink_.record(record_);
}

}  // namespace vxe::qb
