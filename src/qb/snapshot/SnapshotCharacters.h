#pragma once
// Which characters a company snapshot's text holds, checked as the text is
// read a stretch at a time: only those XML allows, as UTF-8 (a document in
// another encoding is checked a block at a time as it is decoded, so that a
// fault near its start ends the decoding, and again as its decoded text is
// read). A character cut between two stretches is read whole. The stretches
// come on the file's reading thread (ReadAheadFile), so that the outline's
// thread pays nothing for the look.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/ReadAheadFile.h"

namespace vxe::qb {

class SnapshotCharacters {
 public:
  // The first character XML does not allow in the next stretch (which
  // starts at offset), where it starts and what it is; `last` when the text
  // ends with the stretch. After a fault, nothing more is looked at.
  std::optional<ReadFault> check(std::string_view stretch, std::uint64_t offset, bool last);

 private:
  std::optional<ReadFault> fault(std::uint64_t offset, std::string_view text, std::size_t at);

  std::string held_;  // a character the stretch before ended inside
  bool faulted_ = false;
};

}  // namespace vxe::qb
