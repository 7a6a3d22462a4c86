#pragma once
// The values of a fixed set of paths ("TxnDate", "VendorRef.FullName",
// "BillAddress.Addr1") of one record after another, found in one walk over
// each record's children - and over the children of the aggregates the
// paths reach into - rather than in one search per value: a retrieval reads
// the same dozens of values from every record of its run.
//
// As with Record's own lookups, each step of a path takes the first child
// of its name; a value the record does not carry is nullptr.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "qb/Record.h"

namespace vxe::qb {

class FieldPlan {
 public:
  FieldPlan() = default;
  explicit FieldPlan(std::span<const std::string_view> paths);

  std::size_t size() const { return paths_; }

  // values[i] becomes the text of path i in `record`, nullptr where the
  // record does not carry it. `values` holds size() entries.
  void read(const Record& record, std::span<const char*> values) const;

 private:
  struct Entry {
    std::string name;
    std::vector<std::uint32_t> values;  // the paths that end here
    int deeper = -1;                    // the level of the paths that go on, -1 none
  };
  // The names wanted among one element's children, ordered by their first
  // byte: those starting with byte b are entries[first[b] .. first[b + 1]).
  struct Level {
    std::vector<Entry> entries;
    std::vector<std::uint16_t> first;  // 257 offsets
  };

  int levelFor(int level, std::string_view name, std::vector<std::vector<Entry>>& building);
  void walk(const Level& level, pugi::xml_node element, std::span<const char*> values) const;

  std::vector<Level> levels_;
  std::size_t paths_ = 0;
};

}  // namespace vxe::qb
