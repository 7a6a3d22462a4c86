#include "platform/qt/QtShell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMimeType>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace vxe {
namespace {

QUrl fileUrl(const QFileInfo& file) { return QUrl::fromLocalFile(file.absoluteFilePath()); }

#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
// The desktop entry of the default application for a MIME type, e.g.
// "org.gnome.TextEditor.desktop"; "" when the desktop names none, nullopt
// when it cannot be asked.
std::optional<QString> defaultApplicationEntry(const QString& mimeType) {
  const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (xdgMime.isEmpty()) return std::nullopt;
  QProcess query;
  query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
  if (!query.waitForFinished(5000) || query.exitStatus() != QProcess::NormalExit) {
    query.kill();
    query.waitForFinished(1000);
    return std::nullopt;
  }
  // 4: "the action failed", the desktop knows of no application; any other
  // failure (a tool it needs is missing, say) leaves the question open.
  constexpr int kActionFailed = 4;
  if (query.exitCode() == kActionFailed) return QString();
  if (query.exitCode() != 0) return std::nullopt;
  return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}
#endif

}  // namespace

bool QtShell::isOpenableUrl(const std::string& text) {
  const QUrl url(QString::fromStdString(text), QUrl::StrictMode);
  if (!url.isValid()) return false;
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("https")) return !url.host().isEmpty();
  if (scheme == QLatin1String("mailto")) return !url.path().trimmed().isEmpty();
  return false;
}

bool QtShell::openUrl(const std::string& url) {
  if (!isOpenableUrl(url)) return false;
  return QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
}

std::optional<bool> QtShell::hasDefaultApplication(const std::string& path) {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
  // The shell's own open reports a file that no application takes.
  (void)path;
  return std::nullopt;
#else
  const QMimeType type = QMimeDatabase().mimeTypeForFile(QString::fromStdString(path));
  const std::optional<QString> entry = defaultApplicationEntry(type.name());
  if (!entry) return std::nullopt;
  return !entry->isEmpty();
#endif
}

bool QtShell::openFile(const std::string& path) {
  const QFileInfo file(QString::fromStdString(path));
  if (!file.exists()) return false;
  if (hasDefaultApplication(path) == false) return false;
  return QDesktopServices::openUrl(fileUrl(file));
}

bool QtShell::openInTextEditor(const std::string& path) {
  const QFileInfo file(QString::fromStdString(path));
  if (!file.isFile()) return false;
  const QString target = file.absoluteFilePath();
  // Programs are started with argument lists, never through a command
  // interpreter, so no file name can smuggle in a command.
#if defined(Q_OS_WIN)
  if (QProcess::startDetached(QStringLiteral("notepad.exe"), {QDir::toNativeSeparators(target)})) return true;
#elif defined(Q_OS_MACOS)
  if (QProcess::startDetached(QStringLiteral("open"), {QStringLiteral("-t"), target})) return true;
#else
  const QString entry = defaultApplicationEntry(QStringLiteral("text/plain")).value_or(QString());
  if (!entry.isEmpty()) {
    const QString gtkLaunch = QStandardPaths::findExecutable(QStringLiteral("gtk-launch"));
    if (!gtkLaunch.isEmpty() && QProcess::startDetached(gtkLaunch, {entry, target})) return true;
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    const QString desktopFile = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entry);
    if (!gio.isEmpty() && !desktopFile.isEmpty() &&
        QProcess::startDetached(gio, {QStringLiteral("launch"), desktopFile, target}))
      return true;
  }
#endif
  // No text editor could be named: the file's own default application.
  return QDesktopServices::openUrl(fileUrl(file));
}

}  // namespace vxe
