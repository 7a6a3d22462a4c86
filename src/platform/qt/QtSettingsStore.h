#pragma once
// The settings store over QSettings: the registry on Windows, an INI file per
// user elsewhere (organisation and application "KWT_VXE7").
//
// QSettings compares names with letter case in INI files, so section and key
// names are stored in lower case and looked up the same way; values are kept
// exactly as given. "/" and "\" would nest groups in QSettings, so they are
// escaped in names (with "%" itself), which keeps every name one level deep.

#include <QString>
#include <memory>

#include "platform/SettingsStore.h"

class QSettings;

namespace vxe {

class QtSettingsStore : public SettingsStore {
 public:
  QtSettingsStore();                                 // the user's own store
  explicit QtSettingsStore(const QString& iniPath);  // an INI file at that path
  ~QtSettingsStore() override;

  std::string get(const std::string& section, const std::string& key) const override;
  void set(const std::string& section, const std::string& key, const std::string& value) override;
  std::string location() const override;
  std::string writeFailure() const override;
  void holdWrites() override;
  void releaseWrites() override;

  // A section or key name as it is stored.
  static QString storedName(const std::string& name);

 private:
  void writeOut();

  std::unique_ptr<QSettings> settings_;
  int holds_ = 0;
  bool unwritten_ = false;
  std::string failure_;  // why the last write-out failed
};

}  // namespace vxe
