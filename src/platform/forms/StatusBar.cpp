/*
 * Holds the simple text and the texts of a fixed number of panels, numbered from 1. Setters notify
 * only on change: Value for the simple text, PanelText with the panel number for a panel.
 */
#include "platform/forms/StatusBar.h"

#include "platform/RuntimeError.h"

namespace vxe {

namespace {
constexpr int kIndexOutOfBounds = 35600;

void checkPanel(int panel, int count) {
  // Panel numbers run from 1 to count; 0 or count + 1 raise 35600.
  if (panel < 1 || panel > count) throw RuntimeError(kIndexOutOfBounds, "Index out of bounds");
}
}  // namespace

// A count below 1 still gives one panel, so StatusBar(0) has panel 1.
StatusBar::StatusBar(int panelCount) : panels_(static_cast<std::size_t>(panelCount < 1 ? 1 : panelCount)) {}

void StatusBar::setSimpleText(std::string text) {
  if (simpleText_ == text) return;
  simpleText_ = std::move(text);
  notify(Aspect::Value);
}

const std::string& StatusBar::panelText(int panel) const {
  checkPanel(panel, panelCount());
  // Panel numbers start at 1 and storage at 0: panel 1 is element 0.
  return panels_[static_cast<std::size_t>(panel - 1)];
}

void StatusBar::setPanelText(int panel, std::string text) {
  checkPanel(panel, panelCount());
  std::string& current = panels_[static_cast<std::size_t>(panel - 1)];
  if (current == text) return;
  current = std::move(text);
  notify(Aspect::PanelText, panel);
}

}  // namespace vxe
