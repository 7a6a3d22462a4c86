#pragma once
// Message boxes and the file dialog as Qt windows, owned by the main window
// once it exists.

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "platform/Dialogs.h"

namespace vxe {

class QtDialogs : public Dialogs {
 public:
  explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  void setParentWindow(QWidget* parent) { parent_ = parent; }

  MsgAnswer message(const MessageBoxRequest& box) override;
  // "" when the user cancels. A Save dialog does not ask about overwriting:
  // the callers ask their own question.
  std::string fileDialog(const FileDialogRequest& request) override;
  using Dialogs::message;

  // The filter "Name (*.ext)|*.ext|Other (*.a;*.b)|*.a;*.b" as Qt's name
  // filters: "Name (*.ext)", "Other (*.a *.b)". The pattern after each "|"
  // decides what is listed; "*.*" (every file) becomes "*".
  static QStringList nameFilters(const std::string& filter);

 private:
  QPointer<QWidget> parent_;
};

}  // namespace vxe
