/*
 * Builds the Qt window of the field-map dialog over ExportOptionsForm. A table model exposes the
 * form grid's data rows, turns check and edit actions into grid text, and follows the grid's
 * change notices to refresh or reset the view. The labels, check boxes and buttons are bound to
 * the form's controls. A subscription to the form's visibility closes the window with Accepted
 * only when the form's outcome is Applied. Esc and the close box go through the form's closeBox
 * while the form is loaded.
 */
#include "ui/ExportOptionsDialog.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <optional>

#include "platform/qt/ClearScrollBars.h"
#include "platform/qt/ControlBinding.h"
#include "platform/qt/TextHighRows.h"
#include "run/fieldmap/ExportOptionsForm.h"
#include "run/fieldmap/FieldMapCheck.h"

namespace vxe {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// Colours are packed with red in the low byte: 0x0000FFFF gives red 255, green 255, blue 0.
QColor fromBgr(std::uint32_t color) { return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }

// The Field Order column is edited with a drop-down of the column's list.
class ComboListDelegate : public QStyledItemDelegate {
 public:
  ComboListDelegate(const FieldMapGrid& fg, QObject* parent) : QStyledItemDelegate(parent), fg_(fg) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
    auto* combo = new QComboBox(parent);
    // The list is the column's text split at '|', with empty pieces dropped: "1|2||3" gives the
    // items 1, 2 and 3.
    combo->addItems(qs(fg_.ColComboList(index.column())).split(QLatin1Char('|'), Qt::SkipEmptyParts));
    return combo;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    auto* combo = static_cast<QComboBox*>(editor);
    // findText returns -1 for a value that is not in the list, so the combo then opens with
    // nothing chosen.
    combo->setCurrentIndex(combo->findText(index.data(Qt::EditRole).toString()));
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    const auto* combo = static_cast<QComboBox*>(editor);
    // Nothing is written when no item is chosen, so the cell keeps its old text.
    if (combo->currentIndex() >= 0) model->setData(index, combo->currentText(), Qt::EditRole);
  }

 private:
  const FieldMapGrid& fg_;
};

}  // namespace

// The dialog grid's data rows (model row r is grid row r + 1) under its
// caption row as the header. Include Field shows as a check box.
class FieldMapTableModel : public QAbstractTableModel {
 public:
  FieldMapTableModel(FieldMapGrid& fg, QObject* parent) : QAbstractTableModel(parent), fg_(&fg) {
    // Every change the grid reports is passed to mirror, for as long as watch_ holds the
    // subscription.
    watch_ = fg.observe([this](const ControlChange& change) { mirror(change); });
  }

  // The grid is going away: show nothing from now on.
  void detach() {
    // Wrapping this in a reset makes attached views query again and find zero rows, so nothing
    // reaches the dead grid.
    beginResetModel();
    watch_.reset();
    fg_ = nullptr;
    endResetModel();
  }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    // Grid row 0 is the caption row, so a grid with 5 rows gives 4 model rows; the table is flat,
    // so any valid parent has none.
    return parent.isValid() || !fg_ ? 0 : fg_->Rows() - 1;
  }
  int columnCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : mapcol::Count;
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!fg_ || !index.isValid()) return {};
    const int row = index.row() + 1;
    const int col = index.column();
    const std::string text = fg_->TextMatrix(row, col);
    // A map file can put any text into Include Field. One that is neither
    // True nor False must not pass for an unticked box: it shows as it is,
    // half ticked and marked like the cells OK refuses; a click ticks it.
    const std::optional<bool> include =
        col == mapcol::IncludeField ? readIncludeFlag(text) : std::optional<bool>(false);
    switch (role) {
      // An Include Field cell with a readable flag shows only its check box, while an unreadable
      // one also shows its raw text.
      case Qt::DisplayRole: return col == mapcol::IncludeField && include ? QVariant() : QVariant(qs(text));
      case Qt::EditRole: return qs(text);
      case Qt::CheckStateRole:
        if (col != mapcol::IncludeField) return {};
        if (!include) return Qt::PartiallyChecked;
        return *include ? Qt::Checked : Qt::Unchecked;
      case Qt::BackgroundRole:
        // The background is chosen in order: the grid's own cell colour first, then yellow for an
        // unreadable Include Field, then the button colour for the read-only Field Name column,
        // and otherwise the default.
        if (const auto color = fg_->cellBackColor(row, col)) return fromBgr(*color);
        if (!include) return fromBgr(kYellow);
        if (col == mapcol::FieldName) return QApplication::palette().button();
        return {};
      default: return {};
    }
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    // Only the horizontal header has captions; the vertical one is hidden by the dialog.
    if (orientation != Qt::Horizontal || section < 0 || section >= mapcol::Count) return {};
    if (role == Qt::DisplayRole) return qs(FieldMapGrid::caption(section));
    if (role == Qt::FontRole) {
      QFont bold;
      bold.setBold(true);
      return bold;
    }
    return {};
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    if (!index.isValid()) return Qt::NoItemFlags;
    switch (index.column()) {
      // Field Name is read-only, Include Field is changed only by its check box, and the other
      // columns are edited as text.
      case mapcol::FieldName: return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
      case mapcol::IncludeField: return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
      default: return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    }
  }

  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    // Refuses writes once detached and any write to Field Name, which is neither editable nor
    // checkable.
    if (!fg_ || !index.isValid() || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable))) return false;
    const int col = index.column();
    std::string text;
    // Any state other than Unchecked, a half tick included, is stored as "True". Include Field
    // takes only check-state writes and the other columns only edit-role writes.
    if (col == mapcol::IncludeField && role == Qt::CheckStateRole)
      text = value.value<Qt::CheckState>() == Qt::Unchecked ? "False" : "True";
    else if (col != mapcol::IncludeField && role == Qt::EditRole)
      text = value.toString().toStdString();
    else
      return false;
    // Model row r is written to grid row r + 1.
    fg_->setTextMatrix(index.row() + 1, col, std::move(text));
    return true;
  }

 private:
  void mirror(const ControlChange& change) {
    switch (change.aspect) {
      case Aspect::ItemsCleared:
        beginResetModel();
        endResetModel();
        break;
      case Aspect::Value:
      case Aspect::BackColor: {
        // A positive index names one grid row, written as model row index − 1 across all columns,
        // so index 3 refreshes model row 2. Zero or less refreshes every row, and on an empty grid
        // last is -1, so no signal goes out.
        const int first = change.index > 0 ? change.index - 1 : 0;
        const int last = change.index > 0 ? change.index - 1 : rowCount() - 1;
        if (last >= first) emit dataChanged(index(first, 0), index(last, mapcol::Count - 1));
        break;
      }
      default: break;
    }
  }

  FieldMapGrid* fg_;
  Subscription watch_;
};

