#pragma once
// The settings store over QSettings: the registry on Windows, an INI file per
// user elsewhere (organisation and application "KWT_VXE7").
//
// Section and key names are one name in any letter case (every letter, as
// TextCase folds it), though QSettings compares them with letter case in INI
// files: a name is looked up among the names the file holds, so a file
// edited by hand ("[Settings]", "DateTo=") is read as the store wrote it. A
// value is written to the key that holds it, spelt as it stands; a new key
// goes into its section as the file spells it, or a new section, its new
// names in lower case. Of two spellings of one name (a hand edit beside the
// store's own), the first in character order is read and written: capitals
// sort first, so "DateTo" wins over "dateto". Values are kept exactly as
// given. "/" and "\" would nest groups in QSettings, so they are escaped in
// names (with "%" itself), which keeps every name one level deep.
//
// QSettings opens the INI file (and its lock file beside it, to write) as
// it finds them, and would wait for ever on a FIFO put in their place, or
// on a lock file that is a link. The path is looked at without waiting
// before QSettings reads or writes it: something other than a regular file
// there (a link that leads nowhere too), or anything but a plain file at the
// lock's, is never opened. The values then read as none, and every
// write-out fails as one the file's folder refused, naming what stands
// there; what was set is kept for this run, and what stands there stays.
// A plain file at the lock's path is left to QSettings only when it is a
// lock of the program's that is free or may be taken over (LockFileWait.h);
// else the write-out fails the same way.

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "platform/SettingsStore.h"
#include "platform/qt/LockFileWait.h"

class QSettings;

namespace vxe {

class QtSettingsStore : public SettingsStore {
 public:
  QtSettingsStore();                                 // the user's own store
  explicit QtSettingsStore(const QString& iniPath);  // an INI file at that path
  QtSettingsStore(const QtSettingsStore&) = delete;
  QtSettingsStore& operator=(const QtSettingsStore&) = delete;
  ~QtSettingsStore() override;

  std::string get(const std::string& section, const std::string& key) const override;
  void set(const std::string& section, const std::string& key, const std::string& value) override;
  std::string location() const override;
  std::string lockLocation() const override;
  std::string writeFailure() const override;
  void holdWrites() override;
  void releaseWrites() override;

  // A new section or key name as it is stored.
  static QString storedName(const std::string& name);

 private:
  // The QSettings key of a value: where the file holds it in any letter
  // case, else where a new value goes.
  QString pathOf(const std::string& section, const std::string& key) const;
  void writeOut();
  // Why QSettings may not open the INI file now, to read it or to write it
  // ("" when it may): what stands at its path, or its lock file's.
  std::string refusal(bool toWrite) const;
  // A QSettings on the file, writing out only when the store asks.
  void openSettings(std::unique_ptr<QSettings> settings);

  struct Value {
    std::string section, key, value;
  };

  QString iniFile_;  // "" for the registry
  std::unique_ptr<QObject> writesWhenAsked_;
  LockFileWait lockWait_;
  std::unique_ptr<QSettings> settings_;  // none while the INI file may not be read
  std::vector<Value> unsaved_;           // set, not yet handed to QSettings
  int holds_ = 0;
  bool unwritten_ = false;
  std::string failure_;  // why the last write-out failed
};

}  // namespace vxe
