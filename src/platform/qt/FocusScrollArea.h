#pragma once
// A scroll area for a window's controls: it is no Tab stop of its own (it
// shows nothing to type into), and it scrolls the control that takes the
// focus whole into view where it fits, not only its caret (which is all
// Qt's scroll area brings into view for a text box), nor centred with a
// margin that cuts its neighbours. On a tab bar it shows the current tab, also
// when the arrow keys choose another.

#include <QScrollArea>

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
  bool focusNextPrevChild(bool next) override;

 private:
  void focusChanged(QWidget* old, QWidget* now);
  void showFocus();
};

}  // namespace vxe
