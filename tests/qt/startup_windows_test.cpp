// The program's windows as it starts: the splash is on the screen and drawn
// before the start-up work begins, and the main window opens centred at its
// design size, below which it does not shrink.
//
// Run offscreen and, where a virtual X display is installed, on one, where a
// window reaches the screen only some time after it was shown.

#include <QApplication>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "app/ProgramStart.h"
#include "core/app/ShellFixture.h"
#include "ui/MainWindow.h"
#include "ui/QtStartupWindows.h"

using namespace vxe;
using vxe::test::ShellFixture;

namespace {

QWidget* topLevelNamed(const QString& name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == name) return w;
  return nullptr;
}

// Counts the paint events of the splash window and its labels.
class SplashPaints : public QObject {
 public:
  SplashPaints() { qApp->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window()->objectName() == QLatin1String("frmSplash"))
      ++count;
    return false;
  }
};

// Notes how the splash stood when the start-up work began: loading the main
// window is its first step.
class WatchedWindows : public QtStartupWindows {
 public:
  explicit WatchedWindows(const SplashPaints& paints) : paints_(paints) {}
  bool splashExposed = false;
  int splashPaints = -1;

  void loadMainWindow(MainForm& form) override {
    const QWidget* splash = topLevelNamed(QStringLiteral("frmSplash"));
    splashExposed = splash && splash->windowHandle() && splash->windowHandle()->isExposed();
    splashPaints = paints_.count;
    QtStartupWindows::loadMainWindow(form);
  }

 private:
  const SplashPaints& paints_;
};

}  // namespace

class StartupWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void theSplashIsOnTheScreenAndDrawnBeforeTheStartUpWorkBegins() {
    ShellFixture f;
    MainForm& form = f.makeForm();
    SplashPaints paints;
    WatchedWindows windows(paints);
    Main(form, f.splash, windows);
    QVERIFY(!form.unloaded());
    QVERIFY(windows.splashExposed);
    QVERIFY(windows.splashPaints > 0);
    QVERIFY(windows.mainWindow()->isVisible());
    // Gone once the main window shows.
    QTRY_VERIFY(!topLevelNamed(QStringLiteral("frmSplash")));
  }

  void theMainWindowOpensCentredAtItsDesignSizeWhereTheScreenHasRoom() {
    ShellFixture f;
    MainForm& form = f.start();
    MainWindow window(form);
    const QSize design(MainWindow::kDesignWidth / MainWindow::kTwipsPerPixel,
                       MainWindow::kDesignHeight / MainWindow::kTwipsPerPixel);
    // Along each side the screen has room for, with the window's frame, the
    // design; along one it has not, the room. (The offscreen screen is
    // narrower than the design, the virtual X display larger.)
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize room = available.size() - QSize(MainWindow::kFrameAllowanceWidth, MainWindow::kFrameAllowanceHeight);
    QCOMPARE(window.width(), std::min(design.width(), room.width()));
    QCOMPARE(window.height(), std::min(design.height(), room.height()));

    // Once shown and framed by the window system, its frame is centred
    // within the work area along each side that fits; along one that does
    // not, at the area's edge, so the title bar stays in reach.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto placedAlong = [](int start, int length, int availableStart, int availableLength) {
      if (length > availableLength) return start == availableStart;
      return start >= availableStart && start + length <= availableStart + availableLength &&
             std::abs(2 * (start - availableStart) + length - availableLength) <= 2;
    };
    const auto centred = [&] {
      const QRect frame = window.frameGeometry();
      return placedAlong(frame.x(), frame.width(), available.x(), available.width()) &&
             placedAlong(frame.y(), frame.height(), available.y(), available.height());
    };
    const auto frame = [&] {
      const QRect r = window.frameGeometry();
      return QStringLiteral("frame %1,%2 %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QTRY_VERIFY2(centred(), qPrintable(frame()));

    // A user can shrink it to fit a small screen: its scroll bars reach what
    // no longer fits.
    window.resize(640, 480);
    QTRY_COMPARE(window.size(), QSize(640, 480));
    form.unload();
  }
};

QTEST_MAIN(StartupWindowsTest)
#include "startup_windows_test.moc"
