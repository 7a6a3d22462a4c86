/*
 * Connects each control model to the Qt widget that shows it, in both directions. attach() creates
 * a ControlBinding on the widget, runs an initial list of changes through a mirror so the widget
 * starts out matching the control, then subscribes the mirror to the control's later changes.
 * Mirrors mostly write with the widget's signals blocked, so their writes do not come back as user
 * edits. User signals go through fromUser(), which ignores them when controlAlive() is false,
 * holds a WindowWork while the handler runs and reports any exception instead of letting it reach
 * Qt's event loop.
 */
#include "platform/qt/ControlBinding.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStatusBar>

#include <memory>
#include <stdexcept>

#include "platform/ErrorBox.h"
#include "platform/forms/Button.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/DatePicker.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/OptionGroup.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/TextBox.h"
#include "platform/qt/DateBox.h"
#include "platform/qt/OptionTabStop.h"
#include "platform/qt/WindowWork.h"
#include "platform/values/Locale.h"

namespace vxe {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// A function-local static exists on first use, whatever order the program's statics are built in;
// setUnhandledErrorReporter assigns into this one object, and while it is empty, errors go to
// qWarning.
UnhandledErrorReporter& unhandledErrorReporter() {
  static UnhandledErrorReporter reporter;
  return reporter;
}

// The user's edit goes into the control. Qt cannot carry an exception
// through its event loop, so an error the handlers let travel ends here.
// The handler may start long work: the windows paint on, input waits.
template <typename Act>
void fromUser(const ControlBinding* binding, Act&& act) {
  if (!binding->controlAlive()) return;
  const WindowWork work;
  try {
    act();
  } catch (...) {
    // Any exception, standard or not, becomes a RuntimeError, so the report always has a number
    // and a description.
    const RuntimeError error = asRuntimeError(std::current_exception());
    if (const auto& report = unhandledErrorReporter())
      report(error);
    else
      qWarning("Unhandled run-time error %d: %s", error.number(), error.description().c_str());
  }
}

// Mirrors everything once, then every change the control reports.
template <typename C>
ControlBinding* attach(C& control, QObject* owner, std::function<void(const ControlChange&)> mirror,
                       const std::vector<ControlChange>& initial) {
  // The binding is the context object of the widget's connections made after this, so those slots
  // stop being called once it is destroyed.
  auto* binding = new ControlBinding(owner);
  // The mirror is used here before it is moved into observe(), so the widget already matches the
  // control when the first reported change arrives.
  for (const ControlChange& change : initial) mirror(change);
  binding->hold(control.observe(std::move(mirror)));
  return binding;
}

// Appended to every widget control's initial list. Focus is left out: mirrorCommon handles it only
// when the control reports it.
const std::vector<ControlChange> kCommon = {{Aspect::Enabled}, {Aspect::Visible}, {Aspect::ToolTip}};

std::vector<ControlChange> withCommon(std::vector<ControlChange> changes) {
  changes.insert(changes.end(), kCommon.begin(), kCommon.end());
  return changes;
}

// isHidden() == visible means the widget's own flag disagrees with the control, e.g. hidden while
// the control says visible; only then is setVisible called.
void setShown(QWidget* widget, bool visible) {
  if (widget->isHidden() == visible) widget->setVisible(visible);
}

void mirrorCommon(const Control& control, QWidget* widget, Aspect aspect) {
  switch (aspect) {
    case Aspect::Enabled: widget->setEnabled(control.enabled()); break;
    case Aspect::Visible: setShown(widget, control.visible()); break;
    case Aspect::ToolTip: widget->setToolTip(qs(control.toolTipText())); break;
    case Aspect::Focus: WindowWork::giveFocus(widget); break;
    default: break;
  }
}

// Any value other than Checked or Grayed shows as clear, and any Qt state other than Checked or
// PartiallyChecked reads back as Unchecked.
Qt::CheckState checkState(int value) {
  switch (value) {
    case CheckBox::Checked: return Qt::Checked;
    case CheckBox::Grayed: return Qt::PartiallyChecked;
    default: return Qt::Unchecked;
  }
}

int checkValue(Qt::CheckState state) {
  switch (state) {
    case Qt::Checked: return CheckBox::Checked;
    case Qt::PartiallyChecked: return CheckBox::Grayed;
    default: return CheckBox::Unchecked;
  }
}

// Fields that form no real date give an invalid QDate rather than an error.
QDate toQDate(const Date& d) { return QDate(d.year, d.month, d.day); }
Date fromQDate(const QDate& d) { return Date{d.year(), d.month(), d.day()}; }

}  // namespace

