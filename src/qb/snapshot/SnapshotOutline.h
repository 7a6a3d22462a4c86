#pragma once
// The outline of a company snapshot: where its root, its message set, the
// message set's containers and their records sit in the text, found in one
// pass without building a document, so that records can be parsed a group
// at a time (and several groups at once) by whoever needs them.
//
// The outliner checks what it reads: tags are well formed and nest, the
// attribute values it reads hold no '<' and no reference XML does not
// define, no tag names an attribute twice; comments, CDATA sections,
// processing instructions and the document type end, no comment holds
// "--", an XML declaration stands only at the very start, and the document
// type, one before the element, is checked whole; one element holds the
// document, with only blanks, comments and instructions around it; the
// text does not end inside an element. (The characters are checked as the
// text is read: SnapshotCharacters.) Skimming, it reads a record's inside
// as XML is read, passing over comments, CDATA sections and processing
// instructions whole, and counts the elements of the record's own name to
// find its end tag; other tags it passes over unread. The parse of the
// record checks what the skim did not, and must find the record and nothing
// else where the skim found it (RecordGroup). A parse that fails is the
// caller's cue to outline again without skimming, which names the first
// fault. The skim reads on across feeds, so a record or a stored report of
// any length is skimmed without being held whole.
//
// Text is fed a stretch at a time; a stretch may end anywhere. feed()
// takes what it can and says how much: the rest begins a construct that
// ends further on and is fed again at the start of the next stretch.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vxe::qb {

struct RecordOutline {
  std::string_view element;  // "InvoiceRet"
  std::uint64_t begin = 0;   // the '<' of its start tag
  std::uint64_t end = 0;     // just past its end tag
  bool pieced = false;       // it holds a comment, CDATA section or instruction
};

class OutlineSink {
 public:
  virtual ~OutlineSink() = default;
  // The document's root element: its name and its start tag as written.
  virtual void root(std::string_view name, std::string_view startTag, std::uint64_t nameAt) = 0;
  // The message set (the root's first QBXMLMsgsRs) was found.
  virtual void messages() = 0;
  // A child of the message set starts: true to be told of its records.
  virtual bool containerStarts(std::string_view name) = 0;
  // Whether a child of the message set is skimmed like a record (its
  // inside read by whoever parses it). Asked before containerStarts.
  virtual bool skimContainer(std::string_view /*name*/) const { return false; }
  // A child of the message set, from its '<' to just past its end.
  virtual void container(std::string_view name, std::uint64_t begin, std::uint64_t end) = 0;
  // A record (an element named *Ret) of a container that asked for them.
  virtual void record(const RecordOutline& record) = 0;
};

// A fault that makes the text no XML: where it is (a byte offset, from
// which the caller names the line and the element) and what it is.
struct OutlineError {
  std::uint64_t offset = 0;
  std::string what;
};

class SnapshotOutliner {
 public:
  SnapshotOutliner(OutlineSink& sink, bool skim) : sink_(sink), skim_(skim) {}

  // Reads text starting at byte `offset` of the document; `last` when it
  // runs to the document's end. Returns how many of its bytes were taken.
  // Raises OutlineError.
  std::size_t feed(std::string_view text, std::uint64_t offset, bool last);

 private:
  enum class Step { Done, NeedMore };
  Step markup(std::string_view text, std::size_t& pos, std::uint64_t offset, bool last);
  Step startTag(std::string_view text, std::size_t& pos, std::uint64_t offset, bool last);
  Step endTag(std::string_view text, std::size_t& pos, std::uint64_t offset, bool last);
  void finishRecord(std::uint64_t begin, std::uint64_t end);
  void startSkim(std::string_view name, std::uint64_t begin, bool record);
  Step skim(std::string_view text, std::size_t& pos, std::uint64_t offset, bool last);
  [[noreturn]] void fail(std::uint64_t at, std::string what) const;

  std::string_view top() const;
  void push(std::string_view name);
  void pop();

  OutlineSink& sink_;
  const bool skim_;
  std::string names_;                 // the open elements' names, one after another
  std::vector<std::uint32_t> sizes_;  // and their lengths
  bool begun_ = false;                // the first text was fed
  std::uint64_t start_ = 0;           // where the document starts, past a byte-order mark
  bool typeSeen_ = false;             // the document type
  bool rootSeen_ = false;
  bool rootOpen_ = false;
  bool messagesSeen_ = false;
  bool inMessages_ = false;   // the message set is open (depth 2 holds containers)
  bool wantRecords_ = false;  // the open container asked for its records
  std::uint64_t containerBegin_ = 0;
  RecordOutline record_;
  std::string recordElement_;
  // The element being skimmed (named recordElement_): where it starts,
  // whether it is a record, how many elements of its name are open inside
  // it, and the construct the skim is inside, with where that opened.
  enum class Inside { Content, Comment, CData, Instruction };
  bool skimming_ = false;
  bool skimRecord_ = false;
  std::uint64_t skimBegin_ = 0;
  std::size_t skimDepth_ = 0;
  Inside inside_ = Inside::Content;
  std::uint64_t insideFrom_ = 0;
  // A record's end is first searched for as its end tag, once (see skim).
  bool searchEnd_ = false;
  bool inRecord_ = false;
};

}  // namespace vxe::qb
