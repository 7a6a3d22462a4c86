#pragma once
// Message boxes and the common file dialog, as the core asks for them.
// Implementations: Qt (a real window), console (no display: print the box to
// stderr and answer its default button), and a scripted fake for tests.

#include <string>

namespace vxe {

enum class MsgButtons { OK, OKCancel, YesNo };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgAnswer { OK, Cancel, Yes, No };

struct MessageBoxRequest {
  std::string text;
  MsgButtons buttons = MsgButtons::OK;
  MsgIcon icon = MsgIcon::None;
  int defaultButton = 1;  // 1 = first button (OK / Yes), 2 = second (Cancel / No)
  std::string title;
};

// The answer a box gives when its default button is taken.
MsgAnswer defaultAnswer(const MessageBoxRequest& box);

enum class FileDialogKind { Save, Open };

struct FileDialogRequest {
  FileDialogKind kind = FileDialogKind::Save;
  std::string title;
  std::string fileName;  // preset name or path
  std::string filter;    // the original form: "Name (*.ext)|*.ext|Other (*.x)|*.x"
  int filterIndex = 1;   // 1-based
  std::string initialDir;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual MsgAnswer message(const MessageBoxRequest& box) = 0;
  // The chosen file's path, or "" when the user cancels.
  virtual std::string fileDialog(const FileDialogRequest& request) = 0;
  // The short alert sound of input refused without a box. Without a
  // display there is nobody to hear it.
  virtual void beep() {}

  MsgAnswer message(std::string text, MsgButtons buttons, MsgIcon icon, std::string title, int defaultButton = 1) {
    return message(MessageBoxRequest{std::move(text), buttons, icon, defaultButton, std::move(title)});
  }

  // How many run-time errors were reported through these dialogs (the error
  // box counts each). A procedure that catches its own error goes on as if
  // nothing happened; the unattended run compares the count before and after
  // a step to learn that the step failed, whichever procedure reported it.
  unsigned long errorReports() const { return errorReports_; }
  void countErrorReport() { ++errorReports_; }

 private:
  unsigned long errorReports_ = 0;
};

}  // namespace vxe
