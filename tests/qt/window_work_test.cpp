// Long work started by the user: the windows paint on whenever the work asks
// for a repaint, input that arrives meanwhile is dropped rather than acting
// once the work is over, closing waits for the work to end, and the focus
// returns to the control that started the work.

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/Button.h"
#include "platform/forms/Form.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/TextBox.h"
#include "platform/qt/ControlBinding.h"
#include "platform/qt/WindowWork.h"

using namespace vxe;

namespace {

// Counts the events of one type a widget gets.
class EventCounter : public QObject {
 public:
  EventCounter(QWidget* widget, QEvent::Type type) : QObject(widget), type_(type) { widget->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == type_) ++count;
    return false;
  }

 private:
  QEvent::Type type_;
};

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// A click as the window system would queue it: press and release, posted.
void queueClick(QWidget* target) {
  const QPointF at = QRectF(target->rect()).center();
  const QPointF global = target->mapToGlobal(at);
  QCoreApplication::postEvent(
      target, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(
      target, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

void queueKey(QWidget* target, char key) {
  const auto code = static_cast<int>(Qt::Key_A) + (key - 'a');
  QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, code, Qt::NoModifier, QString(QChar(key))));
  QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, code, Qt::NoModifier, QString(QChar(key))));
}

// A form with a button that starts the work, another button and a text box
// the user may try meanwhile, and a status bar; its window, and a second
// window (a dialog of the program) beside it.
struct Bench {
  Form frm{"Work"};
  StatusBar sta{1};
  Button run{"Run"};
  Button other{"Other"};
  TextBox text;
  int otherClicks = 0;

  std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
  QPushButton* runButton = new QPushButton(window.get());
  QPushButton* otherButton = new QPushButton(window.get());
  QLineEdit* edit = new QLineEdit(window.get());
  QStatusBar* bar = new QStatusBar(window.get());
  std::unique_ptr<QWidget> second = std::make_unique<QWidget>();
  PaintCounter* secondPaints = new PaintCounter(second.get());

  explicit Bench(std::function<void(Bench&)> work) {
    auto* layout = new QVBoxLayout(window.get());
    for (QWidget* w : {static_cast<QWidget*>(runButton), static_cast<QWidget*>(otherButton),
                       static_cast<QWidget*>(edit), static_cast<QWidget*>(bar)})
      layout->addWidget(w);
    bindControl(frm, window.get());
    bindControl(sta, bar);
    bindControl(run, runButton);
    bindControl(other, otherButton);
    bindControl(text, edit);
    other.setClickHandler([this] { ++otherClicks; });
    run.setClickHandler([this, work] { work(*this); });
    second->resize(200, 100);
    second->show();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(second.get()));
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
  }

  // The work's own steps: each shows a status text and asks for a repaint.
  void step(const char* status) {
    sta.setSimpleText(status);
    frm.repaint();
  }
};

}  // namespace

class WindowWorkTest : public QObject {
  Q_OBJECT

 private slots:
  void theQueuedInputActsWhenNoWorkRuns() {
    // The way the tests queue input reaches the controls: without work
    // running, the click and the key act.
    Bench bench([](Bench&) {});
    queueClick(bench.otherButton);
    queueKey(bench.edit, 'x');
    QTRY_COMPARE(bench.otherClicks, 1);
    QTRY_COMPARE(QString::fromStdString(bench.text.text()), QStringLiteral("x"));
  }

  void inputDuringTheWorkIsDroppedNotQueued() {
    int secondPaintsDuringWork = 0;
    Bench bench([&](Bench& b) {
      b.run.setEnabled(false);
      b.step("Working..");
      // The user clicks and types while the work runs; another window
      // needs painting.
      queueClick(b.otherButton);
      queueKey(b.edit, 'x');
      const int before = b.secondPaints->paints;
      b.second->update();
      b.step("Still working..");
      secondPaintsDuringWork = b.secondPaints->paints - before;
      // Input that comes after the last repaint waits in the queue.
      queueClick(b.otherButton);
      queueKey(b.edit, 'y');
      b.run.setEnabled(true);
      b.step("Idle");
    });
    bench.runButton->setFocus();
    QTest::mouseClick(bench.runButton, Qt::LeftButton);

    QTest::qWait(100);
    QCOMPARE(bench.otherClicks, 0);
    QCOMPARE(QString::fromStdString(bench.text.text()), QString());
    QVERIFY(secondPaintsDuringWork > 0);
    QCOMPARE(bench.bar->findChild<QLabel*>()->text(), QStringLiteral("Idle"));

    // Disabling the focused button moved the focus on; it comes back.
    QCOMPARE(QApplication::focusWidget(), bench.runButton);

    // Once the work is over the controls take input again.
    queueClick(bench.otherButton);
    QTRY_COMPARE(bench.otherClicks, 1);
  }

  void closingDuringTheWorkWaitsForItsEnd() {
    std::vector<std::string> seen;  // what the work saw of its windows
    EventCounter* told = nullptr;
    Bench bench([&](Bench& b) {
      b.step("Working..");
      // The user closes the window, twice, and the second window once.
      QCoreApplication::postEvent(b.window.get(), new QCloseEvent);
      QCoreApplication::postEvent(b.window.get(), new QCloseEvent);
      QCoreApplication::postEvent(b.second.get(), new QCloseEvent);
      b.step("Still working..");
      seen.push_back(b.window->isVisible() && b.second->isVisible() ? "open" : "closed");
      seen.push_back(std::to_string(told->count) + " told");
      b.step("Idle");
    });
    told = new EventCounter(bench.window.get(), WindowWork::closeWaitsEvent());
    QTest::mouseClick(bench.runButton, Qt::LeftButton);

    // The work ran to its end with its windows open; then they closed.
    QCOMPARE(seen, (std::vector<std::string>{"open", "1 told"}));
    QCOMPARE(bench.bar->findChild<QLabel*>()->text(), QStringLiteral("Idle"));
    QTRY_VERIFY(!bench.window->isVisible());
    QVERIFY(!bench.second->isVisible());
    QCOMPARE(told->count, 1);
  }

  void aWindowTheWorkClosesItselfClosesAtOnce() {
    // The unattended run ends by unloading its window, inside the work.
    bool visibleAfterClose = true;
    Bench bench([&](Bench& b) {
      b.step("Working..");
      b.window->close();
      visibleAfterClose = b.window->isVisible();
      b.step("Done");
    });
    QTest::mouseClick(bench.runButton, Qt::LeftButton);
    QVERIFY(!visibleAfterClose);
  }

  void workThatNeverRepaintsKeepsItsInput() {
    // Quick handlers pump nothing: typing ahead of them is not lost.
    Bench bench([](Bench& b) { queueKey(b.edit, 'z'); });
    QTest::mouseClick(bench.runButton, Qt::LeftButton);
    QTRY_COMPARE(QString::fromStdString(bench.text.text()), QStringLiteral("z"));
  }
};

QTEST_MAIN(WindowWorkTest)
#include "window_work_test.moc"
