#pragma once
// The per-user settings store of application "KWT_VXE7": texts addressed by
// section and key. A value never written reads as "". Section and key names
// compare without regard to letter case. Setting a value under an empty
// section or key name raises run-time error 5 (invalid procedure call).

#include <string>

namespace vxe {

inline constexpr const char* kSettingsApplication = "KWT_VXE7";

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual std::string get(const std::string& section, const std::string& key) const = 0;
  virtual void set(const std::string& section, const std::string& key, const std::string& value) = 0;
  // Where the values are kept, for a message that sends the user there: a
  // file's path or a registry key; "" when the store has no such place.
  virtual std::string location() const { return {}; }
  // The file the store locks beside its own to write it; "" when it keeps
  // none.
  virtual std::string lockLocation() const { return {}; }
  // Why the values set so far did not all reach the place they are kept
  // ("" when they did, or are held and not yet written out). A store that
  // cannot write keeps the values for this run only; a caller for whom that
  // matters (the last-export time) asks after its write.
  virtual std::string writeFailure() const { return {}; }

  // While writes are held a store may keep the values it is given and write
  // them out together when the last hold is released, so a save of many
  // values reaches the disk once; reading sees every value at once either
  // way. Holds nest.
  virtual void holdWrites() {}
  virtual void releaseWrites() {}
};

// Holds a store's writes for as long as it lives.
class HeldSettingsWrites {
 public:
  explicit HeldSettingsWrites(SettingsStore& store) : store_(store) { store_.holdWrites(); }
  ~HeldSettingsWrites() { store_.releaseWrites(); }
  HeldSettingsWrites(const HeldSettingsWrites&) = delete;
  HeldSettingsWrites& operator=(const HeldSettingsWrites&) = delete;

 private:
  SettingsStore& store_;
};

}  // namespace vxe
