#pragma once
// The about box's window. It only mirrors the form model (AboutForm): each
// row is a label bound to the model's label, the buttons are bound to the
// model's buttons, a click on a link label runs the model's link handler, a
// Qt timer ticks the model's timer while the model has it on, and the window
// closes when the model unloads.
//
//   AboutDialog::showModal(context, texts, mainWindow->windowIcon(), mainWindow);
//
// There is no close box; Esc is taken as "OK". The model must outlive the
// window or tell it first.

#include <QDialog>
#include <QIcon>

#include "about/AboutForm.h"
#include "platform/forms/ChangeObservers.h"

class QLabel;
class QTimer;

namespace vxe {

class AboutDialog : public QDialog {
 public:
  AboutDialog(AboutForm& form, const QIcon& icon, QWidget* parent = nullptr);
  ~AboutDialog() override;

  // Builds the box for the handed texts, loads it and shows it modal, owned
  // by owner, until it closes. A failure while the box loads travels to the
  // caller (the main window's About handler reports it).
  static void showModal(AboutContext context, const AboutBoxTexts& texts, const QIcon& icon, QWidget* owner);

  void reject() override;

  // The picture at the top left; hidden when the owner had no icon.
  QLabel* iconPicture() const { return iconPicture_; }

 private:
  void mirrorTimer();

  AboutForm* form_;
  QLabel* iconPicture_;
  QTimer* timer_;
  Subscription timerWatch_;
};

}  // namespace vxe
