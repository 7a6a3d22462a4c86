#pragma once
// An in-memory settings store. Section and key names compare without letter
// case, as in the real store; every write is also logged as given, so a test
// can check the order and the spelling a caller used.

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/SettingsStore.h"

namespace vxe::test {

class FakeSettingsStore : public SettingsStore {
 public:
  struct Write {
    std::string section, key, value;
    bool operator==(const Write&) const = default;
  };
  using Name = std::pair<std::string, std::string>;  // (section, key), lower case

  std::string get(const std::string& section, const std::string& key) const override;
  void set(const std::string& section, const std::string& key, const std::string& value) override;
  std::string location() const override { return file; }
  std::string lockLocation() const override { return lockFile; }
  std::string writeFailure() const override { return failure; }

  // Where the store says it keeps the settings.
  std::string file = "/fake/KWT_VXE7.ini";
  // The lock file the store says it takes beside it.
  std::string lockFile = "/fake/KWT_VXE7.ini.lock";
  // What writeFailure reports: a test sets it to stand for a store that
  // cannot write (the values are still kept, as the real store keeps them).
  std::string failure;
  // Called with every write as it is made, to see what else had happened
  // by then.
  std::function<void(const Write&)> onWrite;

  // Every stored value, by lower-cased section and key.
  const std::map<Name, std::string>& entries() const { return entries_; }
  // Every set call in order, names as the caller spelled them.
  const std::vector<Write>& writes() const { return writes_; }
  void clear();

 private:
  std::map<Name, std::string> entries_;
  std::vector<Write> writes_;
};

}  // namespace vxe::test
