#include "platform/qt/QtSettingsStore.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <optional>

#include "platform/RuntimeError.h"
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
  return settings_->value(pathOf(section, key)).toString().toStdString();
}

std::string QtSettingsStore::location() const { return settings_->fileName().toStdString(); }

void QtSettingsStore::set(const std::string& section, const std::string& key, const std::string& value) {
  if (section.empty() || key.empty()) raise(err::InvalidProcedureCall);
  settings_->setValue(pathOf(section, key), QString::fromStdString(value));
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
  // QSettings keeps its first error (a failed write, or a file it could not
  // read when it opened) for the life of the object: every later write would
  // be reported as failed, and the file it did write would keep the umask's
  // permissions. An object opened anew on the same file judges this write on
  // its own; what is still to be written is shared by every object of the
  // file, so none of it is lost.
  if (settings_->status() != QSettings::NoError) {
    const QString file = settings_->fileName();
    const QSettings::Format format = settings_->format();
    settings_ = std::make_unique<QSettings>(file, format);
  }
  settings_->sync();
  failure_ = settings_->status() == QSettings::NoError ? std::string() : whyNotWritten(settings_->fileName());
  // Every write makes the file anew, so its permissions are set after each
  // one that succeeded; after a failed one what stands at the path is not
  // the store's file, and keeps its own.
  if (settings_->format() == QSettings::IniFormat && failure_.empty()) keepToOwner(settings_->fileName());
}

}  // namespace vxe
