#pragma once
// The main window: every control of the main form as a widget, placed where
// the form's design puts it (left, top, width, height in twips) and scaled
// with the window, as the original's elastic container did. It opens centred
// on the screen at its design size, which is also its smallest. The window holds
// no behaviour of its own: it mirrors the form's controls both ways and hands
// the window's own events (activation, close, a close that waits for the
// work to end) to the form.

#include <QMainWindow>
#include <QPointer>

#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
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
  void centreOnScreen();
  void place(QWidget* widget, int left, int top, int width, int height);
  void layoutPlaces();
  QWidget* buildSearchFilterTab();
  QWidget* buildOptionsTab();
  QWidget* buildListFilterTab(Label& caption, ListBox& list, Button& requery);
  void bindFilterTabs();
  void fitColumns(int first, int last);
  void showFirstCell();

  MainForm& form_;
  QWidget* canvas_ = nullptr;
  std::vector<Place> places_;
  QTabWidget* tabFilter_ = nullptr;
  QTableView* gridView_ = nullptr;
  GridModel* gridModel_ = nullptr;
};

}  // namespace vxe
