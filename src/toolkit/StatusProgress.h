#pragma once
// How far a long pass has come, on the status bar and painted at once:
// prefix, the step, " of ", the steps in all, suffix ("Loading 5 of 9
// transactions..", "Saving Grid.. 8192 of 1000000 rows..").
//
// A text and a repaint per step would cost more than the step itself on a
// large company, so the text moves on about 200 times over the pass, and
// always shows the first and the last step. Steps may be skipped: a pass
// that reports every few thousand rows is shown as it comes.

#include <cstddef>
#include <memory>
#include <string>

#include "toolkit/WindowParts.h"

namespace vxe {

class StatusProgress {
 public:
  // The window parts must outlive the progress.
  StatusProgress(const WindowParts& window, std::string prefix, std::size_t count, std::string suffix);
  StatusProgress(WindowParts&& window, std::string prefix, std::size_t count, std::string suffix) = delete;
  // Step i of count, from 1.
  void at(std::size_t i);

 private:
  const WindowParts& window_;
  std::string prefix_;
  std::size_t count_;
  std::size_t step_;
  std::size_t next_ = 0;
  std::string suffix_;
};

// While it lives, the grid's long passes (arranging the columns, fitting
// widths, saving) show their progress in rows with the given prefix. When it
// ends, the grid's earlier handler comes back and, when a pass was shown,
// the status text from before it.
class GridProgressScope {
 public:
  GridProgressScope(const WindowParts& window, std::string prefix);
  ~GridProgressScope();
  GridProgressScope(const GridProgressScope&) = delete;
  GridProgressScope& operator=(const GridProgressScope&) = delete;

 private:
  struct Pass;
  std::shared_ptr<Pass> pass_;
  Grid::ProgressHandler previous_;
};

}  // namespace vxe
