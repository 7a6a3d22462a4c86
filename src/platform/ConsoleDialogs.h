#pragma once
// Dialogs for a run without a display: each message box is printed to a
// stream (standard error by default) with its title, text and buttons, and
// answered with its default button at once, so an unattended run never
// waits for a person who is not there.
//
// A file dialog cannot be answered without a person: it is printed and
// answers "" (cancelled). Callers already treat "" as "the user cancelled",
// so a headless run that needs a file name must get it another way (the
// unattended run's file-name switch).

#include <iosfwd>

#include "platform/Dialogs.h"

namespace vxe {

class ConsoleDialogs : public Dialogs {
 public:
  ConsoleDialogs();  // prints to standard error
  explicit ConsoleDialogs(std::ostream& out);

  MsgAnswer message(const MessageBoxRequest& box) override;
  std::string fileDialog(const FileDialogRequest& request) override;
  using Dialogs::message;

 private:
  std::ostream& out_;
};

}  // namespace vxe
