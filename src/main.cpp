// The program: build the platform services, start, and live in the main
// window's events until it unloads. An unattended run's outcome is the
// process's exit status: 0 only when it ended "OK". A start without a display
// that is not unattended ends at once, says why on standard error, with
// status 2 (VXE_ALLOW_OFFSCREEN_WINDOW=1 lets a test show the window offscreen).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

#include "app/ProgramStart.h"
#include "app/QbCompanyConnection.h"
#include "app/SplashForm.h"
#include "app/Startup.h"
#include "app/mainform/MainForm.h"
#include "platform/ConsoleDialogs.h"
#include "platform/SystemClock.h"
#include "platform/files/FolderRunLocks.h"
#include "platform/qt/ControlBinding.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtFolders.h"
#include "platform/qt/QtLocale.h"
#include "platform/qt/QtSettingsStore.h"
#include "platform/qt/QtShell.h"
#include "platform/qt/QtSystemInfo.h"
#include "platform/qt/WindowWork.h"
#include "product/InstallationSettings.h"
#include "product/ProductInfo.h"
#include "qb/QBGlobals.h"
#include "ui/QtStartupWindows.h"

namespace {

using namespace vxe;

// Without a display the program runs offscreen and its boxes go to the
// console. A DISPLAY that names no reachable X server (a stale one in a
// cron job's environment, say) falls back to offscreen too, rather than
// ending the program in the platform plugin.
void chooseWindowSystem() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return;
  qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb;offscreen");
#endif
}

// With a DISPLAY that names no reachable X server, the xcb plugin says so
// and that it could not be loaded before the application goes on
// offscreen, as chosen above: no fault of the run's, and a cron job's
// console is to hold only the program's own lines. Those two warnings are
// held back while the application picks its window system; every other
// message goes on to Qt's own handler.
QtMessageHandler qtMessageHandler = nullptr;

void holdBackTheDisplayFallback(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const QLatin1String category(context.category ? context.category : "");
  const bool fallback =
      (type == QtWarningMsg || type == QtInfoMsg) &&
      ((category == QLatin1String("qt.qpa.xcb") && message.startsWith(QLatin1String("could not connect to display"))) ||
       (category == QLatin1String("qt.qpa.plugin") &&
        message.startsWith(QLatin1String("Could not load the Qt platform plugin \"xcb\""))));
  if (fallback) return;
  if (qtMessageHandler) {
    qtMessageHandler(type, context, message);
  } else {
    std::cerr << qPrintable(qFormatLogMessage(type, context, message)) << std::endl;
  }
}

bool fallsBackOffscreen() { return qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("xcb;offscreen"); }

// Qt keeps runtime files in the folder a desktop session names in
// XDG_RUNTIME_DIR, and warns on every start where none is named (cron,
// ssh, a container) before falling back on a private folder under the
// temporary folder. Naming such a folder up front keeps the warning off the
// console; Qt creates it, private to the user, or refuses it aloud.
void nameRuntimeFolder() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
  qputenv("XDG_RUNTIME_DIR",
          QFile::encodeName(QDir::tempPath() + QStringLiteral("/runtime-") + QString::number(geteuid())));
#endif
}

// Whether the window system the application got shows nothing.
bool runsHeadless() {
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

// A window nobody sees is what a test of the window asks for; anyone else
// who starts the program without a display and without /AUTORUN is told so.
bool offscreenWindowAsked() { return qEnvironmentVariable("VXE_ALLOW_OFFSCREEN_WINDOW") == QLatin1String("1"); }

// The arguments as the system gave them, once the application took its own
// out of argv. Where paths are bytes they stay bytes: decoded as text, a
// name in another encoding would come back with replacement characters, as
// another file; the switches refuse a path that is not UTF-8 instead.
CommandLine commandLineOf(int argc, char** argv) {
#ifdef _WIN32
  (void)argc;
  (void)argv;
  return CommandLine::fromRawText(argumentsOfRawCommandLine(QString::fromWCharArray(GetCommandLineW()).toStdString()));
#else
  if (argc < 2) return CommandLine::fromArguments({});
  return CommandLine::fromArguments(std::vector<std::string>(argv + 1, argv + argc));
#endif
}

}  // namespace

