// The table model over the result grid, checked by Qt's model tester while
// the grid changes in every way the program changes it.

#include <QAbstractItemModelTester>
#include <QColor>
#include <QFont>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QtTest>

#include "platform/qt/GridModel.h"

using vxe::Grid;
using vxe::GridModel;

// Each slot builds its own Grid and a GridModel over it, so no state carries from one test to the
// next. The QAbstractItemModelTester attached in most slots checks the model's invariants after
// every signal it emits.
class GridModelTest : public QObject {
  Q_OBJECT

 private:
  // Captions A, B, C and rows "r1".."rN" in column 0.
  static void fill(Grid& grid, int rows) {
    // The three columns are set before the captions, and rows go in through AddItem below the
    // captions, so grid row 0 stays the caption row. Column 1 gets 10 - r: with rows = 3 that is
    // 9, 8, 7, falling, so a numeric ascending sort reverses the rows.
    grid.setCols(3);
    grid.setTextMatrix(0, 0, "A");
    grid.setTextMatrix(0, 1, "B");
    grid.setTextMatrix(0, 2, "C");
    for (int r = 1; r <= rows; ++r) {
      std::string name("r");
      name += std::to_string(r);
      grid.AddItem({name, std::to_string(10 - r), "x"});
    }
  }

  // Reads column 0 of every model row, which gives the order the view shows after inserts,
  // removals and sorts.
  static QStringList column0(const GridModel& model) {
    QStringList cells;
    for (int r = 0; r < model.rowCount(); ++r) cells << model.index(r, 0).data().toString();
    return cells;
  }

