#pragma once
// The window of the field-map dialog "Export File Options". It only mirrors
// the form model (ExportOptionsForm): the table shows the model's rows and
// passes the user's edits to it, the buttons and check boxes are bound to
// the model's controls, and the window closes when the model unloads.
//
// Interactive:  ExportOptionsDialog dialog(form, mainWindow); dialog.exec();
// Unattended:   dialog->show() (modeless), then form.OKButton_Click().
//
// Esc and the close box are the model's close box: nothing is applied. The
// model must outlive the window or tell it first (its destructor does).

#include <QDialog>

#include "platform/forms/ChangeObservers.h"

class QAbstractItemModel;
class QTableView;

namespace vxe {

class ExportOptionsForm;
class FieldMapTableModel;

class ExportOptionsDialog : public QDialog {
 public:
  explicit ExportOptionsDialog(ExportOptionsForm& form, QWidget* parent = nullptr);
  ~ExportOptionsDialog() override;

  QTableView* table() const { return table_; }
  QAbstractItemModel* tableModel() const;

  void reject() override;

 private:
  void formUnloaded();

  ExportOptionsForm* form_;
  FieldMapTableModel* model_;
  QTableView* table_;
  Subscription unloadWatch_;
};

}  // namespace vxe
