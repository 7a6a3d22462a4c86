#include "ui/MainWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "app/mainform/MainForm.h"
#include "platform/qt/ClearScrollBars.h"
#include "platform/qt/ControlBinding.h"
#include "platform/qt/DateBox.h"
#include "platform/qt/FocusInFrame.h"
#include "platform/qt/FocusScrollArea.h"
#include "platform/qt/FrameOnScreen.h"
#include "platform/qt/GridModel.h"
#include "platform/qt/KeptScrollPosition.h"
#include "platform/qt/TextHighRows.h"
#include "platform/qt/WholeTextTips.h"
#include "platform/qt/WindowWork.h"
#include "run/DeleteRows.h"

namespace vxe {
namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// The height of the rows above the status bar at the design size, in pixels.
constexpr double kCanvasDesignHeight = static_cast<double>(MainWindow::kStatusTop) / MainWindow::kTwipsPerPixel;

// A place of the design scaled into the window: `at` gives the pixel of a
// position in twips, and both ends are rounded, so that neighbours meet.
template <class At>
QRect scaledPlace(int left, int top, int width, int height, double sx, At at) {
  const int x = static_cast<int>(std::lround(left * sx));
  const int y = static_cast<int>(std::lround(at(top)));
  return {x, y, static_cast<int>(std::lround((left + width) * sx)) - x,
          static_cast<int>(std::lround(at(top + height))) - y};
}

QLabel* boldLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

QLabel* greyLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setStyleSheet(QStringLiteral("color: gray;"));
  return label;
}

template <typename W>
W* named(W* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

DateBox* datePicker(QWidget* parent, const char* name) { return named(new DateBox(parent), name); }

// A check box with its box on the right of its caption.
QCheckBox* boxOnTheRight(QWidget* parent, const char* name) {
  auto* box = named(new QCheckBox(parent), name);
  box->setLayoutDirection(Qt::RightToLeft);
  return box;
}

}  // namespace