 private slots:
  void showsCaptionsAsHeaderAndDataRowsAsRows() {
    Grid grid;
    fill(grid, 2);
    // Grid row 2 is the second data row, so it shows at model row 1. The non-ASCII text checks
    // that the UTF-8 bytes survive into the QString.
    grid.setTextMatrix(2, 1, "Zoë 東京");
    GridModel model(grid);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    // The caption row is not counted: three grid rows give two model rows.
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QString("B"));
    QCOMPARE(model.index(0, 0).data().toString(), QString("r1"));
    QCOMPARE(model.index(1, 1).data().toString(), QString::fromUtf8("Zoë 東京"));
  }

  void followsChangesWhileDrawing() {
    Grid grid;
    fill(grid, 3);
    GridModel model(grid);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy header(&model, &QAbstractItemModel::headerDataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    // The rowsInserted arguments are (parent, first, last), so [0][1] is the first row inserted:
    // 3, the slot after r1..r3.
    grid.AddItem("r4\t6\tx");
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted[0][1].toInt(), 3);
    // Grid row 2 holds r2, which is model row 1.
    grid.RemoveItem(2);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed[0][1].toInt(), 1);
    QCOMPARE(column0(model), (QStringList{"r1", "r3", "r4"}));
    // Grid cell (1, 2) is model cell (0, 2), the top-left index that dataChanged reports.
    grid.setTextMatrix(1, 2, "y");
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed[0][0].value<QModelIndex>(), model.index(0, 2));
    grid.setTextMatrix(0, 2, "Caption");
    QCOMPARE(header.count(), 1);
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QString("Caption"));

    // Each of these five calls is expected to reset the model, and the check below counts those
    // resets. Trace: sorted on column 1, the rows r1 (9), r3 (7) and r4 (6) become r4, r3, r1.
    // Moving column 3 to position 0 shifts the names to column 1. Dropping grid row 1 removes r4,
    // which leaves r3 at model row 0.
    grid.setCol(1);
    grid.Sort(vxe::sortset::NumericAscending);
    grid.setCols(4);
    grid.setColPosition(3, 0);
    grid.removeRows([](int row) { return row == 1; });
    QCOMPARE(reset.count(), 4);
    QCOMPARE(model.columnCount(), 4);
    QCOMPARE(model.index(0, 1).data().toString(), QString("r3"));

    // setRows(3) brings back the caption row plus two data rows, so the model shows 2.
    grid.setRows(0);  // the caption row goes too
    QCOMPARE(model.rowCount(), 0);
    grid.setRows(3);
    QCOMPARE(model.rowCount(), 2);
  }

  void holdsItsPictureWhileRedrawIsOff() {
    Grid grid;
    fill(grid, 1);
    GridModel model(grid);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy widths(&model, &GridModel::columnWidthsChanged);

    // While redraw is off, the model keeps its old picture of 1 row and 3 columns and emits
    // nothing. The single reset afterwards counts 1 + 1000 - 1 = 1000 rows, because RemoveItem(1)
    // drops r1 and "first" overwrites the new first row.
    grid.setRedraw(false);
    for (int i = 0; i < 1000; ++i) grid.AddItem({"n", "1", "x"});
    grid.RemoveItem(1);
    grid.setTextMatrix(1, 0, "first");
    grid.setCols(2);
    grid.AutoSize(0, 1);
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(reset.count(), 0);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.columnCount(), 3);
    QVERIFY(!model.index(0, 2).data().isValid());  // a dropped column reads as nothing meanwhile

    grid.setRedraw(true);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model.rowCount(), 1000);
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(model.index(0, 0).data().toString(), QString("first"));
    // The AutoSize call made while redraw was off shows up as one columnWidthsChanged signal, sent
    // after redraw returns.
    QCOMPARE(widths.count(), 1);
  }

  void showsFormattingAndEditsWhereAllowed() {
    Grid grid;
    fill(grid, 2);
    grid.setCell(vxe::cellprop::FontBold, 0, 0, 0, 2, 1);
    // Grid cell (2, 2) shows at model cell (1, 2), which is what BackgroundRole is read from
    // below.
    grid.setCell(vxe::cellprop::BackColor, 2, 2, 2, 2, 0x00FFFF);  // yellow as 0x00BBGGRR
    grid.setColComboList(1, "1|2");
    GridModel model(grid);
    // The checks below expect column 1 to be editable and column 0 not. A setData on column 1
    // writes through to grid row 1.
    model.setEditable(true, 1);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    QVERIFY(model.headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    QVERIFY(!model.index(0, 0).data(Qt::FontRole).isValid());
    QCOMPARE(model.index(1, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
    QCOMPARE(model.index(0, 1).data(GridModel::ComboListRole).toString(), QString("1|2"));

    QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
    QVERIFY(!model.setData(model.index(0, 0), "no"));
    QVERIFY(model.setData(model.index(0, 1), QString::fromUtf8("Zoë")));
    QCOMPARE(grid.TextMatrix(1, 1), std::string("Zoë"));
  }

  void captionClickSortsTheGrid() {
    Grid grid;
    fill(grid, 3);  // column 1 holds 9, 8, 7
    GridModel model(grid);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Column 1 holds 9, 8, 7, so ascending order gives r3, r2, r1, and descending order restores
    // r1, r2, r3.
    model.sort(1, Qt::AscendingOrder);
    QCOMPARE(column0(model), (QStringList{"r3", "r2", "r1"}));
    model.sort(1, Qt::DescendingOrder);
    QCOMPARE(column0(model), (QStringList{"r1", "r2", "r3"}));
  }

  void selectionStaysInStepBothWays() {
    Grid grid;
    fill(grid, 5);
    GridModel model(grid);
    QItemSelectionModel selection(&model);
    // Model rows are grid rows minus one, in both directions. Selecting model rows 1 and 3 gives
    // grid rows 2 and 4, and setSelectedRows {1, 2, 5} selects model rows 0, 1 and 4.
    model.bindSelection(&selection);

    selection.select(model.index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    selection.select(model.index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QCOMPARE(grid.SelectedRows(), 2);
    QCOMPARE(grid.SelectedRow(0), 2);
    QCOMPARE(grid.SelectedRow(1), 4);

    const int rows[] = {1, 2, 5};
    grid.setSelectedRows(rows);
    QCOMPARE(selection.selectedRows().size(), 3);
    QVERIFY(selection.isRowSelected(0));
    QVERIFY(selection.isRowSelected(1));
    QVERIFY(selection.isRowSelected(4));

    // Deleting the selected rows leaves the view without them.
    for (int k = grid.SelectedRows() - 1; k >= 0; --k) grid.RemoveItem(grid.SelectedRow(k));
    // Removing from the last selected row to the first keeps the earlier indices valid. Grid rows
    // 5, 2 and 1 go, which leaves r3 and r4.
    QCOMPARE(column0(model), (QStringList{"r3", "r4"}));
    QCOMPARE(grid.SelectedRows(), 0);
  }
};

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(GridModelTest)
#include "grid_model_test.moc"
