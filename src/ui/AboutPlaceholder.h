#pragma once
// The about box until its own window exists: an empty modal box owned by the
// main window, holding the addresses it was handed.

#include <QDialog>

#include "app/MainForm.h"

namespace vxe {

class AboutPlaceholder : public QDialog {
  Q_OBJECT

 public:
  AboutPlaceholder(const AboutBoxTexts& texts, QWidget* parent);

  const AboutBoxTexts& texts() const { return texts_; }

 private:
  AboutBoxTexts texts_;
};

}  // namespace vxe
