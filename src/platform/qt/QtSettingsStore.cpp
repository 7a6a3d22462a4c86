#include "platform/qt/QtSettingsStore.h"

#include <QFile>
#include <QSettings>

#include "platform/RuntimeError.h"

namespace vxe {
namespace {

QString settingsPath(const std::string& section, const std::string& key) {
  return QtSettingsStore::storedName(section) + QLatin1Char('/') + QtSettingsStore::storedName(key);
}

}  // namespace

QtSettingsStore::QtSettingsStore()
#ifdef Q_OS_WIN
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            QString::fromLatin1(kSettingsApplication),
                                            QString::fromLatin1(kSettingsApplication)))
#else
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            QString::fromLatin1(kSettingsApplication),
                                            QString::fromLatin1(kSettingsApplication)))
#endif
{
}

QtSettingsStore::QtSettingsStore(const QString& iniPath)
    : settings_(std::make_unique<QSettings>(iniPath, QSettings::IniFormat)) {}

QtSettingsStore::~QtSettingsStore() {
  if (unwritten_) writeOut();
}

QString QtSettingsStore::storedName(const std::string& name) {
  QString stored = QString::fromStdString(name).toLower();
  stored.replace(QLatin1Char('%'), QLatin1String("%25"));
  stored.replace(QLatin1Char('/'), QLatin1String("%2F"));
  stored.replace(QLatin1Char('\\'), QLatin1String("%5C"));
  return stored;
}

std::string QtSettingsStore::get(const std::string& section, const std::string& key) const {
  if (section.empty() || key.empty()) return {};
  return settings_->value(settingsPath(section, key)).toString().toStdString();
}

std::string QtSettingsStore::location() const { return settings_->fileName().toStdString(); }

void QtSettingsStore::set(const std::string& section, const std::string& key, const std::string& value) {
  if (section.empty() || key.empty()) raise(err::InvalidProcedureCall);
  settings_->setValue(settingsPath(section, key), QString::fromStdString(value));
  // Written at once, as the registry would be: a run that ends abruptly
  // still leaves its settings behind. A held save is written at its end.
  if (holds_ > 0) {
    unwritten_ = true;
    return;
  }
  writeOut();
}

void QtSettingsStore::holdWrites() { ++holds_; }

void QtSettingsStore::releaseWrites() {
  if (holds_ == 0 || --holds_ > 0 || !unwritten_) return;
  writeOut();
}

void QtSettingsStore::writeOut() {
  unwritten_ = false;
  settings_->sync();
  // The store holds the access code: only its owner may read it. Every
  // write makes the file anew, so its permissions are set after each.
  if (settings_->format() == QSettings::IniFormat)
    QFile::setPermissions(settings_->fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

}  // namespace vxe
