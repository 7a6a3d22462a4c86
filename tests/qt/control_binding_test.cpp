// The window's widgets mirror the form's controls both ways: code changes
// show in the widget without coming back as user edits, and user edits go
// through the control's setter, running its handler once.

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/Button.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/DatePicker.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/OptionGroup.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/TextBox.h"
#include "platform/qt/ControlBinding.h"
#include "platform/qt/DateBox.h"
#include "platform/qt/QtLocale.h"
#include "platform/values/Locale.h"

using namespace vxe;

namespace {

// A shown window to put the widgets in, so that clicks and keys reach them.
class Window {
 public:
  // The layout is parented to the widget, which then owns it and every added child. The unique_ptr
  // deletes them all when the Window goes.
  Window() : widget_(std::make_unique<QWidget>()), layout_(new QVBoxLayout(widget_.get())) {}
  // Each widget is created as a child of the window and stacked in the layout. The returned
  // pointer stays valid as long as the Window does.
  template <typename W>
  W* add() {
    auto* w = new W(widget_.get());
    layout_->addWidget(w);
    return w;
  }
  // A failing QVERIFY returns only from this helper, not from the calling test.
  void show() {
    widget_->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget_.get()));
  }
  QWidget* widget() const { return widget_.get(); }

 private:
  std::unique_ptr<QWidget> widget_;
  QVBoxLayout* layout_;
};

// The centre of a row's rectangle, in viewport coordinates: the point clicked to pick that row.
QPoint centreOf(QListWidget* list, int row) { return list->visualItemRect(list->item(row)).center(); }

}  // namespace

class ControlBindingTest : public QObject {
  Q_OBJECT

 private slots:
  void checkBoxMirrorsCodeAndTakesClicks() {
    Window window;
    CheckBox model("Suppress Transaction Lines");
    QCheckBox* box = window.add<QCheckBox>();
    // Binding before show, so the widget starts with the model's caption and state.
    bindControl(model, box);
    window.show();
    QStringList log;
    // Logs the value at each handler run: 0 unchecked, 1 checked, 2 grayed.
    model.setClickHandler([&] { log << QString("handler %1").arg(model.value()); });

    QCOMPARE(box->text(), QString("Suppress Transaction Lines"));
    // Each code change runs the handler once; the widget's own state-change signal must not come
    // back as a second run.
    model.setValue(CheckBox::Checked);
    QCOMPARE(box->checkState(), Qt::Checked);
    model.setValue(CheckBox::Grayed);
    QCOMPARE(box->checkState(), Qt::PartiallyChecked);
    QCOMPARE(log, QStringList({"handler 1", "handler 2"}));  // code: once each, nothing echoed

    log.clear();
    // The user's cycle is expected to go grey → checked → unchecked → checked, never reaching grey
    // again.
    QTest::mouseClick(box, Qt::LeftButton);  // a click on a grey box ticks it
    QCOMPARE(model.value(), CheckBox::Checked);
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(model.value(), CheckBox::Unchecked);
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(model.value(), CheckBox::Checked);
    QCOMPARE(box->checkState(), Qt::Checked);
    QCOMPARE(log, QStringList({"handler 1", "handler 0", "handler 1"}));

    // Code on a disabled box: the value and the handler still go through.
    model.setEnabled(false);
    QVERIFY(!box->isEnabled());
    log.clear();
    model.setValue(CheckBox::Unchecked);
    QCOMPARE(box->checkState(), Qt::Unchecked);
    QCOMPARE(log, QStringList({"handler 0"}));
  }

  void handlerThatUndoesTheUsersTickLeavesTheWidgetClear() {
    // "Include Customer Acct No" answered No: the user ticks, the handler
    // unticks, the handler runs once more for that, and the box shows clear.
    Window window;
    CheckBox model;
    QCheckBox* box = window.add<QCheckBox>();
    bindControl(model, box);
    window.show();
    int runs = 0;
    // The handler undoes the tick, which runs it again. The second run sees Unchecked and sets
    // nothing, so it runs two times in all.
    model.setClickHandler([&] {
      ++runs;
      if (model.value() == CheckBox::Checked) model.setValue(CheckBox::Unchecked);
    });

    QTest::mouseClick(box, Qt::LeftButton);

    QCOMPARE(runs, 2);
    QCOMPARE(model.value(), CheckBox::Unchecked);
    QCOMPARE(box->checkState(), Qt::Unchecked);
  }

