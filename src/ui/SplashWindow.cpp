#include "ui/SplashWindow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "app/SplashForm.h"
#include "platform/qt/ControlBinding.h"

namespace vxe {
namespace {

constexpr int kTwipsPerPixel = 15;

QLabel* centredLabel(QWidget* parent, const QString& text = {}) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  return label;
}

}  // namespace

// A splash window: window managers give it no buttons at all (some draw the
// minimise and maximise buttons on any window with a title bar, whatever it
// asks for). Its caption stays its title for the task switcher.
SplashWindow::SplashWindow(SplashForm& splash, QWidget* parent) : QWidget(parent, Qt::SplashScreen) {
  setObjectName(QStringLiteral("frmSplash"));
  setAttribute(Qt::WA_DeleteOnClose);
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::WindowText, Qt::black);
  setPalette(white);
  setFixedSize(6405 / kTwipsPerPixel, 2805 / kTwipsPerPixel);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());

  auto* layout = new QVBoxLayout(this);
  auto* processing = centredLabel(this);
  processing->setObjectName(QStringLiteral("lblProcessing"));
  QFont bold = processing->font();
  bold.setBold(true);
  processing->setFont(bold);
  auto* status = centredLabel(this);
  status->setObjectName(QStringLiteral("lblStatus"));

  auto* product = centredLabel(this, QString::fromUtf8(SplashForm::kDesignedForProduct));
  product->setObjectName(QStringLiteral("lblProduct"));
  QFont large = bold;
  if (bold.pointSizeF() > 0)
    large.setPointSizeF(bold.pointSizeF() * 1.6);
  else
    large.setPixelSize(bold.pixelSize() * 8 / 5);
  product->setFont(large);

  // The lines share the height evenly: no gap opens where a line is short.
  layout->addStretch(1);
  layout->addWidget(processing);
  layout->addStretch(1);
  layout->addWidget(centredLabel(this, QString::fromUtf8(SplashForm::kTagLine)));
  layout->addStretch(1);
  auto* designedFor = centredLabel(this, QString::fromUtf8(SplashForm::kDesignedFor));
  layout->addWidget(designedFor);
  layout->addWidget(product);
  layout->addStretch(1);
  layout->addWidget(status);

  bindControl(splash.frmSplash, this);
  bindControl(splash.lblProcessing, processing);
  bindControl(splash.lblStatus, status);
}

}  // namespace vxe