// Runs the cleanup registered for this binding, if any, when the binding is destroyed.
ControlBinding::~ControlBinding() {
  if (cleanup_) cleanup_();
}

void setUnhandledErrorReporter(UnhandledErrorReporter reporter) { unhandledErrorReporter() = std::move(reporter); }

ControlBinding* bindControl(CheckBox& control, QCheckBox* widget) {
  auto mirror = [&control, widget](const ControlChange& change) {
    const QSignalBlocker block(widget);
    switch (change.aspect) {
      case Aspect::Value:
        // Only code greys a box: the user's clicks go between clear and
        // ticked, and a click on a grey box ticks it.
        widget->setTristate(control.value() == CheckBox::Grayed);
        widget->setCheckState(checkState(control.value()));
        break;
      case Aspect::Caption: widget->setText(qs(control.caption())); break;
      default: mirrorCommon(control, widget, change.aspect);
    }
  };
  ControlBinding* binding = attach(control, widget, mirror, withCommon({{Aspect::Value}, {Aspect::Caption}}));
  QObject::connect(widget, &QAbstractButton::clicked, binding, [binding, &control, widget] {
    // The click has already changed the state, so checkState() is the new one; if the control then
    // reports the value, the mirror turns tristate off again.
    fromUser(binding, [&] { control.setValue(checkValue(widget->checkState())); });
  });
  return binding;
}

ControlBinding* bindControl(OptionGroup& control, const std::vector<QRadioButton*>& buttons) {
  // Button i stands for option i, through the id it gets in addButton, so counts must match.
  if (buttons.empty() || static_cast<int>(buttons.size()) != control.count())
    throw std::invalid_argument("one radio button per option is needed");
  // The group lives as long as the first button, its parent.
  auto* group = new QButtonGroup(buttons.front());
  // Guarded pointers let the mirror skip a button that has already been destroyed while the group
  // lives on.
  std::vector<QPointer<QRadioButton>> guarded;
  for (int i = 0; i < control.count(); ++i) {
    group->addButton(buttons[static_cast<std::size_t>(i)], i);
    guarded.emplace_back(buttons[static_cast<std::size_t>(i)]);
  }
  auto* tabStop = new OptionTabStop(group);
  auto mirror = [&control, group, tabStop, guarded](const ControlChange& change) {
    // The group is blocked too, so neither it nor the buttons report the mirror's checks as
    // clicks.
    const QSignalBlocker blockGroup(group);
    auto mirrorOption = [&](int i) {
      QRadioButton* button = guarded[static_cast<std::size_t>(i)];
      if (!button) return;
      const QSignalBlocker block(button);
      switch (change.aspect) {
        case Aspect::Caption: button->setText(qs(control.caption(i))); break;
        case Aspect::Enabled: button->setEnabled(control.enabled(i)); break;
        case Aspect::Visible: setShown(button, control.visible(i)); break;
        case Aspect::ToolTip: button->setToolTip(qs(control.toolTipText(i))); break;
        default: break;
      }
    };
    if (change.aspect == Aspect::Value) {
      // An exclusive group keeps one button checked; "none selected" needs
      // it lifted for a moment.
      group->setExclusive(false);
      // With exclusivity lifted, every button takes control.value(i) as it is, so all of them may
      // end up clear.
      for (int i = 0; i < control.count(); ++i) {
        QRadioButton* button = guarded[static_cast<std::size_t>(i)];
        if (!button) continue;
        const QSignalBlocker block(button);
        button->setChecked(control.value(i));
      }
      group->setExclusive(true);
      tabStop->update();  // the checks were made with the signals blocked
    } else if (change.index >= 0) {
      mirrorOption(change.index);
    } else {
      for (int i = 0; i < control.count(); ++i) mirrorOption(i);
    }
  };
  ControlBinding* binding =
      attach(control, buttons.front(), mirror,
             {{Aspect::Caption}, {Aspect::Enabled}, {Aspect::Visible}, {Aspect::ToolTip}, {Aspect::Value}});
  // idClicked carries the id set in addButton, which is the option's index, and is emitted for
  // clicks, not for setChecked.
  QObject::connect(group, &QButtonGroup::idClicked, binding,
                   [binding, &control](int id) { fromUser(binding, [&] { control.select(id); }); });
  return binding;
}

