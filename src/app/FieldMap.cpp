// "Select Fields" and the field-map dialog's OK. The dialog is not wired in
// yet: with rows to map nothing opens, and OK has no map to apply.

#include "app/MainForm.h"

namespace vxe {

void MainForm::cmdSelectFields_Click() {
  if (fg.Rows() < 2) {
    platform_.dialogs.message("Please retrieve some records before selecting fields", MsgButtons::OK,
                              MsgIcon::Critical, applicationTitle());
  }
}

void MainForm::OKButton_Click() {}

}  // namespace vxe
