#pragma once
// Binds the form's headless controls to Qt widgets, both ways:
//  - what code does to a control (value, caption, enabled, visible, tool tip,
//    entries, checks) is mirrored into the widget with the widget's signals
//    blocked, so mirroring never comes back as a user edit;
//  - what the user does in the widget goes through the control's own setter
//    (or Button::click), the same way code goes, so the handler runs once,
//    at once, and only when the value changed.
//
// Each bindControl() makes a ControlBinding owned by the widget (by the status bar,
// by the window, by the first radio button of a group): it ends with the
// widget. The control may also go first; the widget is then left as it was.

#include <QObject>

#include <functional>
#include <vector>

#include "platform/RuntimeError.h"
#include "platform/forms/ChangeObservers.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QWidget;

namespace vxe {

class Button;
class DateBox;
class CheckBox;
class ComboBox;
class DatePicker;
class Form;
class Label;
class ListBox;
class OptionGroup;
class StatusBar;
class TextBox;
struct Locale;

class ControlBinding : public QObject {
 public:
  explicit ControlBinding(QObject* owner) : QObject(owner) {}
  ~ControlBinding() override;

  // False once the control has gone.
  bool controlAlive() const { return subscription_.active(); }

  // Used by the bindControl() functions.
  void hold(Subscription subscription) { subscription_ = std::move(subscription); }
  void onDestroy(std::function<void()> cleanup) { cleanup_ = std::move(cleanup); }

 private:
  Subscription subscription_;
  std::function<void()> cleanup_;
};

// A greyed box (value 2) shows partly checked; a click on it ticks it.
ControlBinding* bindControl(CheckBox& control, QCheckBox* widget);
// One radio button per option, in index order; any other count raises
// std::invalid_argument. Tab enters the group at its checked option (see
// OptionTabStop).
ControlBinding* bindControl(OptionGroup& control, const std::vector<QRadioButton*>& buttons);
// The widget shows the control's entries in the control's order (it sorts
// nothing itself), with a check box per entry when the list has them.
ControlBinding* bindControl(ListBox& control, QListWidget* widget);
ControlBinding* bindControl(ComboBox& control, QComboBox* widget);
ControlBinding* bindControl(TextBox& control, QLineEdit* widget);
// The box shows the control's date as text in the locale's short date, or
// the text the user is typing; what the user types, commits (Enter), leaves,
// steps or picks goes to the control, and a typed text that is no date is
// shown marked.
// The locale must outlive the binding.
ControlBinding* bindControl(DatePicker& control, DateBox* widget, const Locale& locale);
ControlBinding* bindControl(Label& control, QLabel* widget);
ControlBinding* bindControl(Button& control, QPushButton* widget);
// Adds a label for the simple text and one per panel to the status bar.
// Status texts are painted at once, since they are set in the middle of long
// work that does not return to the event loop.
ControlBinding* bindControl(StatusBar& control, QStatusBar* widget);
// The window's title, the application's mouse pointer and repaint requests.
ControlBinding* bindControl(Form& form, QWidget* window);

// A run-time error that a handler lets travel has no caller to go to when the
// user's action started it: it ends there and is passed to this reporter (by
// default a warning on the console). The program sets one that shows it.
using UnhandledErrorReporter = std::function<void(const RuntimeError&)>;
void setUnhandledErrorReporter(UnhandledErrorReporter reporter);

}  // namespace vxe