  void optionGroupMirrorsEachOptionAndTakesClicks() {
    Window window;
    // Four options with index 1 selected at the start. Pipe is hidden before binding, so its
    // button starts hidden.
    OptionGroup model({"CSV", "Tab", "Excel", "Pipe"}, 1);
    model.setVisible(3, false);
    std::vector<QRadioButton*> buttons;
    for (int i = 0; i < 4; ++i) buttons.push_back(window.add<QRadioButton>());
    bindControl(model, buttons);
    window.show();
    QStringList log;
    model.setClickHandler([&](int i) { log << QString("format %1").arg(i); });

    QCOMPARE(buttons[2]->text(), QString("Excel"));
    QVERIFY(buttons[1]->isChecked());
    QVERIFY(buttons[3]->isHidden());

    QTest::mouseClick(buttons[0], Qt::LeftButton);
    QTest::mouseClick(buttons[0], Qt::LeftButton);  // already selected: nothing
    QCOMPARE(model.selected(), 0);
    QCOMPARE(log, QStringList({"format 0"}));

    // The Pipe switch: Pipe shown in the place of Tab, and selected by code.
    log.clear();
    model.setVisible(3, true);
    model.setVisible(1, false);
    // After the swap, selecting by code runs the handler once with 3 and clears button 0, since
    // only one option is selected at a time.
    model.select(3);
    QVERIFY(buttons[1]->isHidden());
    QVERIFY(!buttons[3]->isHidden());
    QVERIFY(buttons[3]->isChecked());
    QVERIFY(!buttons[0]->isChecked());
    QCOMPARE(log, QStringList({"format 3"}));

    // A disabled option selected by code shows selected, still disabled.
    model.setEnabled(2, false);
    model.setToolTipText(2, "Excel workbook");
    model.select(2);
    QVERIFY(buttons[2]->isChecked());
    QVERIFY(!buttons[2]->isEnabled());
    QCOMPARE(buttons[2]->toolTip(), QString("Excel workbook"));
  }

  void optionHandlerThatRedirectsTheUsersChoiceIsShown() {
    Window window;
    // No initial index, so no button starts checked.
    OptionGroup model({"Ref No", "Date", "Since Last Export"});
    std::vector<QRadioButton*> buttons;
    for (int i = 0; i < 3; ++i) buttons.push_back(window.add<QRadioButton>());
    bindControl(model, buttons);
    window.show();
    for (auto* b : buttons) QVERIFY(!b->isChecked());  // none selected at load
    QList<int> log;
    // Picking 2 runs the handler with 2. Its select(0) runs it again with 0, and the widget must
    // end up showing 0.
    model.setClickHandler([&](int i) {
      log << i;
      if (i == 2) model.select(0);
    });

    QTest::mouseClick(buttons[2], Qt::LeftButton);

    QCOMPARE(log, QList<int>({2, 0}));
    QVERIFY(buttons[0]->isChecked());
    QVERIFY(!buttons[2]->isChecked());
  }

  void listBoxMirrorsEntriesChecksAndTheCurrentEntry() {
    Window window;
    // A sorted list keeps entries alphabetical whatever the order they are added in, e.g. Adams,
    // then Smith.
    ListBox model({.sorted = true, .checkBoxes = true});
    model.addItem("Smith [V]");
    model.addItem("Adams [C]");
    QListWidget* list = window.add<QListWidget>();
    bindControl(model, list);
    window.show();
    int clicks = 0;
    model.setClickHandler([&] { ++clicks; });

    // "Baker" sorts between "Adams" and "Smith", landing at index 1.
    model.addItem("Baker [E]");
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->item(1)->text(), QString("Baker [E]"));
    QVERIFY(list->item(1)->flags() & Qt::ItemIsUserCheckable);

    list->setFocus();  // the focus makes an entry current, but picks nothing
    QCOMPARE(model.listIndex(), ListControl::None);

    // Clicking row 2 (Smith) picks it and runs the click handler once.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centreOf(list, 2));
    QCOMPARE(model.listIndex(), 2);
    QCOMPARE(model.text(), std::string("Smith [V]"));
    QCOMPARE(clicks, 1);

    // The user's check (the widget reports it as an item change).
    list->item(0)->setCheckState(Qt::Checked);
    QVERIFY(model.isChecked(0));
    // A check mark alone does not count as a click.
    QCOMPARE(clicks, 1);

