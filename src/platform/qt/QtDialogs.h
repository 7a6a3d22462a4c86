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

  // Where a file dialog opens when the request names no folder and none has
  // been chosen yet (the user folder), never the process's working folder.
  void setStartFolder(const std::string& folder) { startFolder_ = QString::fromStdString(folder); }

  MsgAnswer message(const MessageBoxRequest& box) override;
  // "" when the user cancels. A Save dialog does not ask about overwriting:
  // the callers ask their own question; a name typed without an extension
  // gets that of the chosen filter. Without a folder in the request the
  // dialog opens where the last one chose a file, else in the start folder.
  std::string fileDialog(const FileDialogRequest& request) override;
  void beep() override;
  using Dialogs::message;

  // The filter "Name (*.ext)|*.ext|Other (*.a;*.b)|*.a;*.b" as Qt's name
  // filters: "Name (*.ext)", "Other (*.a *.b)". The pattern after each "|"
  // decides what is listed; "*.*" (every file) becomes "*".
  static QStringList nameFilters(const std::string& filter);
  // The extension a Save dialog adds under a Qt name filter: that of its
  // first pattern ("csv" for "Text (*.csv *.txt)"), none for a pattern that
  // names no single extension ("*", "*.xls*").
  static QString defaultSuffix(const QString& nameFilter);

 private:
  QPointer<QWidget> parent_;
  QString startFolder_;
  QString lastFolder_;
};

}  // namespace vxe
