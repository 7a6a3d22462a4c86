#pragma once
// Where Tab enters a group of option buttons: at its checked option or,
// when that one is greyed or hidden or none is checked, at the first option
// that can take the focus. Entering only moves the focus; Space chooses the
// option that has it, and the arrows move among the enabled options (Qt's
// own handling, which chooses as it moves from a checked option).
//
// Qt makes the option that last had the focus the group's only Tab stop,
// and before any had it, every option. A group whose last focused option has
// since been greyed is then skipped by Tab altogether, and Tab lands on an
// unchecked option where Space changes the choice. This keeps the one stop on
// the option above while the focus is outside the group; inside it, Qt's rule
// holds (the focused option is the only stop, so Tab leaves the group).

#include <QObject>

class QAbstractButton;
class QButtonGroup;
class QEvent;

namespace vxe {

class OptionTabStop : public QObject {
 public:
  // Watches the buttons the group has now; owned by the group.
  explicit OptionTabStop(QButtonGroup* group);

  // Puts the stop where it belongs now. Needed after a button is checked
  // with its signals blocked; greying, hiding and the focus leaving the
  // group are seen without it.
  void update();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool focusInside() const;
  QAbstractButton* entry() const;

  QButtonGroup* group_;
};

}  // namespace vxe
