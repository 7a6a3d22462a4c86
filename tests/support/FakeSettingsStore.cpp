/*
 * Looks names up by lower-cased section and key, so reads and writes ignore letter case, while
 * each write is also logged as spelled and passed to onWrite.
 */
#include "support/FakeSettingsStore.h"

#include <algorithm>

#include "platform/RuntimeError.h"

namespace vxe::test {
namespace {

std::string folded(std::string name) {
  // Only ASCII A to Z is folded; every other byte passes through unchanged.
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
  return name;
}

}  // namespace

std::string FakeSettingsStore::get(const std::string& section, const std::string& key) const {
  const auto it = entries_.find({folded(section), folded(key)});
  return it == entries_.end() ? std::string() : it->second;
}

void FakeSettingsStore::set(const std::string& section, const std::string& key, const std::string& value) {
  // An empty section or key raises before anything is stored or logged.
  if (section.empty() || key.empty()) raise(err::InvalidProcedureCall);
  entries_[{folded(section), folded(key)}] = value;
  writes_.push_back({section, key, value});
  if (onWrite) onWrite(writes_.back());
}

void FakeSettingsStore::clear() {
  entries_.clear();
  writes_.clear();
}

}  // namespace vxe::test
