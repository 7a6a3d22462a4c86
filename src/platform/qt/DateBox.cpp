#include "platform/qt/DateBox.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include "platform/qt/PopupOnScreen.h"
#include "platform/qt/QtLocale.h"

namespace vxe {

DateBox::DateBox(QWidget* parent) : QWidget(parent), edit_(new QLineEdit(this)), drop_(new QToolButton(this)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(edit_, 1);
  layout->addWidget(drop_);
  drop_->setArrowType(Qt::DownArrow);
  drop_->setFocusPolicy(Qt::NoFocus);
  setFocusProxy(edit_);
  setFocusPolicy(Qt::StrongFocus);
  edit_->installEventFilter(this);
  connect(edit_, &QLineEdit::textEdited, this, &DateBox::edited);
  connect(edit_, &QLineEdit::returnPressed, this, &DateBox::committed);
  connect(drop_, &QToolButton::clicked, this, &DateBox::dropCalendar);
}

void DateBox::showDate(const QString& text, QDate date, bool typing) {
  date_ = date;
  typing_ = typing;
  if (edit_->text() != text) edit_->setText(text);
}

void DateBox::setDateRange(QDate first, QDate last) {
  first_ = first;
  last_ = last;
}

void DateBox::setMarked(bool marked) {
  if (marked_ == marked) return;
  marked_ = marked;
  // The colour of the cells the field map asks the user to correct.
  edit_->setStyleSheet(marked ? QStringLiteral("QLineEdit { background-color: yellow; color: black; }") : QString());
}

bool DateBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edit_) {
    if (event->type() == QEvent::FocusOut) {
      // Another window or a popup taking the focus is no leaving: the user
      // comes back to the text as it was.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) emit left();
    }
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Up || key == Qt::Key_Down) {
        emit stepped(key == Qt::Key_Up ? 1 : -1);
        return true;
      }
      if (key == Qt::Key_Escape && typing_) {
        emit escaped();
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

void DateBox::dropCalendar() {
  emit committed();
  auto* popup = new QWidget(this, Qt::Popup);
  popup->setAttribute(Qt::WA_DeleteOnClose);
  auto* calendar = new QCalendarWidget(popup);
  calendar->setObjectName(QStringLiteral("calendar"));
  calendar->setFirstDayOfWeek(firstDayOfWeek());
  // Week numbers count weeks from Monday; beside weeks from Sunday they mislead.
  calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  if (first_.isValid() && last_.isValid()) calendar->setDateRange(first_, last_);
  if (date_.isValid()) calendar->setSelectedDate(date_);
  auto* layout = new QHBoxLayout(popup);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(calendar);
  auto pick = [this, popup](QDate date) {
    popup->close();
    emit datePicked(date);
  };
  connect(calendar, &QCalendarWidget::clicked, this, pick);
  connect(calendar, &QCalendarWidget::activated, this, pick);
  popup->adjustSize();
  // Shown first, so that the frame the window system puts around it counts.
  popup->show();
  placePopupBeside(*popup, *this);
  calendar->setFocus();
}

}  // namespace vxe