MainWindow::MainWindow(MainForm& form, QWidget* parent) : QMainWindow(parent), form_(form) {
  setObjectName(QStringLiteral("frmMain"));
  area_ = new QWidget(this);
  area_->installEventFilter(this);
  setCentralWidget(area_);
  scroll_ = named(new FocusScrollArea(area_), "scrCanvas");
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(true);
  scroll_->viewport()->installEventFilter(this);
  keepScrollPosition(*scroll_);
  connect(scroll_->horizontalScrollBar(), &QScrollBar::valueChanged, this, &MainWindow::layoutPlaces);
  canvas_ = new QWidget;
  canvas_->installEventFilter(this);
  scroll_->setWidget(canvas_);
  const QSize design = designSize();
  // Half the design leaves room for a panel and the frame on the smallest
  // screens a desktop runs on; the scroll bars reach the rest. Set before the
  // window is shown, so that showing it asks the window system for no new
  // size limits.
  setMinimumSize(design / 2);
  placeFrameOnScreen(*this, design, guessedFrame());
  bindControl(form_.frm, this);

  auto* lblGridCaption = named(boldLabel(canvas_), "lblGridCaption");
  bindControl(form_.lblGridCaption, lblGridCaption);
  place(lblGridCaption, 90, 90, 10410, 240);

  auto* lblTxn = named(boldLabel(canvas_), "lblTxn");
  bindControl(form_.lblTxn, lblTxn);
  place(lblTxn, 90, 450, 2685, 345);

  auto* lstTxn = named(new QListWidget(canvas_), "lstTxn");
  bindControl(form_.lstTxn, lstTxn);
  showFocusInFrame(*lstTxn);
  place(lstTxn, 90, 810, 2685, 2010);

  tabFilter_ = named(new QTabWidget(canvas_), "tabFilter");
  tabFilter_->addTab(buildSearchFilterTab(), qs(form_.tabFilter.caption(0)));
  tabFilter_->addTab(buildOptionsTab(), qs(form_.tabFilter.caption(1)));
  tabFilter_->addTab(buildListFilterTab(form_.lblNamesFilter, form_.lstNames, form_.cmdNamesRequery),
                     qs(form_.tabFilter.caption(2)));
  tabFilter_->addTab(buildListFilterTab(form_.lblAccountsFilter, form_.lstAccounts, form_.cmdAccountsRequery),
                     qs(form_.tabFilter.caption(3)));
  tabFilter_->addTab(buildListFilterTab(form_.lblClassesFilter, form_.lstClasses, form_.cmdClassesRequery),
                     qs(form_.tabFilter.caption(4)));
  tabFilter_->addTab(buildListFilterTab(form_.lblItemsFilter, form_.lstItems, form_.cmdItemsRequery),
                     qs(form_.tabFilter.caption(5)));
  bindFilterTabs();
  place(tabFilter_, 3030, 450, 7500, 2520);

  auto* lblSteps0 = named(boldLabel(canvas_), "lblSteps0");
  bindControl(form_.lblSteps0, lblSteps0);
  place(lblSteps0, 90, 3075, 10545, 240);

  auto* cmdRetrieveTxns = named(new QPushButton(canvas_), "cmdRetrieveTxns");
  bindControl(form_.cmdRetrieveTxns, cmdRetrieveTxns);
  place(cmdRetrieveTxns, 90, 3480, 1695, 360);

  auto* cmdSelectFields = named(new QPushButton(canvas_), "cmdSelectFields");
  bindControl(form_.cmdSelectFields, cmdSelectFields);
  place(cmdSelectFields, 1920, 3480, 1665, 360);

  auto* cmdClearFilters = named(new QPushButton(canvas_), "cmdClearFilters");
  bindControl(form_.cmdClearFilters, cmdClearFilters);
  place(cmdClearFilters, 3735, 3480, 1650, 360);

  auto* lblSteps1 = named(new QLabel(canvas_), "lblSteps1");
  bindControl(form_.lblSteps1, lblSteps1);
  place(lblSteps1, 5655, 3540, 4875, 300);

  // The grid: a view over the grid's rows, only the visible cells drawn.
  gridView_ = named(new QTableView(canvas_), "fg");
  gridModel_ = new GridModel(form_.fg, gridView_);
  gridView_->setModel(gridModel_);
  gridView_->setSelectionBehavior(QAbstractItemView::SelectRows);
  gridView_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Tab and Shift+Tab go on to the next control as from any other; the
  // arrows, Home, End and the page keys move within the grid.
  gridView_->setTabKeyNavigation(false);
  gridView_->setItemDelegate(new WholeTextTips(gridView_));
  showFocusInFrame(*gridView_);
  setTextHighRows(*gridView_);
  gridModel_->bindSelection(gridView_->selectionModel());
  gridView_->installEventFilter(this);  // the Delete key removes the selected rows
  connect(gridModel_, &GridModel::columnWidthsChanged, this, &MainWindow::fitColumns);
  connect(gridModel_, &GridModel::firstCellShown, this, &MainWindow::showFirstCell);
  // The window paints during long work; the grid's rows are then half-built
  // and keep the picture they had until drawing comes back on.
  connect(gridModel_, &GridModel::redrawChanged, gridView_->viewport(), &QWidget::setUpdatesEnabled);
  place(gridView_, 90, kGridTop, 10590, kGridHeight);

  auto* cmdAbout = named(new QPushButton(canvas_), "cmdAbout");
  bindControl(form_.cmdAbout, cmdAbout);
  place(cmdAbout, 240, 7800, 1290, 330);

  // "Pipe" shares the cell of "Tab": only one of the two is ever shown.
  auto* fraFormat = named(new QFrame(canvas_), "fraFormat");
  auto* formatLayout = new QGridLayout(fraFormat);
  formatLayout->setContentsMargins(4, 0, 4, 0);
  auto* lblFormat = named(new QLabel(fraFormat), "lblFormat");
  bindControl(form_.lblFormat, lblFormat);
  std::vector<QRadioButton*> formats;
  for (const char* name : {"optExport0", "optExport1", "optExport2", "optExport3"})
    formats.push_back(named(new QRadioButton(fraFormat), name));
  formatLayout->addWidget(lblFormat, 0, 0);
  formatLayout->addWidget(formats[0], 0, 1);
  formatLayout->addWidget(formats[1], 0, 2);
  formatLayout->addWidget(formats[3], 0, 2);
  formatLayout->addWidget(formats[2], 0, 3);
  bindControl(form_.optExport, formats);
  place(fraFormat, 1680, 7650, 3585, 480);

  auto* chkOpenExcel = named(new QCheckBox(canvas_), "chkOpenExcel");
  bindControl(form_.chkOpenExcel, chkOpenExcel);
  place(chkOpenExcel, 5400, 7800, 2400, 240);

  auto* cmdExportTxns = named(new QPushButton(canvas_), "cmdExportTxns");
  bindControl(form_.cmdExportTxns, cmdExportTxns);
  place(cmdExportTxns, 7920, 7800, 1185, 330);

  auto* cmdExit = named(new QPushButton(canvas_), "cmdExit");
  bindControl(form_.cmdExit, cmdExit);
  place(cmdExit, 9210, 7800, 1320, 330);

  // Below the scroll area, so that it never scrolls out of view.
  auto* sta = named(new QStatusBar(area_), "sta");
  sta->setSizeGripEnabled(false);
  bindControl(form_.sta, sta);
  status_ = {sta, 90, kStatusTop, 10560, 375};

  // Narrower than its design the window would clip its captions; shorter,
  // the grid keeps a few rows. Past either the canvas scrolls.
  const double gridGives = kGridHeight / static_cast<double>(kTwipsPerPixel) - fewestGridPixels();
  canvas_->setMinimumSize(design.width(), static_cast<int>(std::ceil(kCanvasDesignHeight - std::max(gridGives, 0.0))));

  layoutArea();
  layoutPlaces();
  giveClearScrollBars(*this);
}

