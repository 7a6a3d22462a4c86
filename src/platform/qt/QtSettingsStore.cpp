#include "platform/qt/QtSettingsStore.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <optional>

#include "platform/RuntimeError.h"
#include "platform/files/RegularFile.h"
#include "platform/values/TextCase.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vxe {
namespace {

// A name as it stands in the store, in its own letter case.
QString escapedName(QString name) {
  name.replace(QLatin1Char('%'), QLatin1String("%25"));
  name.replace(QLatin1Char('/'), QLatin1String("%2F"));
  name.replace(QLatin1Char('\\'), QLatin1String("%5C"));
  return name;
}

bool sameName(const QString& stored, const std::string& wanted) { return equalsNoCase(stored.toStdString(), wanted); }

QStringList sorted(QStringList names) {
  std::sort(names.begin(), names.end());
  return names;
}

// Only the store's owner may read the file: it holds the access code. Set on
// the regular file the write made (where a link at the path leads, as the
// write follows it) and on nothing else: a folder there keeps its own, and a
// link put in the file's place since is not followed.
void keepToOwner(const QString& path) {
  const QString written = QFileInfo(path).canonicalFilePath();
  if (written.isEmpty()) return;
#ifdef Q_OS_UNIX
  const int fd = ::open(QFile::encodeName(written).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) static_cast<void>(::fchmod(fd, S_IRUSR | S_IWUSR));
  ::close(fd);
#else
  if (QFileInfo(written).isFile()) QFile::setPermissions(written, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
#endif
}

// QSettings says only that the file could not be written; what stands in
// the way is told from the file and its folder, so the user knows what to
// mend. What they do not show (a full disk, a quota) is named as possible.
std::string whyNotWritten(const QString& path) {
  const QFileInfo file(path);
  const QFileInfo folder(file.absolutePath());
  if (file.isDir()) return "the settings file's name is taken by a folder";
  if (!folder.exists()) return "its folder " + folder.absoluteFilePath().toStdString() + " cannot be made";
  if (!folder.isDir()) return "the place of its folder is taken by a file";
  if (!folder.isWritable()) return "its folder " + folder.absoluteFilePath().toStdString() + " is read-only";
  if (file.exists() && !file.isWritable()) return "the file is read-only";
  return "the file could not be written (the disk may be full)";
}

// QSettings writes its changes out by itself at the next turn of the event
// loop, reading the file again first when it changed on the disk: it would
// open whatever stands at the path by then. The store writes out each
// change itself, once it has looked at the path, so those turns are dropped.
class WritesOnlyWhenAsked : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }
};

#ifndef Q_OS_WIN
// Where QSettings keeps an application's INI file in the user's scope: the
// generic configuration folder ($XDG_CONFIG_HOME, else ~/.config), then
// organisation and application. Named here so that the file can be looked
// at before QSettings opens it, and so that QSettings reads no other file
// (its fallbacks beside and under /etc) either.
QString userIniFile() {
  const QString application = QString::fromLatin1(kSettingsApplication);
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + application +
         QLatin1Char('/') + application + QLatin1String(".ini");
}
#endif

}  // namespace

#ifdef Q_OS_WIN
QtSettingsStore::QtSettingsStore() : writesWhenAsked_(std::make_unique<WritesOnlyWhenAsked>()) {
  openSettings(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                           QString::fromLatin1(kSettingsApplication),
                                           QString::fromLatin1(kSettingsApplication)));
}
#else
QtSettingsStore::QtSettingsStore() : QtSettingsStore(userIniFile()) {}
#endif

QtSettingsStore::QtSettingsStore(const QString& iniPath)
    : iniFile_(QFileInfo(iniPath).absoluteFilePath()), writesWhenAsked_(std::make_unique<WritesOnlyWhenAsked>()) {
  if (refusal(false).empty()) openSettings(std::make_unique<QSettings>(iniFile_, QSettings::IniFormat));
}

void QtSettingsStore::openSettings(std::unique_ptr<QSettings> settings) {
  settings_ = std::move(settings);
  settings_->installEventFilter(writesWhenAsked_.get());
}

