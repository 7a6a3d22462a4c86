/*
 * Throttles status-bar progress text and routes the grid's progress callbacks into it.
 * StatusProgress always shows step 1 and the last step, and otherwise only steps at or past a
 * moving mark. GridProgressScope installs a handler that shares a Pass with the scope and starts a
 * fresh progress whenever a pass restarts.
 */
#include "toolkit/StatusProgress.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace vxe {

// The stride is count / 200 held to 1..5000: 1000 steps give 5, and ten million give 5000.
StatusProgress::StatusProgress(const WindowParts& window, std::string prefix, std::size_t count, std::string suffix)
    : window_(window),
      prefix_(std::move(prefix)),
      count_(count),
      step_(std::clamp<std::size_t>(count / 200, 1, 5000)),
      suffix_(std::move(suffix)) {}

void StatusProgress::at(std::size_t i) {
  if (i != 1 && i != count_ && i < next_) return;
  // The mark moves to the stride's next multiple: with stride 5, i = 7 sets next_ to 10, so steps
  // 8 and 9 stay silent.
  next_ = (i / step_ + 1) * step_;
  window_.status(prefix_ + std::to_string(i) + " of " + std::to_string(count_) + suffix_);
  window_.frm.repaint();
}

struct GridProgressScope::Pass {
  WindowParts window;
  std::string prefix;
  std::string statusBefore;
  std::optional<StatusProgress> progress;
  std::size_t total = 0;
  std::size_t done = 0;
};

GridProgressScope::GridProgressScope(const WindowParts& window, std::string prefix)
    : pass_(std::make_shared<Pass>(Pass{window, std::move(prefix), window.sta.simpleText(), std::nullopt, 0, 0})),
      previous_(window.fg.progressHandler()) {
  pass_->window.fg.setProgressHandler([pass = pass_](std::size_t done, std::size_t total) {
    // Each pass counts from its own start: a count going back, or a new
    // total, is the next pass.
    if (!pass->progress || total != pass->total || done <= pass->done) {
      // The progress refers to pass->window, the Pass's own copy, which lives as long as the
      // shared Pass the handler holds.
      pass->progress.emplace(pass->window, pass->prefix, total, " rows..");
      pass->total = total;
    }
    pass->done = done;
    pass->progress->at(done);
  });
}

GridProgressScope::~GridProgressScope() {
  pass_->window.fg.setProgressHandler(std::move(previous_));
  // Without a shown pass the status bar was never touched, so it is left as it is.
  if (pass_->progress) pass_->window.status(pass_->statusBefore);
}

}  // namespace vxe