MainWindow::~MainWindow() {
  // The canvas goes after this object has ceased to be a MainWindow, and its
  // scroll bar moves as it goes.
  scroll_->horizontalScrollBar()->disconnect(this);
}

QWidget* MainWindow::buildSearchFilterTab() {
  auto* page = named(new QWidget, "fraFilterBasic");
  auto* grid = new QGridLayout(page);

  std::vector<QRadioButton*> options;
  for (const char* name : {"optFilter0", "optFilter1", "optFilter2"})
    options.push_back(named(new QRadioButton(page), name));
  bindControl(form_.optFilter, options);

  auto* lblRefNoFrom = named(new QLabel(page), "lblRefNoFrom");
  auto* txtRefNoFrom = named(new QLineEdit(page), "txtRefNoFrom");
  auto* lblRefNoTo = named(new QLabel(page), "lblRefNoTo");
  auto* txtRefNoTo = named(new QLineEdit(page), "txtRefNoTo");
  bindControl(form_.lblRefNoFrom, lblRefNoFrom);
  bindControl(form_.txtRefNoFrom, txtRefNoFrom);
  bindControl(form_.lblRefNoTo, lblRefNoTo);
  bindControl(form_.txtRefNoTo, txtRefNoTo);
  grid->addWidget(options[0], 0, 0);
  grid->addWidget(lblRefNoFrom, 0, 1);
  grid->addWidget(txtRefNoFrom, 0, 2);
  grid->addWidget(lblRefNoTo, 0, 3);
  grid->addWidget(txtRefNoTo, 0, 4);

  auto* lblDateFrom = named(new QLabel(page), "lblDateFrom");
  auto* dtpFrom = datePicker(page, "dtpFrom");
  auto* lblDateTo = named(new QLabel(page), "lblDateTo");
  auto* dtpTo = datePicker(page, "dtpTo");
  auto* chkUseDateModified = named(new QCheckBox(page), "chkUseDateModified");
  bindControl(form_.lblDateFrom, lblDateFrom);
  bindControl(form_.dtpFrom, dtpFrom, form_.platform().locale);
  bindControl(form_.lblDateTo, lblDateTo);
  bindControl(form_.dtpTo, dtpTo, form_.platform().locale);
  bindControl(form_.chkUseDateModified, chkUseDateModified);
  grid->addWidget(options[1], 1, 0);
  grid->addWidget(lblDateFrom, 1, 1);
  grid->addWidget(dtpFrom, 1, 2);
  grid->addWidget(lblDateTo, 1, 3);
  grid->addWidget(dtpTo, 1, 4);
  grid->addWidget(chkUseDateModified, 2, 2, 1, 3);

  auto* lblLastDate = named(greyLabel(page), "lblLastDate");
  bindControl(form_.lblLastDate, lblLastDate);
  grid->addWidget(options[2], 3, 0);
  grid->addWidget(lblLastDate, 3, 1, 1, 4);

  auto* chkSuppress = named(new QCheckBox(page), "chkSuppress");
  bindControl(form_.chkSuppress, chkSuppress);
  auto* lblPaidStatus = named(new QLabel(page), "lblPaidStatus");
  bindControl(form_.lblPaidStatus, lblPaidStatus);
  auto* cboPaidStatus = named(new QComboBox(page), "cboPaidStatus");
  bindControl(form_.cboPaidStatus, cboPaidStatus);
  grid->addWidget(chkSuppress, 4, 0, 1, 2);
  grid->addWidget(lblPaidStatus, 4, 3);
  grid->addWidget(cboPaidStatus, 4, 4);
  grid->setColumnStretch(2, 1);
  grid->setColumnStretch(4, 1);
  return page;
}