    // Code: a check, a new current entry, and entries coming and going.
    model.setChecked(2, true);
    QCOMPARE(list->item(2)->checkState(), Qt::Checked);
    // Picking by code does run the click handler, taking clicks to 2.
    model.setListIndex(0);
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(list->item(0)->isSelected());
    QCOMPARE(clicks, 2);
    // "Aaron" sorts first, pushing the current Adams from 0 to 1. Its check mark moves along with
    // it.
    model.addItem("Aaron [O]");  // before the current entry, which moves along
    QCOMPARE(model.listIndex(), 1);
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(list->item(1)->checkState(), Qt::Checked);
    // Removing the current entry leaves nothing picked and runs no handler.
    model.removeItem(1);  // the current entry goes: nothing is picked
    QCOMPARE(list->count(), 3);
    QVERIFY(list->selectedItems().isEmpty());
    QCOMPARE(model.listIndex(), ListControl::None);
    QCOMPARE(clicks, 2);
    model.clear();
    QCOMPARE(list->count(), 0);
  }

  void comboBoxMirrorsAndTakesThePick() {
    Window window;
    ComboBox model;
    for (const char* t : {"All", "Paid", "Unpaid"}) model.addItem(t);
    // Index 0 is set before binding, so the combo starts on "All".
    model.setListIndex(0);
    QComboBox* combo = window.add<QComboBox>();
    bindControl(model, combo);
    window.show();
    int clicks = 0;
    model.setClickHandler([&] { ++clicks; });

    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->currentText(), QString("All"));
    // Setting the index by code runs the handler once.
    model.setListIndex(2);
    QCOMPARE(combo->currentText(), QString("Unpaid"));
    QCOMPARE(clicks, 1);

    combo->setFocus();
    // Up moves from "Unpaid" (2) to "Paid" (1), and the model takes the pick.
    QTest::keyClick(combo, Qt::Key_Up);  // the user picks "Paid"
    QCOMPARE(model.text(), std::string("Paid"));
    QCOMPARE(clicks, 2);

    // Removing "Paid", the current entry, leaves no current entry on either side and runs no
    // handler.
    model.removeItem(1);
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(model.listIndex(), ListControl::None);
    QCOMPARE(clicks, 2);
  }

  void textBoxTakesTypingAndMirrorsCode() {
    Window window;
    TextBox model;
    QLineEdit* edit = window.add<QLineEdit>();
    bindControl(model, edit);
    window.show();
    QStringList log;
    model.setChangeHandler([&] { log << QString::fromStdString(model.text()); });

    edit->setFocus();
    // keyClicks sends one key at a time, so the change handler runs after each: "1", then "10".
    QTest::keyClicks(edit, "10");
    QCOMPARE(model.text(), std::string("10"));
    QCOMPARE(log, QStringList({"1", "10"}));

    // Typing in the middle keeps the cursor where the user is.
    edit->setCursorPosition(1);
    // Typing at position 1 gives "150". The cursor stays after the typed digit (2), so mirroring
    // the text back must not move it.
    QTest::keyClicks(edit, "5");
    QCOMPARE(model.text(), std::string("150"));
    QCOMPARE(edit->cursorPosition(), 2);

    log.clear();
    // A code change shows in the widget and runs the handler exactly once.
    model.setText("ZZZZ");
    QCOMPARE(edit->text(), QString("ZZZZ"));
    QCOMPARE(log, QStringList({"ZZZZ"}));

    // The search options grey the range boxes.
    model.setBackColor(SystemColor::ButtonFace);
    // ButtonFace is expected to show as the palette's Button colour in the edit's Base role;
    // WindowBackground restores Base.
    QCOMPARE(edit->palette().color(QPalette::Base), QGuiApplication::palette().color(QPalette::Button));
    model.setBackColor(SystemColor::WindowBackground);
    QCOMPARE(edit->palette().color(QPalette::Base), QGuiApplication::palette().color(QPalette::Base));
    model.setEnabled(false);
    QVERIFY(!edit->isEnabled());
  }

  void handlerThatRewritesTypedTextIsShown() {
    Window window;
    TextBox model;
    QLineEdit* edit = window.add<QLineEdit>();
    bindControl(model, edit);
    window.show();
    int runs = 0;
    // The second run calls setText("A") on text that is already "A". runs staying at 2 shows that
    // an unchanged text runs no handler.
    model.setChangeHandler([&] {
      ++runs;
      std::string upper = model.text();
      for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      model.setText(upper);
    });

    edit->setFocus();
    QTest::keyClicks(edit, "a");

    QCOMPARE(edit->text(), QString("A"));
    QCOMPARE(runs, 2);  // "a", then the handler's own "A"; nothing from the widget
  }

  void datePickerMirrorsAndTakesTheUsersDate() {
    Window window;
    DatePicker model(Date{2024, 3, 1});
    DateBox* box = window.add<DateBox>();
    // The en-US locale writes month/day/year without leading zeros, so March 1 shows as 3/1/2024.
    bindControl(model, box, Locale::enUS());
    window.show();
    int changes = 0;
    model.setChangeHandler([&] { ++changes; });

    QCOMPARE(box->lineEdit()->text(), QStringLiteral("3/1/2024"));
    // A code change rewrites the box and runs the change handler once.
    model.setValue({2023, 12, 31});
    QCOMPARE(box->lineEdit()->text(), QStringLiteral("12/31/2023"));
    QCOMPARE(changes, 1);

    // Up and Down step a day; a calendar pick is the new date.
    box->setFocus();
    // Up adds a day, crossing the year: 12/31/2023 becomes 1/1/2024.
    QTest::keyClick(box->lineEdit(), Qt::Key_Up);
    QCOMPARE(model.value(), (Date{2024, 1, 1}));
    QTest::keyClick(box->lineEdit(), Qt::Key_Down);
    QCOMPARE(model.value(), (Date{2023, 12, 31}));
    // The drop button opens a popup calendar on the current date, with its minimum date at
    // 1601-01-01.
    QTest::mouseClick(box->dropButton(), Qt::LeftButton);
    auto* calendar = QApplication::activePopupWidget()->findChild<QCalendarWidget*>();
    QVERIFY(calendar);
    QCOMPARE(calendar->selectedDate(), QDate(2023, 12, 31));
    QCOMPARE(calendar->minimumDate(), QDate(1601, 1, 1));
    // Emitting clicked stands in for the user's pick. The leap day is taken, shown in the box, and
    // the popup closes.
    emit calendar->clicked(QDate(2024, 2, 29));
    QCOMPARE(model.value(), (Date{2024, 2, 29}));
    QCOMPARE(box->lineEdit()->text(), QStringLiteral("2/29/2024"));
    QVERIFY(!QApplication::activePopupWidget());
  }

  void aDateTypedOverTheSelectionReplacesTheWholeDate() {
    enum class Then { Enter, Leave, Escape, EnterThenLeave };
    struct Case {
      const char* typed;
      Then then;
      Date becomes;
      const char* shows;
      bool marked;
      // Each case gives the text typed, how it is committed, and the resulting date, box text and
      // marked state.
      int refusals;  // times the control's refused handler ran
    };
    const Date before{2026, 12, 14};
    const Case cases[] = {
        {"01/01/2023", Then::Enter, {2023, 1, 1}, "1/1/2023", false, 0},
        {"1/1/2023", Then::Enter, {2023, 1, 1}, "1/1/2023", false, 0},
        {"3/7/21", Then::Leave, {2021, 3, 7}, "3/7/2021", false, 0},
        {"12/31/2024", Then::Leave, {2024, 12, 31}, "12/31/2024", false, 0},
        // Not a date: Enter and leaving leave it in the box, marked; Esc gives it up.
        {"13/45/2023", Then::Enter, before, "13/45/2023", true, 1},
        {"2/30/2023", Then::Enter, before, "2/30/2023", true, 1},
        {"abc", Then::Leave, before, "abc", true, 1},
        {"13/45/2023", Then::EnterThenLeave, before, "13/45/2023", true, 2},
        {"", Then::Leave, before, "", true, 1},
        {"abc", Then::Escape, before, "12/14/2026", false, 0},
    };
    // A fresh window, model and box for each case, so marks and counts never carry over.
    for (const Case& c : cases) {
      Window window;
      DatePicker model(before);
      DateBox* box = window.add<DateBox>();
      // A second widget to move the focus to in the Leave cases.
      QLineEdit* other = window.add<QLineEdit>();
      bindControl(model, box, Locale::enUS());
      window.show();
      // The window is activated and awaited so that focus moves inside it take effect.
      window.widget()->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(window.widget()));
      int changes = 0;
      int refusals = 0;
      model.setChangeHandler([&] { ++changes; });
      // Each refusal must carry exactly the text that was typed.
      model.setRefusedHandler([&](const std::string& typed, DatePicker::Refusal) {
        ++refusals;
        QCOMPARE(QString::fromStdString(typed), QString::fromLatin1(c.typed));
      });

      box->setFocus();
      // Selecting all first, so the typing replaces the whole date.
      box->lineEdit()->selectAll();
      QTest::keyClicks(box->lineEdit(), c.typed);
      // The empty case types nothing, so Backspace deletes the selection and leaves the box empty.
      if (c.typed[0] == 0) QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
      // Until committed the box shows the typing and the date stays.
      QCOMPARE(box->lineEdit()->text(), QString::fromLatin1(c.typed));
      QVERIFY(model.value() == before);
      switch (c.then) {
        case Then::Enter: QTest::keyClick(box->lineEdit(), Qt::Key_Return); break;
        case Then::Leave: other->setFocus(); break;
        case Then::Escape: QTest::keyClick(box->lineEdit(), Qt::Key_Escape); break;
        case Then::EnterThenLeave:
          QTest::keyClick(box->lineEdit(), Qt::Key_Return);
          // After Enter on a bad date the box is already marked. Leaving then refuses the text a
          // second time, so refusals reaches 2.
          QVERIFY(box->marked());
          other->setFocus();
          break;
      }

      QVERIFY2(model.value() == c.becomes, c.typed);
      // The change handler runs only when the date actually changed.
      QCOMPARE(changes, c.becomes == before ? 0 : 1);
      QCOMPARE(box->lineEdit()->text(), QString::fromLatin1(c.shows));
      // The mark must agree on both sides: the widget and the model.
      QCOMPARE(box->marked(), c.marked);
      QCOMPARE(model.marked(), c.marked);
      QCOMPARE(refusals, c.refusals);
    }
  }

  void anotherWindowTakingTheFocusLeavesTheTypingAlone() {
    Window window;
    DatePicker model(Date{2026, 12, 14});
    DateBox* box = window.add<DateBox>();
    bindControl(model, box, Locale::enUS());
    window.show();
    window.widget()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.widget()));
    box->setFocus();
    box->lineEdit()->selectAll();
    // A partial date, left uncommitted.
    QTest::keyClicks(box->lineEdit(), "11/2");

    // Another top-level window taking activation must not commit or discard the typing.
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    QCOMPARE(box->lineEdit()->text(), QStringLiteral("11/2"));
    // The model keeps the pending text while its date stays unchanged.
    QCOMPARE(model.typed(), std::optional<std::string>("11/2"));
    QVERIFY(model.value() == (Date{2026, 12, 14}));
  }

  void theCalendarStartsTheWeekOnTheLocalesFirstDay_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("first");
    // With no regional settings, the week is expected to start on Sunday, as in en-US.
    QTest::newRow("no regional settings: as en-US") << QLocale::c() << int(Qt::Sunday);
    QTest::newRow("en-US") << QLocale(QLocale::English, QLocale::UnitedStates) << int(Qt::Sunday);
    QTest::newRow("en-GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << int(Qt::Monday);
    QTest::newRow("de-DE") << QLocale(QLocale::German, QLocale::Germany) << int(Qt::Monday);
  }

  void theCalendarStartsTheWeekOnTheLocalesFirstDay() {
    QFETCH(QLocale, locale);
    QFETCH(int, first);
    QCOMPARE(int(firstDayOfWeek(locale)), first);
    // The drop-down asks the user's locale.
    Window window;
    DatePicker model(Date{2024, 3, 1});
    DateBox* box = window.add<DateBox>();
    // Although the box is bound with en-US, the calendar is compared against firstDayOfWeek()
    // called with no locale.
    bindControl(model, box, Locale::enUS());
    window.show();
    QTest::mouseClick(box->dropButton(), Qt::LeftButton);
    auto* calendar = QApplication::activePopupWidget()->findChild<QCalendarWidget*>();
    QVERIFY(calendar);
    QCOMPARE(calendar->firstDayOfWeek(), firstDayOfWeek());
    // Closes the popup so it does not stay open across data rows.
    QApplication::activePopupWidget()->close();
  }

  void labelButtonStatusBarAndFormMirrorCode() {
    Window window;
    Label label("Select Export Type");
    Button button("Retrieve &Data");
    StatusBar sta(1);
    Form form("Varnley Exporter 7.0");
    QLabel* qLabel = window.add<QLabel>();
    QPushButton* qButton = window.add<QPushButton>();
    QStatusBar* qStatus = window.add<QStatusBar>();
    bindControl(label, qLabel);
    bindControl(button, qButton);
    bindControl(sta, qStatus);
    bindControl(form, window.widget());
    window.show();
    int clicks = 0;
    button.setClickHandler([&] { ++clicks; });

    QCOMPARE(qLabel->text(), QString("Select Export Type"));
    // The label must show markup literally, as plain text.
    label.setCaption("<b>1/2/2024</b>");
    QCOMPARE(qLabel->text(), QString("<b>1/2/2024</b>"));
    QCOMPARE(qLabel->textFormat(), Qt::PlainText);
    QCOMPARE(window.widget()->windowTitle(), QString("Varnley Exporter 7.0"));

    QTest::mouseClick(qButton, Qt::LeftButton);
    QCOMPARE(clicks, 1);
    // Once disabled, the second click reaches no handler, and clicks stays at 1.
    button.setEnabled(false);
    button.setToolTipText("Retrieves the transactions from the QuickBooks data file");
    QVERIFY(!qButton->isEnabled());
    QCOMPARE(qButton->toolTip(), QString("Retrieves the transactions from the QuickBooks data file"));
    QTest::mouseClick(qButton, Qt::LeftButton);
    QCOMPARE(clicks, 1);
    // The ampersand is handed to the button unchanged.
    button.setCaption("E&xit");
    QCOMPARE(qButton->text(), QString("E&xit"));

    sta.setSimpleText("Idle");
    sta.setPanelText(1, "AutoRun - Loading Data...");
    // The status texts are found through the status bar's QLabel children; the test only needs
    // both texts among them.
    const QList<QLabel*> texts = qStatus->findChildren<QLabel*>();
    QStringList shown;
    for (QLabel* t : texts) shown << t->text();
    QVERIFY(shown.contains("Idle"));
    QVERIFY(shown.contains("AutoRun - Loading Data..."));

    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    // Hourglass sets an application override cursor of wait shape, and Default removes it so none
    // is left.
    form.setMousePointer(MousePointer::Hourglass);
    QVERIFY(QGuiApplication::overrideCursor() != nullptr);
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    form.setMousePointer(MousePointer::Default);
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    form.repaint();  // paints at once; nothing to check but that it is safe
  }

  void eitherSideMayGoFirst() {
    // The control goes first: the widget stays usable and changes nothing.
    Window window;
    auto model = std::make_unique<CheckBox>("Open Excel after creating file");
    auto list = std::make_unique<ListBox>();
    list->addItem("Invoice");
    QCheckBox* box = window.add<QCheckBox>();
    QListWidget* qList = window.add<QListWidget>();
    bindControl(*model, box);
    bindControl(*list, qList);
    window.show();
    // The controls are destroyed while their widgets remain; the clicks below must not reach them.
    model.reset();
    list.reset();
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::mouseClick(qList->viewport(), Qt::LeftButton, {}, centreOf(qList, 0));
    // The widget still toggles itself with no control behind it.
    QVERIFY(box->isChecked());

    // The widget goes first: the control goes on without it, the hourglass
    // the window put up is taken down.
    CheckBox survivor;
    Form form;
    {
      // The inner Window and its widgets are destroyed at the block's end, while the control and
      // the form live on. The hourglass must go with them.
      Window other;
      bindControl(survivor, other.add<QCheckBox>());
      bindControl(form, other.widget());
      form.setMousePointer(MousePointer::Hourglass);
    }
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    // Setters must still work on a control whose widget has gone.
    survivor.setValue(CheckBox::Checked);
    survivor.setCaption("still here");
    QCOMPARE(survivor.value(), CheckBox::Checked);
  }

  void errorFromAUserStartedHandlerEndsAtTheReporter() {
    Window window;
    Button button("Retrieve &Data");
    QPushButton* qButton = window.add<QPushButton>();
    bindControl(button, qButton);
    window.show();
    button.setClickHandler([] { throw RuntimeError(3170, "Company file not open"); });
    std::vector<int> reported;
    // The reporter receives the error thrown by a handler that a click started, instead of letting
    // it out through Qt's event loop.
    setUnhandledErrorReporter([&](const RuntimeError& e) { reported.push_back(e.number()); });

    QTest::mouseClick(qButton, Qt::LeftButton);

    // The reporter is cleared before the comparison, since a failing QCOMPARE returns at once and
    // would leave it pointing at the local vector.
    setUnhandledErrorReporter(nullptr);
    QCOMPARE(reported, std::vector<int>{3170});
  }
};

QTEST_MAIN(ControlBindingTest)
#include "control_binding_test.moc"
