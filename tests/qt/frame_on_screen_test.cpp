// Where a window opens: its frame (title bar and borders) centred within the
// screen's work area, the window shrunk where the frame would not fit, and
// never smaller than the window allows.

#include <QtTest>

#include "platform/qt/FrameOnScreen.h"

using namespace vxe;

class FrameOnScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void theFrameIsCentredWithinTheWorkArea() {
    const QSize design(897, 717);
    const QSize smallest(448, 358);
    const QMargins titleBar(1, 20, 1, 5);
    const struct {
      const char* what;
      QMargins frame;
      QRect available;
      QSize inner;
    } cases[] = {
        {"room for the design", titleBar, QRect(0, 0, 1280, 1024), design},
        {"800 x 600 with a panel at the foot", QMargins(4, 30, 4, 4), QRect(0, 0, 800, 570), QSize(792, 536)},
        {"a second screen with a panel at the top", titleBar, QRect(1280, 28, 1024, 740), QSize(897, 715)},
        {"a frame of uneven borders", QMargins(3, 24, 8, 9), QRect(0, 0, 1280, 720), QSize(897, 687)},
    };
    for (const auto& c : cases) {
      const QRect inner = innerAreaCentredByFrame(design, smallest, c.frame, c.available);
      const QRect frame = inner.marginsAdded(c.frame);
      QVERIFY2(inner.size() == c.inner, c.what);
      QVERIFY2(c.available.contains(frame), c.what);
      const QPoint off = frame.center() - c.available.center();
      QVERIFY2(std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1, c.what);
    }
  }

  // A work area smaller than the smallest window: the window keeps its
  // smallest size, its title bar in reach at the area's top left.
  void aWorkAreaTooSmallKeepsTheTitleBarInReach() {
    const QMargins frame(1, 20, 1, 5);
    const QRect available(100, 30, 400, 300);
    const QRect inner = innerAreaCentredByFrame(QSize(897, 717), QSize(448, 358), frame, available);
    QCOMPARE(inner.size(), QSize(448, 358));
    QCOMPARE(inner.marginsAdded(frame).topLeft(), available.topLeft());
  }
};

QTEST_MAIN(FrameOnScreenTest)
#include "frame_on_screen_test.moc"
