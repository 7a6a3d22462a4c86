#include "platform/qt/QtFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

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
