// Where a popup dropped from a control opens: below the control and from its
// left edge where the work area has room, moved left off the area's right
// edge, above the control near the area's foot, and never out of the area.

#include <QtTest>

#include "platform/qt/PopupOnScreen.h"

using namespace vxe;

class PopupOnScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void thePopupOpensWithinTheWorkArea() {
    const QSize calendar(231, 149);
    const QRect screen(0, 0, 800, 600);
    const struct {
      const char* what;
      QRect control;
      QRect available;
      QPoint at;
    } cases[] = {
        {"room below and on the right", QRect(300, 100, 120, 22), screen, QPoint(300, 122)},
        {"cut by the right edge", QRect(700, 100, 120, 22), screen, QPoint(569, 122)},
        {"a control past the right edge", QRect(790, 100, 120, 22), screen, QPoint(569, 122)},
        {"a control past the left edge", QRect(-50, 100, 120, 22), screen, QPoint(0, 122)},
        {"just room below", QRect(300, 429, 120, 22), screen, QPoint(300, 451)},
        {"no room below", QRect(300, 430, 120, 22), screen, QPoint(300, 281)},
        {"the foot and the right edge", QRect(700, 560, 120, 22), screen, QPoint(569, 411)},
        {"a panel at the foot", QRect(300, 400, 120, 22), QRect(0, 0, 800, 540), QPoint(300, 251)},
        {"a second screen with a panel at the top", QRect(1900, 40, 120, 22), QRect(1280, 28, 800, 572),
         QPoint(1849, 62)},
        {"room on neither side, more below", QRect(300, 100, 120, 22), QRect(0, 0, 800, 250), QPoint(300, 101)},
        {"room on neither side, more above", QRect(300, 140, 120, 22), QRect(0, 0, 800, 250), QPoint(300, 0)},
        {"an area smaller than the popup", QRect(10, 10, 120, 22), QRect(0, 0, 200, 100), QPoint(0, 0)},
    };
    for (const auto& c : cases) {
      const QRect place = popupPlaceBeside(calendar, c.control, c.available);
      QVERIFY2(place.size() == calendar, c.what);
      QVERIFY2(
          place.topLeft() == c.at,
          qPrintable(QStringLiteral("%1: at %2, %3").arg(QString::fromLatin1(c.what)).arg(place.x()).arg(place.y())));
      if (c.available.width() >= calendar.width() && c.available.height() >= calendar.height())
        QVERIFY2(c.available.contains(place), c.what);
    }
  }
};

QTEST_MAIN(PopupOnScreenTest)
#include "popup_on_screen_test.moc"
