// The field-map window mirrors its form model: rows, check boxes, the order
// drop-down and marked cells show what the model holds, the user's edits and
// clicks reach the model, and the window closes when the model unloads.

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

#include "platform/grid/Grid.h"
#include "run/fieldmap/ExportOptionsForm.h"
#include "support/FakeDialogs.h"
#include "support/FakeSettingsStore.h"
#include "support/TestSupport.h"
#include "ui/ExportOptionsDialog.h"

using namespace vxe;

namespace {

// A main grid of four columns, one of them a spare user-defined one, and the
// field-map dialog loaded over it, with the type's map file holding the
// bytes given, when any.
struct Setup {
  test::ScratchDir scratch;
  Grid grid;
  test::FakeDialogs dialogs;
  test::FakeSettingsStore settings;
  std::vector<FieldMapOutcome> outcomes;
  std::unique_ptr<ExportOptionsForm> form;

  std::string mapFile() const { return scratch.file("Invoice map.dat"); }

  // Any bytes given are written to the map file before Form_Load runs, so the load sees them. With
  // the empty default, Setup writes no file.
  explicit Setup(const std::string& mapBytes = {}) {
    if (!mapBytes.empty()) test::writeFileBytes(mapFile(), mapBytes);
    // Row 0 of the grid holds each column's caption, and the same text is used as its key. AddItem
    // then adds one data row under it. The dialog lists one model row per grid column, so four
    // rows.
    grid.setCols(4);
    const std::vector<std::string> captions = {"TxnId", "Customer", "Memo", "User Defined 1"};
    for (int c = 0; c < 4; ++c) {
      grid.setTextMatrix(0, c, captions[static_cast<std::size_t>(c)]);
      grid.setColKey(c, captions[static_cast<std::size_t>(c)]);
    }
    grid.AddItem({"T1", "Acme", "first", ""});
    // Form_Load shows its message boxes through the fake dialogs, so tests can count them and
    // script their answers.
    WriteFileContext writeContext{scratch.path().string(), "Varnley Exporter 7.0", &dialogs, {}};
    // The callback captures this. form is the last member, so it is destroyed first, and outcomes
    // is still alive whenever the form reports.
    form = std::make_unique<ExportOptionsForm>(
        ExportOptionsContext{grid,
                             "Invoice",
                             {""},
                             scratch.path().string(),
                             dialogs,
                             settings,
                             writeContext,
                             [this](FieldMapOutcome outcome) { outcomes.push_back(outcome); }});
    // Loading here runs before any dialog exists. Any box the map file causes is therefore already
    // recorded when a test first checks the box count.
    form->Form_Load();
  }
};

// Model row r matches form grid row r + 1. For example, model row 1 edits fg row 2, as the checks
// after the edits show.
QModelIndex cell(const ExportOptionsDialog& dialog, int row, int col) { return dialog.tableModel()->index(row, col); }

template <typename W>
W* child(const QWidget& dialog, const char* name) {
  W* widget = dialog.findChild<W*>(QString::fromLatin1(name));
  // qFatal stops the whole run, so a renamed or missing widget fails at once instead of returning
  // null.
  if (!widget) qFatal("no widget %s", name);
  return widget;
}

}  // namespace

class ExportOptionsDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void showsTheRowsOfTheModel() {
    Setup s;
    ExportOptionsDialog dialog(*s.form);
    // While it lives, the tester checks the model against the item-model rules and reports any
    // breach as a QtTest failure.
    QAbstractItemModelTester tester(dialog.tableModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QAbstractItemModel& model = *dialog.tableModel();

    QCOMPARE(dialog.windowTitle(), QStringLiteral("Export File Options"));
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.columnCount(), 5);
    QCOMPARE(model.headerData(4, Qt::Horizontal).toString(), QStringLiteral("Field Order"));
    QCOMPARE(cell(dialog, 3, mapcol::FieldName).data().toString(), QStringLiteral("User Defined 1"));
    // The three named columns start included and the spare user-defined one does not. FieldName is
    // read-only, while FieldLabel can be edited.
    QCOMPARE(cell(dialog, 0, mapcol::IncludeField).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
    QCOMPARE(cell(dialog, 3, mapcol::IncludeField).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);
    QVERIFY(!(model.flags(cell(dialog, 0, mapcol::FieldName)) & Qt::ItemIsEditable));
    QVERIFY(model.flags(cell(dialog, 0, mapcol::FieldLabel)) & Qt::ItemIsEditable);
    QCOMPARE(child<QLabel>(dialog, "lblCurrentMap")->text(), QString::fromStdString(s.form->lblCurrentMap.caption()));
    QCOMPARE(child<QPushButton>(dialog, "OKButton")->text(), QStringLiteral("O&K"));
    QVERIFY(child<QCheckBox>(dialog, "chkSaveMap")->isChecked());
  }

