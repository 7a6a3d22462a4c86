/*
 * Shows a Grid as a Qt table model whose grid row 0 is the horizontal header and whose grid rows 1
 * and on are model rows 0 and on. The model keeps its own picture of the row and column counts and
 * changes it only inside Qt's begin/end notifications, so views never see the grid change under
 * them. While the grid's Redraw is off, its notifications only mark the model stale, and one reset
 * catches up when it comes back on. Selections are copied both ways between the view and the grid,
 * with syncingSelection_ stopping each copy from echoing back.
 */
#include "platform/qt/GridModel.h"

#include <QColor>
#include <QFont>
#include <QItemSelection>

#include <algorithm>
#include <vector>

namespace vxe {

namespace {

QString toQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Colours are kept as 0x00BBGGRR.
QColor toQColor(std::uint32_t bgr) {
  // Example: 0x00FF0000 gives red 0, green 0, blue 255.
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

}  // namespace

GridModel::GridModel(Grid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {
  // The grid is asked for its counts before the model takes its notifications.
  shownRows_ = gridDataRows();
  shownCols_ = grid_.Cols();
  grid_.setListener(this);
}

GridModel::~GridModel() {
  // Another model may have become the grid's listener since; only this one's own registration is
  // cleared.
  if (grid_.listener() == this) grid_.setListener(nullptr);
}

void GridModel::setEditable(bool editable, int firstColumn) {
  editable_ = editable;
  firstEditableColumn_ = firstColumn;
}

// --- reading ----------------------------------------------------------------

int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shownRows_; }

int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shownCols_; }

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  // Model row 0 is grid row 1, since grid row 0 is the header.
  const int row = index.row() + 1;
  const int col = index.column();
  // While the model holds an older picture the grid may have fewer cells.
  if (row >= grid_.Rows() || col >= grid_.Cols()) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return toQString(grid_.cellView(row, col));
    case Qt::FontRole:
      if (grid_.cellBold(row, col)) {
        QFont font;
        font.setBold(true);
        return font;
      }
      return {};
    case Qt::BackgroundRole:
      if (const auto colour = grid_.cellBackColor(row, col)) return toQColor(*colour);
      return {};
    case ComboListRole: return QString::fromStdString(grid_.ColComboList(col));
    default: return {};
  }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return QAbstractTableModel::headerData(section, orientation, role);
  // The header comes from grid row 0, so a grid with no rows has none.
  if (section < 0 || section >= shownCols_ || section >= grid_.Cols() || grid_.Rows() == 0) return {};
  switch (role) {
    case Qt::DisplayRole: return toQString(grid_.cellView(0, section));
    case Qt::FontRole:
      if (grid_.cellBold(0, section)) {
        QFont font;
        font.setBold(true);
        return font;
      }
      return {};
    case Qt::BackgroundRole:
      if (const auto colour = grid_.cellBackColor(0, section)) return toQColor(*colour);
      return {};
    default: return {};
  }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  if (index.isValid() && editable_ && index.column() >= firstEditableColumn_) flags |= Qt::ItemIsEditable;
  return flags;
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // Going through flags() makes columns before firstEditableColumn_ refuse edits even if a view
  // tries one.
  if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
  const int row = index.row() + 1;
  if (row >= grid_.Rows() || index.column() >= grid_.Cols()) return false;
  grid_.setTextMatrix(row, index.column(), value.toString().toStdString());  // tells the view itself
  return true;
}

void GridModel::sort(int column, Qt::SortOrder order) {
  if (column < 0 || column >= grid_.Cols()) return;
  grid_.setCol(column);
  // The grid sorts by its current column, so that column is made current first.
  grid_.Sort(order == Qt::AscendingOrder ? sortset::GenericAscending : sortset::GenericDescending);
}

// --- selection --------------------------------------------------------------

void GridModel::bindSelection(QItemSelectionModel* selection) {
  connect(selection, &QItemSelectionModel::selectionChanged, this, [this, selection] { selectionToGrid(*selection); });
  // The selection model is the context here, so these connections end with it.
  connect(this, &GridModel::gridSelectionSet, selection, [this, selection] { selectionFromGrid(*selection); });
  connect(this, &QAbstractItemModel::modelReset, selection, [this, selection] { selectionFromGrid(*selection); });
}

void GridModel::selectionToGrid(const QItemSelectionModel& selection) {
  // Writing the grid's selection calls gridSelectionChanged back; the flag keeps that from being
  // copied into the view again.
  if (syncingSelection_) return;
  std::vector<int> rows;
  for (const QItemSelectionRange& range : selection.selection())
    for (int r = range.top(); r <= range.bottom(); ++r)
      if (r + 1 < grid_.Rows()) rows.push_back(r + 1);
  syncingSelection_ = true;
  grid_.setSelectedRows(rows);
  syncingSelection_ = false;
}

