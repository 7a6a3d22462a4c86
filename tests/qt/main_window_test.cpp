// The real main window, offscreen, over a main form on fake services: every
// control is there with its caption, tool tip and place, the window mirrors
// the form both ways, and closing it unloads the form.

#include <QApplication>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/app/ShellFixture.h"
#include "core/run/ProgramFixture.h"
#include "platform/qt/DateBox.h"
#include "platform/qt/QtSettingsStore.h"
#include "platform/qt/WholeTextTips.h"
#include "toolkit/RetrievalContext.h"
#include "ui/MainWindow.h"
#include "ui/SplashWindow.h"

using namespace vxe;
using vxe::test::ShellFixture;

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  template <typename W>
  W* child(QWidget* window, const char* name) {
    W* widget = window->findChild<W*>(QString::fromLatin1(name));
    if (!widget) qFatal("no widget %s", name);
    return widget;
  }

  // The part of a widget that its parents leave in view, in the window's
  // coordinates: a widget cut off by the window's edge or scrolled out of
  // the scroll area's viewport shows less than its whole rectangle.
  static QRect shownPart(const QWidget* widget, const QRect& part) {
    QRect shown = part;
    for (const QWidget* w = widget; !w->isWindow(); w = w->parentWidget()) {
      shown.translate(w->pos());
      shown &= w->parentWidget()->rect();
    }
    return shown;
  }
  static bool wholeInView(const QWidget* widget, std::optional<QRect> part = std::nullopt) {
    const QRect r = part.value_or(widget->rect());
    return shownPart(widget, r) == r.translated(widget->mapTo(widget->window(), QPoint(0, 0)));
  }

  // The control the user sees take the focus (a date box, for its text
  // field), and the part of it that must show: a tab bar's current tab.
  static std::pair<const QWidget*, QRect> focusedPart(const QWidget* focused) {
    if (const auto* bar = qobject_cast<const QTabBar*>(focused)) return {bar, bar->tabRect(bar->currentIndex())};
    while (focused->parentWidget() && focused->parentWidget()->focusProxy() == focused)
      focused = focused->parentWidget();
    return {focused, focused->rect()};
  }

  // Whether the part fits the scroll area's view, and if so, whether it is
  // whole in view.
  static bool wholeInViewWhereItFits(const QScrollArea* scroll, const QWidget* widget, const QRect& part) {
    if (scroll && scroll->isAncestorOf(widget) &&
        (part.width() > scroll->viewport()->width() || part.height() > scroll->viewport()->height()))
      return !shownPart(widget, part).isEmpty();
    return wholeInView(widget, part);
  }

  // A form on Invoice, searched by date, whose retrieval gives `rows`
  // numbered rows.
  static MainForm& startWithInvoiceRows(ShellFixture& f, int rows) {
    MainForm& form = f.start();
    f.selectType("Invoice");
    form.optFilter.select(1);
    form.routines.set("GetInvoices", [rows](RetrievalContext& context) {
      Grid& fg = context.window.fg;
      for (int r = 0; r < rows; ++r) {
        std::vector<std::string> row(static_cast<std::size_t>(fg.Cols()), std::to_string(r));
        fg.AddItem(std::span<const std::string>(row));
      }
    });
    return form;
  }

  std::unique_ptr<MainWindow> openWindow(MainForm& form) {
    auto window = std::make_unique<MainWindow>(form);
    MainWindow* raw = window.get();
    form.onUnloaded = [raw] { raw->close(); };
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) qWarning("window not exposed");
    return window;
  }

  // The window as it opens on an 800 x 600 screen, at the top left of a work
  // area 800 pixels wide (the offscreen screen's).
  static void showAt800x600(MainWindow& window) {
    const QRect available = window.screen()->availableGeometry();
    QCOMPARE(available.width(), 800);
    window.move(available.topLeft());
    window.resize(800, 600);
    QTRY_COMPARE(window.size(), QSize(800, 600));
    QCoreApplication::processEvents();
  }

  // Real keys, through the window as the window system delivers them: to
  // the widget with the focus.
  static void press(MainWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window.windowHandle(), key, modifiers);
  }

  // Under Invoice the user clicks the search option `option`, then the
  // export type `type`, whose layout greys that option: the focus is on the
  // list, the window active.
  std::unique_ptr<MainWindow> clickSearchThenType(ShellFixture& f, const char* option, const char* type) {
    auto window = openWindow(f.start());
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get())) qWarning("window not active");
    auto* lstTxn = child<QListWidget>(window.get(), "lstTxn");
    const auto clickType = [lstTxn](const char* name) {
      QListWidgetItem* item = lstTxn->findItems(QString::fromLatin1(name), Qt::MatchExactly).front();
      lstTxn->scrollToItem(item);
      QTest::mouseClick(lstTxn->viewport(), Qt::LeftButton, {}, lstTxn->visualItemRect(item).center());
    };
    clickType("Invoice");
    auto* clicked = child<QRadioButton>(window.get(), option);
    // On the button itself: the option's cell is wider than its caption.
    QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(4, clicked->height() / 2));
    if (QApplication::focusWidget() != clicked) qWarning("the click left no focus on %s", option);
    clickType(type);
    return window;
  }

 private slots:
  void everyControlHasItsCaptionAndToolTip() {
    ShellFixture f;
    MainForm& form = f.start();
    auto window = openWindow(form);

    QCOMPARE(window->windowTitle(), QStringLiteral("Varnley Exporter 7.0"));
    QCOMPARE(child<QLabel>(window.get(), "lblTxn")->text(), QStringLiteral("Select Export Type"));
    QVERIFY(child<QLabel>(window.get(), "lblTxn")->font().bold());

    auto* lstTxn = child<QListWidget>(window.get(), "lstTxn");
    QCOMPARE(lstTxn->count(), 32);
    QCOMPARE(lstTxn->item(0)->text(), QStringLiteral("Account List"));
    QCOMPARE(lstTxn->currentRow(), 0);
    QCOMPARE(lstTxn->toolTip(), QStringLiteral("Select an export type from the list"));

    const std::pair<const char*, const char*> buttons[] = {
        {"cmdRetrieveTxns", "Retrieve &Data"}, {"cmdSelectFields", "Select &Fields"},
        {"cmdClearFilters", "&Clear Filters"}, {"cmdAbout", "&About"},
        {"cmdExportTxns", "&Export to File"},  {"cmdExit", "E&xit"},
    };
    for (const auto& [name, caption] : buttons)
      QCOMPARE(child<QPushButton>(window.get(), name)->text(), QString::fromLatin1(caption));
    QCOMPARE(child<QPushButton>(window.get(), "cmdExportTxns")->toolTip(),
             QStringLiteral("Exports records to a TAB delimited flat text file"));
    QCOMPARE(child<QPushButton>(window.get(), "cmdExit")->toolTip(), QStringLiteral("Exits the program"));

    auto* tabs = window->filterTabs();
    const QStringList tabNames{"Search Filter",   "Options",        "Names Filter",
                               "Accounts Filter", "Classes Filter", "Items Filter"};
    QCOMPARE(tabs->count(), tabNames.size());
    for (int i = 0; i < tabs->count(); ++i) QCOMPARE(tabs->tabText(i), tabNames[i]);

    // "Account List" names its range by name.
    QCOMPARE(child<QRadioButton>(window.get(), "optFilter0")->text(), QStringLiteral("Name"));
    QVERIFY(child<QRadioButton>(window.get(), "optFilter0")->isChecked());
    QCOMPARE(child<QRadioButton>(window.get(), "optFilter1")->toolTip(), QStringLiteral("Filter by date"));
    QVERIFY(!child<QRadioButton>(window.get(), "optFilter2")->isEnabled());
    QCOMPARE(child<QLineEdit>(window.get(), "txtRefNoFrom")->toolTip(), QStringLiteral("Starting Reference Number"));
    QVERIFY(!child<DateBox>(window.get(), "dtpFrom")->isEnabled());
    QCOMPARE(child<DateBox>(window.get(), "dtpTo")->lineEdit()->text(), QStringLiteral("1/15/2024"));
    QCOMPARE(child<QCheckBox>(window.get(), "chkSuppress")->text(), QStringLiteral("Suppress Transaction Lines"));
    QCOMPARE(child<QCheckBox>(window.get(), "chkIncludeAcctNo")->layoutDirection(), Qt::RightToLeft);

    // "Pipe" waits hidden in the place of "Tab".
    QVERIFY(child<QRadioButton>(window.get(), "optExport1")->isChecked());
    QVERIFY(child<QRadioButton>(window.get(), "optExport1")->isVisible());
    QVERIFY(!child<QRadioButton>(window.get(), "optExport3")->isVisible());
    QCOMPARE(child<QRadioButton>(window.get(), "optExport3")->text(), QStringLiteral("Pipe"));
    QVERIFY(!child<QCheckBox>(window.get(), "chkOpenExcel")->isChecked());

    QCOMPARE(child<QStatusBar>(window.get(), "sta")->findChildren<QLabel*>().front()->text(), QStringLiteral("Idle"));

    // The grid's caption row is the view's header.
    QAbstractItemModel* model = window->gridView()->model();
    QCOMPARE(model->columnCount(), form.fg.Cols());
    QCOMPARE(model->rowCount(), 0);
    for (int c = 0; c < form.fg.Cols(); ++c)
      QCOMPARE(model->headerData(c, Qt::Horizontal).toString(), QString::fromStdString(form.fg.TextMatrix(0, c)));
  }

  void controlsKeepTheirPlacesAsTheWindowResizes() {
    ShellFixture f;
    MainForm& form = f.start();
    auto window = openWindow(form);
    QWidget* canvas = window->centralWidget();
    for (const QSize size : {QSize(898, 718), QSize(1436, 1148)}) {
      window->resize(size);
      QTRY_COMPARE(canvas->size().width() > 0, true);
      QCoreApplication::processEvents();
      const double sx = canvas->width() / 10770.0, sy = canvas->height() / 8610.0;
      const std::tuple<const char*, int, int, int, int> places[] = {
          {"lstTxn", 90, 810, 2685, 2010},    {"tabFilter", 3030, 450, 7500, 2520}, {"fg", 90, 4080, 10590, 3555},
          {"cmdExit", 9210, 7800, 1320, 330}, {"sta", 90, 8145, 10560, 375},
      };
      for (const auto& [name, left, top, width, height] : places) {
        const QRect r = child<QWidget>(window.get(), name)->geometry();
        QVERIFY2(std::abs(r.x() - left * sx) <= 1 && std::abs(r.y() - top * sy) <= 1, name);
        QVERIFY2(std::abs(r.width() - width * sx) <= 2 && std::abs(r.height() - height * sy) <= 2, name);
      }
    }
  }

  // On a small screen (a 1280 x 720 laptop with a panel, 800 x 600) the
  // window shrinks to fit, the grid giving up height first: on the laptop
  // every button, option, box and the status bar is whole in view; smaller,
  // the scroll bars bring each whole into view, and so does Tab, stopping
  // only at controls the user sees; the arrows on the tab bar bring the tab
  // they choose into view. The status bar never scrolls away, and the grid,
  // narrower than the canvas, keeps its own scroll bar in view wherever the
  // canvas is scrolled.
  void everyControlStaysWithinReachOnASmallScreen() {
    ShellFixture f;
    MainForm& form = startWithInvoiceRows(f, 100);
    auto window = openWindow(form);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    form.cmdRetrieveTxns.click();
    // A 1280 x 720 screen less a panel and the window's frame.
    const QSize laptop(1260, 650);
    QVERIFY2(
        window->minimumSize().width() <= laptop.width() && window->minimumSize().height() <= laptop.height(),
        qPrintable(
            QStringLiteral("smallest %1 x %2").arg(window->minimumSize().width()).arg(window->minimumSize().height())));

    const struct {
      QSize size;
      bool mayScroll;  // whether controls may need the scroll bars
    } cases[] = {
        {laptop, false},
        {QSize(800, 600), true},
        {QSize(700, 500), true},
        {window->minimumSize(), true},
    };
    auto* scroll = window->findChild<QScrollArea*>();
    QVERIFY(scroll);
    QTabWidget* tabs = window->filterTabs();
    QTabBar* tabBar = tabs->tabBar();
    QScrollBar* across = scroll->horizontalScrollBar();
    const auto inView = [&](const QWidget* widget) {
      const QRect view(scroll->viewport()->mapTo(window.get(), QPoint(0, 0)), scroll->viewport()->size());
      return view.contains(QRect(widget->mapTo(window.get(), QPoint(0, 0)), widget->size()));
    };
    for (const auto& c : cases) {
      const QString size = QStringLiteral("%1 x %2").arg(c.size.width()).arg(c.size.height());
      window->resize(c.size);
      QTRY_COMPARE(window->size(), c.size);
      QCoreApplication::processEvents();

      // Scrolled down to the grid, from either end across.
      QScrollBar* gridRows = window->gridView()->verticalScrollBar();
      QVERIFY2(gridRows->isVisible(), qPrintable(size));
      for (const int at : {across->minimum(), across->maximum()}) {
        across->setValue(at);
        const QRect grid(window->gridView()->mapTo(scroll->widget(), QPoint(0, 0)), window->gridView()->size());
        scroll->ensureVisible(at, grid.center().y(), 0, grid.height() / 2 + 1);
        QVERIFY2(across->value() == at, qPrintable(size));
        QVERIFY2(inView(gridRows), qPrintable(size + QStringLiteral(": the grid's scroll bar is out of view")));
      }
      scroll->ensureVisible(0, 0, 0, 0);

      for (int tab = 0; tab < tabs->count(); ++tab) {
        const QString where = QStringLiteral("%1, tab %2").arg(size).arg(tab);
        // The arrow on the focused tab bar chooses the tab.
        if (tab == 0) tabs->setCurrentIndex(0);
        tabBar->setFocus(Qt::TabFocusReason);
        scroll->ensureVisible(0, 0, 0, 0);
        if (tab > 0) press(*window, Qt::Key_Right);
        QVERIFY2(tabs->currentIndex() == tab, qPrintable(where));
        QVERIFY2(wholeInView(tabBar, tabBar->tabRect(tab)),
                 qPrintable(where + QStringLiteral(": the tab chosen is out of view")));
        scroll->ensureVisible(0, 0, 0, 0);

        const auto controls = window->findChildren<QWidget*>();
        for (QWidget* control : controls) {
          const bool reached = qobject_cast<QAbstractButton*>(control) || qobject_cast<QStatusBar*>(control) ||
                               qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control);
          if (!reached || !control->isVisible()) continue;
          const QString what =
              QStringLiteral("%1 (%2) at %3").arg(control->objectName(), control->metaObject()->className(), where);
          // Its caption whole: never squeezed below what it needs.
          QVERIFY2(control->width() >= control->minimumSizeHint().width() &&
                       control->height() >= control->minimumSizeHint().height(),
                   qPrintable(what));
          if (!wholeInView(control)) {
            QVERIFY2(c.mayScroll && scroll->isAncestorOf(control), qPrintable(what + QStringLiteral(" is cut off")));
            // The whole box, not only its caret, as ensureWidgetVisible would
            // bring into view for a text box.
            const QRect r(control->mapTo(scroll->widget(), QPoint(0, 0)), control->size());
            scroll->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 1, r.height() / 2 + 1);
            QVERIFY2(wholeInView(control), qPrintable(what + QStringLiteral(" cannot be scrolled into view")));
          }
        }
        scroll->ensureVisible(0, 0, 0, 0);

        // Tab once round from the tab bar: each stop is a control in view,
        // whole where it fits (a tab bar's current tab).
        tabBar->setFocus(Qt::TabFocusReason);
        int stops = 0;
        for (; stops < 100; ++stops) {
          press(*window, Qt::Key_Tab);
          const QWidget* focused = QApplication::focusWidget();
          QVERIFY2(focused, qPrintable(where));
          if (focused == tabBar) break;
          const QString what =
              QStringLiteral("%1 (%2) at %3").arg(focused->objectName(), focused->metaObject()->className(), where);
          QVERIFY2(focused != scroll && focused != scroll->viewport() && focused != scroll->widget(),
                   qPrintable(what + QStringLiteral(": Tab stops where no control shows")));
          QVERIFY2(focused->isVisible(), qPrintable(what));
          const auto [control, part] = focusedPart(focused);
          QVERIFY2(wholeInViewWhereItFits(scroll, control, part),
                   qPrintable(what + QStringLiteral(" is not whole in view after Tab")));
        }
        QVERIFY2(QApplication::focusWidget() == tabBar && stops > 5, qPrintable(where));
        scroll->ensureVisible(0, 0, 0, 0);
      }
    }
    tabs->setCurrentIndex(0);
  }

  // Maximised, the window shows all its controls and its scroll bars fall to
  // their start; restored, it shows again the part the user had scrolled to.
  void maximisingAndRestoringKeepsTheScrollPosition() {
    ShellFixture f;
    auto window = openWindow(f.start());
    auto* scroll = window->findChild<QScrollArea*>();
    QScrollBar* across = scroll->horizontalScrollBar();
    QScrollBar* down = scroll->verticalScrollBar();
    const QSize smallest = window->minimumSize();
    window->resize(smallest);
    QTRY_COMPARE(window->size(), smallest);
    QCoreApplication::processEvents();
    across->setValue(across->maximum() - 10);
    down->setValue(down->maximum());
    const QPoint scrolled(across->value(), down->value());
    QVERIFY(scrolled.x() > 0 && scrolled.y() > 0);

    window->showMaximized();
    QTRY_VERIFY(window->width() > smallest.width() && window->height() > smallest.height());
    QCoreApplication::processEvents();
    QVERIFY2(across->value() < scrolled.x() && down->value() < scrolled.y(), "the maximised window scrolls less");
    window->showNormal();
    QTRY_COMPARE(window->size(), smallest);
    QCoreApplication::processEvents();
    QCOMPARE(QPoint(across->value(), down->value()), scrolled);
  }

  // On an 800 x 600 screen the canvas shows the filter tabs cut off at the
  // view's right edge. A click into the part of a control that shows gives it
  // the focus and leaves the canvas where it is: what lay under the pointer
  // stays there, and the next click aimed at Select Fields lands on it. Tab
  // and Shift+Tab still bring the control they reach whole into view.
  void aClickLeavesTheCanvasWhereItIsAndTabScrollsToTheFocus() {
    ShellFixture f;
    MainForm& form = f.start();
    f.selectType("Invoice");
    form.optFilter.select(1);
    auto window = openWindow(form);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    showAt800x600(*window);
    auto* scroll = window->findChild<QScrollArea*>();
    QScrollBar* across = scroll->horizontalScrollBar();
    QScrollBar* down = scroll->verticalScrollBar();
    QVERIFY(across->maximum() > 0);
    auto* to = child<DateBox>(window.get(), "dtpTo");
    QTabBar* tabBar = window->filterTabs()->tabBar();
    auto* selectFields = child<QPushButton>(window.get(), "cmdSelectFields");

    auto* refNoTo = child<QLineEdit>(window.get(), "txtRefNoTo");
    auto* lstTxn = child<QListWidget>(window.get(), "lstTxn");
    const struct {
      const char* what;
      int search;        // the search option that enables the control
      QWidget* focused;  // before the click
      QWidget* clicked;
      QRect part;  // where it is clicked
    } cases[] = {
        {"the To box", 1, lstTxn, to->lineEdit(), to->lineEdit()->rect()},
        {"the Ref No To box", 0, lstTxn, refNoTo, refNoTo->rect()},
        // A click on a tab takes no focus; on the focused tab bar it
        // chooses the tab.
        {"the last tab", 1, tabBar, tabBar, tabBar->tabRect(tabBar->count() - 1)},
    };
    for (const auto& c : cases) {
      form.optFilter.select(c.search);
      window->filterTabs()->setCurrentIndex(0);
      c.focused->setFocus(Qt::TabFocusReason);
      across->setValue(0);
      down->setValue(0);
      const QRect shown = shownPart(c.clicked, c.part);
      QVERIFY2(!shown.isEmpty() && !wholeInView(c.clicked, c.part), c.what);
      const QPoint onSelectFields = selectFields->mapTo(window.get(), selectFields->rect().center());
      QVERIFY2(window->childAt(onSelectFields) == selectFields, c.what);

      const QPoint at = c.clicked->mapFrom(window.get(), shown.center());
      QTest::mouseClick(c.clicked, Qt::LeftButton, {}, at);
      QVERIFY2(QApplication::focusWidget() == c.clicked, c.what);
      if (c.clicked == tabBar) QVERIFY(tabBar->currentIndex() == tabBar->count() - 1);
      QVERIFY2(across->value() == 0 && down->value() == 0,
               qPrintable(QStringLiteral("%1: the canvas scrolled to %2, %3")
                              .arg(QString::fromLatin1(c.what))
                              .arg(across->value())
                              .arg(down->value())));
      QVERIFY2(window->childAt(shown.center()) == c.clicked, c.what);
      QVERIFY2(window->childAt(onSelectFields) == selectFields, c.what);
    }
    form.optFilter.select(1);
    window->filterTabs()->setCurrentIndex(0);

    // The keys bring the To box whole into view, from either side.
    auto* from = child<DateBox>(window.get(), "dtpFrom");
    auto* modified = child<QCheckBox>(window.get(), "chkUseDateModified");
    const struct {
      QWidget* start;
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
    } moves[] = {{from->lineEdit(), Qt::Key_Tab, Qt::NoModifier}, {modified, Qt::Key_Backtab, Qt::ShiftModifier}};
    for (const auto& m : moves) {
      QTest::mouseClick(m.start, Qt::LeftButton, {}, QPoint(4, m.start->height() / 2));
      QCOMPARE(QApplication::focusWidget(), m.start);
      across->setValue(0);
      QVERIFY(!wholeInView(to));
      press(*window, m.key, m.modifiers);
      QCOMPARE(QApplication::focusWidget(), to->lineEdit());
      QVERIFY(wholeInView(to));
    }
  }

  // Dragging the window's corner to its smallest size and back, and going
  // to another window and back, leave the canvas scrolled where the user had
  // it, from 800 x 600 or a size that scrolls both ways, the focus on a
  // control cut off or not.
  void draggingTheWindowSmallerAndBackKeepsTheScrollPosition() {
    ShellFixture f;
    MainForm& form = f.start();
    f.selectType("Invoice");
    form.optFilter.select(1);
    auto window = openWindow(form);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    showAt800x600(*window);
    auto* scroll = window->findChild<QScrollArea*>();
    QScrollBar* across = scroll->horizontalScrollBar();
    QScrollBar* down = scroll->verticalScrollBar();
    const QSize smallest = window->minimumSize();
    auto* to = child<DateBox>(window.get(), "dtpTo");
    const auto drag = [&](QSize from, QSize towards) {
      const int steps = 12;
      for (int i = 1; i <= steps; ++i) {
        window->resize(from + (towards - from) * i / steps);
        QCoreApplication::processEvents();
      }
      QTRY_COMPARE(window->size(), towards);
      QCoreApplication::processEvents();
    };
    for (const QSize start : {QSize(800, 600), QSize(700, 500)}) {
      drag(window->size(), start);
      QVERIFY(across->maximum() > 2);
      for (const bool focusCutOff : {false, true}) {
        for (const int part : {0, 1, 2}) {  // the start, the middle or the end of each bar
          const QPoint at(across->maximum() * part / 2, down->maximum() * part / 2);
          const QString what = QStringLiteral("from %1 x %2 at %3, %4, the focus %5")
                                   .arg(start.width())
                                   .arg(start.height())
                                   .arg(at.x())
                                   .arg(at.y())
                                   .arg(focusCutOff ? "cut off" : "in view");
          across->setValue(0);
          down->setValue(0);
          if (focusCutOff)
            QTest::mouseClick(to->lineEdit(), Qt::LeftButton, {}, QPoint(4, to->lineEdit()->height() / 2));
          else
            child<QListWidget>(window.get(), "lstTxn")->setFocus(Qt::MouseFocusReason);
          across->setValue(at.x());
          down->setValue(at.y());
          QVERIFY2(QPoint(across->value(), down->value()) == at, qPrintable(what));
          drag(start, smallest);
          // The user works in another window and comes back.
          QWidget other;
          other.show();
          other.activateWindow();
          QVERIFY(QTest::qWaitForWindowActive(&other));
          window->activateWindow();
          QVERIFY(QTest::qWaitForWindowActive(window.get()));
          drag(smallest, start);
          QVERIFY2(QPoint(across->value(), down->value()) == at,
                   qPrintable(what + QStringLiteral(": back at %1, %2").arg(across->value()).arg(down->value())));
        }
      }
    }
  }

  // On an 800 x 600 screen the To box's calendar opens whole within the
  // screen's work area: moved left off the screen's right edge, and above the
  // box where there is no room below it.
  void theCalendarOpensWithinTheScreensWorkArea() {
    ShellFixture f;
    MainForm& form = f.start();
    f.selectType("Invoice");
    form.optFilter.select(1);
    auto window = openWindow(form);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    showAt800x600(*window);
    const QRect available = window->screen()->availableGeometry();
    auto* to = child<DateBox>(window.get(), "dtpTo");
    const auto dropCalendar = [&]() -> QRect {
      to->setFocus(Qt::TabFocusReason);
      window->findChild<QScrollArea*>()->ensureWidgetVisible(to->dropButton(), 0, 0);
      QTest::mouseClick(to->dropButton(), Qt::LeftButton);
      QWidget* popup = QApplication::activePopupWidget();
      if (!popup || !popup->findChild<QCalendarWidget*>()) return {};
      const QRect where = popup->frameGeometry();
      popup->close();
      return where;
    };
    const auto describe = [](const QRect& r) {
      return QStringLiteral("%1,%2 %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };

    const QRect below = dropCalendar();
    QVERIFY(!below.isEmpty());
    const QRect box(to->mapToGlobal(QPoint(0, 0)), to->size());
    QVERIFY2(available.contains(below), qPrintable(describe(below)));
    QVERIFY2(below.top() >= box.bottom(), qPrintable(describe(below)));
    // Under the box, or moved left no further than the screen's edge asks.
    QVERIFY2(below.left() == box.left() || below.right() == available.right(), qPrintable(describe(below)));

    // The window moved down until the box nears the screen's foot.
    window->move(window->x(), window->y() + available.bottom() - box.bottom() - 10);
    QTRY_VERIFY(to->mapToGlobal(QPoint(0, to->height())).y() > available.bottom() - 20);
    const QRect above = dropCalendar();
    const QRect movedBox(to->mapToGlobal(QPoint(0, 0)), to->size());
    QVERIFY(!above.isEmpty());
    QVERIFY2(available.contains(above), qPrintable(describe(above)));
    QVERIFY2(above.bottom() <= movedBox.top(), qPrintable(describe(above)));
  }

  // Tab reaching the type list or the grid, empty or holding rows, shows
  // it in the frame the view draws around itself, in the offscreen style as
  // on the desktop; the view's rows stay where they were.
  void theTypeListAndTheGridShowTheFocus() {
    ShellFixture f;
    MainForm& form = f.start();
    auto window = openWindow(form);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Wide enough that Tab scrolls the canvas nowhere, and the grid keeps its width.
    window->resize(1260, 760);
    QTRY_COMPARE(window->size(), QSize(1260, 760));
    auto* lstTxn = child<QListWidget>(window.get(), "lstTxn");
    QTableView* grid = window->gridView();
    QCOMPARE(grid->model()->rowCount(), 0);
    for (QAbstractItemView* view : std::initializer_list<QAbstractItemView*>{lstTxn, grid}) {
      const QString what = view->objectName();
      child<QPushButton>(window.get(), "cmdAbout")->setFocus(Qt::OtherFocusReason);
      const QRect rows = view->viewport()->geometry();
      const QImage unfocused = view->grab().toImage();
      int presses = 0;
      while (QApplication::focusWidget() != view && presses++ < 100) press(*window, Qt::Key_Tab);
      QVERIFY2(QApplication::focusWidget() == view, qPrintable(what));
      const QImage focused = view->grab().toImage();
      QCOMPARE(view->viewport()->geometry(), rows);
      // The frame is what lies around the rows, on each side.
      const int y = rows.center().y();
      const int x = rows.center().x();
      const QPoint frame[] = {{0, y}, {view->width() - 1, y}, {x, 0}, {x, view->height() - 1}};
      for (const QPoint p : frame) {
        QVERIFY2(
            focused.pixelColor(p) != unfocused.pixelColor(p),
            qPrintable(
                QStringLiteral("%1 at %2, %3: %4").arg(what).arg(p.x()).arg(p.y()).arg(focused.pixelColor(p).name())));
      }
    }
  }

  // The window opens with its frame, title bar and borders, centred within
  // the screen's work area.
  void theWindowOpensWithItsFrameCentredInTheWorkArea() {
    ShellFixture f;
    auto window = openWindow(f.start());
    const QRect available = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("frame %1,%2 %3 x %4")
                                                       .arg(frame.x())
                                                       .arg(frame.y())
                                                       .arg(frame.width())
                                                       .arg(frame.height())));
    const QPoint off = frame.center() - available.center();
    QVERIFY2(std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1,
             qPrintable(QStringLiteral("off centre by %1, %2").arg(off.x()).arg(off.y())));
  }

  void theWindowMirrorsTheFormBothWays() {
    ShellFixture f;
    MainForm& form = f.start();
    auto window = openWindow(form);

    // The user's choice of type lays the grid out.
    auto* lstTxn = child<QListWidget>(window.get(), "lstTxn");
    const int invoice = lstTxn->row(lstTxn->findItems(QStringLiteral("Invoice"), Qt::MatchExactly).front());
    QTest::mouseClick(lstTxn->viewport(), Qt::LeftButton, {}, lstTxn->visualItemRect(lstTxn->item(invoice)).center());
    QCOMPARE(QString::fromStdString(form.lstTxn.text()), QStringLiteral("Invoice"));
    QCOMPARE(window->gridView()->model()->columnCount(), form.fg.Cols());
    QCOMPARE(window->gridView()->model()->headerData(0, Qt::Horizontal).toString(),
             QString::fromStdString(form.fg.TextMatrix(0, 0)));

    // Code's changes show: a layout returns to the first tab.
    window->filterTabs()->setCurrentIndex(3);
    QCOMPARE(form.tabFilter.currentTab(), 3);
    form.lstTxn.setListIndex(0);
    QCOMPARE(window->filterTabs()->currentIndex(), 0);

    form.disableButtons();
    QVERIFY(!child<QPushButton>(window.get(), "cmdRetrieveTxns")->isEnabled());
    form.enableButtons();
    QVERIFY(child<QPushButton>(window.get(), "cmdRetrieveTxns")->isEnabled());
  }

  void thePipeSwitchShowsPipeInPlaceOfTab() {
    ShellFixture f;
    MainForm& form = f.start({"/EXPORTFORMAT=PIPE"});
    auto window = openWindow(form);
    auto* pipe = child<QRadioButton>(window.get(), "optExport3");
    QVERIFY(pipe->isVisible());
    QVERIFY(pipe->isChecked());
    QVERIFY(!child<QRadioButton>(window.get(), "optExport1")->isVisible());
  }

  void exitAndClosingUnloadTheForm() {
    {
      ShellFixture f;
      MainForm& form = f.start();
      auto window = openWindow(form);
      QTest::mouseClick(child<QPushButton>(window.get(), "cmdExit"), Qt::LeftButton);
      QVERIFY(form.unloaded());
      QVERIFY(!window->isVisible());
    }
    {
      ShellFixture f;
      MainForm& form = f.start();
      auto window = openWindow(form);
      window->close();
      QVERIFY(form.unloaded());
    }
  }

  void settingsRoundTripThroughASettingsFile() {
    ShellFixture f;
    const QString ini = QString::fromStdString(f.scratch.file("settings.ini"));
    {
      QtSettingsStore store(ini);
      f.store = &store;
      MainForm& form = f.start();
      f.selectType("Bill");
      form.txtRefNoTo.setText("B-9");
      form.dtpTo.setValue({2023, 6, 30});
      form.optExport.select(0);
      form.SaveSettings();
      f.form.reset();
    }
    QtSettingsStore store(ini);
    f.store = &store;
    MainForm& form = f.start();
    QCOMPARE(QString::fromStdString(form.lstTxn.text()), QStringLiteral("Bill"));
    QCOMPARE(QString::fromStdString(form.txtRefNoTo.text()), QStringLiteral("B-9"));
    QVERIFY(form.dtpTo.value() == (Date{2023, 6, 30}));
    QCOMPARE(form.optExport.selected(), 0);
    // Written as "Dateto", read as "DateTo": one value.
    QCOMPARE(QString::fromStdString(store.get("SETTINGS", "dateto")), QStringLiteral("6/30/2023"));
  }

  // The settings file stops taking writes during a session (here its name is
  // taken by a folder, which nobody can write, root included): the window
  // goes on from the time the file holds, as the export's box says, and the
  // next "Since Last Export" exports the same records again.
  void anExportTimeTheSettingsFileCannotTakeLeavesTheSessionOnTheStoredOne() {
    test::ProgramFixture p;
    const std::string ini = p.file("KWT_VXE7.ini");
    const std::string before = "1/1/2024 8:00:00 AM";
    {
      QtSettingsStore stored(QString::fromStdString(ini));
      stored.set("FilterLastDate", "Invoice", before);
      stored.set("FilterLastInstant", "Invoice", "2024-01-01T08:00:00-05:00 " + before);
    }
    QtSettingsStore store(QString::fromStdString(ini));
    p.store = &store;
    MainForm& form = p.start({"/TXN=Invoice", "/NOEXCEL"});
    auto window = openWindow(form);
    form.optFilter.select(2);
    form.cmdRetrieveTxns.click();
    std::filesystem::remove(ini);
    std::filesystem::create_directory(ini);

    p.dialogs.chooseFileNext(p.file("first.csv"));
    form.cmdExportTxns.click();
    QVERIFY2(p.dialogs.lastBox().text.find("could not be stored: the settings file's name is taken by a folder") !=
                 std::string::npos,
             p.dialogs.lastBox().text.c_str());
    QCOMPARE(child<QLabel>(window.get(), "lblLastDate")->text(), QString::fromStdString(before));
    QCOMPARE(QString::fromStdString(store.get("FilterLastDate", "Invoice")), QString::fromStdString(before));

    p.clock.setNow(DateTime{{2024, 1, 15}, 10, 30, 0});
    form.cmdRetrieveTxns.click();
    p.dialogs.chooseFileNext(p.file("next.csv"));
    form.cmdExportTxns.click();
    const std::string first = test::readFileBytes(p.file("first.csv"));
    QVERIFY(first.find("\r\n") + 2 < first.size());  // a row besides the captions
    QCOMPARE(QString::fromStdString(test::readFileBytes(p.file("next.csv"))), QString::fromStdString(first));
    QCOMPARE(child<QLabel>(window.get(), "lblLastDate")->text(), QString::fromStdString(before));
  }

  void aClickDuringARetrievalIsDroppedAndTheFocusReturnsToRetrieve() {
    ShellFixture f;
    MainForm& form = f.start();
    f.selectType("Invoice");
    form.optFilter.select(1);  // a date range: the run asks nothing first
    auto window = openWindow(form);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));

    // While the records are retrieved the user picks another export type.
    auto* lstTxn = child<QListWidget>(window.get(), "lstTxn");
    const QListWidgetItem* bill = lstTxn->findItems(QStringLiteral("Bill"), Qt::MatchExactly).front();
    const QPointF at = lstTxn->visualItemRect(bill).center();
    const QPointF global = lstTxn->viewport()->mapToGlobal(at);
    int clicksQueued = 0;
    Subscription watch = form.sta.observe([&](const ControlChange&) {
      if (form.sta.simpleText() != "Retrieving Records, Please Wait..") return;
      ++clicksQueued;
      QCoreApplication::postEvent(lstTxn->viewport(), new QMouseEvent(QEvent::MouseButtonPress, at, global,
                                                                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
      QCoreApplication::postEvent(lstTxn->viewport(), new QMouseEvent(QEvent::MouseButtonRelease, at, global,
                                                                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    });
    auto* retrieve = child<QPushButton>(window.get(), "cmdRetrieveTxns");
    retrieve->setFocus();
    QTest::mouseClick(retrieve, Qt::LeftButton);
    QTest::qWait(100);

    QCOMPARE(clicksQueued, 1);
    QCOMPARE(QString::fromStdString(form.lstTxn.text()), QStringLiteral("Invoice"));
    QCOMPARE(lstTxn->currentItem()->text(), QStringLiteral("Invoice"));
    QCOMPARE(QString::fromStdString(form.sta.simpleText()), QStringLiteral("Idle"));
    // Not "Clear Filters", where disabling the buttons had moved it.
    QCOMPARE(QApplication::focusWidget(), retrieve);
  }

  void closingDuringARetrievalWaitsForItsEnd() {
    ShellFixture f;
    MainForm& form = f.start();
    f.selectType("Invoice");
    form.optFilter.select(1);
    form.routines.set("GetInvoices", [](RetrievalContext& context) { context.window.fg.AddItem({"T1"}); });
    auto window = openWindow(form);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));

    // The user closes the window as the records are retrieved.
    std::vector<std::string> panel;
    bool unloadedDuringTheRun = false;
    Subscription watch = form.sta.observe([&](const ControlChange& change) {
      if (change.aspect == Aspect::PanelText) panel.push_back(form.sta.panelText(1));
      if (form.sta.simpleText() == "Retrieving Records, Please Wait.." && panel.empty())
        QCoreApplication::postEvent(window.get(), new QCloseEvent);
      unloadedDuringTheRun = unloadedDuringTheRun || form.unloaded();
    });
    QTest::mouseClick(child<QPushButton>(window.get(), "cmdRetrieveTxns"), Qt::LeftButton);

    // The window said it would close, the run went to its end, and then the
    // window closed.
    QCOMPARE(panel.front(), std::string(MainForm::kClosesWhenWorkEnds));
    QVERIFY(!unloadedDuringTheRun);
    QCOMPARE(form.fg.Rows(), 2);
    QCOMPARE(QString::fromStdString(f.settings.get("Settings", "TxnType")), QStringLiteral("Invoice"));
    QTRY_VERIFY(form.unloaded());
    QVERIFY(!window->isVisible());
  }

  void aTypedDateIsTheDateTheButtonsMnemonicRetrievesWith() {
    ShellFixture f;
    MainForm& form = f.start();
    f.selectType("Invoice");
    form.optFilter.select(1);
    std::optional<Date> searchedFrom;
    form.routines.set("GetInvoices",
                      [&searchedFrom](RetrievalContext& context) { searchedFrom = context.search.dateFrom; });
    auto window = openWindow(form);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));

    // The date is typed and the box keeps the focus: Alt+D clicks the
    // button without leaving the box.
    auto* from = child<DateBox>(window.get(), "dtpFrom");
    from->setFocus();
    from->lineEdit()->selectAll();
    QTest::keyClicks(from->lineEdit(), "11/20/2023");
    QTest::keyClick(from->lineEdit(), Qt::Key_D, Qt::AltModifier);
    QTRY_VERIFY(searchedFrom.has_value());

    QVERIFY(*searchedFrom == (Date{2023, 11, 20}));
    QCOMPARE(from->lineEdit()->text(), QStringLiteral("11/20/2023"));
    QCOMPARE(QString::fromStdString(f.settings.get("Settings", "DateFrom")), QStringLiteral("11/20/2023"));
  }

  // A typed text that is no date stops the retrieval however it is asked
  // for: the box keeps the text, marked, the caret goes back into it, one
  // beep sounds, and the status bar says which date is wrong.
  void aTextThatIsNoDateStopsTheRetrievalWithTheCaretInItsBox() {
    enum class Act { Mnemonic, Click, EnterThenMnemonic, TabThenSpace };
    const Act acts[] = {Act::Mnemonic, Act::Click, Act::EnterThenMnemonic, Act::TabThenSpace};
    for (Act act : acts) {
      ShellFixture f;
      MainForm& form = f.start();
      f.selectType("Invoice");
      form.optFilter.select(1);
      int retrievals = 0;
      form.routines.set("GetInvoices", [&retrievals](RetrievalContext&) { ++retrievals; });
      auto window = openWindow(form);
      window->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(window.get()));
      auto* from = child<DateBox>(window.get(), "dtpFrom");
      auto* retrieve = child<QPushButton>(window.get(), "cmdRetrieveTxns");
      QLabel* status = child<QStatusBar>(window.get(), "sta")->findChildren<QLabel*>().front();

      from->setFocus();
      from->lineEdit()->selectAll();
      QTest::keyClicks(from->lineEdit(), "2/30/2023");
      int beepsBefore = 0;
      switch (act) {
        case Act::Mnemonic: QTest::keyClick(from->lineEdit(), Qt::Key_D, Qt::AltModifier); break;
        case Act::Click: QTest::mouseClick(retrieve, Qt::LeftButton); break;
        case Act::EnterThenMnemonic:
          QTest::keyClick(from->lineEdit(), Qt::Key_Return);
          beepsBefore = 1;
          QCOMPARE(f.dialogs.beeps(), 1);
          QTest::keyClick(from->lineEdit(), Qt::Key_D, Qt::AltModifier);
          break;
        case Act::TabThenSpace:
          retrieve->setFocus(Qt::TabFocusReason);
          QCOMPARE(f.dialogs.beeps(), 0);
          QTest::keyClick(retrieve, Qt::Key_Space);
          break;
      }
      QTRY_COMPARE(f.dialogs.beeps(), beepsBefore + 1);
      QTest::qWait(150);  // the button's animated click is over

      QCOMPARE(retrievals, 0);
      QCOMPARE(f.dialogs.beeps(), beepsBefore + 1);
      QCOMPARE(from->lineEdit()->text(), QStringLiteral("2/30/2023"));
      QVERIFY(from->marked());
      QCOMPARE(QApplication::focusWidget(), from->lineEdit());
      QCOMPARE(status->text(),
               QStringLiteral("From: \"2/30/2023\" is not a date. Correct it, or press Esc for 1/15/2024."));

      // Corrected, the same button retrieves with it.
      from->lineEdit()->selectAll();
      QTest::keyClicks(from->lineEdit(), "2/28/2023");
      QTest::mouseClick(retrieve, Qt::LeftButton);
      QCOMPARE(retrievals, 1);
      QVERIFY(form.dtpFrom.value() == (Date{2023, 2, 28}));
      QVERIFY(!from->marked());
    }
  }

  // The yellow mark and the complaint stay as the user types on over a text
  // that is still no date; greyed with its search, the box shows no mark,
  // and a type whose search reads no date (a list) retrieves past it.
  void aWrongDateStaysMarkedAsTheUserTypesOnAndStopsOnlyASearchByDate() {
    ShellFixture f;
    MainForm& form = f.start();
    f.selectType("Invoice");
    form.optFilter.select(1);
    int retrievals = 0;
    for (const char* name : {"GetInvoices", "GetCustomerList", "GetCustomerListActiveInactive"})
      form.routines.set(name, [&retrievals](RetrievalContext&) { ++retrievals; });
    auto window = openWindow(form);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto* from = child<DateBox>(window.get(), "dtpFrom");
    auto* refNo = child<QRadioButton>(window.get(), "optFilter0");
    auto* byDate = child<QRadioButton>(window.get(), "optFilter1");
    QLabel* status = child<QStatusBar>(window.get(), "sta")->findChildren<QLabel*>().front();
    auto complaint = [](const char* typed) {
      return QStringLiteral("From: \"%1\" is not a date. Correct it, or press Esc for 1/15/2024.")
          .arg(QString::fromLatin1(typed));
    };

    from->setFocus();
    from->lineEdit()->selectAll();
    QTest::keyClicks(from->lineEdit(), "2/30/2023");
    QTest::keyClick(from->lineEdit(), Qt::Key_D, Qt::AltModifier);
    QTRY_COMPARE(f.dialogs.beeps(), 1);
    QVERIFY(from->marked());

    from->lineEdit()->end(false);
    QTest::keyClicks(from->lineEdit(), "X");
    QVERIFY(from->marked());
    QCOMPARE(status->text(), complaint("2/30/2023X"));
    QTest::keyClick(from->lineEdit(), Qt::Key_Backspace);
    QCOMPARE(from->lineEdit()->text(), QStringLiteral("2/30/2023"));
    QVERIFY(from->marked());
    QCOMPARE(status->text(), complaint("2/30/2023"));

    // Ref No greys the box and takes its mark and complaint away; Date
    // brings the mark back, for the text is still there.
    // On the button itself: the option's cell is wider than its caption.
    const QPoint onButton(4, refNo->height() / 2);
    QTest::mouseClick(refNo, Qt::LeftButton, {}, onButton);
    QVERIFY(!from->isEnabled());
    QVERIFY(!from->marked());
    QCOMPARE(status->text(), QStringLiteral("Idle"));
    QTest::mouseClick(byDate, Qt::LeftButton, {}, onButton);
    QVERIFY(from->isEnabled());
    QVERIFY(from->marked());

    // Customer List greys "Date", left selected, and searches its names.
    f.selectType("Customer List");
    QVERIFY(!byDate->isEnabled() && byDate->isChecked());
    QTest::keyClick(window.get(), Qt::Key_D, Qt::AltModifier);
    QTRY_COMPARE(retrievals, 1);
    QCOMPARE(f.dialogs.beeps(), 1);
    QCOMPARE(from->lineEdit()->text(), QStringLiteral("2/30/2023"));
    QVERIFY(from->marked());
  }

  // Tab and Shift+Tab leave a grid that holds rows for the controls beside
  // it; the arrow keys, Home, End and the page keys move within it.
  void tabLeavesTheGridAndTheArrowsMoveWithinIt() {
    ShellFixture f;
    MainForm& form = f.start();
    f.selectType("Invoice");
    form.optFilter.select(1);
    form.routines.set("GetInvoices", [](RetrievalContext& context) {
      for (int r = 0; r < 50; ++r) {
        const std::string id = std::to_string(r);
        context.window.fg.AddItem({id, "Customer", "1/5/2024"});
      }
    });
    auto window = openWindow(form);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    form.cmdRetrieveTxns.click();
    QTableView* grid = window->gridView();
    QCOMPARE(grid->model()->rowCount(), 50);

    grid->setFocus(Qt::MouseFocusReason);
    grid->setCurrentIndex(grid->model()->index(0, 0));
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(grid->currentIndex().row(), 1);
    QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(grid->currentIndex().column(), 1);
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(grid->currentIndex().row(), 49);
    QTest::keyClick(grid, Qt::Key_PageUp);
    QVERIFY(grid->currentIndex().row() < 49);
    QCOMPARE(QApplication::focusWidget(), grid);

    QTest::keyClick(grid, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), child<QPushButton>(window.get(), "cmdAbout"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), grid);
    QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), child<QPushButton>(window.get(), "cmdClearFilters"));
  }

  // The search option that had the focus is greyed by the next type's
  // layout: Tab from the list still reaches the search options, at the
  // checked option or, when that is the greyed one, at the first enabled
  // one, and landing chooses nothing. Space chooses the option with the focus.
  void theSearchOptionsStayReachableWhenTheirFocusedOptionIsGreyed() {
    struct Case {
      const char* clicked;
      const char* type;
      const char* lands;
      int chosenAfterSpace;
    };
    const Case cases[] = {
        {"optFilter0", "Journal Report", "optFilter1", 1},  // the layout chooses Date
        {"optFilter1", "Customer List", "optFilter0", 0},   // Date stays chosen, greyed
    };
    for (const Case& c : cases) {
      ShellFixture f;
      auto window = clickSearchThenType(f, c.clicked, c.type);
      MainForm& form = *f.form;
      QVERIFY2(!child<QRadioButton>(window.get(), c.clicked)->isEnabled(), c.type);
      QVERIFY2(QApplication::focusWidget() == child<QListWidget>(window.get(), "lstTxn"), c.type);
      const int chosen = form.optFilter.selected();

      press(*window, Qt::Key_Tab);  // the filter tabs
      press(*window, Qt::Key_Tab);
      QVERIFY2(QApplication::focusWidget() == child<QRadioButton>(window.get(), c.lands), c.type);
      QVERIFY2(form.optFilter.selected() == chosen, c.type);
      press(*window, Qt::Key_Space);
      QVERIFY2(form.optFilter.selected() == c.chosenAfterSpace, c.type);
    }
  }

  // The arrows move among the enabled search options, and move the choice
  // with them from a chosen option. Left by Tab and entered again from
  // behind, the group takes the focus at its choice, or at its first enabled
  // option while the choice is greyed, wherever the arrows had left it.
  void theArrowsMoveAmongTheEnabledSearchOptions() {
    {
      ShellFixture f;
      f.settings.set("FilterLastDate", "Deposit", "1/10/2024");  // "Since Last Export" is offered
      auto window = clickSearchThenType(f, "optFilter0", "Deposit");
      MainForm& form = *f.form;
      auto* byDate = child<QRadioButton>(window.get(), "optFilter1");
      auto* sinceLast = child<QRadioButton>(window.get(), "optFilter2");
      QVERIFY(sinceLast->isEnabled());

      press(*window, Qt::Key_Tab);
      press(*window, Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), byDate);
      press(*window, Qt::Key_Down);
      QCOMPARE(QApplication::focusWidget(), sinceLast);
      QCOMPARE(form.optFilter.selected(), 2);
      press(*window, Qt::Key_Up);
      press(*window, Qt::Key_Up);  // Ref No is greyed: the choice stays on Date
      QCOMPARE(QApplication::focusWidget(), byDate);
      QCOMPARE(form.optFilter.selected(), 1);

      press(*window, Qt::Key_Tab);
      QVERIFY(QApplication::focusWidget() != byDate && QApplication::focusWidget() != sinceLast);
      press(*window, Qt::Key_Backtab, Qt::ShiftModifier);
      QCOMPARE(QApplication::focusWidget(), byDate);
    }
    {
      ShellFixture f;
      f.settings.set("FilterLastDate", "Customer List", "1/10/2024");
      auto window = clickSearchThenType(f, "optFilter1", "Customer List");
      MainForm& form = *f.form;
      auto* byName = child<QRadioButton>(window.get(), "optFilter0");
      auto* sinceLast = child<QRadioButton>(window.get(), "optFilter2");
      QVERIFY(sinceLast->isEnabled());

      press(*window, Qt::Key_Tab);
      press(*window, Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), byName);
      press(*window, Qt::Key_Down);  // past the greyed Date
      QCOMPARE(QApplication::focusWidget(), sinceLast);
      QCOMPARE(form.optFilter.selected(), 1);

      press(*window, Qt::Key_Tab);
      QVERIFY(QApplication::focusWidget() != byName && QApplication::focusWidget() != sinceLast);
      press(*window, Qt::Key_Backtab, Qt::ShiftModifier);
      QCOMPARE(QApplication::focusWidget(), byName);
    }
  }

  // Tab and Shift+Tab enter an option group at its checked option, never at
  // an unchecked one that Space would then choose.
  void tabEntersEachOptionGroupAtItsCheckedOption() {
    struct Case {
      const char* what;
      std::vector<std::string> switches;
      std::function<void(MainForm&, MainWindow&)> arrange;
      const char* from;
      bool backwards;
      const char* lands;
    };
    const auto nothing = [](MainForm&, MainWindow&) {};
    const auto excelByCode = [](MainForm& form, MainWindow&) { form.optExport.select(2); };
    const auto cashOnTheOptionsTab = [](MainForm& form, MainWindow& window) {
      window.filterTabs()->setCurrentIndex(1);
      form.optBasis.select(1);
    };
    const Case cases[] = {
        {"formats from About", {}, nothing, "cmdAbout", false, "optExport1"},
        {"formats from Open in Excel", {}, nothing, "chkOpenExcel", true, "optExport1"},
        {"Excel, chosen by code, from About", {}, excelByCode, "cmdAbout", false, "optExport2"},
        {"Pipe, shown in place of Tab, from About", {"/EXPORTFORMAT=PIPE"}, nothing, "cmdAbout", false, "optExport3"},
        {"basis from the filter tabs", {}, cashOnTheOptionsTab, "tabFilter", false, "optBasis1"},
    };
    for (const Case& c : cases) {
      ShellFixture f;
      MainForm& form = f.start(c.switches);
      auto window = openWindow(form);
      window->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(window.get()));
      c.arrange(form, *window);
      auto* lands = child<QRadioButton>(window.get(), c.lands);
      QVERIFY2(lands->isChecked(), c.what);
      const int chosen = lands->group()->checkedId();

      child<QWidget>(window.get(), c.from)->setFocus(Qt::OtherFocusReason);
      press(*window, c.backwards ? Qt::Key_Backtab : Qt::Key_Tab, c.backwards ? Qt::ShiftModifier : Qt::NoModifier);
      QVERIFY2(QApplication::focusWidget() == lands, c.what);
      press(*window, Qt::Key_Space);
      QVERIFY2(lands->isChecked() && lands->group()->checkedId() == chosen, c.what);
    }
  }

  // Whatever the user scrolled to before, a retrieval and a new layout show
  // the grid from its first row and column, the scroll bars at their start.
  void aRetrievalAndALayoutShowTheFirstRowAndColumn() {
    ShellFixture f;
    MainForm& form = startWithInvoiceRows(f, 300);
    auto window = openWindow(form);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTableView* grid = window->gridView();
    QScrollBar* across = grid->horizontalScrollBar();
    QScrollBar* down = grid->verticalScrollBar();
    const auto scrollToTheEnd = [&] {
      QApplication::processEvents();
      across->setValue(across->maximum());
      down->setValue(down->maximum());
      QVERIFY(across->value() > 0);
      QVERIFY(grid->columnAt(0) > 0);
    };
    const auto atTheStart = [&](const char* after) {
      QApplication::processEvents();
      QVERIFY2(across->value() == 0, after);
      QVERIFY2(down->value() == 0, after);
      QVERIFY2(grid->columnAt(0) == 0, after);
      QVERIFY2(grid->horizontalHeader()->offset() == 0, after);
      QVERIFY2(grid->rowAt(0) <= 0, after);
    };

    form.cmdRetrieveTxns.click();
    atTheStart("the first retrieval");
    scrollToTheEnd();
    form.cmdRetrieveTxns.click();
    atTheStart("a second retrieval");
    scrollToTheEnd();
    form.chkSuppress.setValue(form.chkSuppress.value() == CheckBox::Checked ? CheckBox::Unchecked : CheckBox::Checked);
    atTheStart("a layout change");
    form.cmdRetrieveTxns.click();
    scrollToTheEnd();
    f.selectType("Bill");
    atTheStart("another export type");
  }

  // One long value widens its column no further than the cap; its whole text
  // stays in the cell and shows as the tool tip, and the other columns keep
  // their fitted widths.
  void aLongValueIsFittedNoWiderThanTheCapAndShowsWholeAsATip() {
    ShellFixture f;
    MainForm& form = f.start();
    f.selectType("Invoice");
    form.optFilter.select(1);
    const std::string longName(208, 'W');
    form.routines.set("GetInvoices", [&longName](RetrievalContext& context) {
      Grid& fg = context.window.fg;
      std::vector<std::string> row(static_cast<std::size_t>(fg.Cols()), "");
      row[0] = "T1";
      row[1] = longName;
      fg.AddItem(std::span<const std::string>(row));
    });
    auto window = openWindow(form);
    form.cmdRetrieveTxns.click();
    QTableView* grid = window->gridView();
    const QFontMetrics metrics = grid->horizontalHeader()->fontMetrics();
    const auto pixels = [&metrics](int chars) {
      return metrics.horizontalAdvance(QString(chars, QLatin1Char('n'))) + MainWindow::kColumnPadding;
    };

    QCOMPARE(form.fg.colWidth(1), 208);
    QCOMPARE(grid->columnWidth(1), pixels(MainWindow::kMaxFittedColumnChars));
    QCOMPARE(grid->columnWidth(0), pixels(form.fg.colWidth(0)));
    QVERIFY(grid->columnViewportPosition(2) < grid->viewport()->width());
    QCOMPARE(grid->model()->index(0, 1).data().toString(), QString::fromStdString(longName));
    QCOMPARE(grid->horizontalHeader()->sectionResizeMode(1), QHeaderView::Interactive);

    auto* tips = qobject_cast<WholeTextTips*>(grid->itemDelegate());
    QVERIFY(tips);
    QStyleOptionViewItem option;
    option.initFrom(grid->viewport());
    option.rect = grid->visualRect(grid->model()->index(0, 1));
    QVERIFY(tips->textCutOff(option, grid->model()->index(0, 1)));
    option.rect = grid->visualRect(grid->model()->index(0, 0));
    QVERIFY(!tips->textCutOff(option, grid->model()->index(0, 0)));
    // Widened by hand, the whole name shows and needs no tip.
    grid->setColumnWidth(1, grid->fontMetrics().horizontalAdvance(QString::fromStdString(longName)) + 40);
    option.rect = grid->visualRect(grid->model()->index(0, 1));
    QVERIFY(!tips->textCutOff(option, grid->model()->index(0, 1)));
  }

  void theSplashShowsTheColourSchemeError() {
    ShellFixture f;
    const std::filesystem::path scheme = std::filesystem::path(f.userFolder()) / "color schemes" / "Varnley 7.bmp";
    std::filesystem::create_directories(scheme.parent_path());
    test::writeFileBytes(scheme.string(), "GIF89a");
    SplashWindow window(f.splash);
    f.start();
    window.show();
    const QString status = window.findChild<QLabel*>(QStringLiteral("lblStatus"))->text();
    QCOMPARE(status, QStringLiteral("Error loading color scheme file: Invalid picture"));
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblProcessing"))->text(),
             QStringLiteral("Loading Varnley Exporter 7.0... Please Wait"));
    QCOMPARE(window.size(), QSize(427, 187));
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