  void editsReachTheModel() {
    Setup s;
    ExportOptionsDialog dialog(*s.form);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QAbstractItemModel& model = *dialog.tableModel();

    // Each accepted edit is written straight into the form's grid as text, so an unticked box
    // reads "False". A write to FieldName is refused and leaves "TxnId" as it was.
    QVERIFY(model.setData(cell(dialog, 1, mapcol::FieldLabel), QStringLiteral("Client")));
    QVERIFY(model.setData(cell(dialog, 0, mapcol::IncludeField), Qt::Unchecked, Qt::CheckStateRole));
    QVERIFY(!model.setData(cell(dialog, 0, mapcol::FieldName), QStringLiteral("Renamed")));
    QCOMPARE(s.form->fg.TextMatrix(2, mapcol::FieldLabel), std::string("Client"));
    QCOMPARE(s.form->fg.TextMatrix(1, mapcol::IncludeField), std::string("False"));
    QCOMPARE(s.form->fg.TextMatrix(1, mapcol::FieldName), std::string("TxnId"));

    // The order is chosen from the numbers 1 to n.
    QTableView* table = dialog.table();
    const QModelIndex order = cell(dialog, 2, mapcol::FieldOrder);
    table->edit(order);
    // The editor the delegate opens for FieldOrder is a combo box with one entry per row, "1" to
    // "4". Emitting commitData makes the delegate write the chosen "1" to fg row 3 without waiting
    // for focus to leave.
    auto* combo = table->findChild<QComboBox*>();
    QVERIFY(combo);
    QCOMPARE(combo->count(), 4);
    QCOMPARE(combo->itemText(3), QStringLiteral("4"));
    combo->setCurrentIndex(0);
    emit table->itemDelegateForColumn(mapcol::FieldOrder)->commitData(combo);
    QCOMPARE(s.form->fg.TextMatrix(3, mapcol::FieldOrder), std::string("1"));
  }

