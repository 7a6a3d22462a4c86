/*
 * An empty modal box named like the about window, holding only an OK button pushed to its foot,
 * that keeps a copy of the texts it was given for texts().
 */
#include "ui/AboutPlaceholder.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace vxe {

AboutPlaceholder::AboutPlaceholder(const AboutBoxTexts& texts, QWidget* parent) : QDialog(parent), texts_(texts) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(QStringLiteral("About"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addStretch(1);
  layout->addWidget(buttons);
}

}  // namespace vxe
