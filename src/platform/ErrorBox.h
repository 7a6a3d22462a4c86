#pragma once
// The one way a procedure reports a run-time error.
//
// A procedure with an error report names its box title once, marks its
// numbered statements as it passes them, and catches at its boundary:
//
//   Procedure proc("Error in frmMain: Sub cmdExportTxns_Click");
//   try {
//     proc.at(6256); ...
//     proc.at(6257); ...
//   } catch (...) {
//     proc.report(dialogs);  // shows the box for the error in flight
//     return {};
//   }
//
// Procedures without an error report let the error travel to their caller.

#include <exception>
#include <string>

#include "platform/Dialogs.h"
#include "platform/RuntimeError.h"

namespace vxe {

// "Line: " + line + " " + description + CR CR + "(Error #" + number + ")"
std::string errorBoxText(int line, const RuntimeError& error);

// Any exception as the run-time error it stands for: a RuntimeError as it
// is, an out-of-range index as error 9, an allocation failure as error 7,
// anything else as error 5 with its message.
RuntimeError asRuntimeError(std::exception_ptr error);

class Procedure {
 public:
  explicit Procedure(std::string title) : title_(std::move(title)) {}

  void at(int line) noexcept { line_ = line; }
  int line() const noexcept { return line_; }
  const std::string& title() const noexcept { return title_; }

  // Shows the error box for the given error.
  void report(Dialogs& dialogs, const RuntimeError& error) const;
  // Shows the error box for the exception being handled; call inside a catch.
  void report(Dialogs& dialogs) const;

 private:
  std::string title_;
  int line_ = 0;
};

}  // namespace vxe
