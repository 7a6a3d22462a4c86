/*
 * Folder questions are answered from QStandardPaths and QCoreApplication, each answer turned into
 * a cleaned native path, or "" when empty. foldersRefusal checks the raw environment bytes before
 * Qt reads them. On Unix other than macOS, it also checks the DOCUMENTS entry of the folder names
 * file. It returns a message when a name is not UTF-8 or the file cannot be read.
 */
#include "platform/qt/QtFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdlib>
#include <optional>

#include "platform/RuntimeError.h"
#include "platform/files/FileHelpers.h"
#include "platform/files/UserDirs.h"
#include "platform/values/Utf8Text.h"

namespace vxe {
namespace {

std::string nativePath(const QString& path) {
  if (path.isEmpty()) return {};
  return QDir::toNativeSeparators(QDir::cleanPath(path)).toStdString();
}

bool isInside(const QString& path, const QString& folder) {
  const QString p = QDir::cleanPath(path), f = QDir::cleanPath(folder);
  // Matching only up to a '/' keeps "/home/ab" from counting as inside "/home/a". An empty folder
  // contains nothing.
  return !f.isEmpty() && (p == f || p.startsWith(f + QLatin1Char('/')));
}

}  // namespace

std::string QtFolders::foldersRefusal() const {
#ifndef Q_OS_WIN
  constexpr const char* kStops = ". The program stops rather than use a folder of another name; nothing was exported.";
  // The variables' own bytes, as the system holds them.
  for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
    // An unset variable is checked as empty text.
    const char* value = std::getenv(variable);
    if (const std::string verdict = notUtf8Verdict(variable, value ? value : ""); !verdict.empty())
      return verdict + kStops;
  }
#endif
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
  // Its name is UTF-8 by now: the variables were checked above.
  const std::string userDirs = folderNamesFile();
  // Read without waiting on whatever stands there (see RegularFile.h).
  std::string text;
  try {
    text = readTextFile(userDirs);
  } catch (const RuntimeError& error) {
    // A missing file is no refusal; any other read error is.
    if (error.number() == err::FileNotFound) return {};
    return "The documents folder cannot be told: \"" + userDirs +
           "\", which names it, cannot be read: " + error.description() + ". The program stops; nothing was exported.";
  }
  // Only a DOCUMENTS entry present in the file is checked.
  if (const std::optional<std::string> documents = userDirsValue(text, "DOCUMENTS")) {
    const std::string verdict = notUtf8Verdict("The documents folder that \"" + userDirs + "\" names", *documents);
    if (!verdict.empty()) return verdict + kStops;
  }
#endif
  return {};
}

// The path is encoded with the file-name encoding, so its bytes are those the file system uses. On
// other systems there is no such file and the answer is empty.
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
    // Candidates under home or under the user's own configuration or data folders are skipped, so
    // only system-wide folders remain, in QStandardPaths order.
    if (isInside(candidate, home) || isInside(candidate, userConfig) || isInside(candidate, userData)) continue;
    const QFileInfo info(candidate);
    if (info.isDir() && info.isWritable()) return nativePath(candidate);
  }
  return {};
}

std::string QtFolders::programFolder() const {
  // Without an application object the program's folder cannot be asked for, so "" is returned.
  if (!QCoreApplication::instance()) return {};
  return nativePath(QCoreApplication::applicationDirPath());
}

}  // namespace vxe