QWidget* MainWindow::buildOptionsTab() {
  auto* page = named(new QWidget, "fraFilterAdvanced");
  auto* grid = new QGridLayout(page);

  auto* lblBasis = named(new QLabel(page), "lblBasis");
  bindControl(form_.lblBasis, lblBasis);
  std::vector<QRadioButton*> basis{named(new QRadioButton(page), "optBasis0"),
                                   named(new QRadioButton(page), "optBasis1")};
  bindControl(form_.optBasis, basis);
  auto* basisRow = new QHBoxLayout;
  basisRow->addWidget(lblBasis);
  basisRow->addWidget(basis[0]);
  basisRow->addWidget(basis[1]);
  basisRow->addStretch(1);
  grid->addLayout(basisRow, 0, 0, 1, 2);

  struct Row {
    CheckBox& box;
    const char* boxName;
    Label& note;
    const char* noteName;
  };
  const Row rows[] = {
      {form_.chkIncludeAcctNo, "chkIncludeAcctNo", form_.lblCustAcctNo, "lblCustAcctNo"},
      {form_.chkSuppressHeader, "chkSuppressHeader", form_.lblSuppressHeaderNote, "lblSuppressHeaderNote"},
      {form_.chkFormatDateCurrency, "chkFormatDateCurrency", form_.lblFormatDateCurrencyNote,
       "lblFormatDateCurrencyNote"},
  };
  int r = 1;
  for (const Row& row : rows) {
    QCheckBox* box = boxOnTheRight(page, row.boxName);
    bindControl(row.box, box);
    QLabel* note = named(greyLabel(page), row.noteName);
    bindControl(row.note, note);
    grid->addWidget(box, r, 0, Qt::AlignLeft);
    grid->addWidget(note, r, 1);
    ++r;
  }
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(r, 1);
  return page;
}

QWidget* MainWindow::buildListFilterTab(Label& caption, ListBox& list, Button& requery) {
  auto* page = new QWidget;
  auto* layout = new QGridLayout(page);
  auto* label = boldLabel(page);
  bindControl(caption, label);
  auto* listWidget = new QListWidget(page);
  bindControl(list, listWidget);
  auto* button = new QPushButton(page);
  bindControl(requery, button);
  layout->addWidget(label, 0, 0);
  layout->addWidget(listWidget, 1, 0, 2, 1);
  layout->addWidget(button, 1, 1, Qt::AlignTop);
  layout->setColumnStretch(0, 1);
  return page;
}

void MainWindow::bindFilterTabs() {
  // Code chooses the tab through the form; the user's choice goes there too.
  FilterTabs& tabs = form_.tabFilter;
  tabFilter_->setCurrentIndex(tabs.currentTab());
  auto* binding = new ControlBinding(tabFilter_);
  binding->hold(tabs.observe([this, &tabs](const ControlChange& change) {
    if (change.aspect != Aspect::Value) return;
    const QSignalBlocker block(tabFilter_);
    tabFilter_->setCurrentIndex(tabs.currentTab());
  }));
  connect(tabFilter_, &QTabWidget::currentChanged, binding, [binding, &tabs](int index) {
    if (binding->controlAlive() && index >= 0) tabs.setCurrentTab(index);
  });
}

void MainWindow::fitColumns(int first, int last) {
  // The grid measures in characters; a wide letter keeps captions in capitals whole.
  const QFontMetrics metrics = gridView_->horizontalHeader()->fontMetrics();
  const auto pixels = [&metrics](int chars) {
    return metrics.horizontalAdvance(QString(chars, QLatin1Char('n'))) + kColumnPadding;
  };
  // One long value must not push the other columns off the grid: a column is
  // fitted at most so wide (its whole text stays in the cell, as a tool tip
  // where cut off), and the user may widen it by hand.
  const int widest = pixels(kMaxFittedColumnChars);
  for (int col = first; col <= last && col < gridModel_->columnCount(); ++col) {
    const int chars = form_.fg.colWidth(col);
    if (chars >= 0) gridView_->setColumnWidth(col, std::min(pixels(chars), widest));
  }
}

void MainWindow::showFirstCell() {
  // The scroll bars' ranges follow the columns just fitted before they move.
  gridView_->doItemsLayout();
  gridView_->horizontalScrollBar()->setValue(0);
  gridView_->verticalScrollBar()->setValue(0);
  gridView_->horizontalHeader()->setOffset(0);
  gridView_->verticalHeader()->setOffset(0);
}

QSize MainWindow::designSize() { return {kDesignWidth / kTwipsPerPixel, kDesignHeight / kTwipsPerPixel}; }

