#pragma once
// Records of a company snapshot parsed together: their text read into one
// buffer, one after another inside an element of its own, and parsed in
// place. The group owns the buffer and the document; its records live as
// long as it does.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "qb/snapshot/SnapshotBytes.h"

namespace vxe::qb {

// The records' text does not parse, or does not hold the records outlined:
// where (a byte offset of the snapshot) and what.
struct GroupFault {
  std::uint64_t offset = 0;
  std::string what;
};

class RecordGroup {
 public:
  // Reads and parses the spans, each expected to hold one element named as
  // given; mayHoldPieces false when their outline found no comment, CDATA
  // section or instruction in them. Raises GroupFault.
  RecordGroup(const SnapshotBytes& bytes, std::vector<ByteSpan> spans, const std::vector<std::string_view>& elements,
              bool mayHoldPieces = true);
  RecordGroup(const RecordGroup&) = delete;
  RecordGroup& operator=(const RecordGroup&) = delete;

  const std::vector<pugi::xml_node>& records() const { return records_; }
  // Where in the snapshot a node of the group was written.
  std::uint64_t offsetOf(pugi::xml_node node) const;
  // Whether the records' text holds custom-field values anywhere.
  bool holdsCustomFields() const { return holdsCustomFields_; }

 private:
  std::uint64_t offsetAt(std::size_t bufferOffset) const;

  std::vector<ByteSpan> spans_;
  std::vector<std::size_t> starts_;  // where each span starts in the buffer
  std::unique_ptr<char[]> text_;
  pugi::xml_document doc_;
  std::vector<pugi::xml_node> records_;
  bool holdsCustomFields_ = false;
};

}  // namespace vxe::qb
