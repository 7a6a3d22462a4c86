#pragma once
// A scroll area for a window's controls: it is no Tab stop of its own (it
// shows nothing to type into), and when the keyboard moves the focus (Tab,
// Shift+Tab, the arrows, a mnemonic) it scrolls the control that takes it
// whole into view where it fits, not only its caret (which is all Qt's scroll
// area brings into view for a text box), nor centred with a margin that cuts
// its neighbours. On a tab bar it shows the current tab, also when the arrow
// keys choose another.
//
// A focus the pointer moves never scrolls: a click into the part of a
// control that shows leaves the canvas where it is, so that what lay under
// the pointer stays there for the next click. So does a focus that follows a
// click (a button greyed by the work it starts hands the focus on), or that
// comes back with the window or from a popup.

#include <QScrollArea>

class QTabBar;

namespace vxe {

class FocusScrollArea : public QScrollArea {
  Q_OBJECT

 public:
  explicit FocusScrollArea(QWidget* parent = nullptr);
  ~FocusScrollArea() override;

  // Scrolls so that the control (on a tab bar, its current tab) is whole in
  // view; on an axis where it does not fit, so that it begins in view.
  void showWhole(const QWidget& control);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  enum class Input { None, Keys, Pointer };

  void focusIn(QWidget& widget, Qt::FocusReason reason);
  void tabChosen();

  // The user's latest input to the program, which the focus follows.
  Input lastInput_ = Input::None;
};

}  // namespace vxe