  void anIncludeValueThatIsNeitherTrueNorFalseShowsAsItIsMarked() {
    Setup s;
    // Model rows 1 and 2 are fg rows 2 and 3. "Maybe" is neither True nor False, so it shows its
    // own text, a partial check and a yellow mark. "0" reads as unchecked with no mark.
    s.form->fg.setTextMatrix(2, mapcol::IncludeField, "Maybe");
    s.form->fg.setTextMatrix(3, mapcol::IncludeField, "0");
    ExportOptionsDialog dialog(*s.form);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    struct Shown {
      int row;
      QVariant text;
      Qt::CheckState check;
      bool marked;
    };
    const Shown shown[] = {
        {0, QVariant(), Qt::Checked, false},  // "True"
        {1, QVariant(QStringLiteral("Maybe")), Qt::PartiallyChecked, true},
        {2, QVariant(), Qt::Unchecked, false},  // "0" reads as False
    };
    for (const Shown& row : shown) {
      const QModelIndex include = cell(dialog, row.row, mapcol::IncludeField);
      QCOMPARE(include.data(), row.text);
      QCOMPARE(include.data(Qt::CheckStateRole).value<Qt::CheckState>(), row.check);
      // A background is set only on a marked cell, so an unmarked one returns an invalid QVariant.
      QCOMPARE(include.data(Qt::BackgroundRole).isValid(), row.marked);
      if (row.marked) QCOMPARE(include.data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
    }

    // The user's key on the box ticks it, and the value reads again.
    QTableView* table = dialog.table();
    table->setFocus();
    table->setCurrentIndex(cell(dialog, 1, mapcol::IncludeField));
    // Space on the focused include cell toggles it. The partial "Maybe" becomes "True", and
    // because the value now reads as True the yellow mark goes.
    QTest::keyClick(table, Qt::Key_Space);
    QCOMPARE(s.form->fg.TextMatrix(2, mapcol::IncludeField), std::string("True"));
    QCOMPARE(cell(dialog, 1, mapcol::IncludeField).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
    QVERIFY(!cell(dialog, 1, mapcol::IncludeField).data(Qt::BackgroundRole).isValid());
  }

  void codeChangesShowInTheWindow() {
    Setup s;
    ExportOptionsDialog dialog(*s.form);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy changed(dialog.tableModel(), &QAbstractItemModel::dataChanged);

    // Clicking chkSelectAll unticks all four rows at once. dataChanged must be emitted so the view
    // repaints those cells.
    QTest::mouseClick(child<QCheckBox>(dialog, "chkSelectAll"), Qt::LeftButton);
    QVERIFY(!changed.isEmpty());
    for (int r = 0; r < 4; ++r)
      QCOMPARE(cell(dialog, r, mapcol::IncludeField).data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);

    // These changes go through the form, not the window. Blanking model row 2's label makes OK
    // refuse: the label is marked yellow, the window stays open and exactly one box is shown.
    s.form->fg.setTextMatrix(3, mapcol::FieldLabel, "");
    s.form->chkSelectAll.setValue(CheckBox::Checked);
    QTest::mouseClick(child<QPushButton>(dialog, "OKButton"), Qt::LeftButton);
    QCOMPARE(cell(dialog, 2, mapcol::FieldLabel).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
    QVERIFY(!cell(dialog, 1, mapcol::FieldLabel).data(Qt::BackgroundRole).isValid());
    QVERIFY(dialog.isVisible());
    QCOMPARE(s.dialogs.boxes().size(), std::size_t{1});
  }

  void okAppliesTheMapAndEndsTheModalDialog() {
    Setup s;
    ExportOptionsDialog dialog(*s.form);
    s.form->chkSaveMap.setValue(CheckBox::Unchecked);
    // Giving Memo (fg row 3) order 1 puts it in column 0. The unticked spare column is left out,
    // so three columns remain.
    s.form->fg.setTextMatrix(3, mapcol::FieldOrder, "1");
    // exec runs its own event loop. The zero-delay timer fires inside that loop, once the dialog
    // is showing, and clicks OK, which makes exec return Accepted.
    QTimer::singleShot(0, &dialog, [&] {
      QVERIFY(QTest::qWaitForWindowExposed(&dialog));
      QTest::mouseClick(child<QPushButton>(dialog, "OKButton"), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(s.outcomes, std::vector<FieldMapOutcome>{FieldMapOutcome::Applied});
    QCOMPARE(s.grid.Cols(), 3);
    QCOMPARE(s.grid.TextMatrix(0, 0), std::string("Memo"));
  }

  void enterAppliesTheMapOnceAnEditIsDone() {
    Setup s;
    ExportOptionsDialog dialog(*s.form);
    s.form->chkSaveMap.setValue(CheckBox::Unchecked);
    // OK is the default button, so Return on the grid presses it, but Return inside an open editor
    // must only commit the edit.
    QVERIFY(child<QPushButton>(dialog, "OKButton")->isDefault());
    // QVERIFY inside the lambda returns only from the lambda. The flag carries that state out, so
    // it can be checked after exec returns.
    bool openAfterTheEdit = false;
    QTimer::singleShot(0, &dialog, [&] {
      QVERIFY(QTest::qWaitForWindowExposed(&dialog));
      QTableView* table = dialog.table();
      table->setFocus();
      // Enter in a cell being edited ends the edit, and only that.
      table->setCurrentIndex(cell(dialog, 1, mapcol::FieldLabel));
      table->edit(cell(dialog, 1, mapcol::FieldLabel));
      auto* editor = table->findChild<QLineEdit*>();
      QVERIFY(editor);
      editor->selectAll();
      QTest::keyClicks(editor, "Client");
      QTest::keyClick(editor, Qt::Key_Return);
      // QTRY_ waits through the event loop, because the commit from Return may arrive after
      // keyClick returns.
      QTRY_COMPARE(s.form->fg.TextMatrix(2, mapcol::FieldLabel), std::string("Client"));
      openAfterTheEdit = dialog.isVisible() && s.outcomes.empty();
      // Enter on the grid applies the map.
      QTRY_VERIFY(table->hasFocus());
      QTest::keyClick(table, Qt::Key_Return);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(openAfterTheEdit);
    QCOMPARE(s.outcomes, std::vector<FieldMapOutcome>{FieldMapOutcome::Applied});
    QCOMPARE(s.grid.TextMatrix(0, 1), std::string("Client"));
  }

  void theMarksShowAsTheModelSetsThemAndRowsAreOneLineHigh() {
    Setup s;
    ExportOptionsDialog dialog(*s.form);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto isMarked = [&](int row, int col) {
      return cell(dialog, row, col).data(Qt::BackgroundRole).value<QColor>() == QColor(Qt::yellow);
    };

    // A blank label on fg row 2 and an order that is not a number on fg row 1 are marked when OK
    // is pressed. Filling the label and pressing OK again clears only that mark.
    s.form->fg.setTextMatrix(2, mapcol::FieldLabel, "");
    s.form->fg.setTextMatrix(1, mapcol::FieldOrder, "first");
    QTest::mouseClick(child<QPushButton>(dialog, "OKButton"), Qt::LeftButton);
    QVERIFY(isMarked(1, mapcol::FieldLabel));
    QVERIFY(isMarked(0, mapcol::FieldOrder));
    s.form->fg.setTextMatrix(2, mapcol::FieldLabel, "Client");
    QTest::mouseClick(child<QPushButton>(dialog, "OKButton"), Qt::LeftButton);
    QVERIFY(!isMarked(1, mapcol::FieldLabel));
    QVERIFY(isMarked(0, mapcol::FieldOrder));
    // Clear Map asks for confirmation, so the fake's answer is queued before the click. Once the
    // map is cleared, the order mark goes too.
    s.dialogs.answerNext(MsgAnswer::OK);
    QTest::mouseClick(child<QPushButton>(dialog, "cmdClearMap"), Qt::LeftButton);
    QVERIFY(!isMarked(0, mapcol::FieldOrder));

    // A row is as high as a line of its text, not the style's roomy default.
    const int line = dialog.table()->fontMetrics().height();
    for (int r = 0; r < dialog.tableModel()->rowCount(); ++r) {
      // The row height may exceed the font's line height by at most 4 pixels.
      QVERIFY(dialog.table()->rowHeight(r) >= line);
      QVERIFY(dialog.table()->rowHeight(r) <= line + 4);
    }
  }

  // A map file whose bytes are no map's text is named in one box as the
  // dialog opens; the window shows the rows as retrieved with "Save Map"
  // cleared, and neither OK nor Clear Map then OK writes over the file that
  // one byte would repair.
  void aMapRefusedAtLoadIsOneBoxAndTheWindowLeavesItsFile() {
    std::string lostMark = "\xFF";  // UTF-16 that lost the second byte of its byte-order mark
    // A zero byte follows each character of the text.
    for (const char c : std::string("[VXE 5.0 Map]\r\nCustomer,True,Client,,1\r\n")) lostMark += {c, '\0'};
    struct Map {
      const char* what;
      std::string bytes;
      std::string reason;
    };
    const Map maps[] = {
        {"a lost byte of the byte-order mark", lostMark,
         "line 1 holds a NUL, which no map's text holds: the file is damaged or is no map"},
        {"a NUL in a field name",
         "[VXE 5.0 Map]\r\nMemo,True,Note,,1\r\nCust" + std::string(1, '\0') + "omer,True,Client,,2\r\n",
         "line 3 holds a NUL, which no map's text holds: the file is damaged or is no map"},
        {"a blank line before the header", "\r\n[VXE 5.0 Map]\r\nCustomer,True,Client,,1\r\n",
         "the header is not the first line: line 2 holds it"},
    };
    for (const Map& map : maps) {
      // Each map is tried twice, with a fresh Setup each time, so the file is rewritten and the
      // box count starts from the load alone.
      for (const bool clearMapFirst : {false, true}) {
        const QByteArray what = QByteArray(map.what) + (clearMapFirst ? ", Clear Map then OK" : ", OK");
        Setup s(map.bytes);
        // No dialog exists yet, so this one box comes from Form_Load refusing the map.
        QVERIFY2(s.dialogs.boxes().size() == 1, what);
        QCOMPARE(s.dialogs.lastBox().text, "The Invoice field map \"" + s.mapFile() +
                                               "\" cannot be applied: " + map.reason +
                                               ".\r\rNothing of it was applied. \"Save Map\" is cleared, so OK "
                                               "leaves the file as it is.");
        QCOMPARE(s.dialogs.lastBox().icon, MsgIcon::Critical);

        ExportOptionsDialog dialog(*s.form);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY2(!child<QCheckBox>(dialog, "chkSaveMap")->isChecked(), what);
        QCOMPARE(child<QLabel>(dialog, "lblCurrentMap")->text(), QString::fromStdString(s.mapFile()));
        const char* captions[] = {"TxnId", "Customer", "Memo", "User Defined 1"};
        // The rows show what the grid gave: the captions as labels, orders 1 to 4, and the first
        // three included. Nothing from the refused map appears.
        for (int r = 0; r < 4; ++r) {
          QCOMPARE(cell(dialog, r, mapcol::FieldLabel).data().toString(), QString::fromLatin1(captions[r]));
          QCOMPARE(cell(dialog, r, mapcol::FieldOrder).data().toString(), QString::number(r + 1));
          QCOMPARE(cell(dialog, r, mapcol::IncludeField).data(Qt::CheckStateRole).value<Qt::CheckState>(),
                   r < 3 ? Qt::Checked : Qt::Unchecked);
        }

        if (clearMapFirst) {
          s.dialogs.answerNext(MsgAnswer::OK);
          QTest::mouseClick(child<QPushButton>(dialog, "cmdClearMap"), Qt::LeftButton);
        }
        // OK still applies the rows shown and closes the window. Column 1 keeps "Customer" and the
        // file's bytes are unchanged. Clear Map adds its own confirmation box, making two.
        QTest::mouseClick(child<QPushButton>(dialog, "OKButton"), Qt::LeftButton);
        QVERIFY2(!dialog.isVisible(), what);
        QCOMPARE(s.outcomes, std::vector<FieldMapOutcome>{FieldMapOutcome::Applied});
        QCOMPARE(s.grid.TextMatrix(0, 1), std::string("Customer"));
        QVERIFY2(test::readFileBytes(s.mapFile()) == map.bytes, what);
        QVERIFY2(s.dialogs.boxes().size() == (clearMapFirst ? 2u : 1u), what);
      }
    }
  }

  void escapeIsTheCloseBox() {
    Setup s;
    ExportOptionsDialog dialog(*s.form);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Escape acts as the close box: the dialog is rejected, the outcome is Closed rather than
    // Cancelled, and the grid keeps all four columns.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(s.outcomes, std::vector<FieldMapOutcome>{FieldMapOutcome::Closed});
    QCOMPARE(s.grid.Cols(), 4);
  }

  void cancelEndsAModelessDialog() {
    Setup s;
    ExportOptionsDialog dialog(*s.form);
    dialog.setModal(false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // In a modeless dialog, Cancel also hides the window and reports Cancelled, with no exec loop
    // to end.
    QTest::mouseClick(child<QPushButton>(dialog, "CancelButton"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(s.outcomes, std::vector<FieldMapOutcome>{FieldMapOutcome::Cancelled});
  }

  void aModelThatGoesFirstLeavesAnEmptyClosedWindow() {
    Setup s;
    ExportOptionsDialog dialog(*s.form);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Destroying the form unloads the model. The window hides, the table shows no rows, and no
    // outcome is reported.
    s.form.reset();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.tableModel()->rowCount(), 0);
    QVERIFY(s.outcomes.empty());
    dialog.reject();  // nothing left to tell
  }
};

// QTEST_MAIN builds the application and runs each private slot in turn. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ExportOptionsDialogTest)
#include "export_options_dialog_test.moc"
