#pragma once
// The main window: every control of the main form as a widget, placed where
// the form's design puts it (left, top, width, height in twips) and scaled
// with the window, as the original's elastic container did. It opens, frame
// and all, centred on the screen's work area at its design size, or as large
// as a smaller one has room for. Below the design height the rows keep their
// design height and the grid gives up the difference; smaller still, scroll
// bars reach the controls that do not fit (and Tab scrolls to each), while the
// status bar stays at the window's foot. Below the design width the grid
// narrows with the view, so that its own scroll bars stay in sight. The
// window holds no behaviour of its own: it mirrors the form's controls both
// ways and hands the window's own events (activation, close, a close that
// waits for the work to end) to the form.

#include <QMainWindow>
#include <QMargins>
#include <QPointer>

#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStatusBar;
class QTabWidget;
class QTableView;

namespace vxe {

class Button;
class GridModel;
class Label;
class ListBox;
class MainForm;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // The design size of the window's area, in twips.
  static constexpr int kDesignWidth = 10770;
  static constexpr int kDesignHeight = 8610;
  // The design was drawn for a smaller system font than today's desktops
  // use; the window opens at 12 twips a pixel (not 15) so the captions fit.
  static constexpr int kTwipsPerPixel = 12;
  // Where the grid's rows lie, and where the status bar begins: the controls
  // above it scroll, the status bar does not.
  static constexpr int kGridTop = 4080;
  static constexpr int kGridHeight = 3555;
  static constexpr int kStatusTop = 8145;
  // The fewest data rows the grid keeps, below its caption row, when it gives
  // up height to a short window.
  static constexpr int kFewestGridRows = 4;
  // The window system draws a frame and a title bar around the window, and
  // tells their size only once the window is shown: the window is placed as
  // if they took this much room (as much as Qt leaves for a dialog's), and
  // placed again once their size is known.
  static constexpr int kFrameAllowanceWidth = 10;
  static constexpr int kFrameAllowanceHeight = 40;
  // The widest a column is fitted to its contents, in characters (well
  // inside the grid at the window's design size), and the room beside its
  // text, in pixels.
  static constexpr int kMaxFittedColumnChars = 60;
  static constexpr int kColumnPadding = 20;

  explicit MainWindow(MainForm& form, QWidget* parent = nullptr);
  ~MainWindow() override;

  MainForm& form() const { return form_; }
  QTableView* gridView() const { return gridView_; }
  QTabWidget* filterTabs() const { return tabFilter_; }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  struct Place {
    QPointer<QWidget> widget;
    int left, top, width, height;
  };
  static QSize designSize();
  static QMargins guessedFrame();
  void place(QWidget* widget, int left, int top, int width, int height);
  int fewestGridPixels() const;
  void layoutArea();
  void layoutPlaces();
  QWidget* buildSearchFilterTab();
  QWidget* buildOptionsTab();
  QWidget* buildListFilterTab(Label& caption, ListBox& list, Button& requery);
  void bindFilterTabs();
  void fitColumns(int first, int last);
  void showFirstCell();

  MainForm& form_;
  QWidget* area_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QWidget* canvas_ = nullptr;
  Place status_{};
  std::vector<Place> places_;
  QTabWidget* tabFilter_ = nullptr;
  QTableView* gridView_ = nullptr;
  GridModel* gridModel_ = nullptr;
  bool placedByKnownFrame_ = false;
};

}  // namespace vxe