namespace {
// The item is created without a list; the caller inserts it into the widget, which then owns it.
QListWidgetItem* makeListItem(const ListBox& control, int index) {
  auto* item = new QListWidgetItem(qs(control.list(index)));
  if (control.checkBoxes()) {
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(control.isChecked(index) ? Qt::Checked : Qt::Unchecked);
  }
  return item;
}
}  // namespace

ControlBinding* bindControl(ListBox& control, QListWidget* widget) {
  widget->setSortingEnabled(false);  // the control's order is the order shown
  widget->setSelectionMode(QAbstractItemView::SingleSelection);
  // Compares the control's index with both the selected row and the current row. Index 2 with row
  // 2 selected and current returns at once; None clears the selection and sets the current row to
  // -1.
  auto syncCurrent = [&control, widget] {
    const int index = control.listIndex();
    const QList<QListWidgetItem*> picked = widget->selectedItems();
    const int shown = picked.isEmpty() ? ListControl::None : widget->row(picked.front());
    if (shown == index && widget->currentRow() == index) return;
    if (index == ListControl::None) {
      widget->clearSelection();
      widget->setCurrentRow(-1);
    } else {
      widget->setCurrentRow(index);  // single selection: selects it too
    }
  };
  auto mirror = [&control, widget, syncCurrent](const ControlChange& change) {
    // Blocks itemChanged and itemSelectionChanged, so the mirror's own edits do not loop back into
    // the control.
    const QSignalBlocker block(widget);
    switch (change.aspect) {
      case Aspect::ItemsCleared:
        widget->clear();
        // Initial fill: a cleared widget, then every entry.
        for (int i = 0; i < control.listCount(); ++i) widget->addItem(makeListItem(control, i));
        syncCurrent();
        break;
      case Aspect::ItemInserted:
        // Rows are control indexes because sorting is off; the selection is synced after, since an
        // entry inserted above the picked one moves it down a row.
        widget->insertItem(change.index, makeListItem(control, change.index));
        syncCurrent();
        break;
      case Aspect::ItemRemoved:
        // takeItem only removes the item from the list; delete frees it.
        delete widget->takeItem(change.index);
        syncCurrent();
        break;
      case Aspect::ItemChecked:
        // An index with no row is ignored.
        if (QListWidgetItem* item = widget->item(change.index))
          item->setCheckState(control.isChecked(change.index) ? Qt::Checked : Qt::Unchecked);
        break;
      case Aspect::Value: syncCurrent(); break;
      default: mirrorCommon(control, widget, change.aspect);
    }
  };
  ControlBinding* binding = attach(control, widget, mirror, withCommon({{Aspect::ItemsCleared}}));
  // The picked entry is the selected one, not Qt's current item: a list that
  // gets the focus makes its first entry current without anyone picking it.
  QObject::connect(widget, &QListWidget::itemSelectionChanged, binding, [binding, &control, widget, syncCurrent] {
    fromUser(binding, [&] {
      const QList<QListWidgetItem*> picked = widget->selectedItems();
      if (picked.isEmpty()) {
        // Ctrl+click can unpick an entry; a picked entry stays picked here.
        const QSignalBlocker block(widget);
        // Reselects the control's entry with signals blocked, so this slot is not entered again by
        // its own change.
        syncCurrent();
        return;
      }
      // Single selection leaves at most one selected item, so the first is the picked one.
      control.setListIndex(widget->row(picked.front()));
    });
  });
  QObject::connect(widget, &QListWidget::itemChanged, binding, [binding, &control, widget](QListWidgetItem* item) {
    fromUser(binding, [&] {
      const int row = widget->row(item);
      // itemChanged fires for text changes too; only lists with check boxes pass the state on, and
      // a row below zero means the item is not in the list.
      if (row >= 0 && control.checkBoxes()) control.setChecked(row, item->checkState() == Qt::Checked);
    });
  });
  return binding;
}