int main(int argc, char** argv) {
  chooseWindowSystem();
  nameRuntimeFolder();
  const bool holdBack = fallsBackOffscreen();
  if (holdBack) qtMessageHandler = qInstallMessageHandler(holdBackTheDisplayFallback);
  QApplication app(argc, argv);
  if (holdBack) qInstallMessageHandler(qtMessageHandler);
  const bool headless = runsHeadless();
  QApplication::setApplicationName(QStringLiteral("Varnley Exporter"));

  const CommandLine commandLine = commandLineOf(argc, argv);
  if (headless && !offscreenWindowAsked()) {
    if (const std::optional<std::string> refusal = headlessStartRefusal(commandLine)) {
      std::cerr << *refusal << std::endl;
      return 2;
    }
  }

  QtFolders folders;
  // Without its own folders the program has no place for the files the
  // user keeps; any other place would be the wrong one. Told before the
  // settings are read or anything is made.
  if (const std::string refusal = folders.foldersRefusal(); !refusal.empty()) {
    ConsoleDialogs consoleDialogs;
    QtDialogs windowDialogs;
    (headless ? static_cast<Dialogs&>(consoleDialogs) : windowDialogs)
        .message(refusal, MsgButtons::OK, MsgIcon::Critical, kApplicationTitle);
    return 1;
  }
  QtSettingsStore settings;
  QtShell shell;
  SystemClock clock;
  QtSystemInfo systemInfo;
  // The export types' locks live beside the settings that hold their times.
  FolderRunLocks runLocks(std::filesystem::path(settings.location()).parent_path().string());
  ConsoleDialogs consoleDialogs;
  QtDialogs windowDialogs;
  Dialogs& dialogs = headless ? static_cast<Dialogs&>(consoleDialogs) : windowDialogs;

  Platform platform{dialogs,
                    settings,
                    shell,
                    folders,
                    clock,
                    systemInfo,
                    runLocks,
                    folders.programFolder(),
                    QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString(),
                    commandLine,
                    headless,
                    regionalSettings()};

  // The company "open in QuickBooks": by default the sample company installed
  // beside the program.
  qb::QBGlobals& globals = qb::QBGlobals::instance();
  globals.SetDefaultCompanyPath(InstallationSettings::read(settings).openCompany(platform.programFolder));
  QbConnectionMaker connections(globals);

  MainForm form(platform, connections);
  SplashForm splash;
  QtStartupWindows windows(headless ? nullptr : &windowDialogs);
  // An error that a user's action raised and no handler caught ends that
  // action with a box, as the original's untrapped errors did.
  setUnhandledErrorReporter([&dialogs, &form](const RuntimeError& error) {
    dialogs.message(error.description() + "\r\r(Error #" + std::to_string(error.number()) + ")", MsgButtons::OK,
                    MsgIcon::Critical, form.applicationTitle());
  });

  // Without a window the status bar is unseen: the unattended run's last
  // word goes to the console, also when the run was refused at start-up.
  auto reportFinalStatus = [&form, headless] {
    if (headless && form.autoRunResult()) std::cerr << form.sta.simpleText() << std::endl;
  };

  Main(form, splash, windows);
  if (form.unloaded()) {
    reportFinalStatus();
    return form.exitStatus();
  }

  const QString screenshot = qEnvironmentVariable("VXE_SCREENSHOT");
  QTimer::singleShot(0, [&] {
    if (!screenshot.isEmpty()) {
      // A picture of the window as it first shows, then the program ends.
      windows.mainWindow()->grab().save(screenshot);
      form.unload();
      return;
    }
    {
      const WindowWork work;
      form.Form_Activate();
    }
    reportFinalStatus();
    // Nobody can close a window that is not on a screen.
    if (headless && !form.unloaded()) form.unload();
  });
  const int status = app.exec();
  return form.unloaded() ? form.exitStatus() : status;
}