ExportOptionsDialog::ExportOptionsDialog(ExportOptionsForm& form, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      form_(&form) {
  // The model is owned by the dialog, and the Field Order delegate is owned by the table; both
  // read the form's grid, which must outlive them.
  model_ = new FieldMapTableModel(form.fg, this);
  table_ = new QTableView(this);
  table_->setObjectName(QStringLiteral("fg"));
  table_->setModel(model_);
  table_->setItemDelegateForColumn(mapcol::FieldOrder, new ComboListDelegate(form.fg, table_));
  table_->verticalHeader()->hide();
  setTextHighRows(*table_);
  table_->horizontalHeader()->setStretchLastSection(true);
  // Any edit trigger, including keyboard focus reaching a cell, opens its editor.
  table_->setEditTriggers(QAbstractItemView::AllEditTriggers);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setMinimumSize(640, 320);
  table_->resizeColumnsToContents();
  // Column widths are fitted again after each reset, for example after the grid is cleared and
  // refilled.
  connect(model_, &QAbstractItemModel::modelReset, table_, [this] { table_->resizeColumnsToContents(); });

  auto* currentMap = new QLabel(this);
  currentMap->setObjectName(QStringLiteral("lblCurrentMap"));
  currentMap->setStyleSheet(QStringLiteral("color: red;"));
  auto* userFields = new QLabel(this);
  userFields->setObjectName(QStringLiteral("lblUserFields"));
  userFields->setStyleSheet(QStringLiteral("color: #404040;"));
  userFields->setWordWrap(true);

  auto* selectAll = new QCheckBox(this);
  selectAll->setObjectName(QStringLiteral("chkSelectAll"));
  auto* saveMap = new QCheckBox(this);
  saveMap->setObjectName(QStringLiteral("chkSaveMap"));
  auto button = [this](const char* name) {
    auto* b = new QPushButton(this);
    b->setObjectName(QString::fromLatin1(name));
    // Without auto-default on these buttons, Enter is left to OK.
    b->setAutoDefault(false);
    return b;
  };
  QPushButton* clearMap = button("cmdClearMap");
  QPushButton* loadMap = button("cmdLoadMap");
  QPushButton* saveAs = button("cmdSaveMap");
  QPushButton* cancel = button("CancelButton");
  QPushButton* ok = button("OKButton");

  auto* checks = new QHBoxLayout;
  checks->addWidget(selectAll);
  checks->addWidget(saveMap);
  checks->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(clearMap);
  buttons->addWidget(loadMap);
  buttons->addWidget(saveAs);
  buttons->addStretch();
  buttons->addWidget(cancel);
  buttons->addWidget(ok);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  layout->addWidget(currentMap);
  layout->addWidget(userFields);
  layout->addLayout(checks);
  layout->addLayout(buttons);

  bindControl(form.form, this);
  bindControl(form.lblCurrentMap, currentMap);
  bindControl(form.lblUserFields, userFields);
  bindControl(form.chkSelectAll, selectAll);
  bindControl(form.chkSaveMap, saveMap);
  bindControl(form.cmdClearMap, clearMap);
  bindControl(form.cmdLoadMap, loadMap);
  bindControl(form.cmdSaveMap, saveAs);
  bindControl(form.CancelButton, cancel);
  bindControl(form.OKButton, ok);
  // Enter applies the map, as in the original dialog; a cell being edited
  // takes Enter for its own edit first.
  ok->setDefault(true);

  // A change to the form's visibility is taken as the form unloading.
  unloadWatch_ = form.observe([this](const ControlChange& change) {
    if (change.aspect == Aspect::Visible) formUnloaded();
  });
  giveClearScrollBars(*this);
}

ExportOptionsDialog::~ExportOptionsDialog() = default;

QAbstractItemModel* ExportOptionsDialog::tableModel() const { return model_; }

void ExportOptionsDialog::formUnloaded() {
  // The outcome is read before the form pointer may be cleared below.
  const bool applied = form_ && form_->outcome() == FieldMapOutcome::Applied;
  // Still loaded while being told means the model is going away.
  if (form_ && form_->loaded()) {
    // From here the table shows nothing and later calls to reject close the window directly.
    model_->detach();
    unloadWatch_.reset();
    form_ = nullptr;
  }
  // The dialog ends Accepted only when the form applied the map; every other outcome ends
  // Rejected.
  done(applied ? QDialog::Accepted : QDialog::Rejected);
}

void ExportOptionsDialog::reject() {
  // While the form is loaded, Esc and the close box go through its closeBox; once detached or
  // unloaded, the dialog rejects on its own.
  if (form_ && form_->loaded())
    form_->closeBox();  // unloads the model, which closes the window
  else
    QDialog::reject();
}

}  // namespace vxe
