/*
 * Builds the about box's Qt window over an AboutForm model and keeps it in step with that model.
 * Each label, link and button is created, named and bound to the matching model control, and link
 * clicks call the model's handler through a member pointer. A QTimer follows the model timer's
 * Enabled state and forwards its ticks to it. The model's onUnloaded callback ends the modal loop,
 * and the destructor drops the timer subscription and clears that callback. showModal creates the
 * form before the dialog, so the dialog is destroyed first and the model outlives the window.
 */
#include "ui/AboutDialog.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

#include "platform/qt/ControlBinding.h"

namespace vxe {
namespace {

// A label that runs its handler when clicked, shown as a link: dark blue,
// with the pointing hand over it.
class LinkLabel : public QLabel {
 public:
  LinkLabel(std::function<void()> onClick, QWidget* parent) : QLabel(parent), onClick_(std::move(onClick)) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 192));
    setPalette(palette);
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    // Only a left-button release that lands inside the label counts as a click, so pressing and
    // then dragging off the label runs nothing; the base class still gets every release.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) onClick_();
    QLabel::mouseReleaseEvent(event);
  }

 private:
  std::function<void()> onClick_;
};

// A sunken horizontal line that separates one group of rows from the next.
QFrame* rule(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

}  // namespace

// Custom window hints with only the title hint give a title bar and no close box.
AboutDialog::AboutDialog(AboutForm& form, const QIcon& icon, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      form_(&form),
      iconPicture_(new QLabel(this)),
      timer_(new QTimer(this)) {
  setObjectName(QStringLiteral("frmAbout"));
  setModal(true);
  // The dialog's font is made bold, so the buttons and anything not given its own font show bold;
  // `regular` is a copy of that font with bold turned back off, used for every label.
  QFont bold = font();
  bold.setBold(true);
  setFont(bold);
  QFont regular = font();
  regular.setBold(false);

  bindControl(form.frmAbout, this);

  iconPicture_->setObjectName(QStringLiteral("IconPicture"));
  iconPicture_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  // The pixmap is set only when there is an icon, and the picture is hidden otherwise, so no empty
  // cell takes room at the top left.
  if (!icon.isNull()) iconPicture_->setPixmap(icon.pixmap(32, 32));
  iconPicture_->setVisible(!icon.isNull());

  // A two-column grid, where `row` counts the next free row: `whole` spans both columns, `pair`
  // puts a caption in column 0 and its value in column 1, and each of them moves `row` on by one.
  auto* rows = new QGridLayout;
  int row = 0;
  auto label = [&](Label& control, const char* name) {
    auto* widget = new QLabel(this);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setFont(regular);
    bindControl(control, widget);
    return widget;
  };
  auto link = [&](Label& control, const char* name, void (AboutForm::*handler)()) {
    // The form pointer is copied into the click handler on its own: GCC 12's
    // undefined-behaviour instrumentation miscompiles a `this` capture nested
    // in this by-reference lambda.
    AboutForm* target = form_;
    // The handler is a pointer to an AboutForm member, called on the copied form pointer when the
    // label is clicked.
    auto* widget = new LinkLabel([target, handler] { (target->*handler)(); }, this);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setFont(regular);
    bindControl(control, widget);
    return widget;
  };
  auto whole = [&](QWidget* widget) { rows->addWidget(widget, row++, 0, 1, 2); };
  auto pair = [&](QWidget* fixed, QWidget* value) {
    rows->addWidget(fixed, row, 0);
    rows->addWidget(value, row++, 1);
  };
  auto group = [&] { whole(rule(this)); };

  whole(label(form.NameLabel, "NameLabel"));
  whole(label(form.lblVersion, "lblVersion"));
  whole(label(form.lblCopyright, "lblCopyright"));
  group();
  whole(label(form.lblComputerName, "lblComputerName"));
  group();
  whole(label(form.lblUserName, "lblUserName"));
  whole(label(form.lblCompanyName, "lblCompanyName"));
  group();
  whole(label(form.lblWindowsType, "lblWindowsType"));
  {
    // Windows version and build sit side by side, 24 pixels apart, pushed left by the stretch, and
    // fill one full-width grid row.
    auto* line = new QHBoxLayout;
    line->addWidget(label(form.lblWindowsVersion, "lblWindowsVersion"));
    line->addSpacing(24);
    line->addWidget(label(form.lblWindowsBuild, "lblWindowsBuild"));
    line->addStretch(1);
    rows->addLayout(line, row++, 0, 1, 2);
  }
  group();
  pair(label(form.lblCpuTypeCaption, "lblCpuTypeCaption"), label(form.lblCpuType, "lblCpuType"));
  pair(label(form.lblPhysicalCaption, "lblPhysicalCaption"), label(form.lblPhysical, "lblPhysical"));
  pair(label(form.lblPagingCaption, "lblPagingCaption"), label(form.lblPaging, "lblPaging"));
  pair(label(form.lblVirtualCaption, "lblVirtualCaption"), label(form.lblVirtual, "lblVirtual"));
  pair(label(form.lblLoadCaption, "lblLoadCaption"), label(form.lblLoad, "lblLoad"));
  group();
  pair(label(form.lblHomeCaption, "lblHomeCaption"), link(form.Label7, "Label7", &AboutForm::Label7_Click));
  pair(label(form.lblOrderCaption, "lblOrderCaption"), link(form.Label9, "Label9", &AboutForm::Label9_Click));
  pair(label(form.lblEMailCaption, "lblEMailCaption"), link(form.Label1, "Label1", &AboutForm::Label1_Click));
  group();
  // Only the value column takes extra width, so captions stay as narrow as their text.
  rows->setColumnStretch(1, 1);

  auto* cmdUpdate = new QPushButton(this);
  cmdUpdate->setObjectName(QStringLiteral("cmdUpdate"));
  // Without auto-default on Update, Enter always goes to OK, the default button.
  cmdUpdate->setAutoDefault(false);
  bindControl(form.cmdUpdate, cmdUpdate);
  auto* commandOK = new QPushButton(this);
  commandOK->setObjectName(QStringLiteral("CommandOK"));
  commandOK->setDefault(true);
  bindControl(form.CommandOK, commandOK);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdUpdate);
  buttons->addWidget(commandOK);

  auto* body = new QHBoxLayout;
  body->addWidget(iconPicture_, 0, Qt::AlignTop);
  body->addLayout(rows, 1);
  auto* outer = new QVBoxLayout(this);
  outer->addLayout(body);
  outer->addLayout(buttons);
  // The dialog takes its layout's size hint and cannot be resized.
  outer->setSizeConstraint(QLayout::SetFixedSize);

  timer_->setInterval(form.FSR_Check.interval());
  connect(timer_, &QTimer::timeout, this, [this] { form_->FSR_Check.tick(); });
  // Whenever the model turns its timer on or off, the Qt timer starts or stops to match.
  timerWatch_ = form.FSR_Check.observe([this](const ControlChange& change) {
    if (change.aspect == Aspect::Enabled) mirrorTimer();
  });
  // Matches the timer to the model's state at construction, since the subscription only reacts to
  // later changes.
  mirrorTimer();
  // When the model unloads, the modal loop ends with Accepted.
  form.onUnloaded = [this] { done(QDialog::Accepted); };
}

AboutDialog::~AboutDialog() {
  // Dropping the subscription first stops the model from calling mirrorTimer on a half-destroyed
  // dialog, and clearing onUnloaded stops a later unload from calling done on it.
  timerWatch_.reset();
  if (form_) form_->onUnloaded = nullptr;
}

void AboutDialog::mirrorTimer() {
  if (form_->FSR_Check.enabled())
    timer_->start();
  else
    timer_->stop();
}

// The window is not closed here: Esc is routed to the model's OK button, and the window closes
// only if that leads to an unload, which fires onUnloaded.
void AboutDialog::reject() { form_->CommandOK.click(); }

void AboutDialog::showModal(AboutContext context, const AboutBoxTexts& texts, const QIcon& icon, QWidget* owner) {
  // Declared before the dialog, the form is destroyed after it, so the dialog's destructor can
  // still reach it.
  AboutForm form(std::move(context), texts);
  AboutDialog dialog(form, icon, owner);
  // Loading runs after the dialog is built, so the bound widgets show every change the load makes.
  form.Form_Load();
  dialog.exec();
  // Closed some other way than OK (the session ending, say): unload anyway.
  form.Form_Unload();
}

}  // namespace vxe
