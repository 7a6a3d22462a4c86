/*
 * The object filters events on every button the group held at construction. Whenever it sees an
 * enabling, showing, hiding or focus-out event, it gives the Tab stop to one entry button only.
 * While the focus is on one of the group's buttons, it leaves the focus policies as they are.
 */
#include "platform/qt/OptionTabStop.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>

namespace vxe {

namespace {
// This tests the button's own hidden flag, so a button whose parent is hidden still counts.
bool canTakeFocus(const QAbstractButton* button) { return button->isEnabled() && !button->isHidden(); }
}  // namespace

OptionTabStop::OptionTabStop(QButtonGroup* group) : QObject(group), group_(group) {
  for (QAbstractButton* button : group_->buttons()) button->installEventFilter(this);
  update();
}

void OptionTabStop::update() {
  if (focusInside()) return;
  const QAbstractButton* stop = entry();
  for (QAbstractButton* button : group_->buttons()) {
    const Qt::FocusPolicy policy = button->focusPolicy();
    // Only the TabFocus bit is added or cleared, so click and wheel focus stay as they were. With
    // no entry (a null stop), every button loses its Tab stop.
    button->setFocusPolicy(button == stop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                          : Qt::FocusPolicy(policy & ~Qt::TabFocus));
  }
}

bool OptionTabStop::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    // At FocusOut the window already names the widget the focus goes to.
    case QEvent::FocusOut:
    // A parent greyed with its children changes no control, so the events
    // are watched rather than the controls.
    case QEvent::EnabledChange:
    case QEvent::ShowToParent:
    case QEvent::HideToParent: update(); break;
    default: break;
  }
  // No event is consumed: the button still handles each one itself.
  return QObject::eventFilter(watched, event);
}

bool OptionTabStop::focusInside() const {
  const QList<QAbstractButton*> buttons = group_->buttons();
  if (buttons.isEmpty()) return false;
  // The window's focus widget is compared with each button. An empty group never has the focus
  // inside.
  const QWidget* focus = buttons.front()->window()->focusWidget();
  for (const QAbstractButton* button : buttons)
    if (button == focus) return true;
  return false;
}

QAbstractButton* OptionTabStop::entry() const {
  const QList<QAbstractButton*> buttons = group_->buttons();
  for (QAbstractButton* button : buttons)
    if (button->isChecked() && canTakeFocus(button)) return button;
  for (QAbstractButton* button : buttons)
    if (canTakeFocus(button)) return button;
  return nullptr;
}

}  // namespace vxe