void GridModel::selectionFromGrid(QItemSelectionModel& selection) const {
  if (syncingSelection_) return;
  QItemSelection wanted;
  const int lastCol = shownCols_ - 1;
  // Consecutive rows go in as one range.
  int first = -1;
  int last = -1;
  auto flush = [&] {
    if (first >= 0 && lastCol >= 0) wanted.select(index(first, 0), index(last, lastCol));
  };
  // Example: grid rows 2, 3, 4 and 7 selected become model ranges 1 to 3 and 6 to 6, each spanning
  // every shown column.
  for (int i = 0; i < grid_.SelectedRows(); ++i) {
    const int row = grid_.SelectedRow(i) - 1;  // the caption row is no model row
    if (row < 0 || row >= shownRows_) continue;
    if (row == last + 1 && first >= 0) {
      last = row;
    } else {
      flush();
      first = last = row;
    }
  }
  flush();
  syncingSelection_ = true;
  selection.select(wanted, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  syncingSelection_ = false;
}

// --- the grid's changes -----------------------------------------------------

bool GridModel::live() {
  // Once stale, the model stays stale until catchUp, even with Redraw back on, because the
  // notifications in between were dropped.
  if (grid_.Redraw() && !stale_) return true;
  stale_ = true;
  return false;
}

void GridModel::catchUp() {
  beginResetModel();
  shownRows_ = gridDataRows();
  shownCols_ = grid_.Cols();
  stale_ = false;
  endResetModel();
  if (shownCols_ > 0) emit columnWidthsChanged(0, shownCols_ - 1);
  if (firstCellPending_) {
    firstCellPending_ = false;
    emit firstCellShown();
  }
}

void GridModel::gridRowsAppended(int first, int last) {
  if (!live()) return;
  // Rows are inserted only right after the shown ones: with 5 shown rows, first must be grid row
  // 6; anything else resets.
  if (first < 1 || first - 1 != shownRows_) {
    catchUp();
    return;
  }
  beginInsertRows(QModelIndex(), first - 1, last - 1);
  shownRows_ = gridDataRows();
  endInsertRows();
}

void GridModel::gridRowsAboutToBeRemoved(int first, int last) {
  // Cleared first, so that a removal skipped while stale is not ended in gridRowsRemoved.
  pending_ = Pending::None;
  if (!live()) return;
  // The reset or removal begun here ends in gridRowsRemoved, which the grid must call after this.
  if (first < 1 || last > shownRows_) {  // the caption row goes: every row changes place
    beginResetModel();
    pending_ = Pending::Reset;
    return;
  }
  beginRemoveRows(QModelIndex(), first - 1, last - 1);
  pending_ = Pending::Remove;
}

void GridModel::gridRowsRemoved(int, int) {
  const Pending pending = pending_;
  pending_ = Pending::None;
  if (pending == Pending::None) return;
  shownRows_ = gridDataRows();
  if (pending == Pending::Remove) {
    endRemoveRows();
  } else {
    shownCols_ = grid_.Cols();
    endResetModel();
  }
}

void GridModel::gridReset() {
  if (live()) catchUp();
}

void GridModel::gridCellsChanged(int row1, int col1, int row2, int col2) {
  if (!live()) return;
  // Columns past those shown are dropped; a change wholly beyond them reports nothing.
  const int lastCol = std::min(col2, shownCols_ - 1);
  if (col1 > lastCol) return;
  if (row1 == 0) emit headerDataChanged(Qt::Horizontal, col1, lastCol);
  // Example: rows 0 to 3 changed give a header change plus model rows 0 to 2.
  const int top = std::max(row1, 1) - 1;
  const int bottom = std::min(row2 - 1, shownRows_ - 1);
  if (top <= bottom) emit dataChanged(index(top, col1), index(bottom, lastCol));
}

void GridModel::gridColumnWidthsChanged(int first, int last) {
  if (live()) emit columnWidthsChanged(first, std::min(last, shownCols_ - 1));
}

void GridModel::gridRedrawChanged(bool on) {
  // Redraw coming back after skipped notifications brings the model up to date before views
  // repaint.
  if (on && stale_) catchUp();
  emit redrawChanged(on);
}

void GridModel::gridShowFirstCell() {
  if (live()) {
    emit firstCellShown();
  } else {
    // firstCellShown is sent by catchUp once the model is up to date.
    firstCellPending_ = true;
  }
}

void GridModel::gridSelectionChanged() {
  if (!syncingSelection_) emit gridSelectionSet();
}

}  // namespace vxe
