#include "platform/qt/QtFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/files/RegularFile.h"

namespace vxe {
namespace {

std::string nativePath(const QString& path) {
  if (path.isEmpty()) return {};
  return QDir::toNativeSeparators(QDir::cleanPath(path)).toStdString();
}

bool isInside(const QString& path, const QString& folder) {
  const QString p = QDir::cleanPath(path), f = QDir::cleanPath(folder);
  return !f.isEmpty() && (p == f || p.startsWith(f + QLatin1Char('/')));
}

}  // namespace

std::string QtFolders::documentsRefusal() const {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
  const std::string userDirs = folderNamesFile();
  const std::error_code error = openRegularFile(userDirs, FileOpening::Read).error();
  if (!error || error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) return {};
  return "The documents folder cannot be told: \"" + userDirs +
         "\", which names it, cannot be read: " + notRegularFileText(userDirs, error) +
         ". The program stops; nothing was exported.";
#else
  return {};
#endif
}

std::string QtFolders::folderNamesFile() const {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
  // Where QStandardPaths looks for the file; asking for the configuration
  // folder itself reads nothing.
  return QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                           QLatin1String("/user-dirs.dirs"))
      .toStdString();
#else
  return {};
#endif
}

std::string QtFolders::documents() const {
  return nativePath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

std::string QtFolders::userAppData() const {
  return nativePath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

std::string QtFolders::commonAppData() const {
  const QString home = QDir::homePath();
  const QString userConfig = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  const QString userData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  const QStringList candidates = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation) +
                                 QStandardPaths::standardLocations(QStandardPaths::AppDataLocation);
  for (const QString& candidate : candidates) {
    if (isInside(candidate, home) || isInside(candidate, userConfig) || isInside(candidate, userData)) continue;
    const QFileInfo info(candidate);
    if (info.isDir() && info.isWritable()) return nativePath(candidate);
  }
  return {};
}

std::string QtFolders::programFolder() const {
  if (!QCoreApplication::instance()) return {};
  return nativePath(QCoreApplication::applicationDirPath());
}

}  // namespace vxe
