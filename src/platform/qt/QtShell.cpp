#include "platform/qt/QtShell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

namespace vxe {
namespace {

QUrl fileUrl(const QFileInfo& file) { return QUrl::fromLocalFile(file.absoluteFilePath()); }

#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
// The desktop entry of the default application for plain text, e.g.
// "org.gnome.TextEditor.desktop"; "" when the desktop does not say.
QString defaultTextEditorEntry() {
  QProcess query;
  query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/plain")});
  if (!query.waitForFinished(5000) || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) {
    query.kill();
    return {};
  }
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

bool QtShell::openFile(const std::string& path) {
  const QFileInfo file(QString::fromStdString(path));
  if (!file.exists()) return false;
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
  const QString entry = defaultTextEditorEntry();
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
