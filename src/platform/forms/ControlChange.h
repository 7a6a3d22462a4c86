#pragma once
// What a change observer is told: which aspect of a control changed, and for
// the aspects that belong to one option, list entry or status-bar panel, its
// index. A view uses it to mirror only what changed (a list of thousands of
// names must not be rebuilt for every entry added).

namespace vxe {

enum class Aspect {
  Value,    // the control's value: check state, selected option, ListIndex, text, date
  Caption,  // index: the option of an option group, else -1
  Enabled,  // index: the option of an option group, else -1
  Visible,  // index: the option of an option group, else -1
  ToolTip,  // index: the option of an option group, else -1
  BackColor,
  ItemInserted,  // index: the new entry's position
  ItemRemoved,   // index: the removed entry's former position
  ItemsCleared,
  ItemChecked,  // index: the entry whose check changed
  PanelText,    // index: the status-bar panel, from 1
  MousePointer,
  Repaint,  // the form asks to be painted now
  Focus,    // the form puts the caret in the control
};

struct ControlChange {
  Aspect aspect;
  int index = -1;
  bool operator==(const ControlChange&) const = default;
};

}  // namespace vxe
