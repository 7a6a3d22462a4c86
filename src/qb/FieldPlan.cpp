/*
 * Compiles dotted paths into a tree of levels, one for each element whose children are read.
 * read() then fills one value slot per path in a single pass over each element's children. Each
 * level is bucketed by first byte for quick matching, and a bit set notes the names already met,
 * so each name takes only its first matching child.
 */
#include "qb/FieldPlan.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace vxe::qb {

namespace {

// Levels hold the few dozen names a record's cells read; the walk notes
// the names it has met in a fixed set of flags.
constexpr std::size_t kMaxNames = 256;

}  // namespace

// Example: "TxnDate", "VendorRef.FullName" and "VendorRef.ListID" give level 0 = {TxnDate→path 0,
// VendorRef→level 1} and level 1 = {FullName→path 1, ListID→path 2}.
FieldPlan::FieldPlan(std::span<const std::string_view> paths) : paths_(paths.size()) {
  // Each level's entries gathered first, then ordered by first byte.
  std::vector<std::vector<Entry>> building(1);
  for (std::size_t p = 0; p < paths.size(); ++p) {
    std::string_view rest = paths[p];
    std::size_t level = 0;
    while (true) {
      const std::size_t dot = rest.find('.');
      const std::string_view name = rest.substr(0, dot);
      std::vector<Entry>& entries = building[level];
      auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; });
      // A name shared by several paths gets one entry. Every path that ends there is listed in its
      // values, and every path that goes on shares its deeper level.
      if (it == entries.end()) {
        entries.push_back(Entry{std::string(name), {}, -1});
        it = entries.end() - 1;
      }
      if (dot == std::string_view::npos) {
        it->values.push_back(static_cast<std::uint32_t>(p));
        break;
      }
      // The deeper level is numbered building.size() before the push, so the next free index is
      // the new level.
      if (it->deeper < 0) it->deeper = static_cast<int>(building.size());
      const auto deeper = static_cast<std::size_t>(it->deeper);
      if (deeper == building.size()) building.emplace_back();  // `entries` and `it` are not used again
      level = deeper;
      rest = rest.substr(dot + 1);
    }
  }
  levels_.resize(building.size());
  for (std::size_t l = 0; l < building.size(); ++l) {
    std::vector<Entry>& entries = building[l];
    // The limit matches the bits that walk keeps in `met`, and it keeps every offset within
    // uint16.
    if (entries.size() > kMaxNames) throw std::length_error("a field plan reads too many names of one element");
    // The sort is stable, so names with the same first byte keep their order of first appearance.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
      return static_cast<unsigned char>(a.name.empty() ? 0 : a.name[0]) <
             static_cast<unsigned char>(b.name.empty() ? 0 : b.name[0]);
    });
    Level& level = levels_[l];
    level.first.assign(257, 0);
    // Counts are stored at byte+1 and then summed, so first[b] is the number of entries whose
    // first byte is below b. In level 0 above, first['T'] = 0, first['U'] = 1, first['V'] = 1 and
    // first['W'] = 2.
    for (const Entry& e : entries) ++level.first[static_cast<unsigned char>(e.name.empty() ? 0 : e.name[0]) + 1u];
    for (std::size_t b = 1; b < level.first.size(); ++b) level.first[b] += level.first[b - 1];
    level.entries = std::move(entries);
  }
}

void FieldPlan::read(const Record& record, std::span<const char*> values) const {
  std::fill(values.begin(), values.end(), nullptr);
  // Every slot is already nullptr, so a null record or an empty plan reads as "nothing carried".
  if (!record || levels_.empty()) return;
  walk(levels_.front(), record.node(), values);
}

void FieldPlan::walk(const Level& level, pugi::xml_node element, std::span<const char*> values) const {
  std::uint64_t met[kMaxNames / 64] = {};  // one bit a name
  std::size_t found = 0;
  const std::size_t wanted = level.entries.size();
  // The scan stops early once every wanted name of this level has been met.
  for (pugi::xml_node child = element.first_child(); child && found < wanted; child = child.next_sibling()) {
    // Only an element has a name; text and the like never match.
    const char* name = child.name();
    const auto first = static_cast<unsigned char>(name[0]);
    if (first == 0) continue;
    for (std::size_t k = level.first[first], end = level.first[first + 1u]; k < end; ++k) {
      const Entry& entry = level.entries[k];
      const std::uint64_t bit = std::uint64_t{1} << (k % 64);
      // A name already met is skipped, so a repeated child such as a second Addr1 never overwrites
      // the first.
      if ((met[k / 64] & bit) != 0 || std::strcmp(entry.name.c_str(), name) != 0) continue;
      met[k / 64] |= bit;
      ++found;
      if (!entry.values.empty()) {
        const char* text = child.child_value();
        // child_value() is the element's first text. Every path that ends at this name shares the
        // same pointer.
        for (const std::uint32_t v : entry.values) values[v] = text;
      }
      if (entry.deeper >= 0) walk(levels_[static_cast<std::size_t>(entry.deeper)], child, values);
      break;
    }
  }
}

}  // namespace vxe::qb
