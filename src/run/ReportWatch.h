#pragma once
// Dialogs that pass every box on and note that one was shown. Handed to a
// procedure whose only boxes are its error reports (a lookup-table load),
// it tells the caller whether the procedure reported an error, which the
// procedure's own result does not say.

#include "platform/Dialogs.h"

namespace vxe {

class ReportWatch : public Dialogs {
 public:
  explicit ReportWatch(Dialogs& dialogs) : dialogs_(dialogs) {}

  MsgAnswer message(const MessageBoxRequest& box) override {
    reported_ = true;
    return dialogs_.message(box);
  }
  std::string fileDialog(const FileDialogRequest& request) override { return dialogs_.fileDialog(request); }
  void beep() override { dialogs_.beep(); }
  using Dialogs::message;

  bool reported() const { return reported_; }

 private:
  Dialogs& dialogs_;
  bool reported_ = false;
};

}  // namespace vxe