ControlBinding* bindControl(ComboBox& control, QComboBox* widget) {
  // A fixed list, so each widget row is the control's entry of the same index.
  widget->setEditable(false);
  auto syncCurrent = [&control, widget] {
    if (widget->currentIndex() != control.listIndex()) widget->setCurrentIndex(control.listIndex());
  };
  auto mirror = [&control, widget, syncCurrent](const ControlChange& change) {
    const QSignalBlocker block(widget);
    switch (change.aspect) {
      case Aspect::ItemsCleared:
        widget->clear();
        for (int i = 0; i < control.listCount(); ++i) widget->addItem(qs(control.list(i)));
        syncCurrent();
        break;
      case Aspect::ItemInserted:
        widget->insertItem(change.index, qs(control.list(change.index)));
        syncCurrent();
        break;
      case Aspect::ItemRemoved:
        widget->removeItem(change.index);
        syncCurrent();
        break;
      case Aspect::Value: syncCurrent(); break;
      default: mirrorCommon(control, widget, change.aspect);
    }
  };
  ControlBinding* binding = attach(control, widget, mirror, withCommon({{Aspect::ItemsCleared}}));
  // currentIndexChanged also fires for code's changes, which is why the mirror blocks the widget's
  // signals while it writes.
  QObject::connect(widget, &QComboBox::currentIndexChanged, binding,
                   [binding, &control](int index) { fromUser(binding, [&] { control.setListIndex(index); }); });
  return binding;
}

ControlBinding* bindControl(TextBox& control, QLineEdit* widget) {
  auto mirror = [&control, widget](const ControlChange& change) {
    const QSignalBlocker block(widget);
    switch (change.aspect) {
      case Aspect::Value:
        // Equal while the user types: leave the cursor where it is.
        if (widget->text().toStdString() != control.text()) widget->setText(qs(control.text()));
        break;
      case Aspect::BackColor: {
        // Only ButtonFace is told apart; every other back colour shows the application palette's
        // Base.
        const QPalette::ColorRole role =
            control.backColor() == SystemColor::ButtonFace ? QPalette::Button : QPalette::Base;
        QPalette palette = widget->palette();
        // The colour goes into the widget's Base role because a line edit fills its box with Base.
        palette.setColor(QPalette::Base, QGuiApplication::palette().color(role));
        widget->setPalette(palette);
        break;
      }
      default: mirrorCommon(control, widget, change.aspect);
    }
  };
  ControlBinding* binding = attach(control, widget, mirror, withCommon({{Aspect::Value}, {Aspect::BackColor}}));
  // textEdited fires only for the user's edits, never for setText, so the mirror's writes do not
  // reach the control even unblocked.
  QObject::connect(widget, &QLineEdit::textEdited, binding, [binding, &control](const QString& text) {
    fromUser(binding, [&] { control.setText(text.toStdString()); });
  });
  return binding;
}

ControlBinding* bindControl(DatePicker& control, DateBox* widget, const Locale& locale) {
  // The same bounds that a step past them is checked against below.
  widget->setDateRange(toQDate(DatePicker::MinDate), toQDate(DatePicker::MaxDate));
  auto mirror = [&control, widget, &locale](const ControlChange& change) {
    const QSignalBlocker block(widget);
    switch (change.aspect) {
      case Aspect::Value:
        // The last argument tells the box whether text the user typed is still waiting to be
        // committed.
        widget->showDate(qs(control.shownText(locale)), toQDate(control.value()), control.typed().has_value());
        break;
      case Aspect::BackColor: widget->setMarked(control.marked()); break;
      default: mirrorCommon(control, widget, change.aspect);
    }
  };
  ControlBinding* binding = attach(control, widget, mirror, withCommon({{Aspect::Value}, {Aspect::BackColor}}));
  // What the user types stays in the box and in the control until it is
  // committed; the control decides what a text that is no date costs.
  QObject::connect(widget, &DateBox::edited, binding, [binding, &control, &locale](const QString& text) {
    fromUser(binding, [&] { control.type(text.toStdString(), locale); });
  });
  QObject::connect(widget, &DateBox::committed, binding,
                   [binding, &control, &locale] { fromUser(binding, [&] { control.enter(locale); }); });
  QObject::connect(widget, &DateBox::left, binding,
                   [binding, &control, &locale] { fromUser(binding, [&] { control.leave(locale); }); });
  QObject::connect(widget, &DateBox::escaped, binding,
                   [binding, &control] { fromUser(binding, [&] { control.cancelTyped(); }); });
  QObject::connect(widget, &DateBox::stepped, binding, [binding, &control, &locale](int days) {
    fromUser(binding, [&] {
      // A day on from the date typed, when it is one.
      control.commitTyped(locale);
      // Counts from the date just committed, so typed text is stepped from, not the date shown
      // before it.
      const QDate next = toQDate(control.value()).addDays(days);
      // A step beyond the range does nothing: one day on from MaxDate leaves the date as it is.
      if (next < toQDate(DatePicker::MinDate) || next > toQDate(DatePicker::MaxDate)) return;
      control.setValue(fromQDate(next));
    });
  });
  QObject::connect(widget, &DateBox::datePicked, binding,
                   [binding, &control](QDate date) { fromUser(binding, [&] { control.setValue(fromQDate(date)); }); });
  return binding;
}