QMargins MainWindow::guessedFrame() {
  // Borders alike on three sides, the title bar over the top one.
  const int border = kFrameAllowanceWidth / 2;
  return {border, kFrameAllowanceHeight - border, kFrameAllowanceWidth - border, border};
}

void MainWindow::place(QWidget* widget, int left, int top, int width, int height) {
  places_.push_back({widget, left, top, width, height});
}

int MainWindow::fewestGridPixels() const {
  // The caption row counts as a row; the horizontal scroll bar may show.
  const int rows = (kFewestGridRows + 1) * gridView_->verticalHeader()->defaultSectionSize();
  return rows + 2 * gridView_->frameWidth() + gridView_->horizontalScrollBar()->sizeHint().height();
}

void MainWindow::layoutArea() {
  // The status bar keeps its place at the window's foot: scaled with the
  // window at its design height or more, at its design height below that.
  // The scroll area takes the rest.
  const int width = area_->width();
  const int height = area_->height();
  const double sx = width / static_cast<double>(kDesignWidth);
  const double sy = std::max(height / static_cast<double>(kDesignHeight), 1.0 / kTwipsPerPixel);
  const auto fromFoot = [height, sy](int twips) {
    return height - static_cast<int>(std::lround((kDesignHeight - twips) * sy));
  };
  const Place& p = status_;
  const QRect place = scaledPlace(p.left, p.top, p.width, p.height, sx, fromFoot);
  if (p.widget) p.widget->setGeometry(place);
  scroll_->setGeometry(0, 0, width, place.y());
}

void MainWindow::layoutPlaces() {
  // The canvas holds the design's rows above the status bar. At their design
  // height or more they scale with it; below, each row keeps its design
  // height and the grid gives up what is missing.
  const double sx = canvas_->width() / static_cast<double>(kDesignWidth);
  const double height = canvas_->height();
  // Narrower than its design the canvas scrolls across, but the grid ends
  // short of the view's right edge, wherever the view is scrolled to, by as
  // much as at the design width: its own scroll bar, the one sign of the
  // rows below, stays in view.
  const int viewWidth = scroll_->viewport()->width();
  const bool scrollsAcross = canvas_->width() > viewWidth;
  const int shownRight = scroll_->horizontalScrollBar()->value() + viewWidth;
  const auto rowY = [height](int twips) {
    if (height >= kCanvasDesignHeight) return twips * height / kStatusTop;
    const double y = twips / static_cast<double>(kTwipsPerPixel);
    const double given = kCanvasDesignHeight - height;
    if (twips <= kGridTop) return y;
    if (twips >= kGridTop + kGridHeight) return y - given;
    return y - given * (twips - kGridTop) / kGridHeight;
  };
  for (const Place& p : places_) {
    if (!p.widget) continue;
    QRect place = scaledPlace(p.left, p.top, p.width, p.height, sx, rowY);
    if (p.widget == gridView_ && scrollsAcross) {
      const int margin = static_cast<int>(std::lround((kDesignWidth - p.left - p.width) * sx));
      place.setRight(std::min(place.right(), shownRight - margin - 1));
    }
    p.widget->setGeometry(place);
  }
}

bool MainWindow::event(QEvent* event) {
  if (event->type() == WindowWork::closeWaitsEvent()) {
    form_.closeWhenWorkEnds();
    return true;
  }
  // The window opened with a guessed frame; the window system tells the
  // real one as it puts the frame around the shown window, and moves it.
  const bool frameMayBeKnown = event->type() == QEvent::Show || event->type() == QEvent::Move;
  if (frameMayBeKnown && !placedByKnownFrame_ && windowState() == Qt::WindowNoState &&
      !knownFrameMargins(*this).isNull()) {
    placedByKnownFrame_ = true;
    placeFrameOnScreen(*this, designSize(), guessedFrame());
  }
  return QMainWindow::event(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  const bool resized = event->type() == QEvent::Resize;
  if (resized && watched == area_) layoutArea();
  if (resized && (watched == canvas_ || (scroll_ && watched == scroll_->viewport()))) layoutPlaces();
  if (watched == gridView_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->key() == Qt::Key_Delete) {
      const Qt::KeyboardModifiers m = key->modifiers();
      const int shift =
          (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
      const WindowWork work;
      form_.fg_KeyDown(kKeyDelete, shift);
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    const WindowWork work;  // the first activation may run the unattended export
    form_.Form_Activate();
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Closing the window unloads the form, whoever closes it.
  if (!form_.unloaded()) form_.unload();
  event->accept();
}

}  // namespace vxe