std::string QtSettingsStore::refusal(bool toWrite) const {
  if (iniFile_.isEmpty()) return {};
  const std::string file = QFile::encodeName(iniFile_).toStdString();
  if (const std::error_code error = openRegularFile(file, FileOpening::Read).error(); isNotRegularFile(error))
    return "the settings file's name is taken by " + whatStandsAt(file, error);
  if (!toWrite) return {};
  // QSettings takes a lock file beside the file to write it. One it finds
  // there it reads to tell whether its holder still lives, waits on until
  // it is stale, and then deletes: a link there (leading nowhere, or to any
  // file of the user's) would be waited on, for ever or for half a minute,
  // and then lost. Only a lock file of its own, or none, is left to it.
  const std::string lock = lockLocation();
  if (const std::error_code error = lookWithoutFollowing(lock))
    return "the name of its lock file " + lock + " is taken by " + whatStandsAt(lock, error);
  return {};
}

QtSettingsStore::~QtSettingsStore() {
  if (unwritten_) writeOut();
}

QString QtSettingsStore::storedName(const std::string& name) {
  return escapedName(QString::fromStdString(name).toLower());
}

QString QtSettingsStore::pathOf(const std::string& section, const std::string& key) const {
  const std::string wantedSection = escapedName(QString::fromStdString(section)).toStdString();
  const std::string wantedKey = escapedName(QString::fromStdString(key)).toStdString();
  // Sections and keys in character order: the first spelling found wins,
  // whatever order the file holds them in.
  std::optional<QString> sectionFound;
  for (const QString& group : sorted(settings_->childGroups())) {
    if (!sameName(group, wantedSection)) continue;
    if (!sectionFound) sectionFound = group;
    settings_->beginGroup(group);
    const QStringList keys = sorted(settings_->childKeys());
    settings_->endGroup();
    for (const QString& stored : keys)
      if (sameName(stored, wantedKey)) return group + QLatin1Char('/') + stored;
  }
  return sectionFound.value_or(storedName(section)) + QLatin1Char('/') + storedName(key);
}

std::string QtSettingsStore::get(const std::string& section, const std::string& key) const {
  if (section.empty() || key.empty()) return {};
  for (auto value = unsaved_.rbegin(); value != unsaved_.rend(); ++value)
    if (equalsNoCase(value->section, section) && equalsNoCase(value->key, key)) return value->value;
  if (!settings_) return {};
  return settings_->value(pathOf(section, key)).toString().toStdString();
}

std::string QtSettingsStore::location() const {
  return iniFile_.isEmpty() ? settings_->fileName().toStdString() : iniFile_.toStdString();
}

std::string QtSettingsStore::lockLocation() const {
  return iniFile_.isEmpty() ? std::string() : QFile::encodeName(iniFile_ + QLatin1String(".lock")).toStdString();
}

void QtSettingsStore::set(const std::string& section, const std::string& key, const std::string& value) {
  if (section.empty() || key.empty()) raise(err::InvalidProcedureCall);
  unsaved_.push_back({section, key, value});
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

std::string QtSettingsStore::writeFailure() const { return failure_; }

void QtSettingsStore::writeOut() {
  unwritten_ = false;
  // The values stay with the store, to be handed over at a later write-out.
  std::string refused = refusal(true);
  if (refused.empty() && !iniFile_.isEmpty()) refused = lockWait_.refusal(lockLocation());
  if (!refused.empty()) {
    failure_ = std::move(refused);
    return;
  }
  // QSettings keeps its first error (a failed write, or a file it could not
  // read when it opened) for the life of the object: every later write would
  // be reported as failed, and the file it did write would keep the umask's
  // permissions. An object opened anew on the same file judges this write on
  // its own; what is still to be written is shared by every object of the
  // file, so none of it is lost.
  if (!settings_) {
    openSettings(std::make_unique<QSettings>(iniFile_, QSettings::IniFormat));
  } else if (settings_->status() != QSettings::NoError) {
    const QString file = settings_->fileName();
    const QSettings::Format format = settings_->format();
    openSettings(std::make_unique<QSettings>(file, format));
  }
  for (const Value& value : unsaved_)
    settings_->setValue(pathOf(value.section, value.key), QString::fromStdString(value.value));
  unsaved_.clear();
  settings_->sync();
  failure_ = settings_->status() == QSettings::NoError ? std::string() : whyNotWritten(settings_->fileName());
  // Every write makes the file anew, so its permissions are set after each
  // one that succeeded; after a failed one what stands at the path is not
  // the store's file, and keeps its own.
  if (settings_->format() == QSettings::IniFormat && failure_.empty()) keepToOwner(settings_->fileName());
}

}  // namespace vxe
