#pragma once
// The Qt face of a Grid: a table model whose horizontal header is the
// grid's caption row and whose rows are the grid's data rows (model row r is
// grid row r + 1). Only the cells a view asks for are turned into QString.
//
// While the grid's Redraw is off the model holds its picture (the row and
// column counts a view last saw) and catches up with one reset when Redraw
// comes back on, so a retrieval adding a million rows costs the view nothing.

#include <QAbstractTableModel>
#include <QItemSelectionModel>

#include "platform/grid/Grid.h"
#include "platform/grid/GridListener.h"

namespace vxe {

class GridModel : public QAbstractTableModel, private GridListener {
  Q_OBJECT

 public:
  // The column's drop-down list (ColComboList), choices joined by "|".
  static constexpr int ComboListRole = Qt::UserRole + 1;

  explicit GridModel(Grid& grid, QObject* parent = nullptr);
  ~GridModel() override;

  Grid& grid() const { return grid_; }
  // Lets the user edit cells of the columns from firstColumn on (the columns
  // before it stay fixed).
  void setEditable(bool editable, int firstColumn = 0);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  // A caption click: the generic sort of the grid on that column.
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

  // Keeps the grid's selected rows and the view's selection in step both ways.
  void bindSelection(QItemSelectionModel* selection);
  void selectionToGrid(const QItemSelectionModel& selection);
  void selectionFromGrid(QItemSelectionModel& selection) const;

 signals:
  // AutoSize fitted these columns; their widths in characters are
  // grid().colWidth(col).
  void columnWidthsChanged(int first, int last);
  // The grid's selection was set from code.
  void gridSelectionSet();
  // The grid's Redraw went off or on. While it is off the grid may be half
  // way through a change: a view keeps the picture it has.
  void redrawChanged(bool on);
  // The grid asked for its first row and column to be shown (after the
  // view has caught up with the grid, its columns fitted).
  void firstCellShown();

 private:
  void gridRowsAppended(int first, int last) override;
  void gridRowsAboutToBeRemoved(int first, int last) override;
  void gridRowsRemoved(int first, int last) override;
  void gridReset() override;
  void gridCellsChanged(int row1, int col1, int row2, int col2) override;
  void gridColumnWidthsChanged(int first, int last) override;
  void gridRedrawChanged(bool on) override;
  void gridSelectionChanged() override;
  void gridShowFirstCell() override;

  // Whether the view is to be told of a change now; when not, the model
  // remembers to catch up.
  bool live();
  void catchUp();
  int gridDataRows() const { return grid_.Rows() > 1 ? grid_.Rows() - 1 : 0; }

  Grid& grid_;
  int shownRows_ = 0;
  int shownCols_ = 0;
  bool stale_ = false;
  bool firstCellPending_ = false;
  enum class Pending { None, Remove, Reset } pending_ = Pending::None;
  bool editable_ = false;
  int firstEditableColumn_ = 0;
  mutable bool syncingSelection_ = false;
};

}  // namespace vxe
