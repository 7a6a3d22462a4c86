/*
 * Keeps an array of options, each with its own caption, enabled, visible and tool tip, plus the
 * index of the one selected. Every accessor and setter goes through at, which raises 340 for an
 * index outside the group. Each setter returns early on an unchanged value. Otherwise it tells the
 * group's observers the aspect together with the option's index. select alone also runs the click
 * handler.
 */
#include "platform/forms/OptionGroup.h"

#include "platform/RuntimeError.h"
#include "platform/forms/HandlerCall.h"

namespace vxe {

namespace {
constexpr int kNoSuchElement = 340;

[[noreturn]] void raiseNoSuchOption(int index) {
  // The message names the bad index, for example "Control array element '5' doesn't exist".
  throw RuntimeError(kNoSuchElement, "Control array element '" + std::to_string(index) + "' doesn't exist");
}
}  // namespace

// Every option starts enabled and visible with no tool tip.
OptionGroup::OptionGroup(std::vector<std::string> captions, int selected) {
  options_.reserve(captions.size());
  for (auto& caption : captions) options_.push_back(Option{std::move(caption), true, true, {}});
  // A selected index outside the captions raises 340 before selected_ is set; no click handler
  // runs at load.
  if (selected != None) at(selected);  // checks the index
  selected_ = selected;
}

OptionGroup::Option& OptionGroup::at(int index) {
  if (index < 0 || index >= count()) raiseNoSuchOption(index);
  return options_[static_cast<std::size_t>(index)];
}

const OptionGroup::Option& OptionGroup::at(int index) const {
  if (index < 0 || index >= count()) raiseNoSuchOption(index);
  return options_[static_cast<std::size_t>(index)];
}

bool OptionGroup::value(int index) const {
  // Only the index check, so value(5) on three options raises 340 rather than giving false.
  at(index);
  return selected_ == index;
}

void OptionGroup::select(int index) {
  at(index);
  if (selected_ == index) return;
  selected_ = index;
  // Observers are told only the newly selected index, not the one that lost the selection.
  observers_.notify({Aspect::Value, index});
  // Runs after the notice, with the selected index; the option's enabled and visible flags are not
  // consulted.
  runHandler(onClick_, index);
}

const std::string& OptionGroup::caption(int index) const { return at(index).caption; }

void OptionGroup::setCaption(int index, std::string caption) {
  Option& option = at(index);
  if (option.caption == caption) return;
  option.caption = std::move(caption);
  observers_.notify({Aspect::Caption, index});
}

bool OptionGroup::enabled(int index) const { return at(index).enabled; }

void OptionGroup::setEnabled(int index, bool enabled) {
  Option& option = at(index);
  if (option.enabled == enabled) return;
  option.enabled = enabled;
  // Only this option's flag changes; the group has no enabled state of its own.
  observers_.notify({Aspect::Enabled, index});
}

bool OptionGroup::visible(int index) const { return at(index).visible; }

void OptionGroup::setVisible(int index, bool visible) {
  Option& option = at(index);
  if (option.visible == visible) return;
  option.visible = visible;
  observers_.notify({Aspect::Visible, index});
}

const std::string& OptionGroup::toolTipText(int index) const { return at(index).toolTip; }

void OptionGroup::setToolTipText(int index, std::string text) {
  Option& option = at(index);
  if (option.toolTip == text) return;
  option.toolTip = std::move(text);
  observers_.notify({Aspect::ToolTip, index});
}

}  // namespace vxe