ControlBinding* bindControl(Label& control, QLabel* widget) {
  widget->setTextFormat(Qt::PlainText);  // captions are data (dates, paths), never markup
  auto mirror = [&control, widget](const ControlChange& change) {
    if (change.aspect == Aspect::Caption)
      widget->setText(qs(control.caption()));
    else
      mirrorCommon(control, widget, change.aspect);
  };
  return attach(control, widget, mirror, withCommon({{Aspect::Caption}}));
}

ControlBinding* bindControl(Button& control, QPushButton* widget) {
  auto mirror = [&control, widget](const ControlChange& change) {
    const QSignalBlocker block(widget);
    if (change.aspect == Aspect::Caption)
      widget->setText(qs(control.caption()));
    else
      mirrorCommon(control, widget, change.aspect);
  };
  ControlBinding* binding = attach(control, widget, mirror, withCommon({{Aspect::Caption}}));
  QObject::connect(widget, &QAbstractButton::clicked, binding,
                   [binding, &control] { fromUser(binding, [&] { control.click(); }); });
  return binding;
}

ControlBinding* bindControl(StatusBar& control, QStatusBar* widget) {
  // The stretching label on the left holds the simple text; panels are permanent widgets on the
  // right.
  auto* simple = new QLabel(widget);
  simple->setTextFormat(Qt::PlainText);
  widget->addWidget(simple, 1);
  std::vector<QLabel*> panels;
  for (int i = 1; i <= control.panelCount(); ++i) {
    auto* panel = new QLabel(widget);
    panel->setTextFormat(Qt::PlainText);
    widget->addPermanentWidget(panel);
    panels.push_back(panel);
  }
  auto mirror = [&control, widget, simple, panels](const ControlChange& change) {
    switch (change.aspect) {
      case Aspect::Value:
        simple->setText(qs(control.simpleText()));
        // repaint() paints at once, not on a later pass of the event loop, which long work may
        // hold off.
        simple->repaint();
        break;
      case Aspect::PanelText: {
        // Panels are numbered from 1, so panel i is panels[i - 1].
        QLabel* panel = panels[static_cast<std::size_t>(change.index - 1)];
        panel->setText(qs(control.panelText(change.index)));
        panel->repaint();
        break;
      }
      default: mirrorCommon(control, widget, change.aspect);
    }
  };
  std::vector<ControlChange> initial = withCommon({{Aspect::Value}});
  for (int i = 1; i <= control.panelCount(); ++i) initial.push_back({Aspect::PanelText, i});
  return attach(control, widget, mirror, initial);
}

// The flag is shared between the mirror and the destroy handler so that both see whether this
// binding set the wait cursor.
ControlBinding* bindControl(Form& form, QWidget* window) {
  // The pointer belongs to the whole application, as the original's screen
  // pointer did; the binding remembers whether the hourglass is its own.
  auto hourglass = std::make_shared<bool>(false);
  auto mirror = [&form, window, hourglass](const ControlChange& change) {
    switch (change.aspect) {
      case Aspect::Caption: window->setWindowTitle(qs(form.caption())); break;
      case Aspect::MousePointer: {
        const bool wanted = form.mousePointer() == MousePointer::Hourglass;
        // Qt's override cursors stack: the binding sets one only when the wait cursor is wanted
        // and not already its own, and restores only the one it set, so each set is paired with
        // one restore.
        if (wanted && !*hourglass) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        if (!wanted && *hourglass) QGuiApplication::restoreOverrideCursor();
        *hourglass = wanted;
        break;
      }
      case Aspect::Repaint:
        // Asked for in the middle of long work. What changed has painted
        // itself (the status bar does as its text changes) or asked to be
        // painted; pumping paints that, and whatever was uncovered
        // meanwhile, here and in the other windows. Painting the whole
        // window again each time would redraw a grid that has not changed.
        WindowWork::pump();
        break;
      default: break;
    }
  };
  ControlBinding* binding = attach(form, window, mirror, {{Aspect::Caption}, {Aspect::MousePointer}});
  // When the binding is destroyed, the wait cursor it set, if still shown, is taken away.
  binding->onDestroy([hourglass] {
    if (*hourglass) QGuiApplication::restoreOverrideCursor();
  });
  return binding;
}

}  // namespace vxe
